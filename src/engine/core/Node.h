#pragma once
// A node of the scene tree: a name, an active flag, a transform relative to its parent, child
// nodes and components. Parents own their children; the engine owns the root of its tree.
//
// Transform: local position, local Euler angles in degrees (the rotation applies z, then x,
// then y) and local scale. World = parent world * translate * rotate * scale. Euler angles are
// kept exactly as set and read back normalised to [0, 360); setting a rotation as a quaternion
// stores its Euler angles with x in [-90, 90] (so a blended rotation reads back that way).
// World rotation composes quaternions; world scale is the product of the scales up the tree.
//
// World values are cached. Changing a node marks it and its subtree stale (stopping at nodes
// that are stale already: a stale node's whole subtree is always stale), and a read recomputes
// only what is stale, so a frame in which nothing moves does no transform work at all.
//
// Activity: ActiveSelf is the node's own flag; ActiveInHierarchy is true when it and every
// ancestor are active (and the node is not destroyed). Changing it delivers OnEnable/OnDisable
// to the components whose state changes, in tree order.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tolvar {

class Engine;

class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- identity ----
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Engine* GetEngine() const { return engine_; }

    // The tag of the last Engine::WatchMoves of this node (-1: never watched).
    int MoveTag() const { return moveTag_; }

    // ---- tree ----
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_[index]; }
    // Index among the parent's children (0 for a root).
    std::size_t SiblingIndex() const;
    bool IsDescendantOf(const Node& ancestor) const;

    // A new child at the end of the child list, at local origin, unrotated, scale 1.
    Node& CreateChild(std::string name);
    // Adopts a node built outside the tree (for example a detached subtree) as the last child.
    // A subtree joining an engine's tree registers its components in tree order.
    Node& AdoptChild(std::unique_ptr<Node> child);
    // Moves this node under another parent (the last child). keepWorldTransform keeps its world
    // position, rotation and scale, recomputing the local ones; otherwise the local values stay.
    // Refused (false, logged) for a root node, for a move under its own subtree and for a move
    // between different engines.
    bool SetParent(Node& newParent, bool keepWorldTransform = true);

    // Direct child by name (first match, inactive ones included), or null.
    Node* FindChild(std::string_view name) const;
    // Path of child names separated by '/', relative to this node ("Table/Cards/0_s12").
    Node* Find(std::string_view path) const;
    // First node of that name in the subtree below this one, depth first.
    Node* FindInDescendants(std::string_view name) const;

    // Destroys the node, its subtree and their components: OnDisable/OnDestroy run now, the
    // node leaves its parent (so it is no longer found, drawn or hit) and the memory is freed
    // at the end of the current frame (of the next frame when called between frames, so code
    // still running in a destroyed component never touches freed memory). Outside an engine
    // the node is freed at once. A root cannot be destroyed this way.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // ---- activity ----
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // ---- local transform ----
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    // Normalised to [0, 360).
    Vec3 LocalEulerAngles() const { return NormalizeEuler(localEuler_); }
    // Exactly as last set.
    Vec3 LocalEulerAnglesAsSet() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Quaternion LocalRotation() const { return Rotation(); }
    void SetLocalRotation(const Quaternion& rotation);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    // ---- world transform ----
    Vec3 WorldPosition() const { return worldDirty_ ? MovedWorldPosition() : world_.Translation(); }
    // Computes the local position under the parent; ignored under a parent whose scale is 0.
    void SetWorldPosition(Vec3 position);
    Quaternion WorldRotation() const;
    void SetWorldRotation(const Quaternion& rotation);
    // Normalised to [0, 360). While no ancestor is rotated these are the local angles as set
    // (normalised), not a round trip through a quaternion, so (100, 0, 0) stays (100, 0, 0).
    Vec3 WorldEulerAngles() const;
    void SetWorldEulerAngles(Vec3 degrees);
    // Product of the local scales up the tree.
    Vec3 WorldScale() const;
    // Divides by the parent's world scale per axis; an axis where that is 0 is left unchanged.
    void SetWorldScale(Vec3 scale);

    const Matrix4& LocalToWorld() const;
    // The inverse of LocalToWorld; identity when the world matrix is singular.
    Matrix4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

    // Turns the node about a world point and axis by an angle in degrees: both its world
    // position and its world rotation turn. A positive turn about +z is counter-clockwise on
    // screen.
    void RotateAround(Vec3 worldPoint, Vec3 axis, float degrees);

    // ---- components ----
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        AttachComponent(std::move(owned));
        return ref;
    }
    // First component of that type (or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyed_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // This node first, then its subtree depth first; inactive nodes only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // All components, in the order they were added; one destroyed this frame stays listed
    // (IsDestroyed) until it is freed.
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

private:
    friend class Engine;
    friend class Component;

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Component> DetachComponent(Component& component);
    std::unique_ptr<Node> DetachFromParent();
    void SetEngineRecursive(Engine* engine);
    void MarkDestroyedQuietly();
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkWorldDirty();
    // Where the node's world position may have changed by itself (its local position or its
    // parent), for the engine's list of moved nodes.
    void NoteMoved() {
        if (moveWatched_ && !moveLogged_ && engine_ != nullptr) LogMove();
    }
    void LogMove();
    void UpdateWorld() const;
    Vec3 MovedWorldPosition() const;
    // The inverse of LocalToWorld, or null where it has none (a zero scale).
    const Matrix4* WorldInverse() const;
    Quaternion ParentWorldRotation() const;
    // The local rotation, made from the Euler angles on first use after they were set: a tween
    // turning a card writes its angles every frame, and only a read of its world transform
    // needs the quaternion.
    const Quaternion& Rotation() const {
        if (rotationStale_) {
            localRotation_ = Quaternion::FromEuler(localEuler_);
            rotationStale_ = false;
        }
        return localRotation_;
    }

    std::string name_;
    Engine* engine_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool moveWatched_ = false;  // see Engine::WatchMoves
    bool moveLogged_ = false;   // in the engine's list of moved nodes
    int moveTag_ = -1;

    Vec3 localPosition_;
    Vec3 localEuler_;                 // as set; localRotation_ matches it unless rotationStale_
    mutable Quaternion localRotation_;
    mutable bool rotationStale_ = false;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};

    // World cache. Invariant: when worldDirty_ is true, every descendant's is true as well.
    mutable bool worldDirty_ = true;
    mutable Matrix4 world_;
    mutable Quaternion worldRotation_;
    mutable Vec3 worldScale_{1.0f, 1.0f, 1.0f};
    mutable bool worldRotationIsLocal_ = true;  // no ancestor is rotated
    mutable bool inverseKnown_ = false;         // inverse_ is of the current world_
    mutable bool inverseExists_ = false;
    mutable Matrix4 inverse_;
};

}  // namespace tolvar
