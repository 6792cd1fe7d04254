// Helpers shared by the tree tests: node ownership, std::cout capture and a
// textual form of trees.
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

// Redirects std::cout into a string for its lifetime.
class CoutCapture {
public:
    CoutCapture() : saved_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(saved_); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* saved_;
};

// Collects everything written through it.
class TextBuffer : public std::streambuf {
public:
    std::string text;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
};

// Points std::cout at a buffer for its lifetime and restores it after.
class CoutTo {
public:
    explicit CoutTo(std::streambuf* buffer) : saved_(std::cout.rdbuf(buffer)) {}
    ~CoutTo() { std::cout.rdbuf(saved_); }
    CoutTo(const CoutTo&) = delete;
    CoutTo& operator=(const CoutTo&) = delete;

private:
    std::streambuf* saved_;
};

// Joins lines, each followed by '\n': the expected text of trace lines.
std::string lines(const std::vector<std::string>& each);

std::string describe(const TreeNode* p);

// Builds the tree that `text` describes from nodes of `pool`; returns its top.
TreeNode* parseTree(const std::string& text, NodePool& pool);

// The nodes below p in in-order.
std::vector<const TreeNode*> inOrderNodes(const TreeNode* p);

int height(const TreeNode* p);

// A key for random runs: half the time from -20..20, so that equal keys are
// common; a tenth of the time an extreme such as INT_MIN or INT_MAX; else any.
int randomKey(std::mt19937& rng);

}  // namespace rbtest

#endif
