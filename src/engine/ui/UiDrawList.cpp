/*
 * Turns the canvases into a flat list of draw items, or keeps the last list when nothing it
 * depends on has changed. Build puts the canvases in drawing order, then compares the UI revision
 * and a camera key with those of the last walk; without a match it calls Walk, which empties the
 * vectors and runs Visit down each enabled canvas. Visit passes clip, alpha and interaction to
 * children by value, so one branch cannot affect its siblings.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/ScrollPage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiSystem.h"

namespace tolvar {

namespace {

// Projects the node's origin and the ends of its two unit axes, then subtracts. If the origin
// lands at (100, 50) and local (1, 0) at (102, 50), axisX is (2, 0), and local x = 10 lands at
// 120.
UiScreenTransform TransformOf(const Node& node, const Canvas& canvas) {
    const Matrix4& m = node.LocalToWorld();
    const Vec2 origin = canvas.WorldToScreen(m.MultiplyPoint({0, 0, 0}));
    const Vec2 x = canvas.WorldToScreen(m.MultiplyPoint({1, 0, 0}));
    const Vec2 y = canvas.WorldToScreen(m.MultiplyPoint({0, 1, 0}));
    return {origin, x - origin, y - origin};
}

Bounds Intersect(const Bounds& a, const Bounds& b) {
    Bounds r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
             {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // Rectangles that do not meet would come out inverted. For x ranges 0 to 10 and 20 to 30, min
    // is 20 and max 10; max is raised to 20, which leaves an empty clip of width 0.
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
}

}  // namespace

UiDrawList::UiDrawList() = default;
UiDrawList::~UiDrawList() = default;

void UiDrawList::Build(const UiSystem& ui) {
    // Read before the walk: a change made while it runs is seen by the next build.
    const std::uint64_t revision = Component::UiRevision();
    bool same = walked_ && revision == revision_;
    // Last frame's order stands while the same canvases keep their places in it (the order is
    // total, so a list already in order is the sorted one).
    const auto before = [](const Canvas* a, const Canvas* b) {
        if (a->Space() != b->Space()) return a->Space() == CanvasSpace::World;
        if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
        return a->Serial() < b->Serial();
    };
    const auto& canvases = ui.Canvases();
    // The comparison is with listed_, which keeps the system's own sequence, not with order_,
    // which is sorted: a system listing A, B drawn as B, A would otherwise look changed on every
    // build.
    if (!std::equal(canvases.begin(), canvases.end(), listed_.begin(), listed_.end())) {
        listed_.assign(canvases.begin(), canvases.end());
        order_.assign(canvases.begin(), canvases.end());
        same = false;
    }
    // Sort orders can change while the set of canvases stays the same, so the order is tested on
    // each build.
    if (!std::is_sorted(order_.begin(), order_.end(), before)) {
        std::sort(order_.begin(), order_.end(), before);
        same = false;
    }
    const std::uint64_t view = ViewKey();
    if (same && view == view_) {
#ifndef NDEBUG
        CheckAgainstFreshBuild(ui);
#endif
        return;
    }
    Walk();
    revision_ = revision;
    view_ = view;
    walked_ = true;
    ++made_;
}

// Only world canvases feed the key. With screen canvases alone it stays at its starting value, so
// a moving camera causes no new walk.
std::uint64_t UiDrawList::ViewKey() const {
    std::uint64_t key = 0xCBF29CE484222325ull;
    // Mixes the exact bits of each float, so even the smallest camera movement alters the input.
    const auto mix = [&key](float v) { key = (key ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001B3ull; };
    const Engine* seen = nullptr;  // the canvases share one engine, as a rule
    for (const Canvas* canvas : order_) {
        if (canvas->Space() != CanvasSpace::World) continue;
        const Engine* engine = canvas->GetEngine();
        if (engine == nullptr || engine == seen) continue;
        seen = engine;
        const Camera& camera = engine->GetCamera();
        const Vec3 p = camera.Position();
        for (const float v : {p.x, p.y, p.z, camera.OrthographicSize(), static_cast<float>(camera.ScreenWidth()),
                              static_cast<float>(camera.ScreenHeight())}) {
            mix(v);
        }
    }
    return key;
}

void UiDrawList::CheckAgainstFreshBuild(const UiSystem& ui) {
    if (fresh_ == nullptr) fresh_ = std::make_unique<UiDrawList>();
    UiDrawList& fresh = *fresh_;
    // Clearing walked_ makes the inner Build walk. It also ends the recursion: the inner call
    // never takes the kept-list branch, so it does not get back to this check.
    fresh.walked_ = false;
    fresh.Build(ui);
    bool same = fresh.items_.size() == items_.size() && fresh.clips_.size() == clips_.size();
    for (std::size_t i = 0; same && i < items_.size(); ++i) {
        const UiDrawItem& a = fresh.items_[i];
        const UiDrawItem& b = items_[i];
        same = a.kind == b.kind && a.graphic == b.graphic && a.canvas == b.canvas && a.color == b.color &&
               a.clip == b.clip && a.transform.origin == b.transform.origin && a.transform.axisX == b.transform.axisX &&
               a.transform.axisY == b.transform.axisY;
        for (int k = 0; same && k < 4; ++k) same = a.corners[k] == b.corners[k];
    }
    for (std::size_t i = 0; same && i < clips_.size(); ++i) {
        same = fresh.clips_[i].min == clips_[i].min && fresh.clips_[i].max == clips_[i].max;
    }
    if (!same) {
        Log::Error("UiDrawList: a kept list differs from a fresh one");
        std::abort();
    }
}

void UiDrawList::Walk() {
    items_.clear();
    clips_.clear();
    for (const Canvas* canvas : order_) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // Fade groups above the canvas root count too.
        const Node* above = canvas->GetNode().Parent();
        // The walk starts from the parent's values because Visit applies the root's own fade group
        // itself; starting at the root would multiply that alpha in twice.
        Visit(canvas->GetNode(), *canvas, -1, above != nullptr ? FadeGroup::AlphaAt(*above) : 1.0f,
              above == nullptr || FadeGroup::InteractableAt(*above));
    }
}

void UiDrawList::Visit(const Node& node, const Canvas& canvas, int clip, float groupAlpha, bool groupsInteractable) {
    if (!node.ActiveInHierarchy()) return;
    // The groups' alpha and interaction are carried down the walk rather than gathered up the
    // tree per graphic (which UiGraphic::DrawnColor does, and which gives the same colour).
    if (const FadeGroup* group = FadeGroup::On(node)) {
        groupAlpha *= group->Alpha();
        groupsInteractable = groupsInteractable && group->Interactable();
    }
    // Leaves out the whole subtree, since an alpha of 0 stays 0 however many groups below multiply
    // it.
    if (groupAlpha <= 0.0f) return;
    int childClip = clip;
    bool transformReady = false;
    UiScreenTransform transform;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const UiElement* element = UiElement::Of(node.ComponentAt(i));
        if (element == nullptr || !element->IsActiveAndEnabled()) continue;
        const RectNode* rect = element->Rect();  // cached by the element: no type test per frame
        if (rect == nullptr) continue;
        if (element->Is(UiRole::Page) && static_cast<const ScrollPage*>(element)->ClipsContent()) {
            Bounds area = rect->ScreenRect();
            // Intersecting with the inherited clip means each stored rectangle already includes
            // the pages above it, so an item needs just one index.
            if (clip >= 0) area = Intersect(area, clips_[static_cast<std::size_t>(clip)]);
            childClip = static_cast<int>(clips_.size());
            clips_.push_back(area);
            // The new clip goes to childClip only; graphics on the page's own node still use the
            // clip that came from above.
            continue;
        }
        if (!element->Is(UiRole::Graphic)) continue;
        const auto* graphic = static_cast<const UiGraphic*>(element);
        UiDrawItem item;
        item.kind = graphic->DrawKind();
        const Bounds local = item.kind == UiDrawKind::Image ? static_cast<const Image*>(graphic)->DrawnRect()
                                                            : rect->LocalRect();
        Color color = graphic->GetColor();
        if (const UiControl* control = graphic->TintSource()) {
            // The interaction value carried down is right for this node only. A control on another
            // node may sit under different fade groups, so it looks up its own.
            const Color t = &control->GetNode() == &node ? control->LookTintWithin(groupsInteractable)
                                                         : control->LookTint();
            color = {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
        }
        // Graphic, tint and group alpha multiply: an opaque graphic with a disabled tint of 0.5 in
        // a group at 0.5 is drawn at 0.25.
        color.a *= groupAlpha;
        if (color.a <= 0.0f) continue;
        item.color = color;
        // Computed at the first graphic that is really drawn and shared by the others on the node,
        // so nodes that draw nothing skip the projection.
        if (!transformReady) {
            transform = TransformOf(node, canvas);
            transformReady = true;
        }
        item.graphic = graphic;
        item.canvas = &canvas;
        item.transform = transform;
        // Each corner is mapped separately, so a rotated node yields a rotated quad rather than
        // its bounding box.
        item.corners[0] = transform.Apply({local.min.x, local.min.y});
        item.corners[1] = transform.Apply({local.max.x, local.min.y});
        item.corners[2] = transform.Apply({local.max.x, local.max.y});
        item.corners[3] = transform.Apply({local.min.x, local.max.y});
        item.clip = clip;
        items_.push_back(item);
    }
    // Children wait until all components have been seen, so a page clips them wherever it stands
    // among the components.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), canvas, childClip, groupAlpha, groupsInteractable);
}

}  // namespace tolvar
