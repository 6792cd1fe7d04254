// The part of the tree that --explain draws for a step once the tree is too
// large to draw whole: the subtree of the nearest common ancestor of the
// nodes the step changed and of current and parent (where they are not
// stale), down to the deepest of them. Its size does not grow with the tree, so explaining n keys
// writes O(n log n) bytes.
#ifndef RBTREE_TOOLS_NEIGHBOURHOOD_HPP
#define RBTREE_TOOLS_NEIGHBOURHOOD_HPP

#include "Recorder.hpp"

#include <cstddef>
#include <vector>

namespace show {

class Neighbourhood {
public:
    // The most levels drawn: a rotation's great, grand, parent and current
    // with current's children fit.
    static constexpr int kMostLevels = 5;

    struct View {
        int top;     // a node number
        int levels;  // how deep below and with `top` to draw
    };

    explicit Neighbourhood(std::size_t nodes) : parentOf_(nodes, steps::kNoNode) {}

    // Follows the tree through one step. Precondition: every step of the
    // recording is applied, in order.
    void apply(const steps::Step& step);

    // Where to draw a step that changed the tree. Precondition: the step
    // was applied last.
    View around(const steps::Step& step) const;

private:
    std::vector<int> pathToRoot(int node) const;

    std::vector<int> parentOf_;
    int root_ = steps::kNoNode;
};

}  // namespace show

#endif
