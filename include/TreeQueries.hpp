// The read-only queries of SearchTree, for a tree held by const reference:
//
//     void report(const RedBlackTree& tree) {
//         const TreeNode* least = rbtree::minimum(tree);
//         ...
//     }
//
// The classes' queries are not const (their signatures are fixed), though
// none of them changes the tree. These functions call the tree's own
// queries, through the same virtual calls, on the same object, and give
// the result as a pointer to const; they repeat no part of the algorithms.
// The results are those of SearchTree.hpp: Search of an absent key gives
// the last node examined, the neighbours of an absent key are its upper
// bound and lower neighbour, and nullptr means no node.
//
// Precondition: a user's class that overrides a query (or Kok, Min, Max)
// must not change the tree in it, since the tree may be a const object.
#ifndef RBTREE_TREEQUERIES_HPP
#define RBTREE_TREEQUERIES_HPP

#include "SearchTree.hpp"
#include "TreeNode.hpp"

namespace rbtree {

// The tree as the queries' non-const signatures need it. Calling a member
// function that does not write through a const_cast is defined behaviour,
// also on a const object; the queries above write nothing.
inline SearchTree& queried(const SearchTree& tree) {
    return const_cast<SearchTree&>(tree);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

// The tree's own Kok, Search, Minimum, Maximum, Successor and Predecessor,
// on a const tree (see above).
inline const TreeNode* root(const SearchTree& tree) { return queried(tree).Kok(); }
inline const TreeNode* search(const SearchTree& tree, int key) { return queried(tree).Search(key); }
inline const TreeNode* minimum(const SearchTree& tree) { return queried(tree).Minimum(); }
inline const TreeNode* maximum(const SearchTree& tree) { return queried(tree).Maximum(); }
// See root() above.
inline const TreeNode* successor(const SearchTree& tree, int key) {
    return queried(tree).Successor(key);
}
// See root() above.
inline const TreeNode* predecessor(const SearchTree& tree, int key) {
    return queried(tree).Predecessor(key);
}

}  // namespace rbtree

#endif
