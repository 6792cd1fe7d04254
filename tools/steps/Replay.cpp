/*
 * Rebuilds a tree from recorded steps: one node per key, addressed by its number in `keys`, with
 * each step setting colors and children by node number.
 */
#include "Replay.hpp"

namespace steps {

Replay::Replay(const std::vector<int>& keys) {
    for (const int key : keys) {
        nodes_.emplace_back(key);
    }
}

TreeNode* Replay::at(int number) {
    // kNoNode gives null; any other number past the nodes throws std::out_of_range through
    // vector::at.
    return number == kNoNode ? nullptr : &nodes_.at(static_cast<std::size_t>(number));
}

const TreeNode* Replay::node(int number) const {
    return number == kNoNode ? nullptr : &nodes_.at(static_cast<std::size_t>(number));
}

void Replay::apply(const Step& step) {
    for (const Change& change : step.changes) {
        TreeNode* node = at(change.node);
        node->setColor(change.state.color);
        node->SolYap(at(change.state.left));
        node->SagYap(at(change.state.right));
    }
    // A step that names no root keeps the root from the steps before it.
    if (step.root) {
        root_ = at(*step.root);
    }
}

}  // namespace steps
