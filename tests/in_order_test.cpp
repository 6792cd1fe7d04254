#include "InOrder.hpp"
#include "RedBlackTree.hpp"
#include "SearchTree.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"
#include "TreeQueries.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <vector>

using rbtest::NodePool;

namespace {

template <typename Range>
std::vector<const TreeNode*> nodesOf(const Range& range) {
    std::vector<const TreeNode*> out;
    std::transform(range.begin(), range.end(), std::back_inserter(out),
                   [](const TreeNode& node) { return &node; });
    return out;
}

template <typename Range>
std::vector<int> keysOf(const Range& range) {
    std::vector<int> out;
    std::transform(range.begin(), range.end(), std::back_inserter(out),
                   [](const TreeNode& node) { return node.getKey(); });
    return out;
}

// A tree built by Insert from `keys`, muted.
struct InsertedTree {
    NodePool pool;
    RedBlackTree tree;
    explicit InsertedTree(const std::vector<int>& keys) {
        const TraceMute mute;
        for (int key : keys) {
            tree.Insert(pool.make(key));
        }
    }
};

}  // namespace

// The trap of the Successor walk: with 10 10 10 20 it comes back to the
// first 10 for ever. The range visits each node once.
TEST(InOrderTest, VisitsEveryNodeOnceWithEqualKeys) {
    InsertedTree t({10, 10, 10, 20});
    std::map<const TreeNode*, int> visits;
    for (const TreeNode& node : rbtree::inOrder(t.tree)) {
        ++visits[&node];
    }
    EXPECT_EQ(visits.size(), 4U);
    for (const auto& [node, count] : visits) {
        EXPECT_EQ(count, 1) << "node " << node->getKey();
    }
    EXPECT_EQ(keysOf(rbtree::inOrder(t.tree)), (std::vector<int>{10, 10, 10, 20}));
}

TEST(InOrderTest, EmptyTreeIsAnEmptyRange) {
    const RedBlackTree tree;
    EXPECT_TRUE(rbtree::inOrder(tree).begin() == rbtree::inOrder(tree).end());
    EXPECT_TRUE(rbtree::reverseOrder(tree).begin() == rbtree::reverseOrder(tree).end());
}

// Random trees with many equal keys: the same nodes as the recursive
// in-order walk, forwards and backwards, through a const reference.
TEST(InOrderTest, MatchesTheRecursiveWalkBothWays) {
    std::mt19937 rng(21);
    for (int n : {1, 2, 3, 7, 100, 2000}) {
        std::vector<int> keys(static_cast<std::size_t>(n));
        std::generate(keys.begin(), keys.end(), [&rng] { return rbtest::randomKey(rng); });
        InsertedTree t(keys);
        const SearchTree& tree = t.tree;
        const std::vector<const TreeNode*> expected = rbtest::inOrderNodes(t.tree.Kok());
        EXPECT_EQ(nodesOf(rbtree::inOrder(tree)), expected) << n << " keys";
        const std::vector<const TreeNode*> backwards(expected.rbegin(), expected.rend());
        EXPECT_EQ(nodesOf(rbtree::reverseOrder(tree)), backwards) << n << " keys";
    }
}

// A hand-built list deeper than the iterator's in-place stack: the stack
// spills to the heap and back, both ways.
TEST(InOrderTest, WalksAHandBuiltTreeDeeperThanItsInPlaceStack) {
    NodePool pool;
    constexpr int kDepth = 300;
    TreeNode* top = nullptr;
    for (int key = 0; key < kDepth; ++key) {  // 299 on top, each key's left child the one below
        TreeNode* node = pool.make(key, 0);
        node->SolYap(top);
        top = node;
    }
    SearchTree tree;
    tree.kokYap(top);
    const std::vector<int> ascending = keysOf(rbtree::inOrder(tree));
    const std::vector<int> descending = keysOf(rbtree::reverseOrder(tree));
    ASSERT_EQ(ascending.size(), static_cast<std::size_t>(kDepth));
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    EXPECT_TRUE(std::equal(ascending.rbegin(), ascending.rend(), descending.begin()));
}

// A forward iterator: copies walk on their own, post-increment gives the
// node before, and the standard algorithms accept the range.
TEST(InOrderTest, IsAForwardIterator) {
    InsertedTree t({5, 3, 8, 1, 4});
    const auto range = rbtree::inOrder(t.tree);
    auto it = range.begin();
    const auto copy = it;
    EXPECT_EQ((it++)->getKey(), 1);
    EXPECT_EQ(it->getKey(), 3);
    EXPECT_EQ(copy->getKey(), 1);
    EXPECT_EQ(std::distance(range.begin(), range.end()), 5);
    const auto found = std::find_if(range.begin(), range.end(),
                                    [](const TreeNode& node) { return node.getKey() > 4; });
    ASSERT_TRUE(found != range.end());
    EXPECT_EQ(found->getKey(), 5);
}

// The queries over a const tree give the nodes the tree's own queries give.
TEST(TreeQueriesTest, ConstQueriesAnswerAsTheTreeDoes) {
    InsertedTree t({50, 20, 80, 10, 30, 20});
    const RedBlackTree& tree = t.tree;
    for (int key : {5, 10, 20, 25, 50, 80, 90}) {
        EXPECT_EQ(rbtree::search(tree, key), t.tree.Search(key)) << key;
        EXPECT_EQ(rbtree::successor(tree, key), t.tree.Successor(key)) << key;
        EXPECT_EQ(rbtree::predecessor(tree, key), t.tree.Predecessor(key)) << key;
    }
    EXPECT_EQ(rbtree::minimum(tree)->getKey(), 10);
    EXPECT_EQ(rbtree::maximum(tree)->getKey(), 80);
    EXPECT_EQ(rbtree::root(tree), t.tree.Kok());
    const RedBlackTree empty;
    EXPECT_EQ(rbtree::search(empty, 1), nullptr);
    EXPECT_EQ(rbtree::minimum(empty), nullptr);
}
