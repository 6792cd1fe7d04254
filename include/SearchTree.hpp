// SearchTree: the base of all trees, a binary search tree of int keys.
//
// Order: keys less than a node's key lie in its left subtree, keys greater in
// its right subtree; equal keys may lie on either side. The tree holds one
// non-owning root link and never allocates, copies or frees a node; copying a
// SearchTree copies the link, so the copy shares the nodes.
//
// A plain SearchTree has no insertion: build it with kokYap() and the node
// link setters. Every operation requires that each link in the tree be empty
// or refer to a live node, and that the tree be acyclic.
//
// Every member function but the constructor is virtual, and the operations
// reach one another through virtual calls: the listings call Kok() and
// yazdir(), Minimum() and Successor() call Min(), Maximum() and Predecessor()
// call Max(), Successor() and Predecessor() read the root through Kok().
// Search(), Minimum() and Maximum() read the root field itself, so an override
// of Kok() does not reach them.
//
// The Turkish names of this header (those of nodes are in TreeNode.hpp):
//   kok / Kok()  root               kokYap  make root: set the root
//   yazdir       print: write a listing of a subtree
//   tip          kind: which listing (1 pre-order, 2 in-order, 3 post-order)
//   dugum        node
// RedBlackTree.hpp adds yeni (new: the node to insert).
#ifndef RBTREE_SEARCHTREE_HPP
#define RBTREE_SEARCHTREE_HPP

#include "RbtreeExport.hpp"
#include "TreeNode.hpp"

class RBTREE_EXPORT SearchTree {
public:
    SearchTree();
    virtual ~SearchTree();  // frees no node

    // The first node holding `key` on the path from the root; for an absent
    // key, the last node examined (the node `key` would be linked under).
    // nullptr only for an empty tree.
    virtual TreeNode* Search(int key);
    virtual TreeNode* Minimum();             // Min(root)
    virtual TreeNode* Min(TreeNode* dugum);  // leftmost node below dugum, or nullptr
    virtual TreeNode* Maximum();             // Max(root)
    virtual TreeNode* Max(TreeNode* dugum);  // rightmost node below dugum, or nullptr
    // For a key in the tree: the in-order neighbour of Search(key), or nullptr
    // at the end. For an absent key: the first node whose key is greater
    // (Successor) or the last whose key is less (Predecessor), or nullptr.
    // With equal keys the neighbour may hold `key` itself.
    virtual TreeNode* Successor(int key);
    virtual TreeNode* Predecessor(int key);

    // Writes the keys below p to std::cout, each followed by one space, in
    // pre-order (tip 1), in-order (tip 2) or post-order (tip 3); any other tip
    // writes nothing. Ends no line and flushes nothing. Recursion depth is the
    // height of the subtree: at most about 2*log2(n+1), 62 for a billion
    // keys, in a tree that Insert builds. A tree built by hand as a list
    // deeper than the stack allows is a precondition breach: with an 8 MiB
    // stack, listing a list of about 174,000 nodes overflows it.
    virtual void yazdir(int tip, TreeNode* p);
    virtual void PreOrderTraversal();   // yazdir(1, Kok())
    virtual void InOrderTraversal();    // yazdir(2, Kok())
    virtual void PostOrderTraversal();  // yazdir(3, Kok())
    virtual void Sort();                // yazdir(2, Kok()): ascending keys

    virtual TreeNode* Kok();  // the root, or nullptr
    // Stores p as the root; recolors nothing and leaves the old root alone.
    virtual void kokYap(TreeNode* p);

private:
    TreeNode* kok;
};

#endif
