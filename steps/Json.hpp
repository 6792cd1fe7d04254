// The recording as one JSON document, for the page and other front ends:
//
//   {"keys": [K, ...], "insertions": [{"key": K, "node": I, "steps": [STEP, ...]}, ...]}
//
// A node is named by its index in "keys". An insertion's steps are one per
// trace line, in order, then one whose "line" is null: the state when Insert
// returned. A STEP holds
//   "line":    the trace line without its newline, or null;
//   "cursors": {"current", "parent", "grand", "great"}: a node, or null for
//              no node (above the root, for the three ancestors);
//   "changes": [{"node", "color", "left", "right"}, ...] for each node whose
//              color or child differs from the step before (the last step of
//              the insertion before, or the empty tree);
//   "root":    the new root, present only when the root changed;
//   "explain": the step in plain English;
// and, optional to readers, "title" (the step in a few words: "Color flip
// at 6"), "why" (present while a red-black rule is broken: which, and what
// mends it, as "\u2717 red 6 under red 4 \u2192 a single rotation at 2 follows"),
// "stale" (the names of the cursors that are not the parent of the one
// below them) and "broken" ({"rule", "node"}: the
// red-black rule the tree breaks at that moment, if any; rule is one of
// "colors", "black-root", "red-red", "black-height", "order", "once") and
// "event": what the step did, when it flipped or rotated: {"kind": "flip",
// "node": X} (the step of "if oncesi"), {"kind": "single", "node": G} or
// {"kind": "double", "node": G, "first": [CHANGE, ...]} (the step after it,
// G the grandparent), where "first" is the tree between the two rotations
// of a double rotation as changes from the step before. An
// insertion into a tree too large for the rules to be checked at every step
// says "checked": false, and its steps have no "broken". An insertion of a
// key inserted before may say "names": [[NODE, NAME], ...], the names the
// words give those nodes from then on ("5 (2nd)"; before: the key alone).
// Replaying the changes in order gives the tree at every step.
//
// One step per line, so the document streams and diffs well. JsonWriter
// writes it through a Sink insertion by insertion and holds at most one
// insertion's text: the document's size does not weigh on memory.
#ifndef RBTREE_STEPS_JSON_HPP
#define RBTREE_STEPS_JSON_HPP

#include "Recording.hpp"
#include "Sink.hpp"
#include "explain.hpp"

#include <array>
#include <string>
#include <vector>

namespace steps {

// Appends `text` as a JSON string: quoted, with '"', '\' and the control
// characters escaped.
void appendJsonString(std::string& out, const std::string& text);

// Appends one insertion, {"key": K, "node": I, "steps": [...]}, as it
// stands in the document's "insertions": its facts with their words
// (explain(), one per step). Each of `translations` adds to each step a
// member named by its language, {"title", "explain", "why", "firstTitle",
// "firstExplain"}, with the step's words in that language ("why" and the
// first half's only where the step has them), for the page.
void appendInsertion(std::string& out, const Insertion& insertion,
                     const std::vector<StepWords>& words,
                     const std::vector<Translation>& translations = {});

// The pieces of a step, as the document writes them, for writers of other
// forms of the steps (the stepper page's): a node or null; changes as
// arrays, [[node, color, left, right], ...]; cursors as an array, [current,
// parent, grand, great]; the names of the cursors marked in `which`,
// ["parent", ...]; a broken rule, {"rule": R, "node": N}; and the head of
// an event, `{"kind": K, "node": N`, which the caller finishes.
void appendNode(std::string& out, int node);
void appendChangeArrays(std::string& out, const std::vector<Change>& changes);
void appendCursorArray(std::string& out, const std::array<int, 4>& cursors);
void appendCursorNames(std::string& out, const std::array<bool, 4>& which);
void appendBroken(std::string& out, TreeRule rule, int node);
void appendEventHead(std::string& out, const Event& event);

// Appends an insertion's "names": [[node, "name"], ...].
void appendNames(std::string& out, const std::vector<std::pair<int, std::string>>& names);

// Appends the tree an insertion leaves, flat: [root, node, color, left,
// right, node, ...] for the nodes it changed; null for no node, as in the
// steps.
void appendTree(std::string& out, const TreeLeft& left);

// Each call writes its part of the document into the sink, or throws as the
// sink does (then the document is unfinished and the writer of no more use).
class JsonWriter {
public:
    // Writes the document's head with the keys that will be inserted, and
    // the language of the words ("lang": "tr") unless it is English.
    JsonWriter(Sink& out, const std::vector<int>& keys, const char* lang = "en");
    // `translations` as for appendInsertion().
    void insertion(const Insertion& insertion, const std::vector<StepWords>& words,
                   const std::vector<Translation>& translations = {});
    // Closes the document (and does not finish the sink).
    void end();

private:
    Sink& out_;
    bool first_ = true;
    std::string text_;  // an insertion's text; kept, so that its room is made once
};

}  // namespace steps

#endif
