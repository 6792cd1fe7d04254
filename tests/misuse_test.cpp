// What a user can do wrong with Insert, and what happens then: a tree built
// by hand with a red root, a node inserted twice, and a std::cout that
// throws when a trace line cannot be written.
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <iostream>
#include <string>
#include <vector>

using rbtest::describe;
using rbtest::NodePool;
using rbtest::parseTree;

namespace {

std::string listing(SearchTree& tree) {
    TraceCapture out;
    tree.Sort();
    return out.text();
}

// A hand-made tree whose root is red (kokYap recolors nothing): Insert
// treats the root as black, so it colors it black and goes on as usual.
struct RedRootCase {
    const char* name;
    const char* tree;
    int key;
    const char* after;
};

void PrintTo(const RedRootCase& c, std::ostream* os) { *os << c.name; }

class RedRootTest : public testing::TestWithParam<RedRootCase> {};

TEST_P(RedRootTest, IsColoredBlackAndTheInsertionGoesOn) {
    NodePool pool;
    RedBlackTree tree;
    tree.kokYap(parseTree(GetParam().tree, pool));
    {
        TraceCapture out;
        tree.Insert(pool.make(GetParam().key));
    }
    EXPECT_EQ(describe(tree.Kok()), GetParam().after);
    EXPECT_TRUE(checkRedBlackTree(tree.Kok()).ok()) << checkRedBlackTree(tree.Kok()).describe();
}

INSTANTIATE_TEST_SUITE_P(
    Trees, RedRootTest,
    testing::Values(RedRootCase{"RootAlone", "5R", 7, "5B(., 7R)"},
                    RedRootCase{"RootWithARedChild", "5R(3R, .)", 1, "3B(1R, 5R)"},
                    RedRootCase{"RootWithTwoRedChildren", "5R(3R, 8R)", 9, "5B(3B, 8B(., 9R))"},
                    RedRootCase{"RootWithBlackChildren", "5R(3B, 8B)", 4, "5B(3B(., 4R), 8B)"}),
    [](const testing::TestParamInfo<RedRootCase>& info) { return std::string(info.param.name); });

// A node already in the tree, met again by its own descent, is not linked
// a second time: the tree keeps exactly its nodes and its rules. With keys
// all different every leaf is met; of equal keys, only the one the descent
// reaches (an equal key goes right), as the right leaf of 5B(., 5R).
TEST(InsertTwiceTest, ANodeTheDescentMeetsIsNotLinkedAgain) {
    for (const std::vector<int>& keys : std::vector<std::vector<int>>{
             {7}, {3, 2}, {5, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4}}) {
        NodePool pool;
        RedBlackTree tree;
        std::vector<TreeNode*> nodes;
        {
            TraceCapture out;
            for (const int key : keys) {
                nodes.push_back(pool.make(key));
                tree.Insert(nodes.back());
            }
        }
        const std::string before = listing(tree);
        for (TreeNode* node : nodes) {
            if (node->Sol() != nullptr || node->Sag() != nullptr || node == tree.Kok()) {
                continue;  // refused before any descent, tested elsewhere
            }
            {
                TraceCapture out;
                tree.Insert(node);
            }
            EXPECT_EQ(node->Sol(), nullptr) << node->getKey();
            EXPECT_EQ(node->Sag(), nullptr) << node->getKey();
            EXPECT_TRUE(checkRedBlackTree(tree.Kok()).ok())
                << checkRedBlackTree(tree.Kok()).describe();
            EXPECT_EQ(listing(tree), before) << "inserting " << node->getKey() << " again";
        }
    }
}

// Fails the write of one chosen trace line (counted from 1); with the
// stream's exceptions on, that failure becomes an exception.
class FailingAtLine : public std::streambuf {
public:
    explicit FailingAtLine(int line) : failAt_(line) {}
    int lines = 0;

protected:
    int_type overflow(int_type c) override { return failing() ? traits_type::eof() : c; }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (failing()) {
            return 0;
        }
        for (std::streamsize i = 0; i < n; ++i) {
            lines += s[i] == '\n' ? 1 : 0;
        }
        return n;
    }

private:
    bool failing() const { return lines + 1 == failAt_; }
    int failAt_;
};

// Builds the tree of `keys` with its trace captured.
void build(RedBlackTree& tree, NodePool& pool, const std::vector<int>& keys) {
    const TraceCapture quiet;
    for (const int key : keys) {
        tree.Insert(pool.make(key));
    }
}

// Whichever trace line fails, the exception comes when the insertion is
// complete: the tree keeps its rules and holds the new node too.
TEST(ThrowingCoutTest, TheTreeIsWholeWhenTheFailureIsRaised) {
    const std::vector<int> keys{4, 2, 6, 1, 3, 5, 7, 8, 9};  // then 10: a flip and a rotation
    int lines = 0;
    {
        NodePool pool;
        RedBlackTree tree;
        build(tree, pool, keys);
        TraceCapture out;
        tree.Insert(pool.make(10));
        const std::string trace = out.text();
        lines = static_cast<int>(std::count(trace.begin(), trace.end(), '\n'));
    }
    ASSERT_GT(lines, 8);
    for (int failAt = 1; failAt <= lines; ++failAt) {
        NodePool pool;
        RedBlackTree tree;
        build(tree, pool, keys);
        FailingAtLine sink(failAt);
        {
            const TraceCapture to(&sink);
            std::cout.exceptions(std::ios::badbit);
            EXPECT_THROW(tree.Insert(pool.make(10)), std::ios::failure) << "line " << failAt;
            EXPECT_EQ(sink.lines, failAt - 1);
            std::cout.exceptions(std::ios::goodbit);
            std::cout.clear();
        }
        const TreeVerdict verdict = checkRedBlackTree(tree.Kok());
        EXPECT_TRUE(verdict.ok()) << "failing line " << failAt << ": " << verdict.describe();
        EXPECT_EQ(listing(tree), "1 2 3 4 5 6 7 8 9 10 ") << "failing line " << failAt;
    }
}

// A stream failed before Insert (no buffer) is muted, whatever its
// exception mask: no trace line is tried, so none can fail and nothing is
// thrown.
TEST(ThrowingCoutTest, AStreamFailedBeforehandThrowsNothing) {
    NodePool pool;
    RedBlackTree tree;
    build(tree, pool, {4, 2, 6, 1, 3, 5, 7, 8, 9});
    {
        const TraceCapture saved;
        std::cout.rdbuf(nullptr);
        try {
            std::cout.exceptions(std::ios::badbit);  // throws at once, and keeps the mask
        } catch (const std::ios::failure&) {
        }
        ASSERT_EQ(std::cout.exceptions(), std::ios::badbit);
        EXPECT_NO_THROW(tree.Insert(pool.make(10)));
        std::cout.exceptions(std::ios::goodbit);
    }
    EXPECT_TRUE(checkRedBlackTree(tree.Kok()).ok()) << checkRedBlackTree(tree.Kok()).describe();
    EXPECT_EQ(listing(tree), "1 2 3 4 5 6 7 8 9 10 ");
}

}  // namespace
