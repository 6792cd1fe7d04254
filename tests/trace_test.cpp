// The trace's cost model: lines reach the stream with a flush after each one
// while std::cout is good, and nothing is attempted while it has failed.
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"
#include "tree_test_support.hpp"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

using rbtest::describe;
using rbtest::NodePool;

namespace {

// Records what was written and where each flush fell; can be told to fail
// its flushes.
class RecordingBuffer : public rbtest::TextBuffer {
public:
    std::vector<std::string> flushedAt;  // text at each flush
    bool failFlush = false;

protected:
    int sync() override {
        flushedAt.push_back(text);
        return failFlush ? -1 : 0;
    }
};

void insertKeys(RedBlackTree& tree, NodePool& pool, const std::vector<int>& keys) {
    for (int key : keys) {
        tree.Insert(pool.make(key));
    }
}

const std::vector<int> kKeys{5, 3, 8, 1, 4, 7, 9, 2, 6, 10, 10, -1};

std::string treeBuiltWithTraceShown() {
    NodePool pool;
    RedBlackTree tree;
    RecordingBuffer sink;
    const TraceCapture to(&sink);
    insertKeys(tree, pool, kKeys);
    return describe(tree.Kok());
}

TEST(TraceTest, EveryLineIsFlushedOnItsOwn) {
    NodePool pool;
    RedBlackTree tree;
    RecordingBuffer sink;
    {
        const TraceCapture to(&sink);
        insertKeys(tree, pool, {3, 2, 1});
    }
    ASSERT_FALSE(sink.text.empty());
    std::vector<std::string> expected;
    for (std::size_t end = sink.text.find('\n'); end != std::string::npos;
         end = sink.text.find('\n', end + 1)) {
        expected.push_back(sink.text.substr(0, end + 1));
    }
    EXPECT_EQ(sink.flushedAt, expected);
}

TEST(TraceTest, AFailedFlushStopsTheTraceAndFailsTheStream) {
    NodePool pool;
    RedBlackTree tree;
    RecordingBuffer sink;
    sink.failFlush = true;
    const TraceCapture to(&sink);
    tree.Insert(pool.make(1));
    EXPECT_EQ(sink.text, "1\n");
    EXPECT_TRUE(std::cout.bad());
    EXPECT_EQ(describe(tree.Kok()), "1B");
}

struct MuteCase {
    const char* name;
    void (*mute)(RecordingBuffer& sink);
};

void PrintTo(const MuteCase& c, std::ostream* os) { *os << c.name; }

class MutedTraceTest : public testing::TestWithParam<MuteCase> {};

// A muted insertion writes and flushes nothing, leaves the stream's state
// as it found it, and builds the same tree as a traced one.
TEST_P(MutedTraceTest, WritesNothingAndBuildsTheSameTree) {
    NodePool pool;
    RedBlackTree tree;
    RecordingBuffer sink;
    const TraceCapture to(&sink);
    GetParam().mute(sink);
    const std::ios::iostate muted = std::cout.rdstate();
    insertKeys(tree, pool, kKeys);
    EXPECT_EQ(std::cout.rdstate(), muted);
    std::cout.clear();
    EXPECT_EQ(sink.text, "");
    EXPECT_TRUE(sink.flushedAt.empty());
    EXPECT_EQ(describe(tree.Kok()), treeBuiltWithTraceShown());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MutedTraceTest,
    testing::Values(
        MuteCase{"Badbit", [](RecordingBuffer&) { std::cout.setstate(std::ios::badbit); }},
        MuteCase{"Failbit", [](RecordingBuffer&) { std::cout.setstate(std::ios::failbit); }},
        MuteCase{"NoBuffer", [](RecordingBuffer&) { std::cout.rdbuf(nullptr); }},
        MuteCase{"ThisThread", [](RecordingBuffer&) { rbtree::muteTrace(true); }}),
    [](const testing::TestParamInfo<MuteCase>& info) { return std::string(info.param.name); });

// TraceMute silences the library's output on this thread, trace and
// listings, without touching std::cout: what else is written goes through.
TEST(TraceMuteTest, MutesTheLibraryForItsScopeAndLeavesTheStreamAlone) {
    NodePool pool;
    RedBlackTree tree;
    RecordingBuffer sink;
    const TraceCapture to(&sink);
    {
        const TraceMute mute;
        tree.Insert(pool.make(1));
        tree.Sort();
        tree.yazdir(1, tree.Kok());
        EXPECT_TRUE(std::cout.good());
        std::cout << "kept";
        { const TraceMute nested; }
        tree.Insert(pool.make(3));
        EXPECT_TRUE(rbtree::traceMuted());
    }
    EXPECT_FALSE(rbtree::traceMuted());
    EXPECT_EQ(sink.text, "kept");
    EXPECT_TRUE(sink.flushedAt.empty());
    tree.Insert(pool.make(2));
    tree.Sort();
    EXPECT_EQ(sink.text, "kept" +
                             rbtest::lines({"1", "while", "while sonu", "while", "while sonu", "5",
                                            "handle basi", "if oncesi"}) +
                             "1 2 3 ");

    std::cout.setstate(std::ios::failbit);
    { const TraceMute mute; }
    EXPECT_EQ(std::cout.rdstate(), std::ios::failbit);  // not cleared to good
    std::cout.clear();
}

// A TraceCapture shows the trace even on a muted thread, and mutes it
// again when it ends.
TEST(TraceMuteTest, ACaptureInsideShowsTheTrace) {
    NodePool pool;
    RedBlackTree tree;
    const TraceMute mute;
    {
        TraceCapture out;
        tree.Insert(pool.make(1));
        EXPECT_EQ(out.text(), rbtest::lines({"1", "5"}));
    }
    EXPECT_TRUE(rbtree::traceMuted());
}

}  // namespace
