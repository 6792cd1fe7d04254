// The headers included by their folder, <rbtree/...>, the form that many
// C++ libraries teach; "RedBlackTree.hpp" works as well. <rbtree/version.hpp>
// is made by the build and has only this form.
#include <rbtree/InOrder.hpp>
#include <rbtree/OwningTree.hpp>
#include <rbtree/RedBlackTree.hpp>
#include <rbtree/TraceMute.hpp>
#include <rbtree/TreeCheck.hpp>
#include <rbtree/TreeQueries.hpp>
#include <rbtree/version.hpp>

#include <iterator>

static_assert(RBTREE_VERSION_MAJOR == 1, "these examples are written for rbtree 1.x");

int main() {
    TreeNode nodes[] = {TreeNode(2), TreeNode(1), TreeNode(3)};
    RedBlackTree tree;
    {
        const TraceMute mute;
        for (TreeNode& node : nodes) {
            tree.Insert(&node);
        }
    }
    rbtree::OwningTree owned;
    owned.insert(2);
    const bool ok = checkRedBlackTree(tree.Kok()).ok() &&
                    std::distance(owned.begin(), owned.end()) == 1 &&
                    rbtree::search(owned.tree(), 2) == &owned.begin().node();
    return ok ? 0 : 1;
}
