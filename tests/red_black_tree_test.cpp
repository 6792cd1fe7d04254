#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TraceMute.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "differential.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using rbtest::describe;
using rbtest::lines;
using rbtest::NodePool;

namespace {

// Inserts keys in order into tree, with nodes from pool; returns the trace
// lines that the last insertion wrote.
std::string insertAll(RedBlackTree& tree, NodePool& pool, const std::vector<int>& keys) {
    std::string lastTrace;
    for (int key : keys) {
        TraceCapture out;
        tree.Insert(pool.make(key));
        lastTrace = out.text();
    }
    return lastTrace;
}

const std::vector<std::string> kRootOnly{"1", "5"};

// The trace of an insertion that makes `passes` passes without reorienting
// on the way down, then links the new node below a node.
std::vector<std::string> plainTrace(int passes) {
    std::vector<std::string> trace{"1"};
    for (int i = 0; i < passes; ++i) {
        trace.emplace_back("while");
        trace.emplace_back("while sonu");
    }
    trace.insert(trace.end(), {"5", "handle basi", "if oncesi"});
    return trace;
}

const std::vector<std::string> kOneLevel = plainTrace(1);
const std::vector<std::string> kTwoLevels = plainTrace(2);
const std::vector<std::string> kThreeLevels = plainTrace(3);
// A recolor in the second pass that rotates at the root, after which the
// descent goes on from the new root: five passes.
const std::vector<std::string> kRotationDuringDescent{
    "1",          "while", "while sonu",  "while",    "handle basi", "if oncesi",
    "while sonu", "while", "while sonu",  "while",    "while sonu",  "while",
    "while sonu", "5",     "handle basi", "if oncesi"};

struct InsertCase {
    const char* name;
    std::vector<int> keys;
    const char* tree;
    std::vector<std::string> lastTrace;  // empty: not checked
};

void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class InsertTest : public testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, BuildsTheExpectedTreeAndTrace) {
    const InsertCase& c = GetParam();
    NodePool pool;
    RedBlackTree tree;
    const std::string trace = insertAll(tree, pool, c.keys);
    EXPECT_EQ(describe(tree.Kok()), c.tree);
    if (!c.lastTrace.empty()) {
        EXPECT_EQ(trace, lines(c.lastTrace));
    }
    EXPECT_EQ(checkRedBlackTree(tree.Kok()).describe(), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, InsertTest,
    testing::Values(
        InsertCase{"RootOnly", {3}, "3B", kRootOnly},
        InsertCase{"LeftChild", {3, 2}, "3B(2R, .)", kOneLevel},
        InsertCase{"SingleRotationAtRootLeft", {3, 2, 1}, "2B(1R, 3R)", kTwoLevels},
        InsertCase{"SingleRotationAtRootRight", {1, 2, 3}, "2B(1R, 3R)", kTwoLevels},
        InsertCase{"DoubleRotationAtRoot", {22, 7, 10}, "10B(7R, 22R)", kTwoLevels},
        InsertCase{"DoubleRotationAtRootMirror", {7, 22, 10}, "10B(7R, 22R)", kTwoLevels},
        InsertCase{"RootRecolorBeforeDescent",
                   {2, 1, 3, 4},
                   "2B(1B, 3B(., 4R))",
                   {"1", "handle basi", "if oncesi", "while", "while sonu", "while", "while sonu",
                    "5", "handle basi", "if oncesi"}},
        InsertCase{"SingleRotationBelowRoot", {2, 1, 3, 4, 5}, "2B(1B, 4B(3R, 5R))", kThreeLevels},
        InsertCase{"DoubleRotationBelowRoot", {2, 1, 3, 5, 4}, "2B(1B, 4B(3R, 5R))", kThreeLevels},
        InsertCase{"SingleRotationDuringDescent",
                   {1, 2, 3, 4, 5, 6, 7, 8},
                   "4B(2R(1B, 3B), 6R(5B, 7B(., 8R)))",
                   kRotationDuringDescent},
        InsertCase{"DoubleRotationDuringDescent",
                   {1, 2, 3, 7, 8, 4, 5, 6},
                   "4B(2R(1B, 3B), 7R(5B(., 6R), 8B))",
                   kRotationDuringDescent},
        InsertCase{"Ascending",
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                   "4B(2B(1B, 3B), 6B(5B, 8R(7B, 9B(., 10R))))",
                   {}},
        InsertCase{"Descending",
                   {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                   "7B(5B(3R(2B(1R, .), 4B), 6B), 9B(8B, 10B))",
                   {}},
        InsertCase{"EqualKeyGoesRight", {5, 5}, "5B(., 5R)", kOneLevel},
        InsertCase{"ThreeEqualKeys", {5, 5, 5}, "5B(5R, 5R)", kTwoLevels},
        InsertCase{"NegativeKeys", {-5, 0, 5}, "0B(-5R, 5R)", kTwoLevels},
        InsertCase{
            "ExtremeKeys", {INT_MAX, INT_MIN, 0}, "0B(-2147483648R, 2147483647R)", kTwoLevels}),
    caseName<InsertCase>);

TEST(InsertTest, BeforeTheEighthAscendingKeyTheTreeIsAsExpected) {
    NodePool pool;
    RedBlackTree tree;
    insertAll(tree, pool, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(describe(tree.Kok()), "2B(1B, 4R(3B, 6B(5R, 7R)))");
}

TEST(InsertTest, LinksTheCallersNodesWithoutCopying) {
    NodePool pool;
    RedBlackTree tree;
    insertAll(tree, pool, {5, 5, 5});
    const std::vector<TreeNode*> nodes = pool.all();
    EXPECT_EQ(tree.Kok(), nodes[1]);  // the second 5 rotated to the top
    EXPECT_EQ(tree.Kok()->Sol(), nodes[0]);
    EXPECT_EQ(tree.Kok()->Sag(), nodes[2]);
}

TEST(InsertTest, ColorOnEntryDoesNotMatter) {
    NodePool pool;
    RedBlackTree tree;
    TraceCapture out;
    for (int key : {3, 2, 1}) tree.Insert(pool.make(key, 42));
    EXPECT_EQ(describe(tree.Kok()), "2B(1R, 3R)");
}

TEST(InsertTest, TreesShareTheCursorsButNotTheirNodes) {
    NodePool pool;
    RedBlackTree first;
    RedBlackTree second;
    TraceCapture out;
    for (int key : {1, 2, 3, 4}) {
        first.Insert(pool.make(key));
        second.Insert(pool.make(-key));
    }
    EXPECT_EQ(describe(first.Kok()), "2B(1B, 3B(., 4R))");
    EXPECT_EQ(describe(second.Kok()), "-2B(-3B(-4R, .), -1B)");
}

// Inserting a node that would corrupt the tree is refused: nothing is
// written and the tree is unchanged.
struct RefusedCase {
    const char* name;
    TreeNode* (*makeNode)(NodePool& pool, RedBlackTree& tree);
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedInsertTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedInsertTest, WritesNothingAndLeavesTheTreeAlone) {
    NodePool pool;
    RedBlackTree tree;
    insertAll(tree, pool, {2, 1, 3});
    TreeNode* node = GetParam().makeNode(pool, tree);
    const std::string before = describe(tree.Kok());
    {
        TraceCapture out;
        tree.Insert(node);
        EXPECT_EQ(out.text(), "");
    }
    EXPECT_EQ(describe(tree.Kok()), before);
    {
        const TraceMute mute;
        tree.Insert(node);
    }
    EXPECT_EQ(describe(tree.Kok()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, RefusedInsertTest,
    testing::Values(
        RefusedCase{"Null", [](NodePool&, RedBlackTree&) -> TreeNode* { return nullptr; }},
        RefusedCase{"HasLeftChild",
                    [](NodePool& pool, RedBlackTree&) {
                        TreeNode* node = pool.make(9);
                        node->SolYap(pool.make(8));
                        return node;
                    }},
        RefusedCase{"HasRightChild",
                    [](NodePool& pool, RedBlackTree&) {
                        TreeNode* node = pool.make(9);
                        node->SagYap(pool.make(10));
                        return node;
                    }},
        RefusedCase{"IsTheRoot", [](NodePool&, RedBlackTree& tree) { return tree.Kok(); }}),
    caseName<RefusedCase>);

TEST(RefusedInsertTest, RootOfAOneNodeTreeIsRefusedToo) {
    NodePool pool;
    RedBlackTree tree;
    insertAll(tree, pool, {4});
    TraceCapture out;
    tree.Insert(tree.Kok());
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(describe(tree.Kok()), "4B");
}

// The root of a one-node tree, refused in each form of the insertion: a red
// root (a tree built by hand) must keep its color, which the repair of a red
// root would change, and a black one must not be linked below itself when
// the descent meets it. A derived class takes the virtual root accessors.
struct OneNodeRootCase {
    const char* name;
    int rootColor;
    bool muted;
    bool derived;
};

void PrintTo(const OneNodeRootCase& c, std::ostream* os) { *os << c.name; }

class OneNodeRootTest : public testing::TestWithParam<OneNodeRootCase> {};

class PlainDerived : public RedBlackTree {};

TEST_P(OneNodeRootTest, IsRefusedAndKeepsItsColor) {
    const OneNodeRootCase& c = GetParam();
    NodePool pool;
    RedBlackTree base;
    PlainDerived derived;
    RedBlackTree& tree = c.derived ? static_cast<RedBlackTree&>(derived) : base;
    TreeNode* root = pool.make(4, c.rootColor);
    tree.kokYap(root);
    const std::string before = describe(tree.Kok());
    TraceCapture out;
    {
        std::optional<TraceMute> mute;
        if (c.muted) {
            mute.emplace();
        }
        tree.Insert(root);
    }
    // Checked first: a root linked below itself would make describe loop.
    ASSERT_EQ(root->Sol(), nullptr);
    ASSERT_EQ(root->Sag(), nullptr);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(describe(tree.Kok()), before);
}

INSTANTIATE_TEST_SUITE_P(Forms, OneNodeRootTest,
                         testing::Values(OneNodeRootCase{"RedTraced", 1, false, false},
                                         OneNodeRootCase{"RedMuted", 1, true, false},
                                         OneNodeRootCase{"BlackMuted", 0, true, false},
                                         OneNodeRootCase{"RedMutedDerived", 1, true, true},
                                         OneNodeRootCase{"BlackMutedDerived", 0, true, true}),
                         caseName<OneNodeRootCase>);

// A derived class that keeps the root in a field of its own: Insert must
// reach its Kok and kokYap wherever it reads or stores the root (seeding
// the descent, the empty tree, a rotation at the root, coloring the root
// black), or it would work on the base's root, which stays empty.
class RootElsewhere : public RedBlackTree {
public:
    TreeNode* Kok() override { return root_; }
    void kokYap(TreeNode* p) override {
        root_ = p;
        ++stores;
    }
    int stores = 0;

private:
    TreeNode* root_ = nullptr;
};

TEST(InsertTest, ADerivedClassKeepsTheRootThroughItsOwnAccessors) {
    for (const bool muted : {false, true}) {
        for (const std::vector<int>& keys : std::vector<std::vector<int>>{
                 {3, 2, 1}, {22, 7, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {5, 5, 5}}) {
            NodePool pool;
            RedBlackTree plain;
            insertAll(plain, pool, keys);
            RootElsewhere tree;
            for (int key : keys) {
                TraceCapture out;
                // cppcheck-suppress unreadVariable ; it works by living
                const std::optional<TraceMute> mute =
                    muted ? std::make_optional<TraceMute>() : std::nullopt;
                tree.Insert(pool.make(key));
            }
            EXPECT_EQ(describe(tree.Kok()), describe(plain.Kok())) << "muted " << muted;
            EXPECT_EQ(tree.SearchTree::Kok(), nullptr) << "muted " << muted;
            EXPECT_GE(tree.stores, 2) << "muted " << muted;  // the first node, a rotation
        }
    }
}

TEST(DeleteTest, ChangesNothingAndWritesNothing) {
    NodePool pool;
    RedBlackTree tree;
    insertAll(tree, pool, {1, 2, 3, 4, 5});
    const std::string before = describe(tree.Kok());
    TraceCapture out;
    tree.Delete(3);
    tree.Delete(99);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(describe(tree.Kok()), before);
}

TEST(RotationTest, SingleRotationsRelinkThePairAndKeepColors) {
    NodePool pool;
    RedBlackTree tree;
    TreeNode* k1 = rbtest::parseTree("1B(0R, 3R(2B, 4B))", pool);
    TreeNode* k2 = k1->Sag();
    tree.rotateWithRightChild(k1);
    EXPECT_EQ(describe(k2), "3R(1B(0R, 2B), 4B)");
    tree.rotateWithLeftChild(k2);
    EXPECT_EQ(describe(k1), "1B(0R, 3R(2B, 4B))");
    EXPECT_EQ(tree.Kok(), nullptr);  // rotations never touch the root link
}

TEST(RotationTest, RotateStoresTheNewTopInTheParent) {
    NodePool pool;
    RedBlackTree tree;
    TreeNode* top = rbtest::parseTree("10B(5R(3B(1R, 4R), 7B), 20B)", pool);
    TreeNode* result = tree.rotate(2, top);  // 5 rotated with its left child 3
    EXPECT_EQ(result->getKey(), 3);
    EXPECT_EQ(describe(top), "10B(3B(1R, 5R(4R, 7B)), 20B)");
}

// Random sequences, with many equal keys and the extreme keys, checked after
// every insertion against the rules and against std::multiset (the whole
// in-order listing), and every 100 insertions for every query, for each key
// present and for random ones, and for every listing.
class RandomInsertTest : public testing::TestWithParam<unsigned> {};

TEST_P(RandomInsertTest, KeepsTheRulesAndAgreesWithMultiset) {
    using rbtest::Op;
    std::mt19937 rng(GetParam());
    rbtest::Differential tree(1);
    constexpr int kInsertions = 2000;
    for (int i = 1; i <= kInsertions; ++i) {
        ASSERT_EQ(tree.apply(Op::Insert, rbtest::randomKey(rng), 0), "");
        if (i % 100 != 0) continue;
        std::vector<int> probes(tree.keys().begin(), tree.keys().end());
        for (int n = 0; n < 50; ++n) probes.push_back(rbtest::randomKey(rng));
        for (const int probe : probes) {
            for (const Op op : {Op::Search, Op::Successor, Op::Predecessor}) {
                ASSERT_EQ(tree.apply(op, probe, 0), "");
            }
        }
        for (const Op op : {Op::Minimum, Op::Maximum, Op::SubtreeMinMax}) {
            ASSERT_EQ(tree.apply(op, 0, static_cast<std::size_t>(i)), "");
        }
        for (std::size_t listing = 0; listing < 4; ++listing) {  // Sort and the three orders
            ASSERT_EQ(tree.apply(Op::Listing, 0, listing), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInsertTest, testing::Values(1u, 2u, 3u, 20261216u));

}  // namespace
