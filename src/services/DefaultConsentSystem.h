#pragma once
// The consent system (registered as IConsentSystem): at initialisation it asks for the
// process's consent proxy, which starts the platform's consent flow the first time. The game
// never reads the outcome.

#include "services/IConsentSystem.h"

namespace tolvar {

class IConsentService;

class DefaultConsentSystem final : public IConsentSystem {
public:
    explicit DefaultConsentSystem(IConsentService* service = nullptr) : service_(service) {}

    void Init() override;

    // How many times this system asked for the proxy (once per registry).
    int FlowStarts() const { return flowStarts_; }

private:
    IConsentService* service_;
    int flowStarts_ = 0;
};

}  // namespace tolvar
