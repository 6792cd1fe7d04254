// rbtree::OwningTree: a RedBlackTree that owns its nodes, for use as a
// container of int keys.
//
//     rbtree::OwningTree tree;
//     for (int key : {20, 10, 30, 10}) tree.insert(key);     // no trace
//     for (const TreeNode& node : tree) std::cout << node.getKey() << ' ';
//     const TreeNode* at = rbtree::search(tree.tree(), 30);  // TreeQueries.hpp
//
// The nodes live in a std::deque, which keeps every node at its address
// while more are added, so the tree's links stay valid; they are freed with
// the OwningTree. The tree inside is a plain RedBlackTree, reached read-only
// through tree(): nodes come in only through insert(), so every node is
// linked exactly once and in one tree only.
//
// Copying is deep: the copy inserts the same keys in the same order into
// nodes of its own, and since insertion is deterministic it has the same
// shape and colors. Moving hands the nodes over, at their addresses, and
// leaves the source empty and usable.
//
// Not re-entrant, like RedBlackTree::Insert: one insertion at a time in the
// whole process.
#ifndef RBTREE_OWNINGTREE_HPP
#define RBTREE_OWNINGTREE_HPP

#include "InOrder.hpp"
#include "RedBlackTree.hpp"
#include "TraceMute.hpp"
#include "TreeNode.hpp"

#include <cstddef>
#include <deque>
#include <utility>

namespace rbtree {

// Whether an insertion writes its trace lines to std::cout.
enum class Trace { Muted, Shown };

class OwningTree {
public:
    using iterator = TreeIterator<Direction::Ascending>;
    using const_iterator = iterator;

    OwningTree() = default;
    ~OwningTree() = default;

    OwningTree(const OwningTree& other) {
        for (const TreeNode& node : other.nodes_) {
            insert(node.getKey());
        }
    }
    OwningTree(OwningTree&& other) noexcept { swap(other); }
    // Copy or move, then swap: `*this` is unchanged if the copy throws.
    OwningTree& operator=(OwningTree other) noexcept {
        swap(other);
        return *this;
    }

    void swap(OwningTree& other) noexcept {
        nodes_.swap(other.nodes_);
        TreeNode* const myRoot = tree_.Kok();
        tree_.kokYap(other.tree_.Kok());
        other.tree_.kokYap(myRoot);
    }
    friend void swap(OwningTree& a, OwningTree& b) noexcept { a.swap(b); }

    // Adds a node holding `key` (equal keys are all kept) and returns it.
    // With Trace::Muted, std::cout writes nothing during the insertion
    // (TraceMute.hpp, whose precondition holds here too: std::cout does not
    // throw on badbit); with Trace::Shown, the trace lines are written.
    const TreeNode& insert(int key, Trace trace = Trace::Muted) {
        TreeNode& node = nodes_.emplace_back(key);
        if (trace == Trace::Muted) {
            const TraceMute mute;
            tree_.Insert(&node);
        } else {
            tree_.Insert(&node);
        }
        return node;
    }

    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }

    // In ascending key order; reverseOrder(tree()) for descending.
    iterator begin() const { return inOrder(tree_).begin(); }
    iterator end() const { return iterator(); }

    // The tree itself, for the queries of TreeQueries.hpp and the checks of
    // TreeCheck.hpp. Read-only: a node linked from outside would not be
    // owned here.
    const RedBlackTree& tree() const { return tree_; }

private:
    std::deque<TreeNode> nodes_;  // in insertion order
    RedBlackTree tree_;
};

}  // namespace rbtree

#endif
