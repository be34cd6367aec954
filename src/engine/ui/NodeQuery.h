#pragma once
// Gathering components from a subtree: every label of a screen (to bind it to its language key),
// every button under a node (to give each the click sound).

#include <vector>

#include "engine/core/Node.h"

namespace tolvar {

// Appends every component of type T (or derived from it) on `node` and below, depth first in tree
// order, to `out`. Inactive nodes are included when asked; destroyed components never are.
template <class T>
void CollectComponents(const Node& node, std::vector<T*>& out, bool includeInactive = true) {
    if (node.IsDestroyed() || (!includeInactive && !node.ActiveInHierarchy())) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        if (auto* t = dynamic_cast<T*>(&node.ComponentAt(i)); t != nullptr && !t->IsDestroyed()) out.push_back(t);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectComponents(node.Child(i), out, includeInactive);
}

template <class T>
std::vector<T*> CollectComponents(const Node& node, bool includeInactive = true) {
    std::vector<T*> out;
    CollectComponents(node, out, includeInactive);
    return out;
}

}  // namespace tolvar
