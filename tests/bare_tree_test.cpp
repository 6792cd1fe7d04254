// The benchmarks' bare copy of the insertion (bench/bare_tree.hpp) builds,
// node for node and color for color, the tree that RedBlackTree::Insert
// builds from the same keys: it is the same algorithm, so the time between
// the two is what the library adds around it.
#include "bare_tree.hpp"
#include "RedBlackTree.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct KeyOrder {
    const char* name;
    std::function<std::vector<int>(std::size_t)> keys;
};

std::vector<int> ascending(std::size_t n) {
    std::vector<int> keys(n);
    std::iota(keys.begin(), keys.end(), 0);
    return keys;
}

std::vector<int> descending(std::size_t n) {
    std::vector<int> keys = ascending(n);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

// Keys drawn with rbtest::keyDraw from a fixed seed.
std::vector<int> drawn(std::size_t n, int (*keyDraw)(std::mt19937&)) {
    std::mt19937 rng(static_cast<std::mt19937::result_type>(n));
    std::vector<int> keys(n);
    std::generate(keys.begin(), keys.end(), [&] { return keyDraw(rng); });
    return keys;
}

// The orders the benchmarks time, and equal keys, which go right in both.
const KeyOrder kOrders[] = {
    {"random over the int range", [](std::size_t n) { return drawn(n, rbtest::anyKey); }},
    {"ascending", ascending},
    {"descending", descending},
    {"many equal keys and extremes", [](std::size_t n) { return drawn(n, rbtest::randomKey); }},
};

std::string libraryTree(const std::vector<int>& keys) {
    std::vector<TreeNode> nodes(keys.begin(), keys.end());
    RedBlackTree tree;
    const TraceMute mute;
    for (TreeNode& node : nodes) {
        tree.Insert(&node);
    }
    return rbtest::describe(tree.Kok());
}

std::string bareTree(const std::vector<int>& keys) {
    std::vector<TreeNode> nodes(keys.begin(), keys.end());
    bench::BareTree tree;
    for (TreeNode& node : nodes) {
        tree.insert(&node);
    }
    return rbtest::describe(tree.root());
}

TEST(BareTree, BuildsTheLibrarysTreeFromTheSameKeys) {
    // 1 to 3 keys: the root alone, a child, a rotation at the root (no
    // great-grandparent); 10,000: flips and both rotations at every depth.
    for (const KeyOrder& order : kOrders) {
        for (std::size_t n : {1U, 2U, 3U, 10'000U}) {
            SCOPED_TRACE(std::string(order.name) + ", n = " + std::to_string(n));
            const std::vector<int> keys = order.keys(n);
            EXPECT_EQ(bareTree(keys), libraryTree(keys));
        }
    }
}

}  // namespace
