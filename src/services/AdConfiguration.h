#pragma once
// The advert settings of the build (CMake cache entries TOLVAR_AD_*: the remote-configuration
// domain, the unit identifiers, the network names, the test devices) and the local advert
// configuration handed to the library at initialisation:
//
//   {"ad":{"banner":{"type":"priority","ad":[{"type":N1,"id":B1,"valid":30},{"type":N2,"id":B2,"valid":30}]},
//          "inter":{"type":"priority","ad":[{"type":N1,"id":I1}]},
//          "_rewarded":{"type":"priority","ad":[{"type":N1,"id":R1},{"type":N2,"id":R2}]}}}

#include <array>
#include <string>

namespace tolvar {

struct AdSettings {
    std::string domain;
    std::string mediationNetwork;
    std::string secondNetwork;
    std::string mediationBanner, mediationInter, mediationRewarded;
    std::string secondBanner, secondRewarded;
    std::array<std::string, 4> testDevices;

    // The values this build was configured with.
    static AdSettings OfBuild();
};

std::string LocalAdConfig(const AdSettings& settings);

}  // namespace tolvar
