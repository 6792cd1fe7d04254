// rbtree::OwningTree: a RedBlackTree that owns its nodes, used as a sorted
// container of int keys, like std::multiset<int>:
//
//     rbtree::OwningTree tree{20, 10, 30, 10};             // no trace
//     for (int key : tree) std::cout << key << ' ';       // 10 10 20 30
//     bool has = tree.contains(30);                       // true
//     auto [first, last] = tree.equal_range(10);          // both 10s
//     const TreeNode* at = rbtree::search(tree.tree(), 30);  // the nodes
//
// The nodes live in a std::deque, which keeps every node at its address
// while more are added, so the tree's links stay valid; they are freed with
// the OwningTree. The tree inside is a plain RedBlackTree, reached read-only
// through tree() (for the node ranges of InOrder.hpp, the queries of
// TreeQueries.hpp and the checks of TreeCheck.hpp): nodes come in only
// through insert(), so every node is linked exactly once and in one tree
// only.
//
// There is no erase: RedBlackTree::Delete removes nothing (the tree
// supports insertion only), so keys leave only all at once, with clear()
// or with the OwningTree.
//
// Iterators walk the keys in ascending order, equal keys in the order the
// tree holds them. An insertion may rotate any node, so it invalidates every
// iterator (as with std::vector, unlike std::multiset); keys and nodes stay
// where they are until clear().
//
// Copying is deep: the copy inserts the same keys in the same order into
// nodes of its own, and since insertion is deterministic it has the same
// shape and colors. Moving hands the nodes over, at their addresses, and
// leaves the source empty and usable.
//
// Threads may each fill an OwningTree of their own at the same time (see
// RedBlackTree.hpp); one OwningTree used by several threads needs a lock.
#ifndef RBTREE_OWNINGTREE_HPP
#define RBTREE_OWNINGTREE_HPP

#include "InOrder.hpp"  // not used here; kept for code written when iteration gave nodes
#include "RedBlackTree.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"
#include "TreeQueries.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace rbtree {

// Whether an insertion writes its trace lines to std::cout.
enum class Trace { Muted, Shown };

// A bidirectional iterator over the keys of a tree that Insert built.
//
// It holds the root, the node it stands on, and the way down to that node
// as one bit per level (1 for right): 32 bytes on a 64-bit machine, and no
// allocation. A step down follows a child; a step up walks from the root
// along the bits to the nearest ancestor on the other side, so a step costs
// O(log n) at worst and a whole walk O(n log n). The bits hold 64 levels,
// the most that a red-black tree of fewer than 2^32 nodes can have
// (OwningTree::max_size()).
//
// Keys come out by value (reference is int): a node gives its key only as a
// copy. node() gives the node itself.
class KeyIterator {
public:
    // The standard iterator's member types: bidirectional, over int keys.
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = int;

    // Singular: may only be assigned to or destroyed.
    KeyIterator() = default;

    // The key it stands on; not at the end.
    int operator*() const { return node_->getKey(); }
    // The node that holds the key.
    const TreeNode& node() const { return *node_; }

    // To the next key, or the end; not at the end.
    KeyIterator& operator++() {
        step(kRight);
        return *this;
    }
    // To the next key, returning where it stood.
    KeyIterator operator++(int) {
        KeyIterator before = *this;
        step(kRight);
        return before;
    }
    // From end(), to the greatest key.
    KeyIterator& operator--() {
        step(kLeft);
        return *this;
    }
    // To the key before, returning where it stood.
    KeyIterator operator--(int) {
        KeyIterator before = *this;
        step(kLeft);
        return before;
    }

    // Equal when they stand on the same node, or are both at the end.
    friend bool operator==(const KeyIterator& a, const KeyIterator& b) {
        return a.node_ == b.node_;
    }
    // Whether they stand on different nodes.
    friend bool operator!=(const KeyIterator& a, const KeyIterator& b) { return !(a == b); }

private:
    friend class OwningTree;
    using Side = bool;
    static constexpr Side kLeft = false;
    static constexpr Side kRight = true;

    explicit KeyIterator(const TreeNode* root) : root_(root) {}

    static const TreeNode* child(const TreeNode* node, Side side) {
        return side == kRight ? node->Sag() : node->Sol();
    }
    Side sideAt(unsigned depth) const { return ((path_ >> depth) & 1U) != 0; }

    // Moves down to `side`'s child of the current node, or to the root from
    // the end.
    void down(Side side) {
        if (node_ == nullptr) {
            node_ = root_;
            return;
        }
        if (side == kRight) {
            path_ |= std::uint64_t{1} << depth_;
        }
        ++depth_;
        node_ = child(node_, side);
    }
    // Moves to the end.
    void leave() {
        node_ = nullptr;
        path_ = 0;
        depth_ = 0;
    }
    // Moves up to the ancestor at `depth`, walking from the root.
    void upTo(unsigned depth) {
        depth_ = depth;
        path_ &= (std::uint64_t{1} << depth) - 1;
        node_ = root_;
        for (unsigned level = 0; level < depth; ++level) {
            node_ = child(node_, sideAt(level));
        }
    }
    // The next node on `side` in key order (kRight: the successor): the
    // farthest node on the other side of the child subtree on `side`, or
    // else the nearest ancestor whose subtree on the other side holds this
    // node; from the end toward kLeft, the last node.
    void step(Side side) {
        const Side other = !side;
        if (node_ == nullptr || child(node_, side) != nullptr) {
            down(side);
            while (node_ != nullptr && child(node_, other) != nullptr) {
                down(other);
            }
            return;
        }
        for (unsigned depth = depth_; depth-- > 0;) {
            if (sideAt(depth) == other) {
                upTo(depth);
                return;
            }
        }
        leave();
    }

    const TreeNode* root_ = nullptr;
    const TreeNode* node_ = nullptr;  // nullptr at the end
    std::uint64_t path_ = 0;          // bit d: the side taken below depth d
    unsigned depth_ = 0;              // levels below the root
};

// A RedBlackTree that owns its nodes, used as a sorted container of int
// keys (see the top of this file).
class OwningTree {
public:
    // The standard container's member types: keys are ints, handed out by
    // value.
    using value_type = int;
    using key_type = int;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = int;
    using const_reference = int;
    using iterator = KeyIterator;
    using const_iterator = KeyIterator;
    using reverse_iterator = std::reverse_iterator<const_iterator>;
    using const_reverse_iterator = reverse_iterator;

    OwningTree() = default;
    ~OwningTree() = default;

    // The keys inserted in the order given.
    OwningTree(std::initializer_list<int> keys) : OwningTree(keys.begin(), keys.end()) {}
    // The keys from `first` to `last` inserted in their order.
    template <typename InputIterator>
    OwningTree(InputIterator first, InputIterator last) {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    // A deep copy: the same keys inserted in the same order.
    OwningTree(const OwningTree& other) {
        for (const TreeNode& node : other.nodes_) {
            insert(node.getKey());
        }
    }
    // Takes the nodes of `other`, which is left empty.
    OwningTree(OwningTree&& other) noexcept { swap(other); }
    // Copy or move, then swap: `*this` is unchanged if the copy throws.
    OwningTree& operator=(OwningTree other) noexcept {
        swap(other);
        return *this;
    }

    // Exchanges the nodes of the two trees, which keep their addresses.
    void swap(OwningTree& other) noexcept {
        nodes_.swap(other.nodes_);
        TreeNode* const myRoot = tree_.Kok();
        tree_.kokYap(other.tree_.Kok());
        other.tree_.kokYap(myRoot);
    }
    // a.swap(b).
    friend void swap(OwningTree& a, OwningTree& b) noexcept { a.swap(b); }

    // Adds a node holding `key` (equal keys are all kept) and returns it.
    // With Trace::Muted, the insertion writes no trace and leaves std::cout
    // alone (TraceMute.hpp); with Trace::Shown, the trace lines are written.
    // Throws std::length_error past max_size() keys.
    const TreeNode& insert(int key, Trace trace = Trace::Muted) {
        if (size() == max_size()) {
            throw std::length_error("rbtree::OwningTree: max_size() keys already");
        }
        TreeNode& node = nodes_.emplace_back(key);
        if (trace == Trace::Muted) {
            const TraceMute mute;
            tree_.Insert(&node);
        } else {
            tree_.Insert(&node);
        }
        return node;
    }

    // Frees every node.
    void clear() noexcept {
        tree_.kokYap(nullptr);
        nodes_.clear();
    }

    // The number of keys, and whether there is none.
    size_type size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    // Fewer than 2^32 nodes keep the tree within the 64 levels an iterator
    // can hold.
    static constexpr size_type max_size() { return std::numeric_limits<std::uint32_t>::max(); }

    // The keys in ascending order, and in descending order (r...).
    const_iterator begin() const { return ++end(); }
    const_iterator end() const { return const_iterator(root(tree_)); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    const_reverse_iterator crbegin() const { return rbegin(); }
    const_reverse_iterator crend() const { return rend(); }

    // The queries, each one descent from the root: O(log n), and count()
    // O(log n) plus the number of keys it counts.
    bool contains(int key) const {
        const TreeNode* const at = search(tree_, key);  // the last node examined if absent
        return at != nullptr && at->getKey() == key;
    }
    // The first of the keys equal to `key`, or end().
    const_iterator find(int key) const {
        const const_iterator first = lower_bound(key);
        return first != end() && *first == key ? first : end();
    }
    // The number of keys equal to `key`.
    size_type count(int key) const {
        const auto [first, last] = equal_range(key);
        return static_cast<size_type>(std::distance(first, last));
    }
    // The first key not less than `key`, or end().
    const_iterator lower_bound(int key) const {
        return firstWhere([key](int held) { return held >= key; });
    }
    // The first key greater than `key`, or end().
    const_iterator upper_bound(int key) const {
        return firstWhere([key](int held) { return held > key; });
    }
    // The keys equal to `key`: lower_bound and upper_bound.
    std::pair<const_iterator, const_iterator> equal_range(int key) const {
        return {lower_bound(key), upper_bound(key)};
    }

    // The same keys, as many times each.
    friend bool operator==(const OwningTree& a, const OwningTree& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    // Whether their keys differ.
    friend bool operator!=(const OwningTree& a, const OwningTree& b) { return !(a == b); }

    // The tree itself, for the node ranges of InOrder.hpp, the queries of
    // TreeQueries.hpp and the checks of TreeCheck.hpp. Read-only: a node
    // linked from outside would not be owned here.
    const RedBlackTree& tree() const { return tree_; }

private:
    // The first key, in order, for which `holds` is true, given that it is
    // false for every key before that one and true from it on (the keys are
    // in order in the tree): one descent, remembering the last node where
    // it held.
    template <typename Predicate>
    const_iterator firstWhere(Predicate holds) const {
        const_iterator found = end();
        const_iterator at = end();
        at.down(KeyIterator::kLeft);  // to the root
        while (at.node_ != nullptr) {
            const bool here = holds(at.node_->getKey());
            if (here) {
                found = at;
            }
            at.down(here ? KeyIterator::kLeft : KeyIterator::kRight);
        }
        return found;
    }

    std::deque<TreeNode> nodes_;  // in insertion order
    RedBlackTree tree_;
};

}  // namespace rbtree

#endif
