// RedBlackTree: a SearchTree kept balanced by top-down insertion.
//
// Rules kept after every Insert: every node is red (1) or black (0), the root
// is black, no red node has a red child, and every path from a node down to an
// empty link passes the same number of black nodes; so the height is at most
// 2*log2(n+1). Equal keys are kept, each inserted node once; an equal key goes
// right.
//
// Insertion makes one pass down from the root: it recolors every node that
// has two red children (handleReorient) and rotates where that puts a red node
// under a red parent, then links the new node at the bottom and treats it the
// same way. It writes fixed trace lines to std::cout, each followed by an end
// of line and a flush. On a thread muted with TraceMute (TraceMute.hpp) it
// writes nothing and leaves std::cout alone, and the trace costs one test of
// a per-thread flag per call; while std::cout is in a failed state (say
// std::cout.rdbuf(nullptr)) it writes nothing either.
//
// The tree links the caller's nodes and never copies or frees one: the caller
// owns every node and must keep it alive, and out of other trees, while it is
// linked here.
//
// Threads: each thread has its own insertion cursors, so threads may insert
// at the same time into trees of their own, muted with TraceMute if the trace
// is not wanted; a tree used by several threads needs a lock around every
// use, and traced insertions on several threads interleave their lines on
// std::cout.
//
// Turkish words here (see also TreeNode.hpp and SearchTree.hpp): yeni, new:
// the node to insert; and in the trace lines, "while sonu" end of the while
// pass, "handle basi" start of handleReorient, "if oncesi" before the if
// that tests for a rotation.
#ifndef RBTREE_REDBLACKTREE_HPP
#define RBTREE_REDBLACKTREE_HPP

#include "RbtreeExport.hpp"
#include "SearchTree.hpp"
#include "TreeNode.hpp"

// The insertion cursors: the node under examination and its parent,
// grandparent and great-grandparent on the search path. nullptr in an
// ancestor cursor stands for the position above the root, which counts as
// black. Seeded by each Insert; stale between insertions. Each thread has
// its own: they show the insertion that the reading thread runs.
extern RBTREE_EXPORT thread_local TreeNode* current;
extern RBTREE_EXPORT thread_local TreeNode* parent;
extern RBTREE_EXPORT thread_local TreeNode* great;
extern RBTREE_EXPORT thread_local TreeNode* grand;

class RBTREE_EXPORT RedBlackTree : public SearchTree {
public:
    RedBlackTree();
    ~RedBlackTree() override;  // frees no node

    // Links yeni into the tree and rebalances; yeni's color on entry does not
    // matter. A red root (a tree built by hand with kokYap) is colored black
    // first, as every reorientation leaves it.
    //
    // Misuse that is detected: Insert returns at once, writing nothing and
    // leaving the tree alone, when yeni is nullptr, has a child, or is this
    // tree's root; and when the descent meets yeni itself (a leaf of this
    // tree inserted again), yeni is not linked a second time: the tree keeps
    // the same nodes in the same order, and the recolorings and rotations
    // made on the way down stay, like the trace lines written.
    // Precondition, not detected: yeni is linked nowhere else, neither in
    // another tree nor in this one away from the path of its key (with equal
    // keys, a node that the descent does not reach).
    //
    // Throws only when a trace line could not be written and std::cout's
    // exception mask asks for it (std::ios::exceptions); the exception is
    // raised once the insertion is complete: the tree is then a valid
    // red-black tree that holds yeni too. A std::cout that has failed before
    // Insert begins is muted: no line is tried and nothing is thrown.
    void Insert(TreeNode* yeni);
    // Leaves the tree unchanged and writes nothing.
    void Delete(int key);

    // Rotates k1 with its right child k2 (which must exist); the caller
    // stores k2 in the link that held k1. Colors are left alone.
    void rotateWithRightChild(TreeNode* k1) const;
    // Mirror image: rotates k2 with its left child k1 (which must exist).
    void rotateWithLeftChild(TreeNode* k2) const;
    // Rotates theParent's child on item's side with that child's own child on
    // item's side, stores the new top in theParent, and returns it. Both
    // children must exist.
    TreeNode* rotate(const int& item, TreeNode* theParent) const;
    // Color flip at `current`, then the single or double rotation that a red
    // `parent` calls for; keeps the root black.
    void handleReorient(const int& item);
};

#endif
