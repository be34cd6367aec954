#pragma once
// The outside services the registry's systems reach: analytics, attribution, consent, and the
// persistent analytics proxy. The program makes one for the process (over LocalAnalyticsService
// on the desktop) and hands it to the registry before the registry is first used; a registry
// without one runs with no outside services: the analytics check fails at once (events are
// dropped), and attribution and consent do nothing.

#include "services/AnalyticsSystemProxy.h"
#include "services/IAnalyticsService.h"

namespace tolvar {

struct ServicePlatform {
    AnalyticsSystemProxy* analytics = nullptr;
    IAttributionService* attribution = nullptr;
    IConsentService* consent = nullptr;
};

}  // namespace tolvar
