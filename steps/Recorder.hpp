// steps::Recorder: inserts keys into a RedBlackTree and records every trace
// line as a step a learner can look at: the line, the four insertion
// cursors, what changed in the tree since the step before, and a plain
// English explanation of it.
//
// How it watches: for the length of one insert() std::cout writes into the
// recorder's own stream buffer. Insert flushes after every trace line, and
// each flush is a moment at which the tree is whole and the cursors are the
// globals' values: the recorder reads them and the tree then, and once more
// when Insert has returned. The tree classes are used as they are; nothing
// of theirs is changed or re-implemented here.
//
// Nodes are numbered in the order of insertion (from 0). Every change an
// insertion makes lies on the search path of its key or on a child of a
// node there, so comparing those nodes with the recorded state finds every
// change at O(height) cost per step.
//
// One Recorder at a time: the cursors are process-wide. The constructor sets
// them to nullptr, their value at program start, so that what the first
// insertion shows of a stale cursor does not depend on earlier trees.
#ifndef RBTREE_TOOLS_STEPS_RECORDER_HPP
#define RBTREE_TOOLS_STEPS_RECORDER_HPP

#include "RedBlackTree.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace steps {

constexpr int kNoNode = -1;

// A node as a step sees it: color and children by number.
struct NodeState {
    int color = 1;
    int left = kNoNode;
    int right = kNoNode;

    bool operator==(const NodeState& other) const {
        return color == other.color && left == other.left && right == other.right;
    }
    bool operator!=(const NodeState& other) const { return !(*this == other); }
};

struct Change {
    int node;
    NodeState state;
};

enum Cursor { kCurrent, kParent, kGrand, kGreat };
constexpr std::array<const char*, 4> kCursorNames{"current", "parent", "grand", "great"};

struct Step {
    std::optional<std::string> line;   // the trace line; none for the return of Insert
    std::array<int, 4> cursors{};      // by Cursor: a node number or kNoNode
    std::array<bool, 4> stale{};       // a cursor that is not the parent of the one below
    std::vector<Change> changes;       // nodes whose color or children differ from before
    std::optional<int> root;           // the new root, when it changed
    std::string explain;               // what happened, in plain English
    TreeRule broken = TreeRule::None;  // the rule the tree breaks at this moment, if
    int brokenAt = kNoNode;            // the recorder checks the rules; and where
};

struct Insertion {
    int key;
    int node;
    std::vector<Step> steps;   // one per trace line, then the return of Insert
    bool rulesChecked = true;  // whether the steps' `broken` was checked
};

class Recorder {
public:
    Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Inserts a new node holding `key` and returns what it did. std::cout
    // is left as it was (buffer, state and exception mask).
    Insertion insert(int key);

    // The tree itself, as it stands.
    const TreeNode* liveRoot() { return tree_.Kok(); }

    // Each step tells which rule the tree breaks at that moment (the lesson
    // of a color flip that puts a red node under a red parent), as long as
    // the tree has at most kCheckedNodes nodes. The rule checker reads the
    // whole tree, so beyond that recording would no longer take time in
    // proportion to the steps.
    static constexpr std::size_t kCheckedNodes = 1024;
    bool rulesChecked() const { return keys_.size() <= kCheckedNodes; }

    // Called with each step as soon as it is recorded, while the live tree
    // is as the step shows it (std::cout is the recorder's then: write
    // elsewhere).
    void onStep(std::function<void(const Step&)> observer) { observer_ = std::move(observer); }

    // Called by the stream buffer at each flush of a trace line.
    void recordLine(std::string line);

private:
    int numberOf(const TreeNode* node) const;
    TreeNode* makeNode(int key);
    NodeState stateOf(const TreeNode* node) const;
    void recordStep(std::optional<std::string> line);
    std::vector<std::optional<NodeState>> collectChanges(Step& step);
    void markStale(Step& step) const;
    void checkRules(Step& step);

    // The nodes, in blocks that never move; a node's number is its place.
    static constexpr int kBlock = 1024;
    std::vector<std::unique_ptr<TreeNode[]>> blocks_;
    std::vector<std::pair<const TreeNode*, int>> blockStarts_;  // sorted by address
    std::vector<int> keys_;
    // A node's color and children by address, as of the last step.
    struct Links {
        int color = 1;
        const TreeNode* left = nullptr;
        const TreeNode* right = nullptr;
        bool operator==(const Links& other) const {
            return color == other.color && left == other.left && right == other.right;
        }
    };

    std::vector<NodeState> known_;  // as of the last step
    std::vector<Links> knownLinks_;
    std::vector<int> parentOf_;   // in known_; kNoNode for the root and unlinked nodes
    std::vector<bool> linked_;    // reached from the root at some step
    std::vector<unsigned> seen_;  // the step at which collectChanges last compared a node
    unsigned visit_ = 0;
    std::array<int, 4> lastCursors_{kNoNode, kNoNode, kNoNode, kNoNode};
    int root_ = kNoNode;
    RedBlackTree tree_;
    Insertion* recording_ = nullptr;  // the insertion in progress
    TreeRule broken_ = TreeRule::None;
    int brokenAt_ = kNoNode;
    std::function<void(const Step&)> observer_;
};

}  // namespace steps

#endif
