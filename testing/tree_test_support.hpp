// Helpers shared by the tree tests: node ownership, a buffer that collects
// what is written, and a textual form of trees.
//
// Tree text: key, color (B black, R red, otherwise "?<color>") and, for
// a node with children, "(left, right)" with "." for an empty link, e.g.
// "2B(1B, 3B(., 4R))".
#ifndef RBTREE_TESTS_TREE_TEST_SUPPORT_HPP
#define RBTREE_TESTS_TREE_TEST_SUPPORT_HPP

#include "TreeNode.hpp"

#include <algorithm>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace rbtest {

// Owns the nodes a test allocates; addresses stay stable.
class NodePool {
public:
    TreeNode* make(int key, int color = 1) { return &nodes_.emplace_back(key, color); }
    std::vector<TreeNode*> all() {
        std::vector<TreeNode*> out(nodes_.size());
        std::transform(nodes_.begin(), nodes_.end(), out.begin(), [](TreeNode& n) { return &n; });
        return out;
    }

private:
    std::deque<TreeNode> nodes_;
};

// Collects everything written through it.
class TextBuffer : public std::streambuf {
public:
    std::string text;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
};

// Joins lines, each followed by '\n': the expected text of trace lines.
std::string lines(const std::vector<std::string>& each);

std::string describe(const TreeNode* p);

// Builds the tree that `text` describes from nodes of `pool`; returns its top.
TreeNode* parseTree(const std::string& text, NodePool& pool);

// The nodes below p in in-order.
std::vector<const TreeNode*> inOrderNodes(const TreeNode* p);

int height(const TreeNode* p);

// A key drawn evenly from the whole int range, INT_MIN to INT_MAX.
int anyKey(std::mt19937& rng);

// A key for random runs: four times in ten from -20..20, so that equal keys
// are common; one time in ten an extreme such as INT_MIN or INT_MAX; else
// anyKey.
int randomKey(std::mt19937& rng);

}  // namespace rbtest

#endif
