#include "TreeNode.hpp"

TreeNode::TreeNode() : TreeNode(0) {}

TreeNode::TreeNode(int key) : TreeNode(key, 1) {}

TreeNode::TreeNode(int key, int color) : sayi(key), renk(color), sol(nullptr), sag(nullptr) {}

TreeNode::~TreeNode() = default;

int TreeNode::getKey() const { return sayi; }

int TreeNode::getColor() const { return renk; }

void TreeNode::setKey(int key) { sayi = key; }

void TreeNode::setColor(int color) { renk = color; }

TreeNode* TreeNode::Sol() const { return sol; }

TreeNode* TreeNode::Sag() const { return sag; }

void TreeNode::SolYap(TreeNode* p) { sol = p; }

void TreeNode::SagYap(TreeNode* p) { sag = p; }
