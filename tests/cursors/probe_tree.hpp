// The calls into the library that the cursor probe makes, kept in a file of
// their own: in one link mode they live in a user's shared library that has
// the static library linked into it, while the probe's main program, which
// reads and writes the cursors, is a separate executable.
#ifndef RBTREE_TESTS_PROBE_TREE_HPP
#define RBTREE_TESTS_PROBE_TREE_HPP

#include "RedBlackTree.hpp"

namespace probe {

void insert(RedBlackTree& tree, TreeNode* node);
void reorient(RedBlackTree& tree, int key);

}  // namespace probe

#endif
