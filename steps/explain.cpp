#include "explain.hpp"

#include <algorithm>
#include <cctype>

namespace steps {

namespace {

using rbtree::kRed;

std::string capitalized(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

class Explainer {
public:
    explicit Explainer(const Observed& seen) : seen_(seen) {}

    Words run() {
        describeChanges();
        describeLine();
        describeWhy();
        // The title names what changed, if anything did; the steps that move
        // on (a step down, the return) say so too.
        const bool movesOn = !seen_.step.line || *seen_.step.line == "while";
        if (event_.empty()) {
            words_.title = capitalized(action_);
        } else {
            words_.title = movesOn ? event_ + "; " + action_ : event_;
        }
        return words_;
    }

private:
    std::string name(int node) const { return seen_.names(node); }
    int keyOf(int node) const { return seen_.names.key(node); }
    int cursor(Cursor which) const { return seen_.step.cursors[which]; }
    const NodeState& node(int number) const { return seen_.nodes(number); }
    bool isRed(int number) const { return number != kNoNode && node(number).color == kRed; }
    const char* sideOf(int above, int below) const {
        return node(above).left == below ? "left" : "right";
    }
    // The child of `below` on the side that faces `above`, its parent.
    int innerChild(int above, int below) const {
        return node(above).left == below ? node(below).right : node(below).left;
    }
    // "a", "a and b", "a, b and c"
    std::string list(const std::vector<int>& nodes) const {
        std::string out;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            out += (i == 0 ? "" : i + 1 == nodes.size() ? " and " : ", ") + name(nodes[i]);
        }
        return out;
    }
    void say(const std::string& sentence) {
        std::string& text = words_.explain;
        text += (text.empty() ? "" : " ") + sentence;
    }
    // The title's part for what changed: the first that is said wins.
    void titleEvent(const std::string& words) {
        if (event_.empty()) {
            event_ = words;
        }
    }

    // How the key being inserted compares with a node's: the reason for a
    // step to the left or right.
    std::string comparison(int number) const {
        const std::string x = std::to_string(seen_.key);
        const std::string there = std::to_string(keyOf(number));
        if (seen_.key < keyOf(number)) {
            return x + " < " + there;
        }
        if (seen_.key == keyOf(number)) {
            return x + " = " + there + ": an equal key goes right";
        }
        return x + " > " + there;
    }
    const char* direction(int number) const { return seen_.key < keyOf(number) ? "left" : "right"; }
    // Whether the search path bends at `middle` below `top`: the double
    // rotation's case.
    bool bendsAt(int top, int middle) const {
        return (seen_.key < keyOf(top)) != (seen_.key < keyOf(middle));
    }

    void describeChanges();
    void describeRotation();
    void describeFirstHalf(int g, int p, int x);
    void describeColors(const std::vector<int>& red, const std::vector<int>& black, bool rotated);
    void describeLine();
    void describeWhy();

    const Observed& seen_;
    Words words_;
    std::string event_;   // what changed, for the title
    std::string action_;  // what the trace line does, for the title
};

void Explainer::describeChanges() {
    if (seen_.rootBefore == kNoNode && seen_.root != kNoNode) {
        say("The tree was empty: " + name(seen_.root) +
            " becomes the root and is colored black, as the root always is.");
        titleEvent(name(seen_.root) + " becomes the root, black");
    }
    bool rotated = false;
    std::vector<int> red;
    std::vector<int> black;
    for (std::size_t i = 0; i < seen_.step.changes.size(); ++i) {
        const Change& change = seen_.step.changes[i];
        const std::optional<NodeState>& was = seen_.before[i];
        if (!was) {
            continue;  // the new node, reached for the first time
        }
        const NodeState& now = change.state;
        if (now.left != was->left || now.right != was->right) {
            const bool linkedLeft =
                now.left == seen_.newNode && was->left == kNoNode && now.right == was->right;
            const bool linkedRight =
                now.right == seen_.newNode && was->right == kNoNode && now.left == was->left;
            if (linkedLeft || linkedRight) {
                const std::string link =
                    std::string(linkedLeft ? "left" : "right") + " child of " + name(change.node);
                say("The new node " + name(seen_.newNode) + " is linked as the " + link + ".");
                titleEvent("Link " + name(seen_.newNode) + " as the " + link);
            } else {
                rotated = true;
            }
        }
        if (now.color != was->color) {
            (now.color == kRed ? red : black).push_back(change.node);
        }
    }
    if (rotated) {
        describeRotation();
    }
    describeColors(red, black, rotated);
}

// The cursors of the step before name the nodes of the rotation: the red
// node X (current), its red parent P and its grandparent G. The new top,
// which `current` holds now, tells which rotation it was.
void Explainer::describeRotation() {
    const int x = seen_.previous[kCurrent];
    const int p = seen_.previous[kParent];
    const int g = seen_.previous[kGrand];
    const int top = cursor(kCurrent);
    if (x == kNoNode || p == kNoNode || g == kNoNode || top == kNoNode) {
        say("The tree is rotated.");
        titleEvent("Rotation");
        return;
    }
    // A subtree that changes parent: from under the new top to under `to`,
    // on the side of `to` that faces the top.
    const auto moved = [&](int from, int to) {
        const int child = innerChild(top, to);
        const std::string side = node(top).left == to ? "right" : "left";
        return child == kNoNode ? "Nothing lay between " + name(from) + " and " + name(to) +
                                      ", so " + name(to) + "'s " + side + " link is left empty."
                                : name(child) + ", which lay between " + name(from) + " and " +
                                      name(to) + ", moves from " + name(from) + " to " + name(to) +
                                      " as its " + side + " child.";
    };
    if (top == p) {
        say("Single rotation at " + name(g) + ": red " + name(x) + " under red " + name(p) +
            ", both on the same side, so " + name(p) + " moves up and " + name(g) +
            " becomes its " + sideOf(p, g) + " child.");
        say(moved(p, g));
        titleEvent("Single rotation at " + name(g));
    } else if (top == x) {
        say("Double rotation at " + name(g) + ": red " + name(x) + " under red " + name(p) +
            ", and the path bends there, so " + name(x) + " moves up twice, first over " + name(p) +
            ", then over " + name(g) + ", and becomes the parent of both.");
        if (innerChild(top, p) == kNoNode && innerChild(top, g) == kNoNode) {
            say(name(x) + " had no children to hand on.");
        } else {
            say(moved(x, p));
            say(moved(x, g));
        }
        titleEvent("Double rotation at " + name(g));
        if (seen_.step.event && seen_.step.event->kind == EventKind::Double) {
            describeFirstHalf(g, p, x);
        }
    } else {
        say("A rotation moves " + name(top) + " up.");
        titleEvent("Rotation");
    }
    if (seen_.rootBefore != seen_.root) {
        say(name(top) + " is the new root.");
    }
}

// The first half of a double rotation: the rotation at P that lifts X
// over P. The step's event holds the tree between the halves.
void Explainer::describeFirstHalf(int g, int p, int x) {
    const std::vector<Change>& first = seen_.step.event->firstRotation;
    const bool reddened = std::any_of(first.begin(), first.end(), [&](const Change& change) {
        return change.node == g && change.state.color == kRed;
    });
    words_.firstTitle = "Double rotation at " + name(g) + ", first half";
    words_.firstExplain = "The rotation at " + name(p) + " moves " + name(x) + " up over " +
                          name(p) + ", so the path from " + name(g) + " runs straight" +
                          (reddened ? "; " + name(g) + " turns red" : "") +
                          ". Next, the second half: the rotation at " + name(g) + " moves " +
                          name(x) + " up again.";
}

void Explainer::describeColors(const std::vector<int>& red, const std::vector<int>& black,
                               bool rotated) {
    const int at = cursor(kCurrent);
    const bool blackAreChildren =
        at != kNoNode && std::all_of(black.begin(), black.end(), [&](int n) {
            return n == node(at).left || n == node(at).right;
        });
    if (!rotated && red.size() == 1 && red[0] == at && !black.empty() && blackAreChildren) {
        say("Color flip at " + name(at) + ": " + name(at) + " turns red and " +
            (black.size() == 1 ? "its child " : "its children ") + list(black) +
            (black.size() == 1 ? " turns" : " turn") + " black.");
        titleEvent("Color flip at " + name(at));
        return;
    }
    if (!rotated && red.empty() && black.size() == 1 && black[0] == seen_.root) {
        say("The root " + name(seen_.root) + " is colored black again: the root is always black.");
        titleEvent("The root " + name(seen_.root) + " turns black again");
        return;
    }
    std::string sentence;
    if (!black.empty()) {
        sentence = list(black) + (black.size() == 1 ? " turns" : " turn") + " black";
    }
    if (!red.empty()) {
        sentence += (sentence.empty() ? "" : " and ") + list(red) +
                    (red.size() == 1 ? " turns" : " turn") + " red";
    }
    if (!sentence.empty()) {
        say(sentence + ".");
        titleEvent(capitalized(sentence));
    }
}

void Explainer::describeLine() {
    const int here = cursor(kCurrent);
    const int above = cursor(kParent);
    if (!seen_.step.line) {
        const std::size_t size = seen_.names.size();
        say("Insert returns; the tree holds " + std::to_string(size) +
            (size == 1 ? " key." : " keys."));
        action_ = "Insert returns";
        return;
    }
    const std::string& line = *seen_.step.line;
    if (line == "1") {
        if (here == kNoNode) {
            say("Begin: the tree is empty, so current holds no node.");
            action_ = "begin with the empty tree";
            return;
        }
        say("Begin at the root " + name(here) + ": current is " + name(here) +
            "; parent and grand stand above the root.");
        if (cursor(kGreat) != kNoNode) {
            say("great still holds " + name(cursor(kGreat)) +
                " from the last insertion; the first pass replaces it.");
        }
        action_ = "begin at the root " + name(here);
    } else if (line == "while") {
        const std::string step =
            "step down " + std::string(direction(above)) + " from " + name(above) + " to ";
        if (here == kNoNode) {
            say(capitalized(step) + "an empty link (" + comparison(above) +
                "): the bottom is reached.");
            action_ = step + "an empty link";
        } else {
            say(capitalized(step) + name(here) + " (" + comparison(above) + ").");
            action_ = step + name(here);
        }
    } else if (line == "handle basi") {
        if (here == kNoNode) {
            say("Reorient finds no current node and returns.");
            action_ = "reorient: no current node";
        } else if (here == seen_.newNode) {
            say("Reorient at the new node " + name(here) +
                ": it is red, as every new node is, so only its parent can break a rule.");
            action_ = "reorient at the new node " + name(here);
        } else if (isRed(node(here).left) && isRed(node(here).right)) {
            say(name(here) + " has two red children, " + name(node(here).left) + " and " +
                name(node(here).right) + ", so reorient at " + name(here) + ".");
            action_ = "reorient at " + name(here) + ": two red children";
        } else {
            say("Reorient at " + name(here) + ".");
            action_ = "reorient at " + name(here);
        }
    } else if (line == "if oncesi") {
        if (above == kNoNode) {
            say("The parent of " + name(here) +
                " is above the root, which counts as black: no rotation.");
            action_ = "no rotation: " + name(here) + " is the root";
        } else if (isRed(above)) {
            const int grand = cursor(kGrand);
            say("Red " + name(here) + " under the red parent " + name(above) +
                " breaks the red rule, so " +
                (bendsAt(grand, above) ? "a double rotation at " + name(grand) +
                                             " follows: the path bends at " + name(above) + "."
                                       : "a single rotation at " + name(grand) + " follows."));
            action_ = "red " + name(here) + " under red " + name(above);
        } else {
            say("Its parent " + name(above) + " is black: nothing to fix.");
            action_ = "the parent " + name(above) + " is black: nothing to fix";
        }
    } else if (line == "while sonu") {
        if (here == kNoNode) {
            say("End of the pass: current is an empty link, so the descent stops.");
            action_ = "end of the descent";
        } else if (seen_.step.stale[kParent]) {
            say("End of the pass; the descent goes on from " + name(here) +
                ", the top of the rotation, while the cursors above it catch up.");
            action_ = "end of the pass at " + name(here);
        } else {
            say("End of the pass at " + name(here) + ".");
            action_ = "end of the pass at " + name(here);
        }
    } else if (line == "5") {
        if (seen_.root == kNoNode) {
            say("The descent is over: the tree is empty, so " + name(seen_.newNode) +
                " will become the root.");
            action_ = "the descent is over: the tree is empty";
        } else {
            say("The descent is over: " + name(seen_.newNode) + " goes below " + name(above) +
                ", on its " + direction(above) + " (" + comparison(above) + ").");
            action_ = "the descent is over: " + name(seen_.newNode) + " goes " + direction(above) +
                      " of " + name(above);
        }
    } else {
        say("A trace line.");
        action_ = "trace line " + line;
    }
}

// The rule the tree breaks at this step, if any, and what mends it. Only two
// can break between trace lines: a red node under a red parent (the new
// node's, or a flip's), which a rotation mends, and a red root after a flip
// at the root, which the end of the reorientation mends.
void Explainer::describeWhy() {
    const int here = cursor(kCurrent);
    const int above = cursor(kParent);
    const int grand = cursor(kGrand);
    const bool linked = here != kNoNode && above != kNoNode &&
                        (node(above).left == here || node(above).right == here) &&
                        !seen_.step.stale[kParent];
    if (linked && grand != kNoNode && isRed(here) && isRed(above)) {
        words_.why = "\u2717 red " + name(here) + " under red " + name(above) + " \u2192 " +
                     (bendsAt(grand, above) ? "a double rotation at " + name(grand) +
                                                  " follows, first at " + name(above)
                                            : "a single rotation at " + name(grand) + " follows");
    } else if (isRed(seen_.root)) {
        words_.why = "\u2717 the root " + name(seen_.root) + " is red \u2192 it is colored " +
                     "black again before the descent goes on";
    }
}

}  // namespace

Words explain(const Observed& seen) { return Explainer(seen).run(); }

}  // namespace steps
