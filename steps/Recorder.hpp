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
// The cursors are process-wide. Each insertion starts with them as this
// recorder's last insertion left them (nullptr at first, their value at
// program start), so that what it shows of a stale cursor does not depend
// on other trees: recorders may take turns.
#ifndef RBTREE_STEPS_RECORDER_HPP
#define RBTREE_STEPS_RECORDER_HPP

#include "NodeNames.hpp"
#include "Recording.hpp"
#include "RedBlackTree.hpp"
#include "TreeNode.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace steps {

class Recorder {
public:
    Recorder() = default;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Inserts a new node holding `key` and returns what it did. std::cout
    // is left as it was (buffer, state and exception mask). Throws
    // std::bad_alloc when memory runs out, even half way through Insert:
    // the recorder and its tree are then of no more use.
    Insertion insert(int key);

    // What an insertion did, without its steps: how many it had, the tree
    // it left and the names it gave (as Insertion's).
    struct Outcome {
        std::size_t steps = 0;
        TreeLeft left;
        std::vector<std::pair<int, std::string>> names;
    };

    // Inserts a new node holding `key` without recording its steps (the
    // trace lines are only counted), for a fraction of insert()'s cost. The
    // recorder takes in the tree as it stands after, so that a later
    // insert() records exactly the steps it would have recorded after
    // recording this insertion.
    Outcome insertQuietly(int key);

    // Inserts new nodes holding `keys`, in order, with the trace muted, and
    // then takes in the whole tree once: the cheapest way to a recorder that
    // holds many keys (a muted insertion costs what the library's costs).
    // A later insert() records exactly the steps it would have recorded
    // after recording these insertions.
    void insertMuted(const std::vector<int>& keys);

    // The tree itself, as it stands.
    const TreeNode* liveRoot() { return tree_.Kok(); }
    // The same tree for the library's queries, which leave it as it is, and
    // the number of a node they return: kNoNode for nullptr.
    SearchTree& queries() { return tree_; }
    int numberOf(const TreeNode* node) const;

    // The names the explanations give the nodes recorded so far.
    const NodeNames& names() const { return names_; }

    // Each step tells which rule the tree breaks at that moment (the lesson
    // of a color flip that puts a red node under a red parent), as long as
    // the tree has at most kCheckedNodes nodes. The rule checker reads the
    // whole tree, so beyond that recording would no longer take time in
    // proportion to the steps.
    static constexpr std::size_t kCheckedNodes = 1024;
    bool rulesChecked() const { return names_.size() <= kCheckedNodes; }

    // Called with each step as soon as it is recorded, while the live tree
    // is as the step shows it (std::cout is the recorder's then: write
    // elsewhere).
    void onStep(std::function<void(const Step&)> observer) { observer_ = std::move(observer); }

private:
    // The stream buffer std::cout writes into during insert(): it hands
    // each flushed trace line to recordLine().
    class LineCatcher;

    void recordLine(std::string line);
    void takeInWholeTree();
    void putCursorsBack() const;
    std::array<int, 4> cursorsNow() const;
    TreeNode* addNode(int key);
    void runInsert(TreeNode* node);
    TreeNode* makeNode(int key);
    TreeNode* nodeAt(int number) const;
    NodeState stateOf(const TreeNode* node) const;
    void recordStep(std::optional<std::string> line);
    std::vector<std::optional<NodeState>> collectChanges(Step& step, int key);
    void markStale(Step& step) const;
    void findEvent(Step& step, const std::vector<std::optional<NodeState>>& before);
    void addFirstHalf(Event& event, const Step& step,
                      const std::vector<std::optional<NodeState>>& before);
    void checkRules(Step& step);
    TreeLeft treeLeft(std::vector<int> changed) const;

    // The nodes, in blocks that never move; a node's number is its place.
    static constexpr int kBlock = 1024;
    std::vector<std::unique_ptr<TreeNode[]>> blocks_;
    std::vector<std::pair<const TreeNode*, int>> blockStarts_;  // sorted by address
    NodeNames names_;                                           // and keys, by node number
    // A node's color and children by address.
    struct Links {
        int color = 1;
        const TreeNode* left = nullptr;
        const TreeNode* right = nullptr;
        bool operator==(const Links& other) const {
            return color == other.color && left == other.left && right == other.right;
        }
    };
    // What the recorder knows of a node, as of the last step.
    struct Known {
        NodeState state;       // color and children by number
        Links links;           // the same by address, cheaper to compare
        int parent = kNoNode;  // by `state`; kNoNode for the root and unlinked nodes
        bool linked = false;   // reached from the root at some step
        unsigned seen = 0;     // the step at which collectChanges last compared it
    };
    std::vector<Known> known_;  // by node number
    unsigned visit_ = 0;
    std::array<int, 4> lastCursors_{kNoNode, kNoNode, kNoNode, kNoNode};
    int root_ = kNoNode;
    RedBlackTree tree_;
    Insertion* recording_ = nullptr;  // the insertion in progress, if recorded
    Step* quiet_ = nullptr;           // a quiet insertion's changes, as they come
    int quietKey_ = 0;                // and its key
    std::size_t lines_ = 0;           // and its trace lines so far
    bool afterDescent_ = false;       // whether the last was "1", "while" or "while sonu"
    TreeRule broken_ = TreeRule::None;
    int brokenAt_ = kNoNode;
    std::function<void(const Step&)> observer_;
};

}  // namespace steps

#endif
