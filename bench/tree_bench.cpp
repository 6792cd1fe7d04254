// Times the red-black tree against std::multiset, a boost::intrusive
// multiset (caller-owned nodes, like ours), a sorted std::vector and a bare
// copy of the tree's own insertion (bare_tree.hpp), in one run. Every
// insertion benchmark builds its nodes before the clock starts, times a
// whole batch of n insertions with a fresh key order per batch, and reports
// items (insertions) per second. Each batch's thread CPU time is kept beside
// its wall time (the counter cpu_ns, per item), so that bench/report can
// tell a batch that lost the processor from one that ran slowly.
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TraceMute.hpp"
#include "bare_tree.hpp"
#include "peers.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <set>
#include <sstream>

namespace {

using bench::Order;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kSeed = 20261216;

Order orderOf(const benchmark::State& state) {
    return state.range(1) == 0 ? Order::Random : Order::Ascending;
}

// The keys of the next batch: a fresh shuffle for random keys, so that no
// order repeats and the branch predictor cannot learn it.
class BatchKeys {
public:
    explicit BatchKeys(const benchmark::State& state)
        : order_(orderOf(state)),
          keys_(bench::makeKeys(static_cast<std::size_t>(state.range(0)), order_, kSeed)),
          shuffler_(kSeed) {}

    const std::vector<int>& next() {
        if (order_ == Order::Random) {
            std::shuffle(keys_.begin(), keys_.end(), shuffler_);
        }
        return keys_;
    }

private:
    Order order_;
    std::vector<int> keys_;
    std::mt19937 shuffler_;
};

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Times one batch: its wall time is the benchmark's, its CPU time is added
// to the counter cpu_ns.
template <typename Batch>
void timeBatch(benchmark::State& state, Batch&& batch) {
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    batch();
    const Clock::time_point stop = Clock::now();
    state.counters["cpu_ns"] += threadCpuSeconds() - cpuStart;
    state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
}

void finish(benchmark::State& state) {
    const double items =
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0));
    state.SetItemsProcessed(static_cast<std::int64_t>(items));
    state.counters["cpu_ns"] = state.counters["cpu_ns"] * 1e9 / items;
}

// What a program that keeps all three structures has allocated: the nodes
// of the tree and of the intrusive set, and a multiset of the keys, alive
// around every insertion batch. Without them the multiset would run on a
// heap that holds nothing but its own nodes, freed by the batch before.
struct Heap {
    explicit Heap(const std::vector<int>& keys)
        : treeNodes(keys.size()), intrusiveNodes(keys.size()), set(keys.begin(), keys.end()) {}

    std::vector<TreeNode> treeNodes;
    std::vector<bench::IntrusiveNode> intrusiveNodes;
    std::multiset<int> set;
};

void insertTree(benchmark::State& state, std::streambuf* sink) {
    BatchKeys batchKeys(state);
    Heap heap(batchKeys.next());
    std::vector<TreeNode>& nodes = heap.treeNodes;
    const bench::TraceTo trace(sink);
    for (auto _ : state) {
        bench::resetNodes(nodes, batchKeys.next());
        RedBlackTree tree;
        timeBatch(state, [&] {
            for (TreeNode& node : nodes) {
                tree.Insert(&node);
            }
        });
    }
    finish(state);
}

// No buffer: std::cout is in a failed state, so the trace is skipped.
void BM_TreeInsertMuted(benchmark::State& state) { insertTree(state, nullptr); }

void BM_TreeInsertNullBuffer(benchmark::State& state) {
    bench::NullBuffer sink;
    insertTree(state, &sink);
}

// The same insertion with nothing around it (bare_tree.hpp), on the same
// nodes: the algorithm's own cost.
void BM_BareInsert(benchmark::State& state) {
    BatchKeys batchKeys(state);
    Heap heap(batchKeys.next());
    std::vector<TreeNode>& nodes = heap.treeNodes;
    for (auto _ : state) {
        bench::resetNodes(nodes, batchKeys.next());
        bench::BareTree tree;
        timeBatch(state, [&] {
            for (TreeNode& node : nodes) {
                tree.insert(&node);
            }
        });
        benchmark::DoNotOptimize(tree.root());
    }
    finish(state);
}

void BM_MultisetInsert(benchmark::State& state) {
    BatchKeys batchKeys(state);
    const Heap heap(batchKeys.next());
    for (auto _ : state) {
        const std::vector<int>& keys = batchKeys.next();
        std::multiset<int> set;
        timeBatch(state, [&] {
            for (int key : keys) {
                set.insert(key);
            }
        });
    }
    finish(state);
}

void BM_IntrusiveInsert(benchmark::State& state) {
    BatchKeys batchKeys(state);
    Heap heap(batchKeys.next());
    std::vector<bench::IntrusiveNode>& nodes = heap.intrusiveNodes;
    for (auto _ : state) {
        const std::vector<int>& keys = batchKeys.next();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            nodes[i].key = keys[i];
        }
        bench::IntrusiveSet set;
        timeBatch(state, [&] {
            for (auto& node : nodes) {
                set.insert(node);
            }
        });
        set.clear();
    }
    finish(state);
}

void BM_VectorSort(benchmark::State& state) {
    BatchKeys batchKeys(state);
    for (auto _ : state) {
        std::vector<int> sorted = batchKeys.next();
        timeBatch(state, [&] { std::sort(sorted.begin(), sorted.end()); });
    }
    finish(state);
}

// Lookups: a tree and a multiset of the same n random keys, queried with
// every key in a fresh order (Search/find), or with keys that are mostly
// absent (Successor/upper_bound).
struct Built {
    explicit Built(const benchmark::State& state)
        : keys(bench::makeKeys(static_cast<std::size_t>(state.range(0)), Order::Random, kSeed)),
          set(keys.begin(), keys.end()) {
        bench::resetNodes(nodes, keys);
        const TraceMute mute;
        for (TreeNode& node : nodes) {
            tree.Insert(&node);
        }
    }
    std::vector<int> keys;
    std::multiset<int> set;
    std::vector<TreeNode> nodes;
    RedBlackTree tree;
};

template <typename Lookup>
void lookupAll(benchmark::State& state, std::vector<int> queries, Lookup&& lookup) {
    std::mt19937 shuffler(kSeed);
    for (auto _ : state) {
        std::shuffle(queries.begin(), queries.end(), shuffler);
        timeBatch(state, [&] {
            for (int q : queries) {
                benchmark::DoNotOptimize(lookup(q));
            }
        });
    }
    finish(state);
}

std::vector<int> absentQueries(const benchmark::State& state) {
    return bench::makeKeys(static_cast<std::size_t>(state.range(0)), Order::Random, kSeed + 1);
}

void BM_TreeSearch(benchmark::State& state) {
    Built built(state);
    lookupAll(state, built.keys, [&](int q) { return built.tree.Search(q); });
}

void BM_MultisetFind(benchmark::State& state) {
    Built built(state);
    lookupAll(state, built.keys, [&](int q) { return built.set.find(q); });
}

void BM_TreeSuccessor(benchmark::State& state) {
    Built built(state);
    lookupAll(state, absentQueries(state), [&](int q) { return built.tree.Successor(q); });
}

void BM_MultisetUpperBound(benchmark::State& state) {
    Built built(state);
    lookupAll(state, absentQueries(state), [&](int q) { return built.set.upper_bound(q); });
}

void BM_TreeMinimum(benchmark::State& state) {
    Built built(state);
    lookupAll(state, built.keys, [&](int) { return built.tree.Minimum(); });
}

void BM_MultisetBegin(benchmark::State& state) {
    Built built(state);
    lookupAll(state, built.keys, [&](int) { return built.set.begin(); });
}

// The in-order listing of all n keys into a fresh string stream.
void BM_TreeListing(benchmark::State& state) {
    Built built(state);
    for (auto _ : state) {
        std::ostringstream out;
        {
            const TraceCapture into(out.rdbuf());
            timeBatch(state, [&] { built.tree.InOrderTraversal(); });
        }
        benchmark::DoNotOptimize(out.tellp());
    }
    finish(state);
}

void BM_MultisetListing(benchmark::State& state) {
    Built built(state);
    for (auto _ : state) {
        std::ostringstream out;
        timeBatch(state, [&] {
            for (int key : built.set) {
                out << key << " ";
            }
        });
        benchmark::DoNotOptimize(out.tellp());
    }
    finish(state);
}

// n from 1,000 to 1,000,000; order 0 random, 1 ascending.
void insertionSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"n", "ascending"})->UseManualTime();
    for (int order : {0, 1}) {
        for (int n : {1'000, 10'000, 100'000, 1'000'000}) {
            b->Args({n, order});
        }
    }
}

void lookupSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"n"})->UseManualTime();
    for (int n : {1'000, 10'000, 100'000, 1'000'000}) {
        b->Args({n});
    }
}

}  // namespace

BENCHMARK(BM_TreeInsertMuted)->Apply(insertionSizes);
BENCHMARK(BM_TreeInsertNullBuffer)->Apply(insertionSizes);
BENCHMARK(BM_BareInsert)->Apply(insertionSizes);
BENCHMARK(BM_MultisetInsert)->Apply(insertionSizes);
BENCHMARK(BM_IntrusiveInsert)->Apply(insertionSizes);
BENCHMARK(BM_VectorSort)->Apply(insertionSizes);
BENCHMARK(BM_TreeSearch)->Apply(lookupSizes);
BENCHMARK(BM_MultisetFind)->Apply(lookupSizes);
BENCHMARK(BM_TreeSuccessor)->Apply(lookupSizes);
BENCHMARK(BM_MultisetUpperBound)->Apply(lookupSizes);
BENCHMARK(BM_TreeMinimum)->Apply(lookupSizes);
BENCHMARK(BM_MultisetBegin)->Apply(lookupSizes);
BENCHMARK(BM_TreeListing)->ArgNames({"n"})->Arg(1'000'000)->UseManualTime();
BENCHMARK(BM_MultisetListing)->ArgNames({"n"})->Arg(1'000'000)->UseManualTime();

BENCHMARK_MAIN();
