#pragma once
// Starts the platform's consent flow once for the life of the process: made on the first
// request, it calls the consent service's OnCreate; later requests (a second registry) get the
// same proxy and start nothing.

namespace tolvar {

class IConsentService;

class ConsentSystemProxy {
public:
    // The process's proxy over `service` (null: no consent service; nothing is started).
    static ConsentSystemProxy& Get(IConsentService* service);

    bool Started() const { return started_; }

private:
    explicit ConsentSystemProxy(IConsentService* service);
    bool started_ = false;
};

}  // namespace tolvar
