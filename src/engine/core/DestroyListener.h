#pragma once
// Told when nodes and components are destroyed, while they are still intact (their memory is
// freed later, at the end of the frame). The tween engine uses it to drop tweens whose target
// is going away, so no tween ever writes to a freed node or sprite.

namespace tolvar {

class Component;
class Node;

class DestroyListener {
public:
    virtual ~DestroyListener() = default;
    // Every component of a destroyed node is reported first, then the node; a subtree is
    // reported child by child.
    virtual void OnComponentDestroyed(Component&) {}
    virtual void OnNodeDestroyed(Node&) {}
};

}  // namespace tolvar
