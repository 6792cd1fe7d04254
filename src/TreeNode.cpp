/*
 * Each constructor delegates down to the full one: key 0, color 1, no children by default.
 */
#include "TreeNode.hpp"

TreeNode::TreeNode() : TreeNode(0) {}

TreeNode::TreeNode(int key) : TreeNode(key, 1) {}

TreeNode::TreeNode(int key, int color) : sayi(key), renk(color), sol(nullptr), sag(nullptr) {}

TreeNode::~TreeNode() = default;
