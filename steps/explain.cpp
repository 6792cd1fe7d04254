#include "explain.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace steps {

namespace {

using rbtree::kRed;

// Walks an insertion's steps in order, keeping the tree around the key's
// path as each step leaves it, and says what each did.
class Explainer {
public:
    Explainer(const Insertion& insertion, const NodeNames& names, const Phrasebook& phrases)
        : insertion_(insertion),
          names_(names),
          phrases_(phrases),
          nodes_(static_cast<std::size_t>(insertion.node) + 1),
          root_(insertion.rootBefore) {
        for (const Change& change : insertion.around) {
            nodes_[static_cast<std::size_t>(change.node)] = change.state;
        }
    }

    std::vector<StepWords> run() {
        std::vector<StepWords> all;
        all.reserve(insertion_.steps.size());
        for (at_ = 0; at_ < insertion_.steps.size(); ++at_) {
            all.push_back(describeStep());
        }
        return all;
    }

private:
    const Step& step() const { return insertion_.steps[at_]; }
    void sayInto(std::string& out, Phrase phrase, std::initializer_list<Slot> slots) const {
        appendFilled(out, phrases_.text(phrase), slots, phrases_.inflected);
    }
    std::string say(Phrase phrase, std::initializer_list<Slot> slots = {}) const {
        return fill(phrases_.text(phrase), slots, phrases_.inflected);
    }
    std::string name(int node) const { return names_(node, phrases_.ordinal); }
    int keyOf(int node) const { return names_.key(node); }
    int cursor(Cursor which) const { return step().cursors[which]; }
    // A node as the step leaves it: one around the key's path, or the new node.
    const NodeState& node(int number) const {
        static const NodeState unknown;
        const std::optional<NodeState>& known = nodes_[static_cast<std::size_t>(number)];
        return known ? *known : unknown;
    }
    bool isRed(int number) const { return number != kNoNode && node(number).color == kRed; }
    bool isLeftOf(int above, int below) const { return node(above).left == below; }
    // The child of `below` on the side that faces `above`, its parent.
    int innerChild(int above, int below) const {
        return isLeftOf(above, below) ? node(below).right : node(below).left;
    }
    bool goesLeftOf(int number) const { return insertion_.key < keyOf(number); }
    // "a", "a and b", "a, b and c"
    std::string list(const std::vector<int>& nodes) const {
        std::string out;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            out = i == 0 ? name(nodes[i])
                         : say(i + 1 == nodes.size() ? Phrase::ListLast : Phrase::ListNext,
                               {{"list", out}, {"item", name(nodes[i])}});
        }
        return out;
    }
    // A sentence of the explanation. The explanation, the title's parts and
    // the comparison below are written into strings kept from step to step
    // (a phrase is not made as a string of its own and then copied), and
    // the step's words take a copy of the explanation, made at its length.
    void tell(Phrase phrase, std::initializer_list<Slot> slots = {}) {
        if (!told_.empty()) {
            told_ += ' ';
        }
        sayInto(told_, phrase, slots);
    }
    // What the trace line does, for the title.
    void act(Phrase phrase, std::initializer_list<Slot> slots = {}) {
        action_.clear();
        sayInto(action_, phrase, slots);
    }
    // The title's part for what changed: the first that is said wins.
    void titleEvent(Phrase phrase, std::initializer_list<Slot> slots = {}) {
        if (event_.empty()) {
            sayInto(event_, phrase, slots);
        }
    }
    void titleEvent(const std::string& words) {
        if (event_.empty()) {
            event_ = words;
        }
    }
    // How the key being inserted compares with a node's: the reason for a
    // step to the left or right. Valid until the next call.
    std::string_view comparison(int number) {
        const Phrase phrase = insertion_.key < keyOf(number)    ? Phrase::KeyLess
                              : insertion_.key == keyOf(number) ? Phrase::KeyEqual
                                                                : Phrase::KeyGreater;
        comparison_.clear();
        sayInto(
            comparison_, phrase,
            {{"key", std::to_string(insertion_.key)}, {"other", std::to_string(keyOf(number))}});
        return comparison_;
    }
    // The rotation that mends the red link broken at this step: the next
    // one the insertion makes, from this step on.
    const Event* nextRotation() const {
        for (std::size_t i = at_; i < insertion_.steps.size(); ++i) {
            const std::optional<Event>& event = insertion_.steps[i].event;
            if (event && event->kind != EventKind::Flip) {
                return &*event;
            }
        }
        return nullptr;
    }

    StepWords describeStep();
    const std::vector<std::optional<NodeState>>& applyChanges();
    void describeChanges(const std::vector<std::optional<NodeState>>& before);
    void describeRotation();
    void describeFirstHalf(int g, int p, int x);
    void describeColors(const std::vector<int>& red, const std::vector<int>& black, bool rotated);
    void describeLine();
    void describeDescent();
    void describeReorient();
    void describeBeforeRotation();
    void describeWhy();

    const Insertion& insertion_;
    const NodeNames& names_;
    const Phrasebook& phrases_;
    std::vector<std::optional<NodeState>> nodes_;  // by number; none where not known
    int root_;
    std::size_t at_ = 0;  // the step described
    int rootBefore_ = kNoNode;
    StepWords words_;
    std::string told_;                              // the explanation
    std::string event_;                             // what changed, for the title
    std::string action_;                            // what the trace line does, for the title
    std::string comparison_;                        // comparison()'s words
    std::vector<std::optional<NodeState>> before_;  // applyChanges()'s
};

// Hands out the step's words, which leaves words_ empty for the next step.
StepWords Explainer::describeStep() {
    told_.clear();
    event_.clear();
    action_.clear();
    rootBefore_ = root_;
    if (step().root) {
        root_ = *step().root;
    }
    describeChanges(applyChanges());
    describeLine();
    describeWhy();
    words_.explain = told_;
    // The title names what changed, if anything did; the steps that move
    // on (a step down, the return) say so too.
    const bool movesOn = step().kind == TraceLine::Return || step().kind == TraceLine::StepDown;
    if (event_.empty()) {
        words_.title = phrases_.capitalized(action_);
    } else {
        words_.title =
            movesOn ? say(Phrase::TitleEventAndAction, {{"event", event_}, {"action", action_}})
                    : event_;
    }
    return std::exchange(words_, {});
}

// Takes in the step's changes; returns each changed node's state before,
// none for the new node, reached for the first time (valid until the next
// call).
const std::vector<std::optional<NodeState>>& Explainer::applyChanges() {
    before_.clear();
    for (const Change& change : step().changes) {
        std::optional<NodeState>& known = nodes_[static_cast<std::size_t>(change.node)];
        before_.push_back(known);
        known = change.state;
    }
    return before_;
}

void Explainer::describeChanges(const std::vector<std::optional<NodeState>>& before) {
    if (rootBefore_ == kNoNode && root_ != kNoNode) {
        tell(Phrase::EmptyTreeRoot, {{"root", name(root_)}});
        titleEvent(Phrase::TitleEmptyTreeRoot, {{"root", name(root_)}});
    }
    bool rotated = false;
    std::vector<int> red;
    std::vector<int> black;
    const int newNode = insertion_.node;
    for (std::size_t i = 0; i < step().changes.size(); ++i) {
        const Change& change = step().changes[i];
        const std::optional<NodeState>& was = before[i];
        if (!was) {
            continue;  // the new node, reached for the first time
        }
        const NodeState& now = change.state;
        if (now.left != was->left || now.right != was->right) {
            const bool linkedLeft =
                now.left == newNode && was->left == kNoNode && now.right == was->right;
            const bool linkedRight =
                now.right == newNode && was->right == kNoNode && now.left == was->left;
            if (linkedLeft || linkedRight) {
                const std::string linked = name(newNode);
                const std::string parent = name(change.node);
                tell(linkedLeft ? Phrase::LinkedLeft : Phrase::LinkedRight,
                     {{"node", linked}, {"parent", parent}});
                titleEvent(linkedLeft ? Phrase::TitleLinkedLeft : Phrase::TitleLinkedRight,
                           {{"node", linked}, {"parent", parent}});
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
    const std::array<int, 4> none{kNoNode, kNoNode, kNoNode, kNoNode};
    const std::array<int, 4>& previous = at_ == 0 ? none : insertion_.steps[at_ - 1].cursors;
    const int x = previous[kCurrent];
    const int p = previous[kParent];
    const int g = previous[kGrand];
    const int top = cursor(kCurrent);
    if (x == kNoNode || p == kNoNode || g == kNoNode || top == kNoNode) {
        tell(Phrase::Rotated);
        titleEvent(Phrase::TitleRotation);
        return;
    }
    // A subtree that changes parent: from under the new top to under `to`,
    // on the side of `to` that faces the top.
    const auto tellMoved = [&](int from, int to) {
        const int child = innerChild(top, to);
        const bool left = !isLeftOf(top, to);
        if (child == kNoNode) {
            tell(left ? Phrase::NothingBetweenLeft : Phrase::NothingBetweenRight,
                 {{"from", name(from)}, {"to", name(to)}});
        } else {
            tell(left ? Phrase::MovesAsLeftChild : Phrase::MovesAsRightChild,
                 {{"child", name(child)}, {"from", name(from)}, {"to", name(to)}});
        }
    };
    if (top == p) {
        tell(isLeftOf(p, g) ? Phrase::SingleRotationLeft : Phrase::SingleRotationRight,
             {{"g", name(g)}, {"p", name(p)}, {"x", name(x)}});
        tellMoved(p, g);
        titleEvent(Phrase::TitleSingleRotation, {{"g", name(g)}});
    } else if (top == x) {
        tell(Phrase::DoubleRotation, {{"g", name(g)}, {"p", name(p)}, {"x", name(x)}});
        if (innerChild(top, p) == kNoNode && innerChild(top, g) == kNoNode) {
            tell(Phrase::NothingToHandOn, {{"x", name(x)}});
        } else {
            tellMoved(x, p);
            tellMoved(x, g);
        }
        titleEvent(Phrase::TitleDoubleRotation, {{"g", name(g)}});
        if (step().event && step().event->kind == EventKind::Double) {
            describeFirstHalf(g, p, x);
        }
    } else {
        tell(Phrase::RotationLifts, {{"top", name(top)}});
        titleEvent(Phrase::TitleRotation);
    }
    if (rootBefore_ != root_) {
        tell(Phrase::NewRoot, {{"top", name(top)}});
    }
}

// The first half of a double rotation: the rotation at P that lifts X
// over P. The step's event holds the tree between the halves.
void Explainer::describeFirstHalf(int g, int p, int x) {
    const std::vector<Change>& first = step().event->firstRotation;
    const bool reddened = std::any_of(first.begin(), first.end(), [&](const Change& change) {
        return change.node == g && change.state.color == kRed;
    });
    words_.firstTitle = say(Phrase::FirstHalfTitle, {{"g", name(g)}});
    words_.firstExplain = say(reddened ? Phrase::FirstHalfReddens : Phrase::FirstHalf,
                              {{"g", name(g)}, {"p", name(p)}, {"x", name(x)}});
}

void Explainer::describeColors(const std::vector<int>& red, const std::vector<int>& black,
                               bool rotated) {
    const int at = cursor(kCurrent);
    const bool blackAreChildren =
        at != kNoNode && std::all_of(black.begin(), black.end(), [&](int n) {
            return n == node(at).left || n == node(at).right;
        });
    if (!rotated && red.size() == 1 && red[0] == at && !black.empty() && blackAreChildren) {
        tell(black.size() == 1 ? Phrase::FlipOneChild : Phrase::FlipChildren,
             {{"at", name(at)}, {"black", list(black)}});
        titleEvent(Phrase::TitleColorFlip, {{"at", name(at)}});
        return;
    }
    if (!rotated && red.empty() && black.size() == 1 && black[0] == root_) {
        tell(Phrase::RootBlackAgain, {{"root", name(root_)}});
        titleEvent(Phrase::TitleRootBlackAgain, {{"root", name(root_)}});
        return;
    }
    std::string clause;
    if (!black.empty()) {
        clause = say(black.size() == 1 ? Phrase::TurnsBlack : Phrase::TurnBlack,
                     {{"nodes", list(black)}});
    }
    if (!red.empty()) {
        const std::string reds =
            say(red.size() == 1 ? Phrase::TurnsRed : Phrase::TurnRed, {{"nodes", list(red)}});
        clause =
            clause.empty() ? reds : say(Phrase::BlackAndRed, {{"black", clause}, {"red", reds}});
    }
    if (!clause.empty()) {
        tell(Phrase::Sentence, {{"clause", clause}});
        titleEvent(phrases_.capitalized(clause));
    }
}

void Explainer::describeLine() {
    switch (step().kind) {
        case TraceLine::Return: {
            const std::size_t size = static_cast<std::size_t>(insertion_.node) + 1;
            tell(size == 1 ? Phrase::ReturnsOneKey : Phrase::ReturnsKeys,
                 {{"count", std::to_string(size)}});
            act(Phrase::ActionReturns);
            return;
        }
        case TraceLine::Begin: {
            const int here = cursor(kCurrent);
            if (here == kNoNode) {
                tell(Phrase::BeginEmpty);
                act(Phrase::ActionBeginEmpty);
                return;
            }
            tell(Phrase::BeginAtRoot, {{"here", name(here)}});
            if (cursor(kGreat) != kNoNode) {
                tell(Phrase::GreatFromLastTime, {{"great", name(cursor(kGreat))}});
            }
            act(Phrase::ActionBeginAtRoot, {{"here", name(here)}});
            return;
        }
        case TraceLine::StepDown:
        case TraceLine::DescentOver:
            describeDescent();
            return;
        case TraceLine::Reorient:
            describeReorient();
            return;
        case TraceLine::BeforeRotation:
            describeBeforeRotation();
            return;
        case TraceLine::PassEnd: {
            const int here = cursor(kCurrent);
            if (here == kNoNode) {
                tell(Phrase::PassEndEmpty);
                act(Phrase::ActionPassEndEmpty);
                return;
            }
            tell(step().stale[kParent] ? Phrase::PassEndAfterRotation : Phrase::PassEndAt,
                 {{"here", name(here)}});
            act(Phrase::ActionPassEndAt, {{"here", name(here)}});
            return;
        }
        case TraceLine::Unknown:
            break;
    }
    tell(Phrase::UnknownLine);
    act(Phrase::ActionUnknownLine, {{"line", step().line.value_or("")}});
}

// A step down the search path, and the end of the descent.
void Explainer::describeDescent() {
    const int here = cursor(kCurrent);
    const int above = cursor(kParent);
    if (step().kind == TraceLine::DescentOver) {
        const std::string newNode = name(insertion_.node);
        if (root_ == kNoNode) {
            tell(Phrase::DescentOverEmpty, {{"new", newNode}});
            act(Phrase::ActionDescentOverEmpty);
            return;
        }
        const bool left = goesLeftOf(above);
        tell(left ? Phrase::DescentOverLeft : Phrase::DescentOverRight,
             {{"new", newNode}, {"above", name(above)}, {"comparison", comparison(above)}});
        act(left ? Phrase::ActionDescentOverLeft : Phrase::ActionDescentOverRight,
            {{"new", newNode}, {"above", name(above)}});
        return;
    }
    const bool left = goesLeftOf(above);
    if (here == kNoNode) {
        tell(left ? Phrase::DownLeftToEmpty : Phrase::DownRightToEmpty,
             {{"above", name(above)}, {"comparison", comparison(above)}});
        act(left ? Phrase::ActionDownLeftToEmpty : Phrase::ActionDownRightToEmpty,
            {{"above", name(above)}});
        return;
    }
    tell(left ? Phrase::DownLeftTo : Phrase::DownRightTo,
         {{"above", name(above)}, {"here", name(here)}, {"comparison", comparison(above)}});
    act(left ? Phrase::ActionDownLeftTo : Phrase::ActionDownRightTo,
        {{"above", name(above)}, {"here", name(here)}});
}

void Explainer::describeReorient() {
    const int here = cursor(kCurrent);
    if (here == kNoNode) {
        tell(Phrase::ReorientNothing);
        act(Phrase::ActionReorientNothing);
    } else if (here == insertion_.node) {
        tell(Phrase::ReorientNewNode, {{"here", name(here)}});
        act(Phrase::ActionReorientNewNode, {{"here", name(here)}});
    } else if (isRed(node(here).left) && isRed(node(here).right)) {
        tell(Phrase::TwoRedChildren, {{"here", name(here)},
                                      {"left", name(node(here).left)},
                                      {"right", name(node(here).right)}});
        act(Phrase::ActionTwoRedChildren, {{"here", name(here)}});
    } else {
        tell(Phrase::ReorientAt, {{"here", name(here)}});
        act(Phrase::ActionReorientAt, {{"here", name(here)}});
    }
}

// After the flip: a red node under a red parent is mended by the rotation
// that follows, which the insertion recorded on the next step.
void Explainer::describeBeforeRotation() {
    const int here = cursor(kCurrent);
    const int above = cursor(kParent);
    if (above == kNoNode) {
        tell(Phrase::ParentAboveRoot, {{"here", name(here)}});
        act(Phrase::ActionParentAboveRoot, {{"here", name(here)}});
    } else if (isRed(above)) {
        const Event* rotation = nextRotation();
        const bool isDouble = rotation != nullptr && rotation->kind == EventKind::Double;
        tell(isDouble ? Phrase::RedUnderRedDouble : Phrase::RedUnderRedSingle,
             {{"here", name(here)},
              {"above", name(above)},
              {"grand", name(rotation != nullptr ? rotation->node : cursor(kGrand))}});
        act(Phrase::ActionRedUnderRed, {{"here", name(here)}, {"above", name(above)}});
    } else {
        tell(Phrase::ParentBlack, {{"above", name(above)}});
        act(Phrase::ActionParentBlack, {{"above", name(above)}});
    }
}

// The rule the recorder found broken at this step, and what mends it: a
// red node under a red parent (the new node's, or a flip's), mended by the
// rotation that follows; a red root after a flip at the root, mended at the
// end of the reorientation.
void Explainer::describeWhy() {
    if (step().broken == TreeRule::RootIsBlack) {
        words_.why = say(Phrase::WhyRedRoot, {{"root", name(step().brokenAt)}});
        return;
    }
    const Event* rotation = nextRotation();
    if (step().broken != TreeRule::NoRedRedLink || rotation == nullptr) {
        return;
    }
    const int p = step().brokenAt;
    const int x = isRed(node(p).left) ? node(p).left : node(p).right;
    words_.why =
        say(rotation->kind == EventKind::Double ? Phrase::WhyRedRedDouble : Phrase::WhyRedRedSingle,
            {{"x", name(x)}, {"p", name(p)}, {"g", name(rotation->node)}});
}

}  // namespace

std::vector<StepWords> explain(const Insertion& insertion, const NodeNames& names,
                               const Phrasebook& phrases) {
    return Explainer(insertion, names, phrases).run();
}

std::vector<Translation> translate(const Insertion& insertion, const NodeNames& names) {
    std::vector<Translation> translations;
    for (const Language& language : kLanguages) {
        if (language.phrases != &kEnglish) {
            translations.push_back({language.name, explain(insertion, names, *language.phrases)});
        }
    }
    return translations;
}

void nameNodes(Insertion& insertion, const NodeNames& names, const Phrasebook& phrases) {
    for (auto& [node, name] : insertion.names) {
        name = names(node, phrases.ordinal);
    }
}

}  // namespace steps
