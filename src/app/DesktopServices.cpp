/*
 * Builds the desktop's services and gathers the outside ones into one bundle, with a null advert
 * library when the build leaves it out.
 */
#include "app/DesktopServices.h"

#include "engine/io/DataFolder.h"

namespace tolvar {
namespace {

// An empty path comes back both without a folder and when the folder yields none.
std::filesystem::path AnalyticsFile(const std::optional<DataFolder>& folder) {
    if (!folder) return {};
    return folder->PathOf(DesktopServices::kAnalyticsFile).value_or(std::filesystem::path{});
}

std::unique_ptr<LocalAdLibrary> MakeAdLibrary() {
#if defined(TOLVAR_WITH_AD_STANDIN)
    return std::make_unique<LocalAdLibrary>();
#else
    return nullptr;
#endif
}

}  // namespace

DesktopServices::DesktopServices(const std::optional<DataFolder>& folder)
    : analytics(AnalyticsFile(folder)),
      analyticsProxy(analytics, &mainThread),
      ads(MakeAdLibrary()),
      outside_{uiThread, mainThread, review, urls, ads.get(), ads.get()} {}

}  // namespace tolvar
