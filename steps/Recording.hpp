// The recording of insertions as plain data: what the recorder observed at
// every step of an insertion, with nodes named by number (the order of
// insertion, from 0). Facts only: the words a learner reads are made from
// them by explain() (explain.hpp). Made by steps::Recorder; read by the
// words, the JSON writer and the replay, which need nothing else of the
// recorder.
#ifndef RBTREE_STEPS_RECORDING_HPP
#define RBTREE_STEPS_RECORDING_HPP

#include "TreeCheck.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace steps {

constexpr int kNoNode = -1;

// The moments of Insert a step can stand for: one per trace line Insert
// writes, a line it does not (which no build of the library writes), and
// its return, which writes none. The recorder tells a line's kind once,
// where it catches the line; everything after reads the kind.
enum class TraceLine {
    Begin,           // "1": the cursors start at the root
    StepDown,        // "while": one step down the search path
    PassEnd,         // "while sonu": the end of a pass of the descent
    DescentOver,     // "5": the descent has met an empty link
    Reorient,        // "handle basi": before a reorientation (a color flip)
    BeforeRotation,  // "if oncesi": after the flip, before any rotation
    Unknown,
    Return,
};

// The text Insert writes for each kind of trace line, without its newline.
struct TraceText {
    TraceLine kind;
    const char* text;
};
inline constexpr std::array<TraceText, 6> kTraceTexts{{{TraceLine::Begin, "1"},
                                                       {TraceLine::StepDown, "while"},
                                                       {TraceLine::PassEnd, "while sonu"},
                                                       {TraceLine::DescentOver, "5"},
                                                       {TraceLine::Reorient, "handle basi"},
                                                       {TraceLine::BeforeRotation, "if oncesi"}}};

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

// What a step did to the colors or the shape of the tree, when it flipped or
// rotated: a color flip at `node` (the step of BeforeRotation, at current),
// or a single or double rotation at `node`, the grandparent (the step after
// BeforeRotation). A double rotation's first half, the rotation at the
// parent, happens between two trace lines; firstRotation is the tree
// between the two halves, as changes from the step before.
enum class EventKind { Flip, Single, Double };
struct Event {
    EventKind kind = EventKind::Flip;
    int node = kNoNode;
    // Double only: the first half, the rotation at the parent. The tree
    // after it, as changes from the step before; the cursors then (Insert
    // has set parent to the node the rotation lifted, which current holds
    // too) and which of them are stale.
    std::vector<Change> firstRotation;
    std::array<int, 4> firstCursors{};
    std::array<bool, 4> firstStale{};
};

enum Cursor { kCurrent, kParent, kGrand, kGreat };
constexpr std::array<const char*, 4> kCursorNames{"current", "parent", "grand", "great"};

struct Step {
    TraceLine kind = TraceLine::Return;  // what the trace line marks
    std::optional<std::string> line;     // its text; none for the return of Insert
    std::array<int, 4> cursors{};        // by Cursor: a node number or kNoNode
    std::array<bool, 4> stale{};         // a cursor that is not the parent of the one below
    std::vector<Change> changes;         // nodes whose color or children differ from before
    std::optional<int> root;             // the new root, when it changed
    TreeRule broken = TreeRule::None;    // the rule the tree breaks at this moment, if
    int brokenAt = kNoNode;              // any (see Insertion::rulesChecked); and where
    std::optional<Event> event;          // a flip or a rotation, if the step made one
};

// The tree an insertion leaves, as changes from the tree before it: the
// root when Insert returned and each node the insertion changed, as it left
// it, by increasing number. Applied in order from the empty tree, the trees
// of the insertions give the tree after any of them without its steps.
struct TreeLeft {
    int root = kNoNode;
    std::vector<Change> nodes;
};

struct Insertion {
    int key;
    int node;
    std::vector<Step> steps;  // one per trace line, then the return of Insert
    // Whether the steps' `broken` comes from checking every rule on the
    // whole tree; if not (a large tree), from watching only the two rules an
    // insertion can break between trace lines, a red node with a red child
    // and a red root, where the step changed the tree.
    bool rulesChecked = true;
    // The nodes the words name apart from their key from this insertion on,
    // as "5 (2nd)": those of a key inserted more than once (NodeNames).
    std::vector<std::pair<int, std::string>> names;
    TreeLeft left;  // the tree it leaves
    // The tree as the insertion found it, around the key's search path: the
    // root, and each node on the path with its children, as changes from
    // nothing. Every node a step changes or its words read is among them, or
    // is the new node.
    int rootBefore = kNoNode;
    std::vector<Change> around;
};

}  // namespace steps

#endif
