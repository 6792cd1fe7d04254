// A red-black tree run side by side with std::multiset: every operation is
// applied to both and every answer of the tree is checked against the
// multiset's. The one oracle of the random tests, the long stress runs and
// the fuzz target.
#ifndef RBTREE_TESTS_DIFFERENTIAL_HPP
#define RBTREE_TESTS_DIFFERENTIAL_HPP

#include "RedBlackTree.hpp"
#include "TreeNode.hpp"
#include "tree_test_support.hpp"

#include <cstddef>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace rbtest {

enum class Op {
    Insert,         // a new node with the key
    RefusedInsert,  // nullptr, the root, or a node that has a child: no effect
    Search,
    Successor,
    Predecessor,
    Minimum,
    Maximum,
    SubtreeMinMax,  // Min and Max of the subtree below a chosen node
    Listing,        // one of the four listings
    Delete,         // no effect
};
constexpr int kOpCount = 10;

class Differential {
public:
    // checkRulesEvery: run the full rule checker and compare the whole
    // listing after every this many insertions (1: after each); between
    // them, each insertion's search path is checked. check() always runs
    // the full checks.
    explicit Differential(std::size_t checkRulesEvery);

    // Applies op with key (the key inserted or queried) and pick (which node,
    // listing or refused insertion). Returns "" when the tree agrees with the
    // multiset and keeps its rules, otherwise what went wrong.
    std::string apply(Op op, int key, std::size_t pick);
    // The full rule checker and the in-order listing against the multiset.
    std::string check();

    std::size_t size() const { return oracle_.size(); }
    const std::multiset<int>& keys() const { return oracle_; }

private:
    std::string insert(int key);
    std::string refusedInsert(std::size_t pick);
    std::string search(int key);
    std::string neighbours(Op op, int key);
    std::string extreme(Op op);
    std::string subtreeMinMax(std::size_t pick);
    std::string listing(std::size_t pick);
    std::string unchanged(const char* what, const TreeNode* rootBefore);
    std::string checkPath(int key);

    std::size_t checkRulesEvery_;
    std::deque<TreeNode> nodes_;  // every node in the tree, in insertion order
    std::deque<TreeNode> spare_;  // nodes offered to Insert and refused
    RedBlackTree tree_;
    std::multiset<int> oracle_;
    TextBuffer out_;         // what the tree writes while an operation runs
    std::vector<int> keys_;  // the keys of the last listing
    std::string expected_;   // the in-order listing the multiset gives
};

}  // namespace rbtest

#endif
