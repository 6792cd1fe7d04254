// A fixed, seeded insertion workload for counting instructions under
// callgrind:
//
//   valgrind --tool=callgrind --toggle-collect='insertAll*'
//            rbtree-insert-count <structure> <random|ascending> <n>
//
// Only the insertion loop (the insertAll* functions) is counted; making the
// keys and nodes is not. Structures: tree-muted (std::cout in a failed
// state), tree-nullbuf (trace written into a buffer that drops it), bare
// (bare_tree.hpp: the same insertion without the library's checks, trace
// and virtual calls), multiset, intrusive. "lines" prints the trace lines
// the workload writes; "levels" the levels that a descent passes, per
// insertion, in the tree (its "while" lines) and in the intrusive set (its
// comparisons: one a level).
#include "RedBlackTree.hpp"
#include "bare_tree.hpp"
#include "peers.hpp"

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kSeed = 20261216;

__attribute__((noinline)) void insertAllTree(RedBlackTree& tree, std::vector<TreeNode>& nodes) {
    for (TreeNode& node : nodes) {
        tree.Insert(&node);
    }
}

__attribute__((noinline)) void insertAllBare(bench::BareTree& tree, std::vector<TreeNode>& nodes) {
    for (TreeNode& node : nodes) {
        tree.insert(&node);
    }
}

__attribute__((noinline)) void insertAllMultiset(std::multiset<int>& set,
                                                 const std::vector<int>& keys) {
    for (int key : keys) {
        set.insert(key);
    }
}

__attribute__((noinline)) void insertAllIntrusive(bench::IntrusiveSet& set,
                                                  std::vector<bench::IntrusiveNode>& nodes) {
    for (auto& node : nodes) {
        set.insert(node);
    }
}

void runTree(const std::vector<int>& keys, std::streambuf* sink) {
    std::vector<TreeNode> nodes;
    bench::resetNodes(nodes, keys);
    RedBlackTree tree;
    // cppcheck-suppress unreadVariable ; it works by living
    const bench::TraceTo trace(sink);
    insertAllTree(tree, nodes);
}

// The passes of the tree's descents: its "while" lines.
double treePassesPerInsertion(const std::vector<int>& keys) {
    std::stringbuf trace;
    runTree(keys, &trace);
    std::istringstream lines(trace.str());
    std::size_t passes = 0;
    for (std::string line; std::getline(lines, line);) {
        passes += line == "while" ? 1 : 0;
    }
    return static_cast<double>(passes) / static_cast<double>(keys.size());
}

// The intrusive set's order, counting its comparisons.
struct CountingLess {
    static inline std::size_t calls = 0;
    bool operator()(const bench::IntrusiveNode& a, const bench::IntrusiveNode& b) const {
        ++calls;
        return a.key < b.key;
    }
};

void printLevels(const std::vector<int>& keys) {
    std::vector<bench::IntrusiveNode> nodes(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        nodes[i].key = keys[i];
    }
    boost::intrusive::multiset<bench::IntrusiveNode, boost::intrusive::compare<CountingLess>> set;
    for (auto& node : nodes) {
        set.insert(node);
    }
    set.clear();
    const auto n = static_cast<double>(keys.size());
    std::cout << treePassesPerInsertion(keys) << ' ' << static_cast<double>(CountingLess::calls) / n
              << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: rbtree-insert-count <tree-muted|tree-nullbuf|bare|lines|levels|"
                     "multiset|intrusive> <random|ascending> <n>\n";
        return 2;
    }
    const std::string structure = argv[1];
    const auto order =
        std::string(argv[2]) == "ascending" ? bench::Order::Ascending : bench::Order::Random;
    const std::vector<int> keys = bench::makeKeys(std::strtoul(argv[3], nullptr, 10), order, kSeed);

    if (structure == "tree-muted") {
        runTree(keys, nullptr);
    } else if (structure == "tree-nullbuf") {
        bench::NullBuffer sink;
        runTree(keys, &sink);
    } else if (structure == "lines") {
        bench::LineCounter counter;
        runTree(keys, &counter);
        std::cout << counter.lines << '\n';
    } else if (structure == "levels") {
        printLevels(keys);
    } else if (structure == "bare") {
        std::vector<TreeNode> nodes;
        bench::resetNodes(nodes, keys);
        bench::BareTree tree;
        insertAllBare(tree, nodes);
    } else if (structure == "multiset") {
        std::multiset<int> set;
        insertAllMultiset(set, keys);
    } else if (structure == "intrusive") {
        std::vector<bench::IntrusiveNode> nodes(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            nodes[i].key = keys[i];
        }
        bench::IntrusiveSet set;
        insertAllIntrusive(set, nodes);
        set.clear();
    } else {
        std::cerr << "rbtree-insert-count: unknown structure '" << structure << "'\n";
        return 2;
    }
    return 0;
}
