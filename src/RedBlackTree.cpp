/*
 * Top-down red-black insertion.
 *
 * The rules. Every node is red or black; the root is black; no red node has
 * a red child; and every path from a node down to an empty link passes the
 * same number of black nodes. A path from the root is then at most twice as
 * long as the shortest one, so the height is at most 2*log2(n+1).
 *
 * The idea. A new node is linked red at the bottom, which keeps the black
 * counts; it breaks a rule only if its parent is red too. A bottom-up
 * insertion repairs that on the way back up. A top-down one walks down once
 * and makes sure, before it gets there, that the repair at the bottom will
 * need no walk back: at every node with two red children on the way down it
 * flips the colors (the node red, its children black), which keeps every
 * black count. The flip may put a red node under a red parent; one single
 * or double rotation at the grandparent mends that on the spot. So no node
 * on the path above the current one has two red children, and the new node
 * meets the same situation as a flipped node: red, perhaps under a red
 * parent.
 *
 * The cursors. current is the node being examined; parent, grand and great
 * are the three above it on the search path of the key x (nullptr: above
 * the root, which counts as black). Each pass of the descent moves all four
 * one level down.
 *
 * The descent's invariant: when a flip makes current X red under a red
 * parent P, the sibling of P (the uncle) is black. Had the uncle been red,
 * the grandparent G would have had two red children when the descent passed
 * it and been flipped then, making P and the uncle black; the uncle is off
 * the path, so nothing has made it red since, and P can have turned red
 * again only by a flip of its own, which made its children, X among them,
 * black. So handleReorient never looks at the uncle: G's other subtree
 * keeps its black count under either rotation below.
 *
 * The cases. Nodes are capital letters with their color after a colon
 * (R red, B black), subtrees are lower-case letters, and the cursors stand
 * beside the nodes they hold. Every path keeps its black count in each.
 *
 *   (F) Color flip at X, whose parent P is black or above the root:
 *
 *              P                         P
 *              |                         |
 *             X:B   current    ->       X:R   current
 *            /   \                     /   \
 *          A:R   B:R                 A:B   B:B
 *
 *       If X is the root it turns black again at once, which adds one black
 *       to every path alike.
 *
 *   (S) Single rotation: the flip made X red under red P, on the same side
 *       of P as P is of G (the path runs straight, here to the left). G
 *       turns red, P moves up and turns black, and c, P's inner subtree,
 *       changes parent from P to G:
 *
 *                  Y   great                    Y   great
 *                  |                            |
 *                 G:B  grand                   P:B  current, parent
 *                /   \                        /   \
 *    parent   P:R     d           ->        X:R    G:R  grand (stale)
 *            /   \                                 /   \
 *  current X:R    c                                c     d
 *
 *       The new top P is linked where G was: below great, or as the root.
 *
 *   (D) Double rotation: X is the inner grandchild (the path bends at P,
 *       here left, then right). G turns red; a first rotation at P lifts X
 *       over P (parent = X), which makes the path straight as in (S); the
 *       rotation at G then lifts X over G, and X turns black:
 *
 *            G:B  grand              G:R                      X:B  current,
 *           /   \                   /   \                    /   \   parent
 *   parent P:R   d      ->  parent X:R   d         ->      P:R     G:R
 *         /   \                    /   \                  /  \     /  \
 *        a    X:R current        P:R   c                 a    b   c    d
 *            /   \              /   \
 *           b     c            a     b
 *
 *       In the middle, current and parent both hold X. b moves from X to P
 *       and c from X to G.
 *
 * Why the root is handled before the loop. Each pass examines the node it
 * steps onto; the root is stepped onto by no pass, so it is examined once,
 * before the descent. With parent above the root it can only be flipped
 * (F), never rotated.
 *
 * Why stale cursors are harmless. After a rotation during the descent,
 * parent stands with current at the new top, and grand and great lag
 * behind. After (S) above, with the key x in X's subtree, say under a:
 *
 *          Y                      pass  great grand parent current
 *          |                      now   Y     G     P      P
 *         P:B                     1     G     P     P      X    red: children black
 *        /   \                    2     P     P     X      A    black, children black
 *      X:R   G:R                  3     P     X     A      ..   in line again
 *     /   \
 *   A:B   B:B
 *    |
 *    a
 *
 * The path goes on through X's side: first through a red node (X itself,
 * or after (D) P or G below the new top X), whose children are black by the
 * red rule, then through one of X's former children, which the flip colored
 * black and whose own children were black already (the child was red before
 * the flip). Neither can have two red children, so the two passes with a
 * stale grand or great never call handleReorient, which alone reads them;
 * by the third pass the cursors are in line again.
 *
 * Cost: O(log n) time and no allocation; a node is never copied or freed.
 */
#include "RedBlackTree.hpp"

#include "TraceMute.hpp"

#include <cstddef>
#include <iostream>
#include <typeinfo>

using rbtree::isRed;
using rbtree::kBlack;
using rbtree::kRed;

// Per thread, and in the initial-exec model: a thread's variables sit at a
// fixed offset from its thread pointer, so an access is one load of that
// offset and one access, as for a plain global reached through the global
// offset table. The default model for position-independent code calls
// __tls_get_addr for each variable. The price: a program that loads
// librbtree.so with dlopen needs the few bytes in the static TLS space that
// glibc keeps spare for such libraries.
#define RBTREE_STATIC_TLS [[gnu::tls_model("initial-exec")]]

RBTREE_STATIC_TLS thread_local TreeNode* current = nullptr;
RBTREE_STATIC_TLS thread_local TreeNode* parent = nullptr;
RBTREE_STATIC_TLS thread_local TreeNode* great = nullptr;
RBTREE_STATIC_TLS thread_local TreeNode* grand = nullptr;

namespace {

// Whether this thread's trace and listings are muted (TraceMute).
RBTREE_STATIC_TLS thread_local bool muted = false;

// Stands in for an empty link when both children's colors are read at once.
// Its color is black even if read before its initializer has run.
const TreeNode kBlackLeaf(0, kBlack);

// A node's two child links, read once for the test of their colors and the
// step down to one of them: the descent then loads each link once a level,
// where it loaded the pair again to step down.
struct Children {
    TreeNode* left;
    TreeNode* right;
};

Children childrenOf(const TreeNode* p) { return {p->Sol(), p->Sag()}; }

// Whether p has a child, with one branch: the two tests combined by |,
// where || would branch on each (a refused node is rare).
bool hasChild(const TreeNode* p) {
    return (static_cast<int>(p->Sol() != nullptr) | static_cast<int>(p->Sag() != nullptr)) != 0;
}

// Whether both children are red, with one well-predicted branch: whether a
// single child is red is close to random, two red children are rare.
// Measured against `isRed(p->Sol()) && isRed(p->Sag())`, 10,000 muted
// insertions of random keys: 3.0 instead of 5.9 mispredicted branches and
// 420 instead of 342 instructions per insertion: 27 instructions for each
// misprediction saved, which costs more than that. Ascending keys,
// predictable either way, pay the instructions only (581 instead of 453,
// 3.6 mispredictions both).
//   valgrind --tool=callgrind --branch-sim=yes --toggle-collect='*insertAll*'
//            build/bench/bench/rbtree-insert-count tree-muted random 10000
bool bothRed(Children children) {
    const TreeNode* left = children.left != nullptr ? children.left : &kBlackLeaf;
    const TreeNode* right = children.right != nullptr ? children.right : &kBlackLeaf;
    // Both colors equal kRed exactly when neither differs from it in any bit.
    const bool red = ((left->getColor() ^ kRed) | (right->getColor() ^ kRed)) == 0;
    // The stand-in is black, so two red children are two nodes. Told to the
    // compiler, this lets the flip that follows skip its tests for empty
    // links (10 to 12 fewer instructions per muted insertion; g++ then tests
    // the right link with a branch, docs/performance.md).
    if (red && (children.left == nullptr || children.right == nullptr)) {
        __builtin_unreachable();
    }
    return red;
}

// Writes a trace line: the bytes and flush of `std::cout << text <<
// std::endl`, in one write and one sync of the buffer (write() has already
// checked the stream). Callers write only while std::cout was good when
// their operation began, so a muted trace costs one test per operation.
template <std::size_t N>
void writeLine(const char (&text)[N]) {
    if (std::cout.write(text, N - 1) && std::cout.rdbuf()->pubsync() == -1) {
        std::cout.setstate(std::ios::badbit);
    }
}

// The cursor chain, kept in locals during an insertion: the thread's
// cursors are written only where they can be seen, before a trace line and
// on return. Each access to one is a load of its offset from the global
// offset table and an access relative to the thread pointer, so the descent
// and the reorientations work on locals, and a muted insertion reads one
// cursor (great) and writes the four once.
// The two cursors that a reorientation moves.
struct Moved {
    TreeNode* current;
    TreeNode* parent;
};

struct Chain {
    TreeNode* current;
    TreeNode* parent;
    TreeNode* grand;
    TreeNode* great;

    void take(Moved moved) {
        current = moved.current;
        parent = moved.parent;
    }
    static Chain published() { return {::current, ::parent, ::grand, ::great}; }
    void publish() const {
        ::current = current;
        ::parent = parent;
        ::grand = grand;
        ::great = great;
    }
};

// Publishes the chain and writes a trace line, if Shown.
template <bool Shown, std::size_t N>
void traceLine(const char (&text)[N], const Chain& chain) {
    if constexpr (Shown) {
        chain.publish();
        writeLine(text);
    }
}

// The root, where the algorithm names Kok and kokYap. Exact: the tree's
// dynamic type is RedBlackTree itself, so no override of them can exist and
// the calls bind statically; the library is compiled as one unit, so they
// inline to the field. Otherwise they stay virtual, and an override in a
// derived class is reached wherever the algorithm names them.
template <bool Exact>
TreeNode* rootOf(RedBlackTree& tree) {
    if constexpr (Exact) {
        return tree.SearchTree::Kok();
    } else {
        return tree.Kok();
    }
}

template <bool Exact>
void makeRoot(RedBlackTree& tree, TreeNode* p) {
    if constexpr (Exact) {
        tree.SearchTree::kokYap(p);
    } else {
        tree.kokYap(p);
    }
}

// A reorientation inlines the rotations it makes: RedBlackTree::rotate is an
// exported function that g++ keeps out of line, so each rotation cost a call,
// and item had to be kept in memory for its const int&. Inlined, a muted
// insertion of 10,000 keys takes 368.9 instead of 377.5 instructions with
// random keys, 520.4 instead of 534.3 with ascending ones (librbtree.a, g++
// -O2, bench/count-instructions).
template <bool Shown, bool Exact>
[[gnu::flatten]] Moved reorient(RedBlackTree& tree, int item, TreeNode* current, Children below,
                                TreeNode* parent, TreeNode* grand, TreeNode* great);

// The insertion inlines all it calls, its reorientations too: that takes
// less time than calling them, though the descent then keeps each child and
// a stand-in for it in registers (at 10,000 ascending keys 1.14-1.22 times
// the intrusive set instead of 1.27-1.32; bench/report --cpu,
// docs/performance.md). It is itself not inlined into Insert, which then
// only tests and jumps: inlined, the three forms of the insertion shared
// one frame, with a stack area and six saved registers on every call. With
// the children read once a level (Children), a muted insertion of 10,000
// random keys takes 375.8 instead of 393.9 instructions, 537.9 instead of
// 562.2 with ascending ones (librbtree.a, g++ -O2, bench/count-instructions).
template <bool Shown, bool Exact>
[[gnu::flatten, gnu::noinline]] void insertTopDown(RedBlackTree& tree, TreeNode* yeni);

// code panel: begin (the stepper page shows the code between such marks)
// Rotates k with its child on item's side and returns the new top, that child.
// code panel: function rotateTowardItem
TreeNode* rotateTowardItem(const RedBlackTree& tree, int item, TreeNode* k) {
    if (item < k->getKey()) {
        TreeNode* top = k->Sol();
        tree.rotateWithLeftChild(k);
        return top;
    }
    TreeNode* top = k->Sag();
    tree.rotateWithRightChild(k);
    return top;
}

// (F) at current, then (S) or (D) if parent is red: the work of
// handleReorient, on cursors in locals. Shown: with its trace, while
// std::cout is good. The cursors come and go in registers: a chain passed
// by reference, or returned whole, would keep the caller's chain in memory
// for the whole descent (473 and 481 instead of 434 instructions per muted
// insertion of random keys, librbtree.a, bench/count-instructions).
// below: current's children as the caller read them, so that the flip
// tests the links the caller holds (a new node's are known to be empty).
// Precondition: the cursors describe the search path of item, and the root
// is black. A red parent is then never the root, so grand is a node; great
// is nullptr exactly when grand is the root.
// code panel: function reorient
template <bool Shown, bool Exact>
Moved reorient(RedBlackTree& tree, int item, TreeNode* current, Children below, TreeNode* parent,
               TreeNode* grand, TreeNode* great) {
    Chain chain{current, parent, grand, great};
    const bool shown = Shown && !std::cout.fail();
    if (shown) {
        // code panel: line reorient
        traceLine<true>("handle basi\n", chain);
    }
    if (chain.current == nullptr) {
        return {chain.current, chain.parent};
    }
    // (F): current red, its children black.
    // code panel: line flip
    chain.current->setColor(kRed);
    if (below.left != nullptr) {
        below.left->setColor(kBlack);
    }
    if (below.right != nullptr) {
        below.right->setColor(kBlack);
    }
    if (shown) {
        // code panel: line before-rotation
        traceLine<true>("if oncesi\n", chain);
    }

    if (isRed(chain.parent)) {
        chain.grand->setColor(kRed);
        // The path bends between grand and current when item lies on one
        // side of grand and on the other side of parent: (D) rotates at
        // parent first, which makes the path straight as in (S).
        if ((item < chain.grand->getKey()) != (item < chain.parent->getKey())) {
            // code panel: line first-rotation
            chain.parent = tree.rotate(item, chain.grand);
        }
        // (S), or the second half of (D): the rotation at grand.
        if (chain.great != nullptr) {
            // code panel: line second-rotation
            chain.current = tree.rotate(item, chain.great);
        } else {
            // code panel: line rotation-at-root
            chain.current = rotateTowardItem(tree, item, rootOf<Exact>(tree));
            makeRoot<Exact>(tree, chain.current);
        }
        chain.current->setColor(kBlack);
    }
    // code panel: line root-black
    rootOf<Exact>(tree)->setColor(kBlack);  // (F) at the root made it red
    return {chain.current, chain.parent};
}
// code panel: end

// Holds std::cout's exception mask off for one insertion: a trace line that
// cannot be written then sets the stream's state instead of throwing half
// way between a color flip and its rotation. release() puts the mask back
// once the tree is whole, which raises the failure then, if there was one.
class ExceptionsHeld {
public:
    ExceptionsHeld() : mask_(std::cout.exceptions()) {
        if (mask_ != std::ios::goodbit) {
            std::cout.exceptions(std::ios::goodbit);
        }
    }
    void release() {
        const std::ios::iostate mask = mask_;
        mask_ = std::ios::goodbit;
        if (mask != std::ios::goodbit) {
            std::cout.exceptions(mask);  // throws if the stream failed meanwhile
        }
    }
    ~ExceptionsHeld() = default;
    ExceptionsHeld(const ExceptionsHeld&) = delete;
    ExceptionsHeld& operator=(const ExceptionsHeld&) = delete;

private:
    std::ios::iostate mask_;
};

// code panel: begin
// The insertion proper, with its trace (Shown) or muted: one source for
// both; Exact as for rootOf. Refuses yeni, writing nothing, if it has a
// child or is the root: linking it would graft an unchecked subtree, or make
// a cycle. Returns early, without linking yeni, when the descent meets yeni
// itself: a leaf of this tree inserted again.
// The refusals cost one test on the fast path: both links at once (the
// bitwise | makes one branch of the two). Muted, yeni as the root is told
// apart only where that costs nothing more: a root without children is
// either red (the repair below) or met by the descent's first pass, with
// grand still above the root, and neither writes anything; with the trace,
// the first line would be written before that, so it is tested at once.
// Precondition: yeni is a node.
// code panel: function insertTopDown
template <bool Shown, bool Exact>
void insertTopDown(RedBlackTree& tree, TreeNode* yeni) {
    TreeNode* root = rootOf<Exact>(tree);
    if (hasChild(yeni) || (Shown && yeni == root)) {
        return;
    }
    const int x = yeni->getKey();

    // A tree built by hand may have a red root; the invariant above needs it
    // black, as every reorientation leaves it. yeni as the root is refused.
    if (isRed(root)) {
        if (yeni == root) {
            return;
        }
        root->setColor(kBlack);
    }
    // great keeps its old value until the first pass sets it.
    Chain chain{root, nullptr, nullptr, great};
    // code panel: line begin
    traceLine<Shown>("1\n", chain);

    // below: the children of current, for the test and the step down.
    Children below{};
    // The root, which no pass steps onto: only (F) can happen here, which
    // leaves current and its links as they were.
    if (chain.current != nullptr) {
        below = childrenOf(chain.current);
        if (bothRed(below)) {
            chain.take(reorient<Shown, Exact>(tree, x, chain.current, below, chain.parent,
                                              chain.grand, chain.great));
        }
    }
    while (chain.current != nullptr) {
        chain.great = chain.grand;
        chain.grand = chain.parent;
        chain.parent = chain.current;
        // An equal key goes right.
        chain.current = x < chain.current->getKey() ? below.left : below.right;
        // code panel: line step-down
        traceLine<Shown>("while\n", chain);
        if (chain.current != nullptr) {
            below = childrenOf(chain.current);
            if (bothRed(below)) {
                // (F), then (S) or (D) if parent is red: a rotation makes
                // current the new top, with links of its own.
                chain.take(reorient<Shown, Exact>(tree, x, chain.current, below, chain.parent,
                                                  chain.grand, chain.great));
                below = childrenOf(chain.current);
            }
        }
        // code panel: line pass-end
        traceLine<Shown>("while sonu\n", chain);
    }
    // code panel: line descent-over
    traceLine<Shown>("5\n", chain);

    // yeni holds x, so if the descent met it, it went right from it onto an
    // empty link: yeni is where it would be linked. Met with grand above the
    // root, yeni is the root itself: refused, and the cursors stay as they were.
    if (chain.parent == yeni) {
        if (chain.grand != nullptr) {
            chain.publish();
        }
        return;
    }
    chain.current = yeni;
    if (rootOf<Exact>(tree) == nullptr) {
        chain.publish();
        // code panel: line link-root
        makeRoot<Exact>(tree, yeni);
        yeni->setColor(kBlack);
        return;
    }
    if (x < chain.parent->getKey()) {
        // code panel: line link-left
        chain.parent->SolYap(yeni);
    } else {
        // code panel: line link-right
        chain.parent->SagYap(yeni);
    }
    // The new node is red under parent, like a flipped node: (S) or (D) if
    // parent is red.
    chain.take(reorient<Shown, Exact>(tree, x, chain.current, Children{}, chain.parent, chain.grand,
                                      chain.great));
    chain.publish();
}

// For a std::cout that throws on failure: a rare setting, kept out of line.
// code panel: function insertHoldingExceptions
[[gnu::noinline]] void insertHoldingExceptions(RedBlackTree& tree, TreeNode* yeni) {
    ExceptionsHeld held;
    insertTopDown<true, false>(tree, yeni);
    held.release();
}
// code panel: end

}  // namespace

bool rbtree::muteTrace(bool mute) noexcept {
    const bool was = muted;
    muted = mute;
    return was;
}

bool rbtree::traceMuted() noexcept { return muted; }

RedBlackTree::RedBlackTree() { kokYap(nullptr); }

RedBlackTree::~RedBlackTree() = default;

// code panel: begin
// code panel: function RedBlackTree::Insert
void RedBlackTree::Insert(TreeNode* yeni) {
    if (yeni == nullptr) {
        return;
    }
    // A muted thread leaves std::cout alone: another thread may be using it.
    // A failed std::cout tries no trace line, so it has nothing to throw.
    // A traced insertion waits on its flushes: its root calls stay virtual.
    // The type_info objects are compared by address, without the name
    // comparison of ==: two copies of RedBlackTree's (one in a program, one
    // in the library) would only make Insert take the virtual calls.
    if (muted || std::cout.fail()) {
        if (&typeid(*this) == &typeid(RedBlackTree)) {
            insertTopDown<false, true>(*this, yeni);
        } else {
            insertTopDown<false, false>(*this, yeni);
        }
    } else if (std::cout.exceptions() == std::ios::goodbit) {
        insertTopDown<true, false>(*this, yeni);
    } else {
        insertHoldingExceptions(*this, yeni);
    }
    // code panel: line insert-returns
}
// code panel: end

void RedBlackTree::Delete(int /*key*/) {}

// code panel: begin
// code panel: function RedBlackTree::rotateWithRightChild
void RedBlackTree::rotateWithRightChild(TreeNode* k1) const {
    TreeNode* k2 = k1->Sag();
    k1->SagYap(k2->Sol());
    k2->SolYap(k1);
}

// code panel: function RedBlackTree::rotateWithLeftChild
void RedBlackTree::rotateWithLeftChild(TreeNode* k2) const {
    TreeNode* k1 = k2->Sol();
    k2->SolYap(k1->Sag());
    k1->SagYap(k2);
}

// code panel: function RedBlackTree::rotate
TreeNode* RedBlackTree::rotate(const int& item, TreeNode* theParent) const {
    if (item < theParent->getKey()) {
        TreeNode* top = rotateTowardItem(*this, item, theParent->Sol());
        theParent->SolYap(top);
        return top;
    }
    TreeNode* top = rotateTowardItem(*this, item, theParent->Sag());
    theParent->SagYap(top);
    return top;
}

// Reads the cursors on entry and writes them at each trace line and on
// return. Precondition: as for reorient above.
// code panel: function RedBlackTree::handleReorient
void RedBlackTree::handleReorient(const int& item) {
    Chain chain = Chain::published();
    const Children below = chain.current != nullptr ? childrenOf(chain.current) : Children{};
    if (muted) {
        chain.take(reorient<false, false>(*this, item, chain.current, below, chain.parent,
                                          chain.grand, chain.great));
    } else {
        chain.take(reorient<true, false>(*this, item, chain.current, below, chain.parent,
                                         chain.grand, chain.great));
    }
    chain.publish();
}
// code panel: end
