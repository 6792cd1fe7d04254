// The rule checker: each rule caught at the right node, sound trees passed,
// and trees no recursive walk could survive.
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using rbtest::NodePool;
using rbtest::parseTree;

namespace {

// One row of the table: a tree in text form, the rule the checker must report and the text
// describe() must give.
struct CheckCase {
    const char* name;
    const char* tree;  // "." for an empty tree
    TreeRule broken;
    int key;           // of the node where the rule breaks; unused when none does
    const char* says;  // what describe() says
};

// googletest finds this overload and prints only the case name when a parameterised test fails,
// instead of dumping the raw struct bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class TreeCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(TreeCheckTest, FindsTheBrokenRuleAndWhere) {
    NodePool pool;
    const TreeVerdict verdict = checkRedBlackTree(parseTree(GetParam().tree, pool));
    // On failure the checker's own description is printed next to the mismatch.
    EXPECT_EQ(verdict.broken, GetParam().broken) << verdict.describe();
    EXPECT_EQ(verdict.ok(), GetParam().broken == TreeRule::None);
    EXPECT_EQ(verdict.describe(), GetParam().says);
    if (GetParam().broken == TreeRule::None) {
        EXPECT_EQ(verdict.node, nullptr);
    } else {
        // ASSERT stops the test here, so the next line never dereferences a null node.
        ASSERT_NE(verdict.node, nullptr);
        EXPECT_EQ(verdict.node->getKey(), GetParam().key);
    }
}

// The name generator turns each `name` into the test name, so each name must be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Trees, TreeCheckTest,
    testing::Values(
        CheckCase{"Empty", ".", TreeRule::None, 0, "ok"},
        CheckCase{"BlackRoot", "7B", TreeRule::None, 0, "ok"},
        CheckCase{"Balanced", "4B(2R(1B, 3B), 6R(5B, 7B(., 8R)))", TreeRule::None, 0, "ok"},
        CheckCase{"EqualKeysOnBothSides", "5B(5R, 5R)", TreeRule::None, 0, "ok"},
        CheckCase{"EqualKeysDeeper", "5B(4B(., 5R), 6B(5R, .))", TreeRule::None, 0, "ok"},
        CheckCase{"ExtremeKeys", "0B(-2147483648R, 2147483647R)", TreeRule::None, 0, "ok"},
        CheckCase{"RedRoot", "2R(1B, 3B)", TreeRule::RootIsBlack, 2, "the root 2 is red"},
        CheckCase{"UnknownColorAtRoot", "2?5", TreeRule::ColorIsKnown, 2,
                  "node 2 has color 5, neither black (0) nor red (1)"},
        CheckCase{"UnknownColorBelow", "2B(1?-1, 3?-1)", TreeRule::ColorIsKnown, 1,
                  "node 1 has color -1, neither black (0) nor red (1)"},
        CheckCase{"RedUnderRed", "3B(2R(1R, .), 4R)", TreeRule::NoRedRedLink, 2,
                  "red node 2 has a red child"},
        CheckCase{"RedUnderRedOnTheRight", "2B(1B, 4R(3B, 5R))", TreeRule::NoRedRedLink, 4,
                  "red node 4 has a red child"},
        CheckCase{"ShortBlackPath", "2B(1B, .)", TreeRule::EqualBlackPaths, 2,
                  "the paths below node 2 pass different numbers of black nodes"},
        CheckCase{"ShortBlackPathBelowTheRoot", "4B(2B(1B, .), 6B(5B, 7B))",
                  TreeRule::EqualBlackPaths, 2,
                  "the paths below node 2 pass different numbers of black nodes"},
        CheckCase{"ChildOnTheWrongSide", "2B(3R, .)", TreeRule::SearchOrder, 3,
                  "key 3 is on the wrong side of an ancestor"},
        CheckCase{"GrandchildOnTheWrongSideOfTheRoot", "5B(3R(1B, 6B), 8R(7B, 9B))",
                  TreeRule::SearchOrder, 6, "key 6 is on the wrong side of an ancestor"},
        CheckCase{"GrandchildBelowTheRootsKey", "5B(3B, 8B(4R, .))", TreeRule::SearchOrder, 4,
                  "key 4 is on the wrong side of an ancestor"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// 3's Sag link is pointed back at the root, making a loop 2 → 3 → 2. The checker must stop the
// second time it reaches 2 and not walk on forever.
TEST(TreeCheckTest, ACycleIsReportedNotFollowed) {
    NodePool pool;
    TreeNode* root = parseTree("2B(1B, 3B)", pool);
    root->Sag()->SagYap(root);
    const TreeVerdict verdict = checkRedBlackTree(root);
    EXPECT_EQ(verdict.broken, TreeRule::NoNodeTwice);
    EXPECT_EQ(verdict.node, root);
    EXPECT_EQ(verdict.describe(), "node 2 is reached twice");
}

TEST(TreeCheckTest, ANodeLinkedFromTwoParentsIsReported) {
    NodePool pool;
    TreeNode* root = parseTree("2B(1B, 3B)", pool);
    // A second node, key 2 and color 1, is hung from both 1's Sag link and 3's Sol link. The
    // checker must name this shared node, not either parent.
    TreeNode* shared = pool.make(2, 1);
    root->Sol()->SagYap(shared);
    root->Sag()->SolYap(shared);
    const TreeVerdict verdict = checkRedBlackTree(root);
    EXPECT_EQ(verdict.broken, TreeRule::NoNodeTwice);
    EXPECT_EQ(verdict.node, shared);
}

TEST(TreeCheckTest, AMillionNodeListIsCheckedWithoutRecursion) {
    // The vector is never resized after this line, so the addresses taken below stay valid.
    std::vector<TreeNode> chain(1'000'000);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i] = TreeNode(static_cast<int>(i), 0);
        if (i > 0) {
            // Each node hangs from the Sag link of the one before, giving a chain one million
            // nodes deep.
            chain[i - 1].SagYap(&chain[i]);
        }
    }
    const TreeVerdict verdict = checkRedBlackTree(&chain[0]);
    EXPECT_EQ(verdict.broken, TreeRule::EqualBlackPaths);
    // The last node has two empty links and passes. The node above it has an empty Sol link
    // counting 1 black node against a black child counting 2, so the fault lies there.
    EXPECT_EQ(verdict.node, &chain[chain.size() - 2]);  // the lowest node with one child
}

}  // namespace
