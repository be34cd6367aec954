#pragma once
// The outside analytics service the analytics system talks to. Its dependency check is
// asynchronous: the answer comes on a thread of the service's own, never on the caller's.
//
// Implementations: LocalAnalyticsService (the desktop build: writes each event it is given to
// a local file and sends nothing anywhere) and the tests' recording doubles.

#include <functional>
#include <string>
#include <string_view>

#include "registry/IAnalyticsSystem.h"

namespace tolvar {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Starts the dependency check; `answer` gets "available" or a failure status, once, from
    // another thread. The callable must stay valid until it has been called.
    virtual void CheckDependencies(std::function<void(std::string status)> answer) = 0;
    // The service's default app instance, made once the check passed.
    virtual void CreateDefaultApp() = 0;
    // Any thread (the analytics system serialises its calls).
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

// Attribution: events tracked by the token the attribution service gave them.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void TrackEvent(std::string_view token) = 0;
};

// The platform's consent flow (the privacy form advert and analytics services need).
class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual void OnCreate() = 0;
};

}  // namespace tolvar
