// steps::Replay: the tree of a recording rebuilt from its changes alone, as
// any reader of the recording would rebuild it. The tool draws the tree of
// each step from it; the tests hold it against the live tree.
#ifndef RBTREE_STEPS_REPLAY_HPP
#define RBTREE_STEPS_REPLAY_HPP

#include "Recording.hpp"
#include "TreeNode.hpp"

#include <deque>
#include <vector>

namespace steps {

class Replay {
public:
    // A node for each key, numbered as the recording numbers them.
    explicit Replay(const std::vector<int>& keys);

    // Applies one step's changes and its new root, if any. Precondition:
    // the steps come in the order they were recorded.
    void apply(const Step& step);
    // Applies changes alone, such as a double rotation's first half.
    void apply(const std::vector<Change>& changes);

    const TreeNode* root() const { return root_; }
    const TreeNode* node(int number) const;

private:
    TreeNode* at(int number);

    std::deque<TreeNode> nodes_;
    TreeNode* root_ = nullptr;
};

}  // namespace steps

#endif
