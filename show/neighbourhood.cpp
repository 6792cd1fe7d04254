#include "neighbourhood.hpp"

#include <algorithm>

namespace show {

void Neighbourhood::apply(const steps::Step& step) {
    for (const steps::Change& change : step.changes) {
        for (const int child : {change.state.left, change.state.right}) {
            if (child != steps::kNoNode) {
                parentOf_[child] = change.node;
            }
        }
    }
    if (step.root) {
        root_ = *step.root;
        if (root_ != steps::kNoNode) {
            parentOf_[root_] = steps::kNoNode;
        }
    }
}

// From `node` up to the node that has no parent: the root, for a linked node.
std::vector<int> Neighbourhood::pathToRoot(int node) const {
    std::vector<int> path;
    for (int at = node; at != steps::kNoNode; at = parentOf_[at]) {
        path.push_back(at);
    }
    return path;
}

Neighbourhood::View Neighbourhood::around(const steps::Step& step) const {
    std::vector<int> focus(step.changes.size());
    std::transform(step.changes.begin(), step.changes.end(), focus.begin(),
                   [](const steps::Change& change) { return change.node; });
    for (const int cursor : {steps::kCurrent, steps::kParent}) {
        if (step.cursors[cursor] != steps::kNoNode && !step.stale[cursor]) {
            focus.push_back(step.cursors[cursor]);
        }
    }
    // Each focus node's path from the root; the drawing starts at the last
    // node that all of them share. A node not reachable from the root (not
    // linked yet) is left out.
    std::vector<int> shared;
    std::size_t deepest = 0;
    for (const int node : focus) {
        std::vector<int> path = pathToRoot(node);
        std::reverse(path.begin(), path.end());
        if (path.front() != root_) {
            continue;
        }
        if (deepest == 0) {
            shared = path;
        }
        std::size_t common = 0;
        while (common < shared.size() && common < path.size() && shared[common] == path[common]) {
            ++common;
        }
        shared.resize(common);
        deepest = std::max(deepest, path.size());
    }
    if (shared.empty()) {
        return {root_, kMostLevels};
    }
    const int levels = static_cast<int>(deepest - shared.size()) + 1;
    return {shared.back(), std::min(levels, kMostLevels)};
}

}  // namespace show
