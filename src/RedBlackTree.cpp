#include "RedBlackTree.hpp"

#include <cstddef>
#include <iostream>

TreeNode* current = nullptr;
TreeNode* parent = nullptr;
TreeNode* great = nullptr;
TreeNode* grand = nullptr;

namespace {

constexpr int kRed = 1;
constexpr int kBlack = 0;

bool isRed(const TreeNode* p) { return p != nullptr && p->getColor() == kRed; }

// Stands in for an empty link when both children's colors are read at once.
// Even read before its initializer has run (from another file's static
// initializer), its zero-initialized color is 0: black.
const TreeNode kBlackLeaf(0, kBlack);

// Reads both children's colors, an empty link reading as black, and branches
// once on the outcome. Whether a child is red is close to random, so a
// branch on each child alone would often mispredict; two red children are
// rare, so the one branch left is well predicted.
bool hasTwoRedChildren(const TreeNode* p) {
    const TreeNode* left = p->Sol() != nullptr ? p->Sol() : &kBlackLeaf;
    const TreeNode* right = p->Sag() != nullptr ? p->Sag() : &kBlackLeaf;
    // Both colors equal kRed exactly when neither differs from it in any bit.
    return ((left->getColor() ^ kRed) | (right->getColor() ^ kRed)) == 0;
}

// The trace lines of one operation. A failed std::cout would drop them
// anyway, so its state is tested once and a muted trace costs nothing more.
class Trace {
public:
    Trace() : shown_(!std::cout.fail()) {}

    // Writes the literal, which ends in its newline, and flushes: the bytes
    // and flush of `std::cout << text << std::endl`. write() has just checked
    // the stream and flushed any tied stream, so the flush goes straight to
    // the buffer instead of through flush(), which would check both again.
    template <std::size_t N>
    void line(const char (&text)[N]) const {
        if (shown_ && std::cout.write(text, N - 1) && std::cout.rdbuf()->pubsync() == -1) {
            std::cout.setstate(std::ios::badbit);
        }
    }

private:
    bool shown_;
};

// Rotates k with its child on item's side and returns the new top, that child.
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

// The insertion proper. Returns early, without linking yeni, when the descent
// meets yeni itself: a leaf of this tree inserted again.
void insertTopDown(RedBlackTree& tree, TreeNode* yeni) {
    const int x = yeni->getKey();
    const Trace trace;

    // A tree built by hand may have a red root; every reorientation ends by
    // coloring the root black, and the descent relies on it being so.
    TreeNode* root = tree.Kok();
    if (isRed(root)) {
        root->setColor(kBlack);
    }
    current = root;
    parent = nullptr;
    grand = nullptr;
    trace.line("1\n");

    if (current != nullptr && hasTwoRedChildren(current)) {
        tree.handleReorient(x);
    }
    while (current != nullptr) {
        great = grand;
        grand = parent;
        parent = current;
        current = x < current->getKey() ? current->Sol() : current->Sag();
        trace.line("while\n");
        if (current != nullptr && hasTwoRedChildren(current)) {
            tree.handleReorient(x);
        }
        trace.line("while sonu\n");
    }
    trace.line("5\n");

    // yeni holds x, so if the descent met it, it went right from it onto an
    // empty link: yeni is where it would be linked.
    if (parent == yeni) {
        return;
    }
    current = yeni;
    if (tree.Kok() == nullptr) {
        tree.kokYap(yeni);
        yeni->setColor(kBlack);
        return;
    }
    if (x < parent->getKey()) {
        parent->SolYap(yeni);
    } else {
        parent->SagYap(yeni);
    }
    tree.handleReorient(x);
}

}  // namespace

RedBlackTree::RedBlackTree() { kokYap(nullptr); }

RedBlackTree::~RedBlackTree() = default;

void RedBlackTree::Insert(TreeNode* yeni) {
    // Linking a node with children would graft an unchecked subtree, and
    // linking the root below itself would make a cycle.
    if (yeni == nullptr || yeni->Sol() != nullptr || yeni->Sag() != nullptr || yeni == Kok()) {
        return;
    }
    ExceptionsHeld held;
    insertTopDown(*this, yeni);
    held.release();
}

void RedBlackTree::Delete(int /*key*/) {}

void RedBlackTree::rotateWithRightChild(TreeNode* k1) const {
    TreeNode* k2 = k1->Sag();
    k1->SagYap(k2->Sol());
    k2->SolYap(k1);
}

void RedBlackTree::rotateWithLeftChild(TreeNode* k2) const {
    TreeNode* k1 = k2->Sol();
    k2->SolYap(k1->Sag());
    k1->SagYap(k2);
}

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

// Precondition: the cursors describe the search path of item, and the root is
// black. A red parent is then never the root, so grand is a node; great is
// nullptr exactly when grand is the root.
void RedBlackTree::handleReorient(const int& item) {
    const Trace trace;
    trace.line("handle basi\n");
    if (current == nullptr) {
        return;
    }
    current->setColor(kRed);
    if (current->Sol() != nullptr) {
        current->Sol()->setColor(kBlack);
    }
    if (current->Sag() != nullptr) {
        current->Sag()->setColor(kBlack);
    }
    trace.line("if oncesi\n");

    if (isRed(parent)) {
        grand->setColor(kRed);
        if ((item < grand->getKey()) != (item < parent->getKey())) {
            parent = rotate(item, grand);
        }
        if (great != nullptr) {
            current = rotate(item, great);
        } else {
            current = rotateTowardItem(*this, item, Kok());
            kokYap(current);
        }
        current->setColor(kBlack);
    }
    Kok()->setColor(kBlack);
}
