/*
 * Tests the plain search tree and its node type, with each run's written output caught by
 * TraceCapture. TextTree builds a SearchTree from tree text through parseTree and installs the top
 * with kokYap. The listing tests run each traversal and Sort separately and compare what they
 * wrote. The query tests name each expected node by its position in the in-order listing, so that
 * equal keys can be told apart. RecordingTree overrides the virtual accessors and yazdir, logs
 * each call, and then passes the call on, which shows which of them the base class's own
 * operations reach.
 */
#include "SearchTree.hpp"
#include "TraceCapture.hpp"
#include "TreeNode.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <locale>

#include <string>
#include <vector>

using rbtest::NodePool;
using rbtest::parseTree;

namespace {

// A plain SearchTree built from tree text, with the nodes it owns.
struct TextTree {
    // Declared before the tree, so the pool is built first and destroyed last, and the tree never
    // outlives the nodes it links to.
    NodePool pool;
    SearchTree tree;
    explicit TextTree(const char* text) { tree.kokYap(parseTree(text, pool)); }
};

}  // namespace

// Color 1 is the red these tests expect, and 0 is black.
TEST(TreeNodeTest, ConstructorsStartRedWithNoChildren) {
    const TreeNode plain;
    const TreeNode keyed(7);
    const TreeNode colored(7, 0);
    EXPECT_EQ(plain.getKey(), 0);
    EXPECT_EQ(plain.getColor(), 1);
    EXPECT_EQ(keyed.getKey(), 7);
    EXPECT_EQ(keyed.getColor(), 1);
    EXPECT_EQ(colored.getColor(), 0);
    for (const TreeNode* n : {&plain, &keyed, &colored}) {
        EXPECT_EQ(n->Sol(), nullptr);
        EXPECT_EQ(n->Sag(), nullptr);
    }
}

// setColor(5) reads back as 5, so no range is kept on colors, and linking a child does not touch
// that child's own links.
TEST(TreeNodeTest, SettersStoreValuesUnchecked) {
    TreeNode node(1);
    TreeNode left(0);
    TreeNode right(2);
    node.setKey(-9);
    node.setColor(5);
    node.SolYap(&left);
    node.SagYap(&right);
    EXPECT_EQ(node.getKey(), -9);
    EXPECT_EQ(node.getColor(), 5);
    EXPECT_EQ(node.Sol(), &left);
    EXPECT_EQ(node.Sag(), &right);
    EXPECT_EQ(left.Sol(), nullptr);  // linking touches no other node
}

struct ListingCase {
    const char* tree;
    const char* preOrder;
    const char* inOrder;
    const char* postOrder;
};

class ListingTest : public testing::TestWithParam<ListingCase> {};

TEST_P(ListingTest, EachTraversalWritesItsOrder) {
    const ListingCase& c = GetParam();
    TextTree text(c.tree);
    SearchTree& tree = text.tree;

    // Takes a pointer to a member traversal and runs it under its own TraceCapture, so each
    // listing is compared alone. Sort is checked against the in-order text.
    const auto listing = [&tree](void (SearchTree::*traversal)()) {
        TraceCapture out;
        (tree.*traversal)();
        return out.text();
    };
    EXPECT_EQ(listing(&SearchTree::PreOrderTraversal), c.preOrder);
    EXPECT_EQ(listing(&SearchTree::InOrderTraversal), c.inOrder);
    EXPECT_EQ(listing(&SearchTree::PostOrderTraversal), c.postOrder);
    EXPECT_EQ(listing(&SearchTree::Sort), c.inOrder);
}

// In the last case INT_MIN hangs to the right of 30. The listings follow links and not key order,
// so it comes out last in order even though it is the smallest key.
INSTANTIATE_TEST_SUITE_P(Trees, ListingTest,
                         testing::Values(ListingCase{".", "", "", ""},
                                         ListingCase{"3B", "3 ", "3 ", "3 "},
                                         ListingCase{"3B(2R, .)", "3 2 ", "2 3 ", "2 3 "},
                                         ListingCase{"2B(1R, 3R)", "2 1 3 ", "1 2 3 ", "1 3 2 "},
                                         ListingCase{"-5B", "-5 ", "-5 ", "-5 "},
                                         ListingCase{"5B(., 5R)", "5 5 ", "5 5 ", "5 5 "},
                                         ListingCase{"20B(10B(5R, 15R), 30B(., -2147483648R))",
                                                     "20 10 5 15 30 -2147483648 ",
                                                     "5 10 15 20 30 -2147483648 ",
                                                     "5 15 10 -2147483648 30 20 "}));

// The tips in use are 1, 2 and 3, which the dispatch test below ties to pre-, in- and post-order.
// Any other tip writes nothing.
TEST(YazdirTest, UnknownTipWritesNothing) {
    NodePool pool;
    TreeNode* top = parseTree("2B(1R, 3R)", pool);
    SearchTree tree;
    for (int tip : {0, 4, -1, 100}) {
        TraceCapture out;
        tree.yazdir(tip, top);
        EXPECT_EQ(out.text(), "") << "tip " << tip;
    }
}

// The listing starts at the node it is given and ignores the root: the post-order of 10B(5R, 15R)
// is "5 15 10 ".
TEST(YazdirTest, ListsTheSubtreeItIsGiven) {
    NodePool pool;
    TreeNode* top = parseTree("20B(10B(5R, 15R), 30B)", pool);
    SearchTree tree;
    tree.kokYap(top);
    TraceCapture out;
    tree.yazdir(3, top->Sol());
    EXPECT_EQ(out.text(), "5 15 10 ");
}

// A grouping locale, for the listing test below: 1234567 would read 1.234.567.
struct DotGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Under these settings 1234567 would read +12D687 in hex, or 1.234.567 with the grouping. The
// expected text is plain decimal, so entries bypass the stream's number formatting. Formatted
// output would also reset the width to 0, so a width still at 20 shows none was used. The width,
// flags and locale are restored afterwards so that later tests see the defaults.
TEST(YazdirTest, WritesPlainDecimalWhateverTheStreamsFormatting) {
    TextTree text("0B(-5B(-2147483648R, .), 1234567B(., 2147483647R))");
    TraceCapture out;
    const std::locale saved = std::cout.imbue(std::locale(std::cout.getloc(), new DotGrouping));
    std::cout.setf(std::ios::hex | std::ios::showpos | std::ios::uppercase,
                   std::ios::basefield | std::ios::showpos | std::ios::uppercase);
    std::cout.width(20);
    text.tree.Sort();
    EXPECT_EQ(std::cout.width(), 20);  // entries are not formatted output
    std::cout.width(0);
    std::cout.flags(std::ios::dec | std::ios::skipws);
    std::cout.imbue(saved);
    EXPECT_EQ(out.text(), "-2147483648 -5 0 1234567 2147483647 ");
}

// Replacing the root only swaps the pointer. The old tree stays linked as it was, and Sort lists
// the new subtree alone.
TEST(SearchTreeTest, KokYapAdoptsAWholeSubtreeAndLeavesTheOldRootAlone) {
    NodePool pool;
    TreeNode* old = parseTree("9B(8R, .)", pool);
    TreeNode* subtree = parseTree("2B(1R, 3R)", pool);
    SearchTree tree;
    tree.kokYap(old);
    tree.kokYap(subtree);
    EXPECT_EQ(tree.Kok(), subtree);
    EXPECT_EQ(rbtest::describe(old), "9B(8R, .)");
    TraceCapture out;
    tree.Sort();
    EXPECT_EQ(out.text(), "1 2 3 ");
}

// Query results are named by their position in the in-order listing of the
// tree, -1 for nullptr, so equal keys are told apart.
struct QueryCase {
    const char* tree;
    const char* query;
    int key;
    int expected;
};

void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.query << "(" << c.key << ") on " << c.tree;
}

class QueryTest : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryTest, ReturnsTheExpectedNode) {
    const QueryCase& c = GetParam();
    TextTree text(c.tree);
    SearchTree& tree = text.tree;
    const std::string query = c.query;
    TreeNode* result = nullptr;
    if (query == "Search") {
        result = tree.Search(c.key);
    } else if (query == "Successor") {
        result = tree.Successor(c.key);
    } else if (query == "Predecessor") {
        result = tree.Predecessor(c.key);
    } else if (query == "Minimum") {
        result = tree.Minimum();
    } else if (query == "Maximum") {
        result = tree.Maximum();
    } else {
        FAIL() << "unknown query " << query;
    }
    // at() throws on an index past the listing, so a wrong table entry fails the test instead of
    // reading out of range.
    const std::vector<const TreeNode*> nodes = rbtest::inOrderNodes(tree.Kok());
    const TreeNode* expected =
        c.expected < 0 ? nullptr : nodes.at(static_cast<std::size_t>(c.expected));
    EXPECT_EQ(result, expected);
}

constexpr const char* kDemo = "3B(2R, .)";
constexpr const char* kTwins = "5B(., 5R)";
constexpr const char* kSmall = "2B(1R, 3R)";
constexpr const char* kSeven = "20B(10B(5R, 15R), 30B(25R, 35R))";

// An absent key gives the last node the walk visited. For Search 12 on kSeven the walk goes 20,
// then 10, then 15, and stops at the empty left link of 15, which is in-order position 2. For
// Search 22 it goes 20, 30, 25 and gives position 4.
INSTANTIATE_TEST_SUITE_P(
    Trees, QueryTest,
    testing::Values(
        // The tree after the demonstration: in-order 2, 3.
        QueryCase{kDemo, "Search", 3, 1}, QueryCase{kDemo, "Search", 2, 0},
        QueryCase{kDemo, "Search", 1, 0}, QueryCase{kDemo, "Search", 4, 1},
        QueryCase{kDemo, "Minimum", 0, 0}, QueryCase{kDemo, "Maximum", 0, 1},
        QueryCase{kDemo, "Successor", 2, 1}, QueryCase{kDemo, "Successor", 3, -1},
        QueryCase{kDemo, "Predecessor", 3, 0}, QueryCase{kDemo, "Predecessor", 2, -1},
        // Empty tree: nothing to give, and no empty link followed.
        QueryCase{".", "Search", 1, -1}, QueryCase{".", "Minimum", 0, -1},
        QueryCase{".", "Maximum", 0, -1}, QueryCase{".", "Successor", 1, -1},
        QueryCase{".", "Predecessor", 1, -1},
        // Equal keys: the walk stops at the first 5, whose successor also holds 5.
        QueryCase{kTwins, "Search", 5, 0}, QueryCase{kTwins, "Successor", 5, 1},
        QueryCase{kTwins, "Predecessor", 5, -1},
        // Remembered nodes.
        QueryCase{kSmall, "Successor", 1, 1}, QueryCase{kSmall, "Predecessor", 3, 1},
        // Absent keys: Search stops where the key would be linked; the
        // neighbours are the first greater and the last lesser node.
        QueryCase{kSeven, "Search", 12, 2}, QueryCase{kSeven, "Search", 40, 6},
        QueryCase{kSeven, "Search", 22, 4}, QueryCase{kSeven, "Successor", 12, 2},
        QueryCase{kSeven, "Predecessor", 12, 1}, QueryCase{kSeven, "Successor", 22, 4},
        QueryCase{kSeven, "Predecessor", 22, 3}, QueryCase{kSeven, "Successor", 1, 0},
        QueryCase{kSeven, "Predecessor", 1, -1}, QueryCase{kSeven, "Successor", 40, -1},
        QueryCase{kSeven, "Predecessor", 40, 6},
        // Present keys with and without a subtree on the neighbour's side.
        QueryCase{kSeven, "Successor", 20, 4}, QueryCase{kSeven, "Predecessor", 20, 2},
        QueryCase{kSeven, "Successor", 15, 3}, QueryCase{kSeven, "Predecessor", 25, 3}));

// Min and Max work on any subtree they are given and return nullptr for an empty one.
TEST(QueryTest, MinAndMaxOfASubtree) {
    TextTree text(kSeven);
    SearchTree& tree = text.tree;
    EXPECT_EQ(tree.Min(tree.Kok()->Sag())->getKey(), 25);
    EXPECT_EQ(tree.Max(tree.Kok()->Sol())->getKey(), 15);
    EXPECT_EQ(tree.Min(nullptr), nullptr);
    EXPECT_EQ(tree.Max(nullptr), nullptr);
}

// Records which virtual operations the base class's own operations reach.
class RecordingTree : public SearchTree {
public:
    std::vector<std::string> calls;

    TreeNode* Kok() override {
        calls.emplace_back("Kok");
        return SearchTree::Kok();
    }
    TreeNode* Min(TreeNode* dugum) override {
        calls.emplace_back("Min");
        return SearchTree::Min(dugum);
    }
    TreeNode* Max(TreeNode* dugum) override {
        calls.emplace_back("Max");
        return SearchTree::Max(dugum);
    }
    void yazdir(int tip, TreeNode* p) override {
        calls.emplace_back("yazdir" + std::to_string(tip));
        SearchTree::yazdir(tip, p);
    }
};

TEST(VirtualDispatchTest, OverridesAreReachedThroughTheBaseOperations) {
    NodePool pool;
    RecordingTree recording;
    SearchTree& tree = recording;
    tree.kokYap(parseTree("2B(1R, 3R)", pool));
    // Clears the record before each operation, and catches its output so that listings do not
    // reach the console.
    const auto callsOf = [&recording](auto operation) {
        recording.calls.clear();
        TraceCapture out;
        operation();
        return recording.calls;
    };
    using Calls = std::vector<std::string>;
    // yazdir recurses through itself: 3 nodes and 4 empty links.
    const Calls listing{"Kok",     "yazdir2", "yazdir2", "yazdir2",
                        "yazdir2", "yazdir2", "yazdir2", "yazdir2"};
    // Sort and in-order read the root through Kok once, then yazdir calls itself through the
    // virtual for every link, including the empty ones: 3 nodes plus 4 null links make 7 calls.
    EXPECT_EQ(callsOf([&] { tree.Sort(); }), listing);
    EXPECT_EQ(callsOf([&] { tree.InOrderTraversal(); }), listing);
    EXPECT_EQ(callsOf([&] { tree.PreOrderTraversal(); }).at(1), "yazdir1");
    EXPECT_EQ(callsOf([&] { tree.PostOrderTraversal(); }).at(1), "yazdir3");
    // Minimum and Maximum reach Min and Max without a call to the overridable Kok.
    EXPECT_EQ(callsOf([&] { tree.Minimum(); }), Calls{"Min"});
    EXPECT_EQ(callsOf([&] { tree.Maximum(); }), Calls{"Max"});
    // Node 2 has a right subtree, so its successor comes from Min of that subtree, after one Kok
    // call to start the walk.
    EXPECT_EQ(callsOf([&] { tree.Successor(2); }), (Calls{"Kok", "Min"}));
    EXPECT_EQ(callsOf([&] { tree.Predecessor(2); }), (Calls{"Kok", "Max"}));
}
