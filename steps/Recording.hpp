// The recording of insertions as plain data: what every step of an insertion
// shows, with nodes named by number (the order of insertion, from 0). Made by
// steps::Recorder; read by the explanations, the JSON writer and the replay,
// which need nothing else of the recorder.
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
// rotated: a color flip at `node` (the step of "if oncesi", at current), or
// a single or double rotation at `node`, the grandparent (the step after
// "if oncesi"). A double rotation's first half, the rotation at the parent,
// happens between two trace lines; firstRotation is the tree between the two
// halves, as changes from the step before.
enum class EventKind { Flip, Single, Double };
struct Event {
    EventKind kind = EventKind::Flip;
    int node = kNoNode;
    // Double only: the first half, the rotation at the parent. The tree
    // after it, as changes from the step before; the cursors then (Insert
    // has set parent to the node the rotation lifted, which current holds
    // too) and which of them are stale; its title and explanation.
    std::vector<Change> firstRotation;
    std::array<int, 4> firstCursors{};
    std::array<bool, 4> firstStale{};
    std::string firstTitle;
    std::string firstExplain;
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
    std::string title;                 // the same in a few words: "Color flip at 6"
    std::string why;                   // the rule the tree breaks, what mends it; or ""
    TreeRule broken = TreeRule::None;  // the rule the tree breaks at this moment, if
    int brokenAt = kNoNode;            // the recorder checks the rules; and where
    std::optional<Event> event;        // a flip or a rotation, if the step made one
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
    std::vector<Step> steps;   // one per trace line, then the return of Insert
    bool rulesChecked = true;  // whether the steps' `broken` was checked
    // The nodes the words name apart from their key from this insertion on,
    // as "5 (2nd)": those of a key inserted more than once (NodeNames).
    std::vector<std::pair<int, std::string>> names;
    TreeLeft left;  // the tree it leaves
};

}  // namespace steps

#endif
