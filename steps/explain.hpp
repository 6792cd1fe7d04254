// The words of one recorded step, made from what the recorder observed: the
// trace line, the cursors, and the changes since the step before. Internal
// to the recorder.
#ifndef RBTREE_STEPS_EXPLAIN_HPP
#define RBTREE_STEPS_EXPLAIN_HPP

#include "NodeNames.hpp"
#include "Recording.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace steps {

struct Observed {
    const NodeNames& names;                           // every node numbered so far
    std::function<const NodeState&(int node)> nodes;  // the tree after the step
    int key;                                          // the key being inserted
    int newNode;                                      // its node
    int rootBefore;
    int root;
    const std::array<int, 4>& previous;  // the cursors at the step before
    const Step& step;
    // Parallel to step.changes: each node's state before, none if the node
    // was not in the tree.
    const std::vector<std::optional<NodeState>>& before;
};

// What a step shows, in words (see Step).
struct Words {
    std::string explain;
    std::string title;
    std::string why;
    // A double rotation's first half, shown as a step of its own; empty
    // for every other step.
    std::string firstTitle;
    std::string firstExplain;
};

Words explain(const Observed& seen);

}  // namespace steps

#endif
