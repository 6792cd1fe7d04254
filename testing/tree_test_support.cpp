/*
 * Implements the shared test helpers: a streambuf that appends every write to a string, the tree
 * text format in both directions, random keys, and in-order and height walks. describe() writes a
 * tree recursively. parseTree() reads the same form back with a recursive-descent TreeParser,
 * which takes its nodes from a NodePool and throws std::invalid_argument on malformed text.
 */
#include "tree_test_support.hpp"

#include <climits>
#include <cstddef>
#include <stdexcept>

namespace rbtest {

TextBuffer::int_type TextBuffer::overflow(int_type c) {
    // Every character is kept and success is reported, so writes through this buffer never fail.
    text.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

std::streamsize TextBuffer::xsputn(const char* s, std::streamsize n) {
    text.append(s, static_cast<std::size_t>(n));
    return n;
}

std::string lines(const std::vector<std::string>& each) {
    std::string out;
    for (const std::string& line : each) out += line + "\n";
    return out;
}

std::string describe(const TreeNode* p) {
    // An empty link prints "."; a leaf prints only key and color, e.g. "4R", and a node with any
    // child prints both links.
    if (p == nullptr) return ".";
    std::string out = std::to_string(p->getKey());
    switch (p->getColor()) {
        case 0:
            out += "B";
            break;
        case 1:
            out += "R";
            break;
        default:
            out += "?" + std::to_string(p->getColor());
            break;
    }
    if (p->Sol() != nullptr || p->Sag() != nullptr) {
        out += "(" + describe(p->Sol()) + ", " + describe(p->Sag()) + ")";
    }
    return out;
}

namespace {

class TreeParser {
public:
    TreeParser(const std::string& text, NodePool& pool) : text_(text), pool_(pool) {}

    TreeNode* parseAll() {
        TreeNode* top = parseNode();
        // The whole text must be one tree: "1B x" fails at position 2 with "trailing text".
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
        // starts here, or std::out_of_range beyond int.
        const int key = std::stoi(text_.substr(pos_), &used);
        pos_ += used;
        TreeNode* node = pool_.make(key, parseColor());
        if (peek() == '(') {
            ++pos_;
            node->SolYap(parseNode());
            // Only spaces after the comma are skipped, matching the ", " that describe() writes.
            expect(',');
            while (peek() == ' ') ++pos_;
            node->SagYap(parseNode());
            expect(')');
        }
        return node;
    }

    // "B", "R" or "?<color>", as describe() writes them.
    int parseColor() {
        const char letter = peek();
        ++pos_;
        if (letter == 'B') return 0;
        if (letter == 'R') return 1;
        if (letter != '?') fail("expected B, R or ?");
        std::size_t used = 0;
        const int color = std::stoi(text_.substr(pos_), &used);
        pos_ += used;
        return color;
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected ") + c);
        ++pos_;
    }
    // The message carries the whole text and the position reached, so a bad test string can be
    // found.
    [[noreturn]] void fail(const std::string& why) const {
        throw std::invalid_argument("tree text '" + text_ + "' at " + std::to_string(pos_) + ": " +
                                    why);
    }

    // text_ is a reference, so the parser must not outlive the text it was given; parseTree uses
    // it only within the call.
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

}  // namespace

TreeNode* parseTree(const std::string& text, NodePool& pool) {
    return TreeParser(text, pool).parseAll();
}

int anyKey(std::mt19937& rng) { return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(rng); }

int randomKey(std::mt19937& rng) {
    static const int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    // A draw of 0 (one in ten) gives an extreme, 1 to 4 (four in ten) a small key, and 5 to 9
    // (half) any int.
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0:
            return extremes[std::uniform_int_distribution<int>(0, 6)(rng)];
        case 1:
        case 2:
        case 3:
        case 4:
            return std::uniform_int_distribution<int>(-20, 20)(rng);
        default:
            return anyKey(rng);
    }
}

std::vector<const TreeNode*> inOrderNodes(const TreeNode* p) {
    std::vector<const TreeNode*> out;
    collectInOrder(p, out);
    return out;
}

int height(const TreeNode* p) {
    // An empty tree has height 0 and a single node has height 1.
    if (p == nullptr) return 0;
    const int left = height(p->Sol());
    const int right = height(p->Sag());
    return 1 + (left > right ? left : right);
}

}  // namespace rbtest
