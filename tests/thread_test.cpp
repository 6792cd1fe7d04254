// Threads that insert into trees of their own, muted, while the host program
// goes on using std::cout: they must share nothing. Built on its own so that
// CI can run it under ThreadSanitizer, which reports any access the threads
// share (std::cout's state, the insertion cursors).
#include "OwningTree.hpp"
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TraceMute.hpp"
#include "TreeCheck.hpp"
#include "TreeQueries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 2;
constexpr int kKeysPerThread = 20000;

// What one thread saw: whether the cursors it read after each insertion
// were always its own tree's nodes (or nullptr), and the tree it built.
// The keys of thread t are t modulo kThreads, so a cursor on another
// thread's node shows by its key.
struct Inserter {
    int thread = 0;
    std::vector<int> keys;
    rbtree::OwningTree tree;
    bool cursorsOwn = true;

    explicit Inserter(int t) : thread(t), keys(kKeysPerThread) {
        std::mt19937 rng(static_cast<unsigned>(t) + 1);
        std::generate(keys.begin(), keys.end(),
                      [&] { return static_cast<int>(rng() % 1000000) * kThreads + t; });
    }

    void run() {
        for (const int key : keys) {
            tree.insert(key);
            for (const TreeNode* cursor : {::current, ::parent, ::grand, ::great}) {
                cursorsOwn =
                    cursorsOwn && (cursor == nullptr || cursor->getKey() % kThreads == thread);
            }
        }
    }
};

// The host program writes its own lines to std::cout (into a capture, here)
// while the threads insert; every line arrives, and the stream stays good.
TEST(ThreadTest, TwoThreadsInsertingQuietlyLeaveStdCoutAlone) {
    std::deque<Inserter> inserters;
    for (int t = 0; t < kThreads; ++t) {
        inserters.emplace_back(t);
    }
    TraceCapture host;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    std::transform(inserters.begin(), inserters.end(), std::back_inserter(threads),
                   [&running](Inserter& inserter) {
                       return std::thread([&inserter, &running] {
                           inserter.run();
                           --running;
                       });
                   });
    int written = 0;
    do {
        std::cout << "host line " << written++ << '\n';
    } while (running.load() != 0 || written < 100);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(std::cout.good());
    std::cout << "after\n";
    const std::string text = host.text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), written + 1);
    EXPECT_EQ(text.substr(text.size() - 6), "after\n");

    for (const Inserter& inserter : inserters) {
        const int t = inserter.thread;
        EXPECT_TRUE(inserter.cursorsOwn) << "thread " << t;
        const TreeVerdict verdict = checkRedBlackTree(rbtree::root(inserter.tree.tree()));
        EXPECT_TRUE(verdict.ok()) << "thread " << t << ": " << verdict.describe();
        std::vector<int> expected = inserter.keys;
        std::sort(expected.begin(), expected.end());
        const std::vector<int> got(inserter.tree.begin(), inserter.tree.end());
        EXPECT_EQ(got, expected) << "thread " << t;
    }
}

// Muting is per thread: a TraceMute on one thread leaves another thread's
// trace shown.
TEST(ThreadTest, AMuteHoldsForItsOwnThreadOnly) {
    const TraceMute mute;
    bool mutedThere = true;
    std::thread([&mutedThere] { mutedThere = rbtree::traceMuted(); }).join();
    EXPECT_FALSE(mutedThere);
    EXPECT_TRUE(rbtree::traceMuted());
}

}  // namespace
