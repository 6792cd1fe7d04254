/*
 * Forwards the probe's two calls unchanged to the tree's Insert and handleReorient.
 */
#include "probe_tree.hpp"

namespace probe {

void insert(RedBlackTree& tree, TreeNode* node) { tree.Insert(node); }

void reorient(RedBlackTree& tree, int key) { tree.handleReorient(key); }

}  // namespace probe
