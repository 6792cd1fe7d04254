/*
 * Rebuilds a recorded tree by replaying changes onto a deque of one node per key, numbered as
 * recorded. apply() gives each changed node its recorded color and children, then moves the root
 * when the step names one.
 */
#include "Replay.hpp"

namespace steps {

Replay::Replay(const std::vector<int>& keys) : nodes_(keys.begin(), keys.end()) {}

TreeNode* Replay::at(int number) {
    // kNoNode becomes null, and any other number out of range throws std::out_of_range.
    return number == kNoNode ? nullptr : &nodes_.at(static_cast<std::size_t>(number));
}

const TreeNode* Replay::node(int number) const {
    return number == kNoNode ? nullptr : &nodes_.at(static_cast<std::size_t>(number));
}

void Replay::apply(const Step& step) {
    apply(step.changes);
    if (step.root) {
        root_ = at(*step.root);
    }
}

void Replay::apply(const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        TreeNode* changed = at(change.node);
        changed->setColor(change.state.color);
        changed->SolYap(at(change.state.left));
        changed->SagYap(at(change.state.right));
    }
}

}  // namespace steps
