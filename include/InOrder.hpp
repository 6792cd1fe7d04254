// rbtree::inOrder and rbtree::reverseOrder: the nodes of a tree as a range,
// in ascending or descending key order, every node once, equal keys
// included:
//
//     for (const TreeNode& node : rbtree::inOrder(tree)) use(node.getKey());
//
// The iterator keeps the path of nodes still to visit on a stack of its
// own, so it needs no parent links and changes nothing: O(height) memory,
// amortized O(1) per step. The first 64 entries live inside the iterator,
// enough for any tree that Insert builds (its height is at most
// 2*log2(n+1)); only a hand-built tree deeper than that allocates, and then
// only as its stack grows.
//
// Preconditions: the tree is not changed while a range or iterator over it
// is in use (an insertion may rotate the nodes still to visit); every link
// is empty or refers to a live node, and the tree is acyclic.
//
// Successor(key) is no way to iterate once keys repeat: it starts again
// from the first node holding `key` on the path from the root, so with
// equal keys it returns a node already visited, and a loop over it never
// ends. These ranges walk the nodes, not the keys.
#ifndef RBTREE_INORDER_HPP
#define RBTREE_INORDER_HPP

#include "SearchTree.hpp"
#include "TreeNode.hpp"
#include "TreeQueries.hpp"

#include <cstddef>
#include <iterator>
#include <vector>

namespace rbtree {

// The side that is visited first: Sol for ascending order, Sag for
// descending.
enum class Direction { Ascending, Descending };

// A stack of nodes: the first entries in place, the rest on the heap.
class NodeStack {
public:
    // Puts `node` on top.
    void push(const TreeNode* node) {
        if (size_ < kInPlace) {
            inPlace_[size_] = node;
        } else {
            spilled_.push_back(node);
        }
        ++size_;
    }
    // Takes the top node off; the stack must not be empty.
    void pop() {
        --size_;
        if (size_ >= kInPlace) {
            spilled_.pop_back();
        }
    }
    // The node on top; the stack must not be empty.
    const TreeNode* top() const {
        if (size_ > kInPlace) {
            return spilled_.back();
        }
        return inPlace_[size_ - 1];
    }
    // Whether no node is on it.
    bool empty() const { return size_ == 0; }

private:
    static constexpr std::size_t kInPlace = 64;
    const TreeNode* inPlace_[kInPlace]{};
    std::vector<const TreeNode*> spilled_;
    std::size_t size_ = 0;
};

// A forward iterator over the nodes of a subtree; the node it stands on is
// the top of its stack, under which lie the ancestors still to visit.
template <Direction direction>
class TreeIterator {
public:
    // The standard iterator's member types: a forward iterator over nodes.
    using iterator_category = std::forward_iterator_tag;
    using value_type = TreeNode;
    using difference_type = std::ptrdiff_t;
    using pointer = const TreeNode*;
    using reference = const TreeNode&;

    // The end of every range.
    TreeIterator() = default;
    // The first node of the subtree below `root`, or the end if it is empty.
    explicit TreeIterator(const TreeNode* root) { descend(root); }

    // The node it stands on; not at the end.
    reference operator*() const { return *path_.top(); }
    pointer operator->() const { return path_.top(); }

    // To the next node in the range's order, or the end; not at the end.
    TreeIterator& operator++() {
        const TreeNode* visited = path_.top();
        path_.pop();
        descend(later(visited));
        return *this;
    }
    // To the next node, returning where it stood.
    TreeIterator operator++(int) {
        TreeIterator before = *this;
        ++*this;
        return before;
    }

    // Two iterators are equal when they stand on the same node, or are both
    // at the end.
    friend bool operator==(const TreeIterator& a, const TreeIterator& b) {
        return a.current() == b.current();
    }
    // Whether they stand on different nodes.
    friend bool operator!=(const TreeIterator& a, const TreeIterator& b) { return !(a == b); }

private:
    static const TreeNode* earlier(const TreeNode* node) {
        return direction == Direction::Ascending ? node->Sol() : node->Sag();
    }
    static const TreeNode* later(const TreeNode* node) {
        return direction == Direction::Ascending ? node->Sag() : node->Sol();
    }
    // Pushes `node` and its chain of earlier children: the top is then the
    // first node of the subtree below `node`.
    void descend(const TreeNode* node) {
        for (; node != nullptr; node = earlier(node)) {
            path_.push(node);
        }
    }
    const TreeNode* current() const { return path_.empty() ? nullptr : path_.top(); }

    NodeStack path_;
};

// The nodes below one root, as a range for a range-based for loop or the
// standard algorithms. Holds the root link only; each begin() starts anew.
template <Direction direction>
class TreeRange {
public:
    // The range's iterators, which never change a node.
    using iterator = TreeIterator<direction>;
    using const_iterator = iterator;

    // The nodes below `root`, none if it is nullptr.
    explicit TreeRange(const TreeNode* root) : root_(root) {}

    // The first node, and the end.
    iterator begin() const { return iterator(root_); }
    iterator end() const { return iterator(); }

private:
    const TreeNode* root_;
};

// The nodes of `tree` in ascending key order, as Sort() lists them.
inline TreeRange<Direction::Ascending> inOrder(const SearchTree& tree) {
    return TreeRange<Direction::Ascending>(root(tree));
}

// The nodes of `tree` in descending key order.
inline TreeRange<Direction::Descending> reverseOrder(const SearchTree& tree) {
    return TreeRange<Direction::Descending>(root(tree));
}

}  // namespace rbtree

#endif
