#include "explain.hpp"

#include <algorithm>

namespace steps {

namespace {

using rbtree::kRed;

class Explainer {
public:
    explicit Explainer(const Observed& seen) : seen_(seen) {}

    std::string run() {
        describeChanges();
        describeLine();
        return text_;
    }

private:
    std::string name(int node) const { return std::to_string(seen_.keys[node]); }
    int cursor(Cursor which) const { return seen_.step.cursors[which]; }
    const NodeState& node(int number) const { return seen_.nodes(number); }
    bool isRed(int number) const { return number != kNoNode && node(number).color == kRed; }
    const char* sideOf(int above, int below) const {
        return node(above).left == below ? "left" : "right";
    }
    // "a", "a and b", "a, b and c"
    std::string list(const std::vector<int>& nodes) const {
        std::string out;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            out += (i == 0 ? "" : i + 1 == nodes.size() ? " and " : ", ") + name(nodes[i]);
        }
        return out;
    }
    void say(const std::string& sentence) { text_ += (text_.empty() ? "" : " ") + sentence; }

    // How the key being inserted compares with a node's: the reason for a
    // step to the left or right.
    std::string comparison(int number) const {
        const std::string x = std::to_string(seen_.key);
        if (seen_.key < seen_.keys[number]) {
            return x + " < " + name(number);
        }
        if (seen_.key == seen_.keys[number]) {
            return x + " = " + name(number) + ": an equal key goes right";
        }
        return x + " > " + name(number);
    }
    const char* direction(int number) const {
        return seen_.key < seen_.keys[number] ? "left" : "right";
    }

    void describeChanges();
    void describeRotation();
    void describeColors(const std::vector<int>& red, const std::vector<int>& black, bool rotated);
    void describeLine();

    const Observed& seen_;
    std::string text_;
};

void Explainer::describeChanges() {
    if (seen_.rootBefore == kNoNode && seen_.root != kNoNode) {
        say("The tree was empty: " + name(seen_.root) +
            " becomes the root and is colored black, as the root always is.");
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
                say("The new node " + name(seen_.newNode) + " is linked as the " +
                    (linkedLeft ? "left" : "right") + " child of " + name(change.node) + ".");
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
        return;
    }
    if (top == p) {
        say("Single rotation at " + name(g) + ": red " + name(x) + " under red " + name(p) +
            ", both on the same side, so " + name(p) + " moves up and " + name(g) +
            " becomes its " + sideOf(p, g) + " child.");
    } else if (top == x) {
        say("Double rotation: red " + name(x) + " under red " + name(p) +
            ", and the path bends there, so " + name(x) + " moves up twice, first over " + name(p) +
            ", then over " + name(g) + ", and becomes the parent of both.");
    } else {
        say("A rotation moves " + name(top) + " up.");
    }
    if (seen_.rootBefore != seen_.root) {
        say(name(top) + " is the new root.");
    }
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
        return;
    }
    if (!rotated && red.empty() && black.size() == 1 && black[0] == seen_.root) {
        say("The root " + name(seen_.root) + " is colored black again: the root is always black.");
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
    }
}

void Explainer::describeLine() {
    const int here = cursor(kCurrent);
    const int above = cursor(kParent);
    if (!seen_.step.line) {
        const std::size_t size = seen_.keys.size();
        say("Insert returns; the tree holds " + std::to_string(size) +
            (size == 1 ? " key." : " keys."));
        return;
    }
    const std::string& line = *seen_.step.line;
    if (line == "1") {
        if (here == kNoNode) {
            say("Begin: the tree is empty, so current holds no node.");
            return;
        }
        say("Begin at the root " + name(here) + ": current is " + name(here) +
            "; parent and grand stand above the root.");
        if (cursor(kGreat) != kNoNode) {
            say("great still holds " + name(cursor(kGreat)) +
                " from the last insertion; the first pass replaces it.");
        }
    } else if (line == "while") {
        const std::string step =
            "Step down " + std::string(direction(above)) + " from " + name(above) + " to ";
        if (here == kNoNode) {
            say(step + "an empty link (" + comparison(above) + "): the bottom is reached.");
        } else {
            say(step + name(here) + " (" + comparison(above) + ").");
        }
    } else if (line == "handle basi") {
        if (here == kNoNode) {
            say("Reorient finds no current node and returns.");
        } else if (here == seen_.newNode) {
            say("Reorient at the new node " + name(here) +
                ": it must be red, and its parent is checked.");
        } else if (isRed(node(here).left) && isRed(node(here).right)) {
            say(name(here) + " has two red children, " + name(node(here).left) + " and " +
                name(node(here).right) + ", so reorient at " + name(here) + ".");
        } else {
            say("Reorient at " + name(here) + ".");
        }
    } else if (line == "if oncesi") {
        if (above == kNoNode) {
            say("The parent of " + name(here) +
                " is above the root, which counts as black: no rotation.");
        } else if (isRed(above)) {
            say("Red " + name(here) + " under the red parent " + name(above) +
                " breaks the red rule, so a rotation at " + name(cursor(kGrand)) + " follows.");
        } else {
            say("Its parent " + name(above) + " is black: nothing to fix.");
        }
    } else if (line == "while sonu") {
        if (here == kNoNode) {
            say("End of the pass: current is an empty link, so the descent stops.");
        } else if (seen_.step.stale[kParent]) {
            say("End of the pass; the descent goes on from " + name(here) +
                ", the top of the rotation, while the cursors above it catch up.");
        } else {
            say("End of the pass at " + name(here) + ".");
        }
    } else if (line == "5") {
        if (seen_.root == kNoNode) {
            say("The descent is over: the tree is empty, so " + name(seen_.newNode) +
                " will become the root.");
        } else {
            say("The descent is over: " + name(seen_.newNode) + " goes below " + name(above) +
                ", on its " + direction(above) + " (" + comparison(above) + ").");
        }
    } else {
        say("A trace line.");
    }
}

}  // namespace

std::string explain(const Observed& seen) { return Explainer(seen).run(); }

}  // namespace steps
