// Long runs (ctest label "stress"): millions of seeded operations against
// std::multiset, every insertion order of eight keys, and trees of a million
// nodes, whose insertions and walks must allocate nothing.
#include "InOrder.hpp"
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TraceMute.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "differential.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>

// Every allocation of this program is counted, so a test can tell that a
// stretch of code allocated nothing.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// Out of line, so that the compiler does not pair an inlined malloc with a
// delete expression and warn about a mismatch that is not there.
__attribute__((noinline)) void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace {

// ---- Differential run --------------------------------------------------

// Insertions and queries in equal measure; the O(n) operations (listings,
// subtree listings behind Min/Max) are rare.
// cppcheck-suppress constParameter ; drawing a number advances the engine
rbtest::Op stressOp(std::mt19937& rng) {
    using rbtest::Op;
    static const Op cheap[] = {Op::Insert,        Op::Insert,      Op::Insert,  Op::Search,
                               Op::Successor,     Op::Predecessor, Op::Minimum, Op::Maximum,
                               Op::RefusedInsert, Op::Delete};
    const unsigned roll = rng() % 1000;
    if (roll == 0) return Op::Listing;
    if (roll < 20) return Op::SubtreeMinMax;
    return cheap[rng() % (sizeof cheap / sizeof cheap[0])];
}

constexpr long kOperationsPerSeed = 1'250'000;  // eight seeds: ten million

class DifferentialStressTest : public testing::TestWithParam<unsigned> {};

TEST_P(DifferentialStressTest, AgreesWithMultisetOverManyTrees) {
    std::mt19937 rng(GetParam());
    long operations = 0;
    int trees = 0;
    while (operations < kOperationsPerSeed) {
        // Tree sizes from a handful of keys to tens of thousands.
        const long length = 1L << std::uniform_int_distribution<int>(3, 16)(rng);
        rbtest::Differential tree(1024);
        for (long i = 0; i < length && operations < kOperationsPerSeed; ++i, ++operations) {
            const std::string wrong = tree.apply(stressOp(rng), rbtest::randomKey(rng), rng());
            ASSERT_EQ(wrong, "") << "seed " << GetParam() << ", tree " << trees << ", operation "
                                 << i;
        }
        ASSERT_EQ(tree.check(), "") << "seed " << GetParam() << ", tree " << trees;
        ++trees;
    }
    RecordProperty("trees", trees);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DifferentialStressTest, testing::Range(1u, 9u));

// ---- Every insertion order of eight keys -------------------------------

TEST(PermutationStressTest, EveryOrderOfEightKeysKeepsTheRules) {
    std::vector<int> keys(8);
    std::iota(keys.begin(), keys.end(), 1);
    int orders = 0;
    do {
        rbtest::NodePool pool;
        RedBlackTree tree;
        TraceCapture out;
        for (int key : keys) {
            tree.Insert(pool.make(key));
        }
        const TreeVerdict verdict = checkRedBlackTree(tree.Kok());
        ASSERT_TRUE(verdict.ok()) << verdict.describe() << " for order "
                                  << testing::PrintToString(keys);
        const std::size_t traced = out.text().size();
        tree.Sort();
        ASSERT_EQ(out.text().substr(traced), "1 2 3 4 5 6 7 8 ") << testing::PrintToString(keys);
        ++orders;
    } while (std::next_permutation(keys.begin(), keys.end()));
    EXPECT_EQ(orders, 40320);
}

// ---- A million keys ----------------------------------------------------

struct ScaleCase {
    const char* name;
    std::vector<int> (*keys)(int n);
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

std::vector<int> ascending(int n) {
    std::vector<int> keys(static_cast<std::size_t>(n));
    std::iota(keys.begin(), keys.end(), 0);
    return keys;
}

std::vector<int> descending(int n) {
    std::vector<int> keys = ascending(n);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

std::vector<int> random(int n) {
    std::mt19937 rng(20261216);
    std::vector<int> keys(static_cast<std::size_t>(n));
    std::generate(keys.begin(), keys.end(), [&] { return rbtest::anyKey(rng); });
    return keys;
}

// Splits a listing into its keys.
std::vector<int> listedKeys(const std::string& text) {
    std::vector<int> keys;
    std::istringstream in(text);
    for (int key; in >> key;) keys.push_back(key);
    return keys;
}

class ScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTest, AMillionInsertionsKeepTheRulesAndAllocateNothing) {
    constexpr int kCount = 1'000'000;
    const std::vector<int> keys = GetParam().keys(kCount);
    std::vector<TreeNode> nodes(keys.begin(), keys.end());
    RedBlackTree tree;
    long allocated;
    {
        const TraceMute mute;
        const long before = allocations.load();
        for (TreeNode& node : nodes) {
            tree.Insert(&node);
        }
        allocated = allocations.load() - before;
    }
    EXPECT_EQ(allocated, 0);

    const TreeVerdict verdict = checkRedBlackTree(tree.Kok());
    ASSERT_TRUE(verdict.ok()) << verdict.describe();
    const int height = rbtest::height(tree.Kok());
    EXPECT_LE(height, 2 * std::log2(kCount + 1.0));
    RecordProperty("height", height);

    std::vector<int> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    const int rootKey = tree.Kok()->getKey();
    for (int tip : {1, 2, 3}) {
        TraceCapture out;
        tree.yazdir(tip, tree.Kok());
        std::vector<int> listed = listedKeys(out.text());
        ASSERT_EQ(listed.size(), nodes.size()) << "tip " << tip;
        if (tip != 2) {
            EXPECT_EQ(tip == 1 ? listed.front() : listed.back(), rootKey) << "tip " << tip;
            std::sort(listed.begin(), listed.end());
        }
        EXPECT_EQ(listed, sorted) << "tip " << tip;
    }

    // The ranges walk the million nodes both ways on their in-place stack.
    const auto holds = [](const TreeNode& node, int key) { return node.getKey() == key; };
    const long beforeWalks = allocations.load();
    const auto forwards = rbtree::inOrder(tree);
    const auto backwards = rbtree::reverseOrder(tree);
    const bool inOrder =
        std::equal(forwards.begin(), forwards.end(), sorted.begin(), sorted.end(), holds);
    const bool inReverse =
        std::equal(backwards.begin(), backwards.end(), sorted.rbegin(), sorted.rend(), holds);
    const long walksAllocated = allocations.load() - beforeWalks;
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(inReverse);
    EXPECT_EQ(walksAllocated, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, ScaleTest,
                         testing::Values(ScaleCase{"Ascending", ascending},
                                         ScaleCase{"Descending", descending},
                                         ScaleCase{"Random", random}),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
