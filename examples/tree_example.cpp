// Make nodes, insert them, list the keys, ask a few questions.
#include "RedBlackTree.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"

#include <iostream>
#include <vector>

int main() {
    // The caller owns the nodes; the tree only links them.
    std::vector<TreeNode> nodes{TreeNode(20), TreeNode(10), TreeNode(30), TreeNode(10)};
    RedBlackTree tree;
    {
        const TraceMute mute;  // no trace lines while inserting
        for (TreeNode& node : nodes) {
            tree.Insert(&node);
        }
    }

    tree.Sort();  // "10 10 20 30 "
    std::cout << '\n';

    const TreeNode* next = tree.Successor(15);  // first key greater than 15: 20
    const TreeNode* least = tree.Minimum();     // 10
    const TreeNode* at = tree.Search(25);       // absent: 30, the node 25 would hang under
    std::cout << next->getKey() << ' ' << least->getKey() << ' ' << at->getKey() << '\n';
}
