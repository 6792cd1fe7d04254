// The structures the tree is measured against, and the key orders they are
// fed, shared by the timing benchmark and the instruction counter.
#ifndef RBTREE_BENCH_PEERS_HPP
#define RBTREE_BENCH_PEERS_HPP

#include "TraceCapture.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"

#include <boost/intrusive/set.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <streambuf>
#include <vector>

namespace bench {

// The closest peer: a caller-owned node in a boost::intrusive::multiset.
struct IntrusiveNode
    : boost::intrusive::set_base_hook<boost::intrusive::link_mode<boost::intrusive::normal_link>> {
    int key = 0;
    friend bool operator<(const IntrusiveNode& a, const IntrusiveNode& b) { return a.key < b.key; }
};
using IntrusiveSet = boost::intrusive::multiset<IntrusiveNode>;

enum class Order { Random, Ascending };

// n keys: 0..n-1 ascending, or n values drawn from the whole int range.
inline std::vector<int> makeKeys(std::size_t n, Order order, std::uint32_t seed) {
    std::vector<int> keys(n);
    if (order == Order::Ascending) {
        std::iota(keys.begin(), keys.end(), 0);
    } else {
        std::mt19937 gen(seed);
        std::uniform_int_distribution<int> anyKey(INT_MIN, INT_MAX);
        std::generate(keys.begin(), keys.end(), [&] { return anyKey(gen); });
    }
    return keys;
}

// Fresh, unlinked red nodes carrying keys, in the same order.
inline void resetNodes(std::vector<TreeNode>& nodes, const std::vector<int>& keys) {
    nodes.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        nodes[i] = TreeNode(keys[i]);
    }
}

// Where the trace goes while it lives: nowhere, std::cout muted (no sink), or
// into the sink.
class TraceTo {
public:
    explicit TraceTo(std::streambuf* sink) {
        if (sink == nullptr) {
            mute_.emplace();
        } else {
            capture_.emplace(sink);
        }
    }

private:
    std::optional<TraceMute> mute_;
    std::optional<TraceCapture> capture_;
};

// Accepts and drops every byte: what a trace costs when it is formatted and
// written but nobody reads it.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Counts the lines written through it.
class LineCounter : public std::streambuf {
public:
    std::size_t lines = 0;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) {
            lines += s[i] == '\n' ? 1 : 0;
        }
        return n;
    }
    int_type overflow(int_type c) override {
        lines += c == '\n' ? 1 : 0;
        return traits_type::not_eof(c);
    }
};

}  // namespace bench

#endif
