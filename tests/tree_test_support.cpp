/*
 * Helpers the tree tests share for building trees from text, printing them back, listing them in
 * order and checking them independently of the library's own checker. A TreeParser reads the
 * compact text form one node at a time, taking every node from the caller's NodePool so the nodes
 * outlive the parse. describe() writes the same form back, so a parsed tree prints as its own
 * text. redBlackViolation() checks in three stages: root color, then colors and black heights in
 * one walk, then key order from the in-order listing. It returns a sentence naming the first rule
 * it finds broken, or an empty string.
 */
#include "tree_test_support.hpp"

#include <cstddef>
#include <stdexcept>

namespace rbtest {

// An empty list gives an empty string; {"a", "b"} gives "a\nb\n".
std::string lines(const std::vector<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

// Writes the Sol subtree before the Sag subtree, and adds parentheses only when at least one link
// is set, so a leaf prints as "1B" and not "1B(., .)".
std::string describe(const TreeNode* p) {
    if (p == nullptr) return ".";
    std::string out = std::to_string(p->getKey());
    switch (p->getColor()) {
        case 0: out += "B"; break;
        case 1: out += "R"; break;
        default: out += "?" + std::to_string(p->getColor()); break;
    }
    if (p->Sol() != nullptr || p->Sag() != nullptr) {
        out += "(" + describe(p->Sol()) + ", " + describe(p->Sag()) + ")";
    }
    return out;
}

namespace {

// Recursive-descent reader over text_ with pos_ as its cursor. It holds text_ by reference, which
// holds up because parseTree uses it only as a temporary inside its own call.
class TreeParser {
public:
    TreeParser(const std::string& text, NodePool& pool) : text_(text), pool_(pool) {}

    TreeNode* parseAll() {
        TreeNode* top = parseNode();
        // Rejects text left after one complete tree, such as "1B 2B".
        if (pos_ != text_.size()) fail("trailing text");
        return top;
    }

private:
    TreeNode* parseNode() {
        if (peek() == '.') {
            ++pos_;
            return nullptr;
        }
        std::size_t used = 0;
        // std::stoi skips leading whitespace and throws std::invalid_argument when no number
        // starts here, for example at an unexpected ')'. `used` is the count of characters it
        // consumed.
        const int key = std::stoi(text_.substr(pos_), &used);
        pos_ += used;
        const char color = peek();
        if (color != 'B' && color != 'R') fail("expected B or R");
        ++pos_;
        // Color 1 is red and 0 is black, the same values describe() reads back.
        TreeNode* node = pool_.make(key, color == 'R' ? 1 : 0);
        if (peek() == '(') {
            ++pos_;
            node->SolYap(parseNode());
            expect(',');
            while (peek() == ' ') ++pos_;
            node->SagYap(parseNode());
            expect(')');
        }
        return node;
    }

    // Returns '\0' past the end, so every check fails cleanly at the end of the text instead of
    // reading out of range.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected ") + c);
        ++pos_;
    }
    [[noreturn]] void fail(const std::string& why) const {
        throw std::invalid_argument("tree text '" + text_ + "' at " + std::to_string(pos_) + ": " + why);
    }

    const std::string& text_;
    NodePool& pool_;
    std::size_t pos_ = 0;
};

void collectInOrder(const TreeNode* p, std::vector<const TreeNode*>& out) {
    if (p == nullptr) return;
    collectInOrder(p->Sol(), out);
    out.push_back(p);
    collectInOrder(p->Sag(), out);
}

// Black height of the subtree, or -1 after recording the first violation.
int blackHeight(const TreeNode* p, std::string& violation) {
    // An empty link counts 1 black node. A black leaf therefore returns 2 and a red leaf 1.
    if (p == nullptr) return 1;
    const std::string at = " at key " + std::to_string(p->getKey());
    // Color is checked before the red-red rule and both are checked before the children, so a
    // node's own fault is reported before any fault below it.
    if (p->getColor() != 0 && p->getColor() != 1) {
        violation = "color " + std::to_string(p->getColor()) + at;
        return -1;
    }
    for (const TreeNode* child : {p->Sol(), p->Sag()}) {
        if (p->getColor() == 1 && child != nullptr && child->getColor() == 1) {
            violation = "red node with a red child" + at;
            return -1;
        }
    }
    const int left = blackHeight(p->Sol(), violation);
    if (left < 0) return -1;
    const int right = blackHeight(p->Sag(), violation);
    if (right < 0) return -1;
    // For "2B(1B, .)" the Sol side returns 2 and the empty Sag side returns 1, so the walk reports
    // unequal black heights at key 2.
    if (left != right) {
        violation = "unequal black heights" + at;
        return -1;
    }
    return left + (p->getColor() == 0 ? 1 : 0);
}

}  // namespace

TreeNode* parseTree(const std::string& text, NodePool& pool) { return TreeParser(text, pool).parseAll(); }

std::vector<const TreeNode*> inOrderNodes(const TreeNode* p) {
    std::vector<const TreeNode*> out;
    collectInOrder(p, out);
    return out;
}

int height(const TreeNode* p) {
    if (p == nullptr) return 0;
    const int left = height(p->Sol());
    const int right = height(p->Sag());
    return 1 + (left > right ? left : right);
}

// The empty tree passes every stage and gives "".
std::string redBlackViolation(const TreeNode* root) {
    if (root != nullptr && root->getColor() != 0) return "red root";
    std::string violation;
    if (blackHeight(root, violation) < 0) return violation;
    const std::vector<const TreeNode*> nodes = inOrderNodes(root);
    // Only neighbours in the in-order listing are compared, which is enough to prove the whole
    // sequence sorted. The strict < lets equal keys sit on either side.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        if (nodes[i]->getKey() < nodes[i - 1]->getKey()) {
            return "keys out of order at key " + std::to_string(nodes[i]->getKey());
        }
    }
    return "";
}

}  // namespace rbtest
