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

struct CheckCase {
    const char* name;
    const char* tree;  // "." for an empty tree
    TreeRule broken;
    int key;  // of the node where the rule breaks; unused when none does
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class TreeCheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(TreeCheckTest, FindsTheBrokenRuleAndWhere) {
    NodePool pool;
    const TreeVerdict verdict = checkRedBlackTree(parseTree(GetParam().tree, pool));
    EXPECT_EQ(verdict.broken, GetParam().broken) << verdict.describe();
    EXPECT_EQ(verdict.ok(), GetParam().broken == TreeRule::None);
    if (GetParam().broken == TreeRule::None) {
        EXPECT_EQ(verdict.node, nullptr);
    } else {
        ASSERT_NE(verdict.node, nullptr);
        EXPECT_EQ(verdict.node->getKey(), GetParam().key);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TreeCheckTest,
    testing::Values(
        CheckCase{"Empty", ".", TreeRule::None, 0}, CheckCase{"BlackRoot", "7B", TreeRule::None, 0},
        CheckCase{"Balanced", "4B(2R(1B, 3B), 6R(5B, 7B(., 8R)))", TreeRule::None, 0},
        CheckCase{"EqualKeysOnBothSides", "5B(5R, 5R)", TreeRule::None, 0},
        CheckCase{"EqualKeysDeeper", "5B(4B(., 5R), 6B(5R, .))", TreeRule::None, 0},
        CheckCase{"ExtremeKeys", "0B(-2147483648R, 2147483647R)", TreeRule::None, 0},
        CheckCase{"RedRoot", "2R(1B, 3B)", TreeRule::RootIsBlack, 2},
        CheckCase{"UnknownColorAtRoot", "2?5", TreeRule::ColorIsKnown, 2},
        CheckCase{"UnknownColorBelow", "2B(1?-1, 3?-1)", TreeRule::ColorIsKnown, 1},
        CheckCase{"RedUnderRed", "3B(2R(1R, .), 4R)", TreeRule::NoRedRedLink, 2},
        CheckCase{"RedUnderRedOnTheRight", "2B(1B, 4R(3B, 5R))", TreeRule::NoRedRedLink, 4},
        CheckCase{"ShortBlackPath", "2B(1B, .)", TreeRule::EqualBlackPaths, 2},
        CheckCase{"ShortBlackPathBelowTheRoot", "4B(2B(1B, .), 6B(5B, 7B))",
                  TreeRule::EqualBlackPaths, 2},
        CheckCase{"ChildOnTheWrongSide", "2B(3R, .)", TreeRule::SearchOrder, 3},
        CheckCase{"GrandchildOnTheWrongSideOfTheRoot", "5B(3R(1B, 6B), 8R(7B, 9B))",
                  TreeRule::SearchOrder, 6},
        CheckCase{"GrandchildBelowTheRootsKey", "5B(3B, 8B(4R, .))", TreeRule::SearchOrder, 4}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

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
    TreeNode* shared = pool.make(2, 1);
    root->Sol()->SagYap(shared);
    root->Sag()->SolYap(shared);
    const TreeVerdict verdict = checkRedBlackTree(root);
    EXPECT_EQ(verdict.broken, TreeRule::NoNodeTwice);
    EXPECT_EQ(verdict.node, shared);
}

TEST(TreeCheckTest, AMillionNodeListIsCheckedWithoutRecursion) {
    std::vector<TreeNode> chain(1'000'000);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        chain[i] = TreeNode(static_cast<int>(i), 0);
        if (i > 0) {
            chain[i - 1].SagYap(&chain[i]);
        }
    }
    const TreeVerdict verdict = checkRedBlackTree(&chain[0]);
    EXPECT_EQ(verdict.broken, TreeRule::EqualBlackPaths);
    EXPECT_EQ(verdict.node, &chain[chain.size() - 2]);  // the lowest node with one child
}

TEST(TreeCheckTest, DescribeNamesTheRuleAndTheKey) {
    const struct {
        const char* tree;
        const char* text;
    } cases[] = {
        {".", "ok"},
        {"2R", "the root 2 is red"},
        {"2?7", "node 2 has color 7, neither black (0) nor red (1)"},
        {"3B(2R(1R, .), 4R)", "red node 2 has a red child"},
        {"2B(1B, .)", "the paths below node 2 pass different numbers of black nodes"},
        {"2B(3R, .)", "key 3 is on the wrong side of an ancestor"},
    };
    for (const auto& c : cases) {
        NodePool pool;
        EXPECT_EQ(checkRedBlackTree(parseTree(c.tree, pool)).describe(), c.text) << c.tree;
    }
}

}  // namespace
