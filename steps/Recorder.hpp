// steps::Recorder: inserts keys into a RedBlackTree and records every trace
// line as a step a learner can look at: the line's kind, the four insertion
// cursors, what changed in the tree since the step before, the flip or
// rotation it made and the rule the tree breaks then. It records facts
// only; explain() (explain.hpp) makes the words from them.
//
// How it watches: for the length of one insertion std::cout writes into a
// stream buffer of that call, which hands each line to what the call does
// with it (record a step, or only compare the tree). Insert flushes after every trace line, and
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

    // Called with each step as soon as it is recorded, while the live tree
    // is as the step shows it (std::cout is the recorder's then: write
    // elsewhere).
    using StepObserver = std::function<void(const Step&)>;

    // Inserts a new node holding `key` and returns what it did, calling
    // `observer`, if any, with each step. std::cout is left as it was
    // (buffer, state and exception mask). Throws std::bad_alloc when memory
    // runs out, even half way through Insert, and what the observer throws:
    // the recorder and its tree are then of no more use, though nothing of
    // the call is left behind.
    Insertion insert(int key, const StepObserver& observer = {});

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
    // of a color flip that puts a red node under a red parent). While the
    // tree has at most kCheckedNodes nodes every rule is checked on the
    // whole tree; the checker reads all of it, so beyond that only the rules
    // an insertion can break are watched where a step changed the tree, and
    // recording still takes time in proportion to the steps.
    static constexpr std::size_t kCheckedNodes = 1024;
    bool rulesChecked() const { return names_.size() <= kCheckedNodes; }

private:
    // The stream buffer std::cout writes into during one insertion: it
    // hands each flushed trace line, as its kind and text, to a LineTaker.
    class LineCatcher;
    // What one insertion does with each trace line; given to runInsert()
    // for that call alone.
    using LineTaker = std::function<void(TraceLine kind, std::string text)>;

    void takeInWholeTree();
    void putCursorsBack() const;
    std::array<int, 4> cursorsNow() const;
    TreeNode* addNode(int key);
    void runInsert(TreeNode* node, const LineTaker& take);
    TreeNode* makeNode(int key);
    TreeNode* nodeAt(int number) const;
    NodeState stateOf(const TreeNode* node) const;
    void recordAround(Insertion& insertion) const;
    void recordStep(Insertion& insertion, TraceLine kind, std::optional<std::string> line,
                    const StepObserver& observer);
    const std::vector<std::optional<NodeState>>& collectChanges(Step& step, int key);
    void markStale(Step& step) const;
    void findEvent(Step& step, const Insertion& insertion,
                   const std::vector<std::optional<NodeState>>& before);
    void addFirstHalf(Event& event, const Step& step, int key,
                      const std::vector<std::optional<NodeState>>& before);
    void checkRules(Step& step);
    TreeLeft treeLeft(std::vector<int> changed) const;
    void watchRules(const Step& step);
    bool isRed(int node) const;

    // The nodes, in blocks that never move; a node's number is its place.
    // Block b holds kFirstBlock << b nodes, numbered from firstNumberIn(b):
    // a recording of a few keys makes room for a few nodes, and one of
    // millions is held in some twenty blocks.
    static constexpr int kFirstBlock = 16;
    static std::size_t blockSize(int block) { return std::size_t{kFirstBlock} << block; }
    static int firstNumberIn(int block) { return kFirstBlock * ((1 << block) - 1); }
    static int blockOf(int number);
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
    std::vector<Known> known_;                      // by node number
    std::vector<std::optional<NodeState>> before_;  // collectChanges()'s
    unsigned visit_ = 0;
    std::array<int, 4> lastCursors_{kNoNode, kNoNode, kNoNode, kNoNode};
    int root_ = kNoNode;
    RedBlackTree tree_;
    // The rule the tree breaks as of the last step, and where.
    TreeRule broken_ = TreeRule::None;
    int brokenAt_ = kNoNode;
};

}  // namespace steps

#endif
