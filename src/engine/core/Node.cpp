#include "engine/core/Node.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace tolvar {

Node::Node(std::string name) : name_(std::move(name)) {}

// Children and components go with the node. Engine registrations are gone by now: a node in an
// engine's tree is only freed after Engine::DestroyNode, or while the engine itself is torn down.
Node::~Node() = default;

// ---- tree ------------------------------------------------------------------------------------

std::size_t Node::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = parent_; n != nullptr; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

Node& Node::CreateChild(std::string name) { return AdoptChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AdoptChild(std::unique_ptr<Node> child) {
    Node& c = *child;
    c.parent_ = this;
    children_.push_back(std::move(child));
    Component::NoteUiChanged();  // a tree's shape decides what its UI draws, and in which order
    c.MarkWorldDirty();
    c.NoteMoved();
    if (destroyed_) {
        c.MarkDestroyedQuietly();  // given to a node destroyed earlier in the frame: goes with it
    } else if (engine_ != nullptr && c.engine_ != engine_) {
        c.SetEngineRecursive(engine_);
    }
    c.UpdateActiveInHierarchy(activeInHierarchy_);
    return c;
}

bool Node::SetParent(Node& newParent, bool keepWorldTransform) {
    if (parent_ == nullptr) {
        Log::Warning("Node: a root node cannot be re-parented: " + name_);
        return false;
    }
    if (destroyed_ || newParent.destroyed_) {
        Log::Warning("Node: cannot move a destroyed node, or move one under a destroyed node: " + name_);
        return false;
    }
    if (&newParent == this || newParent.IsDescendantOf(*this)) {
        Log::Warning("Node: cannot move a node under its own subtree: " + name_);
        return false;
    }
    if (engine_ != nullptr && newParent.engine_ != engine_) {
        Log::Warning("Node: cannot move a node out of its engine's tree: " + name_);
        return false;
    }
    if (&newParent == parent_) return true;

    const Vec3 worldPosition = WorldPosition();
    const Quaternion worldRotation = WorldRotation();
    const Vec3 worldScale = WorldScale();
    const bool wasUnrotatedAbove = ParentWorldRotation().IsIdentity();

    newParent.AdoptChild(DetachFromParent());

    if (keepWorldTransform) {
        // Keep the Euler angles exactly as set when neither parent chain is rotated; a round
        // trip through a quaternion would rewrite (100, 0, 0) as (80, 180, 180).
        if (!(wasUnrotatedAbove && ParentWorldRotation().IsIdentity())) SetWorldRotation(worldRotation);
        SetWorldScale(worldScale);
        SetWorldPosition(worldPosition);
    }
    return true;
}

void Node::MarkDestroyedQuietly() {
    destroyed_ = true;
    for (auto& child : children_) child->MarkDestroyedQuietly();
}

std::unique_ptr<Node> Node::DetachFromParent() {
    std::unique_ptr<Node> owned;
    if (parent_ == nullptr) return owned;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
        owned = std::move(*it);
        siblings.erase(it);
    }
    parent_ = nullptr;
    Component::NoteUiChanged();
    MarkWorldDirty();
    NoteMoved();
    return owned;
}

void Node::SetEngineRecursive(Engine* engine) {
    engine_ = engine;
    if (engine != nullptr) {
        for (auto& c : components_) engine->RegisterComponent(*c);
    }
    for (auto& child : children_) child->SetEngineRecursive(engine);
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        current = current->FindChild(part);
        if (current == nullptr) return nullptr;
    }
    return current == this ? nullptr : const_cast<Node*>(current);
}

Node* Node::FindInDescendants(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

void Node::Destroy() {
    if (destroyed_) return;
    if (parent_ == nullptr) {
        Log::Warning("Node: a root node cannot be destroyed: " + name_);
        return;
    }
    if (engine_ != nullptr) {
        engine_->DestroyNode(*this);
        return;
    }
    // Outside an engine nothing was created or registered: free it now.
    std::unique_ptr<Node> owned = DetachFromParent();
    owned.reset();  // `this` is gone from here on
}

// ---- activity --------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ != nullptr ? parent_->activeInHierarchy_ : true);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    if (now == activeInHierarchy_) return;  // the subtree sees no change either
    activeInHierarchy_ = now;
    for (const std::unique_ptr<Component>& c : components_) {
        c->nodeActive_ = now;
        c->NoteChanged();
    }
    if (engine_ != nullptr) {
        // By index: a callback may add a component to this node.
        for (std::size_t i = 0; i < components_.size(); ++i) engine_->RefreshEnableState(*components_[i]);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

// ---- local transform -------------------------------------------------------------------------

namespace {

// The same bits: writing them again changes nothing (a tween holding a value, a layout pass
// that finds a card in place), so the subtree's world transforms stay valid.
bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    MarkWorldDirty();
    NoteMoved();
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
    if (SameBits(degrees, localEuler_)) return;
    localEuler_ = degrees;
    rotationStale_ = true;
    MarkWorldDirty();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.Normalized();
    rotationStale_ = false;
    localEuler_ = localRotation_.ToEulerRaw();
    MarkWorldDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

// ---- world transform -------------------------------------------------------------------------

void Node::LogMove() {
    moveLogged_ = true;
    engine_->NoteNodeMoved(*this);
}

void Node::MarkWorldDirty() {
    if (worldDirty_) return;  // its subtree is stale already
    worldDirty_ = true;
    // A node turns stale only from fresh, which a draw list's read leaves it: that is where
    // what it kept of the components' drawing goes stale too.
    for (auto& c : components_) c->NoteChanged();
    for (auto& child : children_) child->MarkWorldDirty();
}

void Node::UpdateWorld() const {
    if (!worldDirty_) return;
    const Quaternion& rotation = Rotation();
    const Matrix4 local = Matrix4::TRS(localPosition_, rotation, localScale_);
    if (parent_ != nullptr) {
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = (parent_->worldRotation_ * rotation).Normalized();
        worldScale_ = Scale(parent_->worldScale_, localScale_);
        worldRotationIsLocal_ = parent_->worldRotation_.IsIdentity();
    } else {
        world_ = local;
        worldRotation_ = rotation;
        worldScale_ = localScale_;
        worldRotationIsLocal_ = true;
    }
    worldDirty_ = false;
    inverseKnown_ = false;
}

Quaternion Node::ParentWorldRotation() const {
    return parent_ != nullptr ? parent_->WorldRotation() : Quaternion::Identity();
}

// A moved node asked only where it is (a tween just wrote it): the translation column of
// parent x local, the very sums UpdateWorld forms, without the rotation and scale.
Vec3 Node::MovedWorldPosition() const {
    if (parent_ == nullptr) return localPosition_;
    return parent_->LocalToWorld().MultiplyPoint(localPosition_);
}

void Node::SetWorldPosition(Vec3 position) {
    if (parent_ == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Matrix4* inverse = parent_->WorldInverse();
    if (inverse == nullptr) return;  // a zero scale above: no local point maps there
    SetLocalPosition(inverse->MultiplyPoint(position));
}

Quaternion Node::WorldRotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Node::SetWorldRotation(const Quaternion& rotation) {
    if (parent_ == nullptr) {
        SetLocalRotation(rotation);
        return;
    }
    SetLocalRotation(parent_->WorldRotation().Inverse() * rotation);
}

Vec3 Node::WorldEulerAngles() const {
    UpdateWorld();
    if (worldRotationIsLocal_) return LocalEulerAngles();
    return worldRotation_.ToEuler();
}

void Node::SetWorldEulerAngles(Vec3 degrees) {
    if (ParentWorldRotation().IsIdentity()) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetWorldRotation(Quaternion::FromEuler(degrees));
}

Vec3 Node::WorldScale() const {
    UpdateWorld();
    return worldScale_;
}

void Node::SetWorldScale(Vec3 scale) {
    const Vec3 above = parent_ != nullptr ? parent_->WorldScale() : Vec3::One();
    Vec3 local = localScale_;
    if (above.x != 0.0f) local.x = scale.x / above.x;
    if (above.y != 0.0f) local.y = scale.y / above.y;
    if (above.z != 0.0f) local.z = scale.z / above.z;
    SetLocalScale(local);
}

const Matrix4& Node::LocalToWorld() const {
    UpdateWorld();
    return world_;
}

Matrix4 Node::WorldToLocal() const {
    const Matrix4* inverse = WorldInverse();
    return inverse != nullptr ? *inverse : Matrix4::Identity();
}

// Kept until the world transform changes: a tween moving a card in world space inverts the
// card's parent on every write, and the parent rarely moves.
const Matrix4* Node::WorldInverse() const {
    UpdateWorld();
    if (!inverseKnown_) {
        inverseExists_ = world_.InverseAffine(inverse_);
        inverseKnown_ = true;
    }
    return inverseExists_ ? &inverse_ : nullptr;
}

void Node::RotateAround(Vec3 worldPoint, Vec3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    const Vec3 offset = WorldPosition() - worldPoint;
    SetWorldPosition(worldPoint + turn * offset);
    SetWorldRotation(turn * WorldRotation());
}

// ---- components ------------------------------------------------------------------------------

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    c.nodeActive_ = activeInHierarchy_;
    c.NoteChanged();
    // Room for a card's three (sprite, box, its own) at once rather than growing 1, 2, 4.
    if (components_.capacity() == 0) components_.reserve(4);
    components_.push_back(std::move(component));
    if (engine_ != nullptr) engine_->RegisterComponent(c);
}

std::unique_ptr<Component> Node::DetachComponent(Component& component) {
    std::unique_ptr<Component> owned;
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&component](const auto& p) { return p.get() == &component; });
    if (it != components_.end()) {
        owned = std::move(*it);
        components_.erase(it);
        Component::NoteUiChanged();
    }
    return owned;
}

}  // namespace tolvar
