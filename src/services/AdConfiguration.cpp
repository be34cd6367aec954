/*
 * Turns the build's TOLVAR_AD_* macros into an AdSettings, and an AdSettings into the JSON text
 * for the advert library. The unit and device lists are single comma-separated strings, so the
 * position of a field decides which setting it becomes. Reordering a list in the build therefore
 * changes the meaning of its entries without any error.
 */
#include "services/AdConfiguration.h"

#include <nlohmann/json.hpp>

// Placeholders for a build that sets none: test identifiers in the documented shapes.
#ifndef TOLVAR_AD_DOMAIN
#define TOLVAR_AD_DOMAIN "config.invalid"
#endif
#ifndef TOLVAR_AD_MEDIATION_NETWORK
#define TOLVAR_AD_MEDIATION_NETWORK "mediation"
#endif
#ifndef TOLVAR_AD_SECOND_NETWORK
#define TOLVAR_AD_SECOND_NETWORK "second"
#endif
#ifndef TOLVAR_AD_UNITS
// mediation banner, interstitial, rewarded; second network banner, rewarded
#define TOLVAR_AD_UNITS "0000000000000001,0000000000000002,0000000000000003,test-banner,test-rewarded"
#endif
#ifndef TOLVAR_AD_TEST_DEVICES
#define TOLVAR_AD_TEST_DEVICES \
    "00000000000000000000000000000000,00000000000000000000000000000001," \
    "00000000-0000-0000-0000-000000000000,00000000-0000-0000-0000-000000000001"
#endif

namespace tolvar {
namespace {

// The n-th comma-separated field of a build setting (empty past the end).
std::string Field(std::string_view list, int n) {
    // Each pass cuts the list behind its next comma: for "a,b,c" and n = 1 the rest is "b,c" and
    // the result "b". In the last field find gives npos, and substr then takes all that is left.
    for (int i = 0; i < n; ++i) {
        const std::size_t comma = list.find(',');
        if (comma == std::string_view::npos) return {};
        list.remove_prefix(comma + 1);
    }
    return std::string(list.substr(0, list.find(',')));
}

}  // namespace

AdSettings AdSettings::OfBuild() {
    AdSettings s;
    s.domain = TOLVAR_AD_DOMAIN;
    s.mediationNetwork = TOLVAR_AD_MEDIATION_NETWORK;
    s.secondNetwork = TOLVAR_AD_SECOND_NETWORK;
    s.mediationBanner = Field(TOLVAR_AD_UNITS, 0);
    s.mediationInter = Field(TOLVAR_AD_UNITS, 1);
    s.mediationRewarded = Field(TOLVAR_AD_UNITS, 2);
    s.secondBanner = Field(TOLVAR_AD_UNITS, 3);
    s.secondRewarded = Field(TOLVAR_AD_UNITS, 4);
    // The bound matches the size of testDevices; a shorter list leaves empty strings at the end,
    // and entries past the fourth are ignored.
    for (int i = 0; i < 4; ++i) s.testDevices[i] = Field(TOLVAR_AD_TEST_DEVICES, i);
    return s;
}

std::string LocalAdConfig(const AdSettings& s) {
    using nlohmann::ordered_json;
    // ordered_json keeps the keys as written here, where plain json would sort them. A brace list
    // made up of pairs that begin with a string becomes an object, other lists an array.
    ordered_json banner = {{"type", "priority"},
                           {"ad",
                            {{{"type", s.mediationNetwork}, {"id", s.mediationBanner}, {"valid", 30}},
                             {{"type", s.secondNetwork}, {"id", s.secondBanner}, {"valid", 30}}}}};
    ordered_json inter = {{"type", "priority"}, {"ad", {{{"type", s.mediationNetwork}, {"id", s.mediationInter}}}}};
    ordered_json rewarded = {{"type", "priority"},
                             {"ad",
                              {{{"type", s.mediationNetwork}, {"id", s.mediationRewarded}},
                               {{"type", s.secondNetwork}, {"id", s.secondRewarded}}}}};
    ordered_json config = {{"ad", {{"banner", banner}, {"inter", inter}, {"_rewarded", rewarded}}}};
    return config.dump();
}

}  // namespace tolvar
