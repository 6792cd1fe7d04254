// Make nodes, insert them, walk the keys, ask a few questions; then a tree
// that owns its nodes.
#include "InOrder.hpp"
#include "OwningTree.hpp"
#include "RedBlackTree.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"

#include <iostream>
#include <vector>

int main() {
    // The caller owns the nodes and the tree only links them, so they must
    // stay where they are: this vector never grows after the insertions.
    std::vector<TreeNode> nodes{TreeNode(20), TreeNode(10), TreeNode(30), TreeNode(10)};
    RedBlackTree tree;
    {
        const TraceMute mute;  // no trace lines while inserting
        for (TreeNode& node : nodes) {
            tree.Insert(&node);
        }
    }

    for (const TreeNode& node : rbtree::inOrder(tree)) {  // 10 10 20 30
        std::cout << node.getKey() << ' ';
    }
    std::cout << '\n';

    const TreeNode* next = tree.Successor(15);  // first key greater than 15: 20
    const TreeNode* least = tree.Minimum();     // 10
    const TreeNode* at = tree.Search(25);       // absent: 30, the node 25 would hang under
    std::cout << next->getKey() << ' ' << least->getKey() << ' ' << at->getKey() << '\n';

    // A container of keys, like std::multiset<int>: its nodes made, kept
    // and freed by the tree, and inserted with no trace.
    const rbtree::OwningTree owned{5, 3, 8, 3};
    for (auto key = owned.rbegin(); key != owned.rend(); ++key) {  // 8 5 3 3
        std::cout << *key << ' ';
    }
    std::cout << "(" << owned.size() << " keys, " << owned.count(3) << " of them 3)\n";
}
