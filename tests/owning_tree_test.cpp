// OwningTree, with the traps of caller-owned nodes as regression cases:
// nodes in a growing std::vector (use after free), the same nodes in two
// trees, and a copied RedBlackTree that shares, then corrupts, the
// original's nodes. Run under AddressSanitizer by the sanitize preset.
#include "OwningTree.hpp"
#include "TraceCapture.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "TreeQueries.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

using rbtree::OwningTree;

namespace {

std::vector<int> keysOf(const OwningTree& tree) {
    std::vector<int> keys;
    std::transform(tree.begin(), tree.end(), std::back_inserter(keys),
                   [](const TreeNode& node) { return node.getKey(); });
    return keys;
}

std::set<const TreeNode*> nodesOf(const OwningTree& tree) {
    std::set<const TreeNode*> nodes;
    for (const TreeNode& node : tree) {
        nodes.insert(&node);
    }
    return nodes;
}

// The shape and colors, as tree text.
std::string shapeOf(const OwningTree& tree) { return rbtest::describe(rbtree::root(tree.tree())); }

OwningTree treeOf(const std::vector<int>& keys) {
    OwningTree tree;
    for (int key : keys) {
        tree.insert(key);
    }
    return tree;
}

}  // namespace

// Nodes in a std::vector move when it grows, and the tree then links freed
// memory. An OwningTree's nodes stay where they were made.
TEST(OwningTreeTest, NodesKeepTheirAddressesAsTheTreeGrows) {
    OwningTree tree;
    const TreeNode& first = tree.insert(0);
    for (int key = 1; key < 10000; ++key) {
        tree.insert(key % 2 == 0 ? key : -key);
    }
    EXPECT_EQ(first.getKey(), 0);
    EXPECT_EQ(rbtree::search(tree.tree(), 0), &first);
    EXPECT_EQ(tree.size(), 10000U);
    EXPECT_TRUE(checkRedBlackTree(rbtree::root(tree.tree())).ok());
    const std::vector<int> keys = keysOf(tree);
    EXPECT_EQ(keys.size(), 10000U);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

TEST(OwningTreeTest, KeepsEqualKeysAndIteratesThemOnce) {
    const OwningTree tree = treeOf({10, 10, 10, 20});
    EXPECT_EQ(keysOf(tree), (std::vector<int>{10, 10, 10, 20}));
    EXPECT_EQ(nodesOf(tree).size(), 4U);
}

// A copied RedBlackTree shares the nodes, and inserting into the copy
// rebalanced them under the original (1 of 3 nodes visible, a red root).
// A copied OwningTree has nodes of its own, in the same shape.
TEST(OwningTreeTest, CopyIsDeepAndLeavesTheOriginalAlone) {
    const OwningTree original = treeOf({1, 2, 3, 4, 5});
    const std::string shapeBefore = shapeOf(original);
    OwningTree copy = original;
    EXPECT_EQ(shapeOf(copy), shapeBefore);
    for (int key : {6, 7, 8}) {
        copy.insert(key);
    }
    EXPECT_EQ(shapeOf(original), shapeBefore);
    EXPECT_EQ(keysOf(original), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(keysOf(copy), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(checkRedBlackTree(rbtree::root(original.tree())).ok());
    EXPECT_TRUE(checkRedBlackTree(rbtree::root(copy.tree())).ok());

    // The same nodes in two trees: one tree silently lost keys. No node of
    // the copy is a node of the original.
    const std::set<const TreeNode*> mine = nodesOf(original);
    for (const TreeNode* node : nodesOf(copy)) {
        EXPECT_EQ(mine.count(node), 0U);
    }
}

TEST(OwningTreeTest, CopyAssignmentReplacesAndSelfAssignmentKeeps) {
    OwningTree target = treeOf({9, 8});
    const OwningTree source = treeOf({1, 2, 3});
    target = source;
    EXPECT_EQ(keysOf(target), (std::vector<int>{1, 2, 3}));
    const OwningTree& same = target;
    target = same;
    EXPECT_EQ(keysOf(target), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shapeOf(target), shapeOf(source));
}

// Moving hands the nodes over at their addresses; the source is left empty
// and usable.
TEST(OwningTreeTest, MoveHandsOverTheNodesAndEmptiesTheSource) {
    OwningTree source = treeOf({3, 1, 2});
    const TreeNode* least = rbtree::minimum(source.tree());
    OwningTree moved = std::move(source);
    EXPECT_EQ(rbtree::minimum(moved.tree()), least);
    EXPECT_EQ(keysOf(moved), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(
        source.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is defined
    EXPECT_EQ(rbtree::root(source.tree()), nullptr);
    source.insert(7);
    EXPECT_EQ(keysOf(source), (std::vector<int>{7}));
    EXPECT_EQ(keysOf(moved), (std::vector<int>{1, 2, 3}));

    moved = std::move(source);
    EXPECT_EQ(keysOf(moved), (std::vector<int>{7}));
    OwningTree& alias = moved;
    moved = std::move(alias);
    EXPECT_EQ(keysOf(moved), (std::vector<int>{7}));
}

TEST(OwningTreeTest, InsertIsMutedUnlessTheTraceIsAskedFor) {
    OwningTree tree;
    TraceCapture trace;
    tree.insert(5);
    EXPECT_EQ(trace.text(), "");
    EXPECT_TRUE(std::cout.good());
    tree.insert(3, rbtree::Trace::Shown);
    EXPECT_EQ(trace.text(),
              rbtest::lines({"1", "while", "while sonu", "5", "handle basi", "if oncesi"}));
}
