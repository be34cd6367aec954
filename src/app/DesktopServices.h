#pragma once
// The desktop's stand-ins for the services a phone provides, made once by the program and
// living until it ends (the registry's systems keep pointers to them):
//   - analytics, attribution and consent: LocalAnalyticsService, which writes what would be
//     sent to "analytics.jsonl" in the data folder and sends nothing anywhere;
//   - the platform's user-interface thread and the hand-over queue to the main thread;
//   - the advert library's stand-in (test adverts only), unless the build leaves it out;
//   - the store's review flow (there is none on the desktop) and the link handler.
//
//     DesktopServices services(folder);
//     TolvarApp::UseProcessPlatform(services.Platform());   // before the registry is first used
//     app->SetMainThreadQueue(&services.mainThread);
//     parts.outside = &services.Outside();

#include <memory>
#include <optional>

#include "app/GameAssembly.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/UiThread.h"
#include "engine/platform/UrlOpener.h"
#include "services/AnalyticsSystemProxy.h"
#include "services/IReviewService.h"
#include "services/LocalAdLibrary.h"
#include "services/LocalAnalyticsService.h"
#include "services/ServicePlatform.h"

namespace tolvar {

class DataFolder;

class DesktopServices {
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    explicit DesktopServices(const std::optional<DataFolder>& folder);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    ServicePlatform Platform() { return {&analyticsProxy, &analytics, &analytics}; }
    const OutsideServices& Outside() const { return outside_; }

    MainThreadQueue mainThread;
    UiThread uiThread;
    LocalAnalyticsService analytics;
    AnalyticsSystemProxy analyticsProxy;
    std::unique_ptr<LocalAdLibrary> ads;  // null in a build without the stand-in
    DesktopReviewService review;
    UrlOpener urls;

private:
    OutsideServices outside_;
};

}  // namespace tolvar
