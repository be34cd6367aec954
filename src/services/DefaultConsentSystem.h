#pragma once
// Stand-in for the consent system (registered as IConsentSystem).
//
// The full system starts the platform's privacy-consent form through a proxy object that lives
// for the whole process; that comes with the consent work itself. This one only notes, in the
// developer log and in FlowStarts(), that the flow would have been started.

#include "services/IConsentSystem.h"

namespace tolvar {

class DefaultConsentSystem final : public IConsentSystem {
public:
    void Init() override;

    // How many times the initialisation step started the flow (once per registry).
    int FlowStarts() const { return flowStarts_; }

private:
    int flowStarts_ = 0;
};

}  // namespace tolvar
