// checkRedBlackTree: tells whether a tree of TreeNodes keeps the red-black
// rules and the search order, and if not, which rule breaks at which node.
//
// The rules, for the tree below `root`:
//   - every color is 0 (black) or 1 (red);
//   - the root is black;
//   - no red node has a red child;
//   - every path from a node down to an empty link passes the same number
//     of black nodes;
//   - keys are in search order: none in a node's left subtree is greater
//     than its key, none in its right subtree is less (equal keys may sit
//     on either side);
//   - no node is reached twice, so a cycle or a node linked from two places
//     is reported rather than followed forever.
// An empty tree keeps them all.
//
// The walk uses its own stack, not recursion, so a tree of any depth (a
// degenerate list of a million nodes, say) can be checked. It reads the
// nodes and changes nothing. Time and extra memory are O(n).
//
// Meant for tests and for trees built by hand with kokYap and the node link
// setters; RedBlackTree::Insert keeps the rules by itself.
#ifndef RBTREE_TREECHECK_HPP
#define RBTREE_TREECHECK_HPP

#include "RbtreeExport.hpp"
#include "TreeNode.hpp"

#include <string>

// The rules checkRedBlackTree checks, and None when all of them hold.
enum class TreeRule {
    None,             // every rule holds
    ColorIsKnown,     // a color other than 0 and 1
    RootIsBlack,      // a red root
    NoRedRedLink,     // a red node with a red child
    EqualBlackPaths,  // the two sides of a node pass different black counts
    SearchOrder,      // a key on the wrong side of an ancestor
    NoNodeTwice,      // a node reached a second time
};

// What checkRedBlackTree found: the first rule broken, and where.
struct RBTREE_EXPORT TreeVerdict {
    TreeRule broken = TreeRule::None;  // the rule broken, or None
    const TreeNode* node = nullptr;    // where the rule breaks; nullptr if none does

    // Whether every rule holds.
    bool ok() const { return broken == TreeRule::None; }
    // "ok", or the broken rule and the key where it breaks, e.g.
    // "red node 5 has a red child".
    std::string describe() const;
};

// Precondition: every non-empty link refers to a live node.
RBTREE_EXPORT TreeVerdict checkRedBlackTree(const TreeNode* root);

#endif
