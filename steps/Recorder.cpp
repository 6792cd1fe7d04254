#include "Recorder.hpp"

#include "TraceCapture.hpp"
#include "TraceMute.hpp"

#include <algorithm>
#include <functional>
#include <ios>
#include <iostream>
#include <iterator>
#include <new>
#include <streambuf>
#include <utility>

namespace steps {

namespace {

// An event; a double rotation's first half is added to it after.
Event eventOf(EventKind kind, int node) {
    Event event;
    event.kind = kind;
    event.node = node;
    return event;
}

int nodeOf(const Change& change) { return change.node; }

// The one place a trace line's text is read: its kind.
TraceLine kindOf(const std::string& text) {
    const auto known = std::find_if(kTraceTexts.begin(), kTraceTexts.end(),
                                    [&](const TraceText& trace) { return text == trace.text; });
    return known == kTraceTexts.end() ? TraceLine::Unknown : known->kind;
}

}  // namespace

// Collects what Insert writes and hands each flushed line on, with its kind.
class Recorder::LineCatcher : public std::streambuf {
public:
    explicit LineCatcher(const LineTaker& take) : take_(take) {}

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            pending_.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending_.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // A flush with nothing written (from a tied stream, say) is no line.
    int sync() override {
        if (pending_.empty()) {
            return 0;
        }
        if (pending_.back() == '\n') {
            pending_.pop_back();
        }
        const TraceLine kind = kindOf(pending_);
        take_(kind, std::move(pending_));
        pending_.clear();
        return 0;
    }

private:
    const LineTaker& take_;
    std::string pending_;
};

// The block that holds a node is the last one that starts at or below it;
// a pointer into no block (nullptr, or a node of another tree) has no number.
int Recorder::numberOf(const TreeNode* node) const {
    const std::less<const TreeNode*> before;
    const auto after =
        std::upper_bound(blockStarts_.begin(), blockStarts_.end(), node,
                         [&](const TreeNode* p, const std::pair<const TreeNode*, int>& b) {
                             return before(p, b.first);
                         });
    if (node == nullptr || after == blockStarts_.begin()) {
        return kNoNode;
    }
    const auto& [start, block] = *(after - 1);
    if (!before(node, start + blockSize(block))) {
        return kNoNode;
    }
    const int number = firstNumberIn(block) + static_cast<int>(node - start);
    return number < static_cast<int>(names_.size()) ? number : kNoNode;
}

// The b with firstNumberIn(b) <= number < firstNumberIn(b + 1).
int Recorder::blockOf(int number) {
    int block = 0;
    for (int rest = number / kFirstBlock + 1; rest > 1; rest /= 2) {
        ++block;
    }
    return block;
}

TreeNode* Recorder::makeNode(int key) {
    const int number = static_cast<int>(names_.size());
    const int block = blockOf(number);
    if (block == static_cast<int>(blocks_.size())) {
        blocks_.push_back(std::make_unique<TreeNode[]>(blockSize(block)));
        const TreeNode* start = blocks_.back().get();
        const auto at =
            std::upper_bound(blockStarts_.begin(), blockStarts_.end(), start,
                             [](const TreeNode* p, const std::pair<const TreeNode*, int>& b) {
                                 return std::less<const TreeNode*>()(p, b.first);
                             });
        blockStarts_.insert(at, {start, block});
    }
    TreeNode* node = &blocks_.back()[number - firstNumberIn(block)];
    node->setKey(key);
    return node;
}

TreeNode* Recorder::nodeAt(int number) const {
    if (number == kNoNode) {
        return nullptr;
    }
    const int block = blockOf(number);
    return &blocks_[block][number - firstNumberIn(block)];
}

NodeState Recorder::stateOf(const TreeNode* node) const {
    return {node->getColor(), numberOf(node->Sol()), numberOf(node->Sag())};
}

TreeNode* Recorder::addNode(int key) {
    TreeNode* node = makeNode(key);
    names_.add(key);
    known_.emplace_back();
    return node;
}

// The process-wide cursors as this recorder's last insertion left them, so
// that recorders may take turns.
void Recorder::putCursorsBack() const {
    ::current = nodeAt(lastCursors_[kCurrent]);
    ::parent = nodeAt(lastCursors_[kParent]);
    ::grand = nodeAt(lastCursors_[kGrand]);
    ::great = nodeAt(lastCursors_[kGreat]);
}

std::array<int, 4> Recorder::cursorsNow() const {
    return {numberOf(::current), numberOf(::parent), numberOf(::grand), numberOf(::great)};
}

// Runs Insert with std::cout going to a line catcher of this call, which
// hands every line to `take`.
void Recorder::runInsert(TreeNode* node, const LineTaker& take) {
    putCursorsBack();
    LineCatcher catcher(take);
    const TraceCapture into(&catcher);
    tree_.Insert(node);
    // The stream turns a catcher that could not grow into its badbit,
    // which would drop the rest of the lines without a word.
    if (std::cout.bad()) {
        throw std::bad_alloc();
    }
}

void Recorder::insertMuted(const std::vector<int>& keys) {
    for (const int key : keys) {
        TreeNode* node = addNode(key);
        putCursorsBack();
        {
            const TraceMute mute;
            tree_.Insert(node);
        }
        lastCursors_ = cursorsNow();
    }
    takeInWholeTree();
    broken_ = TreeRule::None;
    brokenAt_ = kNoNode;
}

// Every node is linked after an insertion: each one's state, links and
// parent as the tree holds them now.
void Recorder::takeInWholeTree() {
    for (std::size_t number = 0; number < known_.size(); ++number) {
        const TreeNode* node = nodeAt(static_cast<int>(number));
        Known& known = known_[number];
        known.links = {node->getColor(), node->Sol(), node->Sag()};
        known.state = stateOf(node);
        known.linked = true;
        known.parent = kNoNode;
    }
    for (std::size_t number = 0; number < known_.size(); ++number) {
        for (const int child : {known_[number].state.left, known_[number].state.right}) {
            if (child != kNoNode) {
                known_[child].parent = static_cast<int>(number);
            }
        }
    }
    root_ = numberOf(tree_.Kok());
}

Insertion Recorder::insert(int key, const StepObserver& observer) {
    const int number = static_cast<int>(names_.size());
    TreeNode* node = addNode(key);
    Insertion insertion{key, number, {}, rulesChecked(), {}, {}, root_, {}};
    for (const int renamed : names_.renamedByLast()) {
        insertion.names.emplace_back(renamed, names_(renamed));
    }
    recordAround(insertion);
    runInsert(node, [&](TraceLine kind, std::string line) {
        recordStep(insertion, kind, std::move(line), observer);
    });
    recordStep(insertion, TraceLine::Return, std::nullopt, observer);
    std::vector<int> changed;
    for (const Step& step : insertion.steps) {
        std::transform(step.changes.begin(), step.changes.end(), std::back_inserter(changed),
                       nodeOf);
    }
    insertion.left = treeLeft(std::move(changed));
    return insertion;
}

// The tree an insertion leaves, from the nodes it changed (in any order,
// repeated or not): each as the recorder knows it now.
TreeLeft Recorder::treeLeft(std::vector<int> changed) const {
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    TreeLeft left{root_, {}};
    left.nodes.reserve(changed.size());
    for (const int node : changed) {
        left.nodes.push_back({node, known_[node].state});
    }
    return left;
}

// The root and each node on the key's search path with its children, as
// the last step left them (which is the tree as it stands: every node is
// linked between insertions).
void Recorder::recordAround(Insertion& insertion) const {
    if (root_ == kNoNode) {
        return;
    }
    insertion.around.push_back({root_, known_[root_].state});
    for (int at = root_; at != kNoNode;) {
        const NodeState& state = known_[at].state;
        for (const int child : {state.left, state.right}) {
            if (child != kNoNode) {
                insertion.around.push_back({child, known_[child].state});
            }
        }
        at = insertion.key < names_.key(at) ? state.left : state.right;
    }
}

// The tree is taken in at every trace line that can follow a change (see
// recordLine), as the steps would take it in, and once more at the end: a
// node the insertion changed need not stay near its key's path (a double
// rotation moves the children of the node it lifts two levels down). The
// tree holds every rule again, as after any insertion.
Recorder::Outcome Recorder::insertQuietly(int key) {
    Step quiet;
    std::size_t lines = 0;
    bool afterDescent = false;  // whether the last line was one of the descent
    runInsert(addNode(key), [&](TraceLine kind, const std::string&) {
        ++lines;
        // Insert changes the tree only in a reorientation (after Reorient
        // and after BeforeRotation) and when it links the new node (after
        // DescentOver): a line right after a line of the descent finds
        // nothing new.
        if (!afterDescent) {
            collectChanges(quiet, key);
        }
        afterDescent =
            kind == TraceLine::Begin || kind == TraceLine::StepDown || kind == TraceLine::PassEnd;
    });
    collectChanges(quiet, key);
    lastCursors_ = cursorsNow();
    broken_ = TreeRule::None;
    brokenAt_ = kNoNode;
    std::vector<int> changed(quiet.changes.size());
    std::transform(quiet.changes.begin(), quiet.changes.end(), changed.begin(), nodeOf);
    Outcome outcome{lines + 1, treeLeft(std::move(changed)), {}};
    for (const int renamed : names_.renamedByLast()) {
        outcome.names.emplace_back(renamed, names_(renamed));
    }
    return outcome;
}

void Recorder::recordStep(Insertion& insertion, TraceLine kind, std::optional<std::string> line,
                          const StepObserver& observer) {
    Step& step = insertion.steps.emplace_back();
    step.kind = kind;
    step.line = std::move(line);
    step.cursors = cursorsNow();
    const std::vector<std::optional<NodeState>>& before = collectChanges(step, insertion.key);
    markStale(step);
    findEvent(step, insertion, before);
    checkRules(step);
    lastCursors_ = step.cursors;
    if (observer) {
        observer(step);
    }
}

// Compares the nodes on the search path of the key being inserted, and
// their children, with what the last step saw; records and adopts every
// difference. Returns each changed node's earlier state, or none for a node
// that was not in the tree (valid until the next call).
const std::vector<std::optional<NodeState>>& Recorder::collectChanges(Step& step, int key) {
    ++visit_;
    before_.clear();
    const auto compare = [&](const TreeNode* node) {
        const int number = numberOf(node);
        if (number == kNoNode || known_[number].seen == visit_) {
            return;
        }
        Known& known = known_[number];
        known.seen = visit_;
        // Compared by address first: numbering the children costs more.
        const Links links{node->getColor(), node->Sol(), node->Sag()};
        if (known.linked && links == known.links) {
            return;
        }
        known.links = links;
        const NodeState now = stateOf(node);
        if (!known.linked || known.state != now) {
            step.changes.push_back({number, now});
            before_.push_back(known.linked ? std::optional<NodeState>(known.state) : std::nullopt);
        }
    };
    TreeNode* top = tree_.Kok();
    for (const TreeNode* p = top; p != nullptr; p = key < p->getKey() ? p->Sol() : p->Sag()) {
        compare(p);
        compare(p->Sol());
        compare(p->Sag());
    }

    for (const Change& change : step.changes) {
        known_[change.node].state = change.state;
        known_[change.node].linked = true;
    }
    for (const Change& change : step.changes) {
        for (int child : {change.state.left, change.state.right}) {
            if (child != kNoNode) {
                known_[child].parent = change.node;
            }
        }
    }
    const int topNumber = numberOf(top);
    if (topNumber != root_) {
        step.root = topNumber;
        root_ = topNumber;
    }
    if (root_ != kNoNode) {
        known_[root_].parent = kNoNode;
    }
    return before_;
}

// A cursor is stale when it is not the parent of the cursor below it: at
// the start, before the first pass has moved `great`, and for the passes
// after a rotation, when `parent` stands with `current` at the new top and
// the two above lag behind. An ancestor above the position above the root
// is stale unless it is that position too.
void Recorder::markStale(Step& step) const {
    for (int below = kCurrent; below < kGreat; ++below) {
        const int node = step.cursors[below];
        const int above = step.cursors[below + 1];
        if (node != kNoNode) {
            step.stale[below + 1] = above != known_[node].parent || step.stale[below];
        } else if (below != kCurrent) {
            step.stale[below + 1] = above != kNoNode || step.stale[below];
        }
    }
}

// The library flips colors between Reorient and BeforeRotation, and rotates
// between BeforeRotation and the next trace line; which rotation it made
// shows in the new top, which `current` holds then: the parent of the step
// before (single) or its current (double).
void Recorder::findEvent(Step& step, const Insertion& insertion,
                         const std::vector<std::optional<NodeState>>& before) {
    const std::vector<Step>& steps = insertion.steps;
    if (step.kind == TraceLine::BeforeRotation && !step.changes.empty()) {
        step.event = eventOf(EventKind::Flip, step.cursors[kCurrent]);
        return;
    }
    const bool afterIfOncesi =
        steps.size() >= 2 && steps[steps.size() - 2].kind == TraceLine::BeforeRotation;
    bool relinked = false;
    for (std::size_t i = 0; i < step.changes.size(); ++i) {
        const NodeState& now = step.changes[i].state;
        relinked |= before[i] && (before[i]->left != now.left || before[i]->right != now.right);
    }
    if (!afterIfOncesi || !relinked) {
        return;
    }
    const int top = step.cursors[kCurrent];
    if (top == lastCursors_[kParent]) {
        step.event = eventOf(EventKind::Single, lastCursors_[kGrand]);
    } else if (top == lastCursors_[kCurrent]) {
        step.event = eventOf(EventKind::Double, lastCursors_[kGrand]);
        addFirstHalf(*step.event, step, insertion.key, before);
    }
}

// The first half of a double rotation. Insert writes no trace line there,
// so its tree is made again: the library's own rotate() runs at copies of
// grand G, parent P and current X as the step before left them, which
// changes the links of these three alone. G is colored as the step ends:
// Insert colors it red before the first rotation (X turns black only after
// the second). Insert then sets parent to the node rotate() returns, X,
// which current holds too: so parent is not current's parent, and stale,
// and so is every cursor above it, as in any step.
void Recorder::addFirstHalf(Event& event, const Step& step, int key,
                            const std::vector<std::optional<NodeState>>& before) {
    const std::array<int, 3> nodes{lastCursors_[kGrand], lastCursors_[kParent],
                                   lastCursors_[kCurrent]};
    std::array<NodeState, 3> was;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        was[i] = known_[nodes[i]].state;  // the state after this step, unless it changed here
        for (std::size_t c = 0; c < step.changes.size(); ++c) {
            if (step.changes[c].node == nodes[i] && before[c]) {
                was[i] = *before[c];
            }
        }
    }
    std::array<TreeNode, 3> copies;
    const auto pointerTo = [&](int number) {
        const auto at = std::find(nodes.begin(), nodes.end(), number);
        return at != nodes.end() ? &copies[static_cast<std::size_t>(at - nodes.begin())]
                                 : nodeAt(number);
    };
    const auto numberAt = [&](const TreeNode* node) {
        const auto at = std::find_if(copies.begin(), copies.end(),
                                     [&](const TreeNode& copy) { return &copy == node; });
        return at != copies.end() ? nodes[static_cast<std::size_t>(at - copies.begin())]
                                  : numberOf(node);
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        copies[i] = TreeNode(names_.key(nodes[i]), was[i].color);
        copies[i].SolYap(pointerTo(was[i].left));
        copies[i].SagYap(pointerTo(was[i].right));
    }
    copies[0].setColor(known_[nodes[0]].state.color);
    const TreeNode* lifted = tree_.rotate(key, &copies[0]);

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const NodeState now{copies[i].getColor(), numberAt(copies[i].Sol()),
                            numberAt(copies[i].Sag())};
        if (now != was[i]) {
            event.firstRotation.push_back({nodes[i], now});
        }
    }
    event.firstCursors = lastCursors_;
    event.firstCursors[kParent] = numberAt(lifted);
    event.firstStale = {false, true, true, true};
}

// The rules change only when the tree does, so they are looked at only
// then: all of them on trees of up to kCheckedNodes nodes, since the checker
// reads the whole tree, and past that the two an insertion can break.
void Recorder::checkRules(Step& step) {
    if (!step.changes.empty() || step.root) {
        if (rulesChecked()) {
            const TreeVerdict verdict = checkRedBlackTree(tree_.Kok());
            broken_ = verdict.broken;
            brokenAt_ = numberOf(verdict.node);
        } else {
            watchRules(step);
        }
    }
    step.broken = broken_;
    step.brokenAt = brokenAt_;
}

bool Recorder::isRed(int node) const {
    return node != kNoNode && known_[node].state.color == rbtree::kRed;
}

// Between trace lines an insertion into a valid tree can break two rules:
// a flip at the root leaves it red, and a flip or the new node puts a red
// node under a red parent. Either lies where the step changed the tree or
// is the one broken before; reported as the checker does, the red link at
// its upper node.
void Recorder::watchRules(const Step& step) {
    if (isRed(root_)) {
        broken_ = TreeRule::RootIsBlack;
        brokenAt_ = root_;
        return;
    }
    std::vector<int> near{brokenAt_};
    for (const Change& change : step.changes) {
        near.push_back(change.node);
        near.push_back(known_[change.node].parent);
    }
    const auto redRed = std::find_if(near.begin(), near.end(), [&](int node) {
        return isRed(node) && (isRed(known_[node].state.left) || isRed(known_[node].state.right));
    });
    broken_ = redRed == near.end() ? TreeRule::None : TreeRule::NoRedRedLink;
    brokenAt_ = redRed == near.end() ? kNoNode : *redRed;
}

}  // namespace steps
