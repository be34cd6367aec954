/*
 * Builds a banner and a full-screen interstitial, both hidden, and then lets the advert library's
 * state decide which of them shows. Update takes a snapshot each frame and switches a node when
 * the snapshot differs from the one last applied. Closing goes the other way: the button and the
 * keys tell the library, and the node disappears at the next Update that sees the change. Until
 * Build has run, Update does nothing and no key is taken.
 */
#include "app/screens/AdOverlay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"

namespace tolvar {
namespace {

constexpr Color kAdInk{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kAdPaper{0.96f, 0.96f, 0.92f, 1.0f};
constexpr Color kAdMark{0.85f, 0.20f, 0.20f, 1.0f};


Text& Label(RectNode& parent, const char* name, const char* text, int size, Vec2 box, Vec2 at, Color colour) {
    RectNode& node = RectNode::Create(parent, name, RectLayout::Fixed({0.5f, 0.5f}, box, at));
    Text& label = node.AddComponent<Text>(text);
    label.SetFontSize(size);
    label.SetAlignment(TextAlignX::Center, TextAlignY::Middle);
    label.SetColor(colour);
    return label;
}

}  // namespace

void AdOverlay::Build() {
    Node& root = GetNode();
    // Test texts of the stand-in library itself, like a real advert's: not the game's texts.
    banner = &root.CreateChild("TestBanner");
    RectNode& bannerCanvas = kit_.ScreenCanvas(*banner, "Canvas", 18);
    // Anchored to both bottom corners with no extra width, the strip follows the window's width;
    // its height alone is fixed.
    RectNode& strip = RectNode::Create(bannerCanvas, "Strip",
                                       RectLayout{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kBannerHeight}});
    strip.AddComponent<Image>().SetColor(kAdPaper);
    RectNode& edge = RectNode::Create(strip, "Edge", RectLayout{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, 4.0f}});
    edge.AddComponent<Image>().SetColor(kAdMark);
    Label(strip, "Label", "TEST ADVERT  -  advert stand-in, nothing was fetched", 34, {1400.0f, kBannerHeight}, {},
          kAdInk);
    // Update acts on differences from shown_, so both nodes must start out hidden, matching a
    // state in which nothing has been shown yet.
    banner->SetActive(false);

    interstitial = &root.CreateChild("TestInterstitial");
    // The higher sort order, 30 against the banner's 18, puts the interstitial above the banner.
    RectNode& full = kit_.ScreenCanvas(*interstitial, "Canvas", 30);
    RectNode& shade = RectNode::Create(full, "Shade", RectLayout::Fill());
    shade.AddComponent<Image>().SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    RectNode& card = RectNode::Create(full, "Card", RectLayout::Fixed({0.5f, 0.5f}, {1100.0f, 680.0f}, {}));
    card.AddComponent<Image>().SetColor(kAdPaper);
    Label(card, "Title", "TEST ADVERT", 80, {1000.0f, 120.0f}, {0.0f, 200.0f}, kAdMark);
    Text& body = Label(card, "Body", "A full-screen advert would show here. This build shows test adverts only.", 40,
                       {900.0f, 200.0f}, {0.0f, 20.0f}, kAdInk);
    body.SetWrap(true);
    RectNode& close = RectNode::Create(card, "Close", RectLayout::Fixed({0.5f, 0.5f}, {300.0f, 96.0f}, {0.0f, -220.0f}));
    close.AddComponent<Image>().SetColor(kAdInk);
    closeButton = &close.AddComponent<Button>();
    // Asks the library to close and leaves the node alone; hiding it here would bypass the state
    // that Update compares.
    closeButton->Clicked().Add([this] { library_.CloseInterstitial(); });
    Label(close, "Label", "Close", 44, {300.0f, 96.0f}, {}, kAdPaper);
    interstitial->SetActive(false);
}

bool AdOverlay::PressKey(std::string_view keyName) {
    // Reads the node, and thus what the last Update put on screen. After a closing key the
    // interstitial goes on taking keys until the next Update hides it.
    if (!InterstitialShowing()) return false;
    if (keyName == "Return" || keyName == "Space" || keyName == "Escape") Close();
    return true;  // nothing under a full-screen advert takes keys
}

void AdOverlay::Update() {
    if (banner == nullptr) return;
    // One copy serves both decisions, so banner and interstitial reflect the same moment even if
    // the library changes meanwhile.
    const LocalAdLibrary::View view = library_.Snapshot();
    const bool bannerOn = view.bannerLoaded && view.bannerVisible;
    // The two banner flags are compared as one result: a banner that finishes loading while not
    // visible changes nothing, and the node is switched once both are true.
    if (bannerOn != (shown_.bannerLoaded && shown_.bannerVisible)) banner->SetActive(bannerOn);
    if (view.interstitialShowing != shown_.interstitialShowing) interstitial->SetActive(view.interstitialShowing);
    shown_ = view;
}

}  // namespace tolvar
