// OwningTree, with the traps of caller-owned nodes as regression cases:
// nodes in a growing std::vector (use after free), the same nodes in two
// trees, and a copied RedBlackTree that shares, then corrupts, the
// original's nodes. Run under AddressSanitizer by the sanitize preset.
#include "InOrder.hpp"
#include "OwningTree.hpp"
#include "TraceCapture.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "TreeQueries.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using rbtree::OwningTree;

namespace {

std::vector<int> keysOf(const OwningTree& tree) { return {tree.begin(), tree.end()}; }

std::set<const TreeNode*> nodesOf(const OwningTree& tree) {
    std::set<const TreeNode*> nodes;
    for (const TreeNode& node : rbtree::inOrder(tree.tree())) {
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

// OwningTree as a container of keys, against std::multiset<int>: after
// every operation the two must hold the same keys, in both directions, and
// answer every query alike.
namespace {

struct Operation {
    enum Kind { Insert, Clear } kind;
    int key;
};
Operation ins(int key) { return {Operation::Insert, key}; }
constexpr Operation kClear{Operation::Clear, 0};

void apply(const Operation& op, OwningTree& tree, std::multiset<int>& model) {
    if (op.kind == Operation::Clear) {
        tree.clear();
        model.clear();
    } else {
        tree.insert(op.key);
        model.insert(op.key);
    }
}

// The place of `at` from the start, as a number both containers share.
template <typename Iterator>
std::ptrdiff_t placeOf(Iterator first, Iterator at) {
    return std::distance(first, at);
}

// Every key held, and its neighbours: every place where a query's answer
// can change.
std::set<int> probesFor(const std::multiset<int>& model) {
    std::set<int> probes{0};
    for (const int key : model) {
        probes.insert(key);
        if (key > std::numeric_limits<int>::min()) {
            probes.insert(key - 1);
        }
        if (key < std::numeric_limits<int>::max()) {
            probes.insert(key + 1);
        }
    }
    return probes;
}

void expectSameAs(const OwningTree& tree, const std::multiset<int>& model) {
    ASSERT_EQ(keysOf(tree), std::vector<int>(model.begin(), model.end()));
    EXPECT_EQ(std::vector<int>(tree.rbegin(), tree.rend()),
              std::vector<int>(model.rbegin(), model.rend()));
    EXPECT_EQ(tree.size(), model.size());
    EXPECT_EQ(tree.empty(), model.empty());
    EXPECT_EQ(tree.begin() == tree.end(), model.empty());
    EXPECT_TRUE(checkRedBlackTree(rbtree::root(tree.tree())).ok());
    for (const int key : probesFor(model)) {
        SCOPED_TRACE("key " + std::to_string(key));
        EXPECT_EQ(tree.contains(key), model.count(key) > 0);
        EXPECT_EQ(tree.count(key), model.count(key));
        EXPECT_EQ(placeOf(tree.begin(), tree.lower_bound(key)),
                  placeOf(model.begin(), model.lower_bound(key)));
        EXPECT_EQ(placeOf(tree.begin(), tree.upper_bound(key)),
                  placeOf(model.begin(), model.upper_bound(key)));
        const auto [first, last] = tree.equal_range(key);
        EXPECT_EQ(first, tree.lower_bound(key));
        EXPECT_EQ(last, tree.upper_bound(key));
        // find gives the first equal key, as lower_bound does when it is there.
        const bool held = model.count(key) > 0;
        EXPECT_EQ(tree.find(key), held ? tree.lower_bound(key) : tree.end());
        if (held) {
            EXPECT_EQ(*tree.find(key), key);
            EXPECT_EQ(tree.find(key).node().getKey(), key);
        }
    }
}

struct OperationCase {
    const char* name;
    std::vector<Operation> operations;
};

const OperationCase kOperationCases[] = {
    {"empty", {}},
    {"one key", {ins(4)}},
    {"ascending, the tree rotates left", {ins(1), ins(2), ins(3), ins(4), ins(5), ins(6), ins(7)}},
    {"descending, the tree rotates right", {ins(7), ins(6), ins(5), ins(4), ins(3), ins(2)}},
    {"zigzag, double rotations", {ins(50), ins(20), ins(30), ins(25), ins(27), ins(26)}},
    {"one key many times", {ins(5), ins(5), ins(5), ins(5), ins(5), ins(5), ins(5), ins(5)}},
    {"repeats among rotations",
     {ins(10), ins(10), ins(10), ins(5), ins(10), ins(7), ins(10), ins(10), ins(6)}},
    {"extreme keys",
     {ins(std::numeric_limits<int>::max()), ins(std::numeric_limits<int>::min()), ins(0),
      ins(std::numeric_limits<int>::max())}},
    {"cleared, then filled again",
     {ins(3), ins(1), ins(2), kClear, ins(9), ins(8), kClear, ins(1)}},
};

}  // namespace

class OwningTreeOperations : public ::testing::TestWithParam<OperationCase> {};

TEST_P(OwningTreeOperations, AgreeWithMultisetAfterEachOperation) {
    OwningTree tree;
    std::multiset<int> model;
    expectSameAs(tree, model);
    for (std::size_t i = 0; i < GetParam().operations.size(); ++i) {
        SCOPED_TRACE("after operation " + std::to_string(i));
        apply(GetParam().operations[i], tree, model);
        expectSameAs(tree, model);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, OwningTreeOperations, ::testing::ValuesIn(kOperationCases),
                         [](const ::testing::TestParamInfo<OperationCase>& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return std::isalnum(static_cast<unsigned char>(c)) == 0;
                                 },
                                 '_');
                             return name;
                         });

// Random insertions from a narrow range, so most keys repeat, with a clear
// now and then; several seeds, each printed on failure.
TEST(OwningTreeContainer, AgreesWithMultisetOnRandomOperations) {
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> keys(-12, 12);
        std::uniform_int_distribution<int> dice(0, 99);
        OwningTree tree;
        std::multiset<int> model;
        for (int i = 0; i < 400; ++i) {
            apply(dice(random) == 0 ? kClear : ins(keys(random)), tree, model);
            expectSameAs(tree, model);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(OwningTreeContainer, IsBuiltFromAListOrARangeAndComparedByKeys) {
    const std::vector<int> keys{4, 2, 4, 9};
    const OwningTree listed{4, 2, 4, 9};
    const OwningTree ranged(keys.begin(), keys.end());
    EXPECT_EQ(keysOf(listed), (std::vector<int>{2, 4, 4, 9}));
    EXPECT_TRUE(listed == ranged);
    EXPECT_FALSE(listed != ranged);
    // The same keys in another order of insertion: equal, though shaped
    // differently.
    EXPECT_EQ(listed, (OwningTree{9, 4, 4, 2}));
    EXPECT_NE(listed, (OwningTree{2, 4, 9}));
    EXPECT_NE(listed, (OwningTree{2, 4, 4, 8}));
    EXPECT_NE(OwningTree{}, (OwningTree{0}));
    EXPECT_EQ(OwningTree{}, OwningTree{});
}

// An iterator walks down and back up: from the end to the first key and
// back again, it meets every key once, in order.
TEST(OwningTreeContainer, IteratorsWalkBothWaysAndStaySmall) {
    OwningTree tree;
    for (int key = 0; key < 1000; ++key) {
        tree.insert((key * 37) % 1000);
    }
    auto at = tree.end();
    for (int key = 999; key >= 0; --key) {
        --at;
        ASSERT_EQ(*at, key);
    }
    EXPECT_EQ(at, tree.begin());
    for (int key = 0; key < 1000; ++key, ++at) {
        ASSERT_EQ(*at, key);
    }
    EXPECT_EQ(at, tree.end());
    EXPECT_EQ(at--, tree.end());
    EXPECT_EQ(*at++, 999);
    static_assert(sizeof(OwningTree::const_iterator) <= 4 * sizeof(void*),
                  "an iterator is the root, a node and the way down");
    static_assert(
        std::is_same_v<std::iterator_traits<OwningTree::const_iterator>::iterator_category,
                       std::bidirectional_iterator_tag>);
}

TEST(OwningTreeContainer, ClearFreesTheKeysAndTheTreeGoesOn) {
    OwningTree tree{3, 1, 2};
    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(rbtree::root(tree.tree()), nullptr);
    EXPECT_EQ(tree.begin(), tree.end());
    tree.insert(5);
    EXPECT_EQ(keysOf(tree), (std::vector<int>{5}));
}
