// OwningTree with the C++20 ranges algorithms: this file alone is compiled
// as C++20 (the library itself needs only C++17).
#include "OwningTree.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

// Both concepts are checked at compile time, so an iterator that stops meeting them fails the
// build, not a test.
static_assert(std::ranges::bidirectional_range<const rbtree::OwningTree>);
static_assert(std::bidirectional_iterator<rbtree::OwningTree::const_iterator>);

TEST(OwningTreeRanges, AlgorithmsAgreeWithTheIterators) {
    const rbtree::OwningTree tree{8, 3, 5, 3, 13, 1};
    const std::vector<int> keys(tree.begin(), tree.end());
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 3, 5, 8, 13}));
    EXPECT_TRUE(std::ranges::is_sorted(tree));
    EXPECT_TRUE(std::ranges::equal(tree, keys));
    // Each dereferenced key is compared, so both inserted 3s count: 1, 3, 3, 5, 8, 13 gives 2.
    EXPECT_EQ(std::ranges::count(tree, 3), 2);
    EXPECT_EQ(*std::ranges::max_element(tree), 13);
    std::vector<int> odd;
    // The reverse walk yields keys descending, so the odd ones arrive 13, 5, 3, 3, 1.
    std::ranges::copy_if(tree.rbegin(), tree.rend(), std::back_inserter(odd),
                         [](int key) { return key % 2 != 0; });
    // Both searches must land on the same node, the 5, the first key not below 4.
    EXPECT_EQ(std::ranges::lower_bound(tree, 4), tree.lower_bound(4));
    EXPECT_EQ(odd, (std::vector<int>{13, 5, 3, 3, 1}));
}
