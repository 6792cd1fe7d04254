// The headers included by their folder, <rbtree/...>, the form that many
// C++ libraries teach; "RedBlackTree.hpp" works as well.
#include <rbtree/RedBlackTree.hpp>
#include <rbtree/TraceMute.hpp>
#include <rbtree/TreeCheck.hpp>

int main() {
    TreeNode nodes[] = {TreeNode(2), TreeNode(1), TreeNode(3)};
    RedBlackTree tree;
    {
        const TraceMute mute;
        for (TreeNode& node : nodes) {
            tree.Insert(&node);
        }
    }
    return checkRedBlackTree(tree.Kok()).ok() ? 0 : 1;
}
