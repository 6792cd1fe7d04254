/*
 * Drives a RedBlackTree and a std::multiset<int> with the same operations and reports, as a
 * string, the first disagreement or broken rule, with "" meaning agreement. apply() hands each Op
 * to one private checker. Operations that write to std::cout run inside a Redirect, so out_ holds
 * only that operation's output, which the checker then inspects or parses into keys_. Inserted
 * nodes live in nodes_ and refused ones in spare_; both are deques, so node addresses the tree
 * holds stay valid as more are added. Each insertion gets the cheap checkPath(), or every
 * checkRulesEvery_ insertions the full check().
 */
#include "differential.hpp"

#include "TraceCapture.hpp"
#include "TreeCheck.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace rbtest {

namespace {

// Points std::cout at the buffer, emptied, for the length of one operation.
class Redirect : public TraceCapture {
public:
    explicit Redirect(TextBuffer& buffer) : TraceCapture(&buffer) { buffer.text.clear(); }
    ~Redirect() = default;  // restores std::cout, through TraceCapture
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
};

std::string keyText(const TreeNode* node) {
    return node == nullptr ? "none" : std::to_string(node->getKey());
}

// "" when node holds the expected key (or is nullptr when none is expected).
std::string expectKey(const char* query, int key, const TreeNode* node, const int* expected) {
    // Matches when both are null, or both are non-null with equal keys; node nullptr with expected
    // 7 for query "Search" and key 3 gives "Search(3) gave none, expected 7".
    if ((node == nullptr) == (expected == nullptr) &&
        (node == nullptr || node->getKey() == *expected)) {
        return "";
    }
    return std::string(query) + "(" + std::to_string(key) + ") gave " + keyText(node) +
           ", expected " + (expected == nullptr ? "none" : std::to_string(*expected));
}

// The keys of a listing, into `keys` (reused, so that no call allocates
// once it has grown). Each entry is a decimal key and one space.
void parseKeys(const std::string& listing, std::vector<int>& keys) {
    keys.clear();
    // Each strtol reads one key and leaves end on the space after it, so one step further lands on
    // the next key or on the terminating null; "3 -1 " gives 3, then -1.
    for (const char* at = listing.c_str(); *at != '\0';) {
        char* end = nullptr;
        keys.push_back(static_cast<int>(std::strtol(at, &end, 10)));
        at = end + 1;  // past the space
    }
}

}  // namespace

Differential::Differential(std::size_t checkRulesEvery) : checkRulesEvery_(checkRulesEvery) {}

std::string Differential::apply(Op op, int key, std::size_t pick) {
    switch (op) {
        case Op::Insert:
            return insert(key);
        case Op::RefusedInsert:
            return refusedInsert(pick);
        case Op::Search:
            return search(key);
        case Op::Successor:
        case Op::Predecessor:
            return neighbours(op, key);
        case Op::Minimum:
        case Op::Maximum:
            return extreme(op);
        case Op::SubtreeMinMax:
            return subtreeMinMax(pick);
        case Op::Listing:
            return listing(pick);
        case Op::Delete: {
            // The root is taken before Delete runs, so that unchanged() can tell whether the call
            // moved it; Delete must also write nothing.
            TreeNode* root = tree_.Kok();
            {
                const Redirect redirect(out_);
                tree_.Delete(key);
            }
            return unchanged("Delete", root);
        }
    }
    // Reached only for an Op value outside its enumerators, such as one cast from an out-of-range
    // integer.
    return "unknown operation";
}

std::string Differential::insert(int key) {
    // The node is made in nodes_ before Insert because the tree keeps its address; a deque's
    // emplace_back leaves earlier elements where they are.
    TreeNode* node = &nodes_.emplace_back(key);
    {
        const Redirect redirect(out_);
        tree_.Insert(node);
    }
    oracle_.insert(key);
    const std::string& trace = out_.text;
    // A size of 1 means the tree was empty before this call, and that first insertion must end its
    // trace differently from later ones; every trace must start with "1\n".
    const bool first = oracle_.size() == 1;
    const std::string ending = first ? "5\n" : "if oncesi\n";
    // The size test comes before the suffix compare so that trace.size() - ending.size() cannot
    // wrap round for a short trace.
    if (trace.compare(0, 2, "1\n") != 0 || trace.size() < ending.size() ||
        trace.compare(trace.size() - ending.size(), ending.size(), ending) != 0) {
        return "Insert(" + std::to_string(key) + ") wrote the trace \"" + trace + "\"";
    }
    // After an insertion the root must have color 0.
    if (tree_.Kok()->getColor() != 0) {
        return "Insert(" + std::to_string(key) + ") left the root red";
    }
    // With checkRulesEvery_ 100, the 100th and 200th insertions get the full check, and the others
    // only their own path.
    if (oracle_.size() % checkRulesEvery_ == 0) {
        return check();
    }
    return checkPath(key);
}

// What an insertion touches lies on the search path of its key: along it,
// every color is 0 or 1, no red node has a red child, each child is on its
// side of its parent, and the path is no longer than a red-black tree of
// this size allows (which also ends a walk round a cycle). O(log n).
std::string Differential::checkPath(int key) {
    // A red-black tree of n nodes is at most 2·log2(n+1) high, and one node more is allowed; for n
    // = 7, log2(8) = 3 and most is 7, so an eighth node on the path fails.
    const double most = 2 * std::log2(static_cast<double>(size()) + 1) + 1;
    int depth = 0;
    for (const TreeNode* p = tree_.Kok(); p != nullptr;
         p = key < p->getKey() ? p->Sol() : p->Sag()) {
        if (++depth > most) {
            return "the path of " + std::to_string(key) + " is longer than " +
                   std::to_string(static_cast<int>(most)) + " nodes";
        }
        const int color = p->getColor();
        if (color != 0 && color != 1) {
            return "node " + std::to_string(p->getKey()) + " has color " + std::to_string(color);
        }
        const TreeNode* left = p->Sol();
        const TreeNode* right = p->Sag();
        // Color 1 counts as red: a red node with a red child on either side breaks the rule.
        if (color == 1 && ((left != nullptr && left->getColor() == 1) ||
                           (right != nullptr && right->getColor() == 1))) {
            return "red node " + std::to_string(p->getKey()) + " has a red child";
        }
        // Only each node's direct children are compared, and equal keys are allowed on either
        // side.
        if ((left != nullptr && left->getKey() > p->getKey()) ||
            (right != nullptr && right->getKey() < p->getKey())) {
            return "a child of " + std::to_string(p->getKey()) + " is on the wrong side";
        }
    }
    return "";
}

std::string Differential::refusedInsert(std::size_t pick) {
    TreeNode* root = tree_.Kok();
    TreeNode* offered = nullptr;
    // pick % 3 chooses what is offered: 0 gives nullptr, 1 the current root (nullptr while the
    // tree is empty), 2 a fresh node that already has a child in its Sag() link.
    switch (pick % 3) {
        case 0:
            break;  // nullptr
        case 1:
            offered = root;
            break;
        default:
            // Both spare nodes stay in spare_ for the life of the Differential, so they outlive
            // this call.
            offered = &spare_.emplace_back(0);
            offered->SagYap(&spare_.emplace_back(1));
            break;
    }
    {
        const Redirect redirect(out_);
        tree_.Insert(offered);
    }
    return unchanged("a refused Insert", root);
}

std::string Differential::unchanged(const char* what, const TreeNode* rootBefore) {
    // Any output at all, or a different root pointer, counts as a change; out_ was emptied when
    // the Redirect began.
    if (!out_.text.empty() || tree_.Kok() != rootBefore) {
        return std::string(what) + " wrote \"" + out_.text + "\" or changed the root";
    }
    return "";
}

std::string Differential::search(int key) {
    const TreeNode* found = tree_.Search(key);
    if (oracle_.empty()) {
        return found == nullptr ? "" : "Search on an empty tree gave a node";
    }
    // On a non-empty tree Search must return a node even for an absent key.
    if (found == nullptr) {
        return "Search(" + std::to_string(key) + ") gave none on a tree of " +
               std::to_string(size());
    }
    if (oracle_.count(key) != 0) {
        return found->getKey() == key ? ""
                                      : "Search(" + std::to_string(key) + ") missed a present key";
    }
    // Absent: the node the key would hang under, so a neighbour in order.
    const auto after = oracle_.upper_bound(key);
    // For keys {10, 20} and key 15, after points at 20: the answer may be the node with 20, whose
    // Sol() link must then be empty, or the node with 10, whose Sag() link must be.
    const bool nextGreater = after != oracle_.end() && found->getKey() == *after;
    const bool lastLesser = after != oracle_.begin() && found->getKey() == *std::prev(after);
    const TreeNode* link = key < found->getKey() ? found->Sol() : found->Sag();
    if ((!nextGreater && !lastLesser) || link != nullptr) {
        return "Search(" + std::to_string(key) + ") stopped at " + keyText(found) +
               ", which is not where the key would hang";
    }
    return "";
}

std::string Differential::neighbours(Op op, int key) {
    const bool successor = op == Op::Successor;
    const TreeNode* got = successor ? tree_.Successor(key) : tree_.Predecessor(key);
    const char* name = successor ? "Successor" : "Predecessor";
    // The first greater or last lesser key, which the answer holds unless
    // key is present more than once: then it may hold key itself.
    const auto strict = successor ? oracle_.upper_bound(key) : oracle_.lower_bound(key);
    const int* expected = nullptr;
    // For keys {3, 5, 9} and key 5, Successor expects 9 and Predecessor expects 3; with no such
    // key, expected stays nullptr and the answer must be nullptr too.
    if (successor && strict != oracle_.end()) {
        expected = &*strict;
    } else if (!successor && strict != oracle_.begin()) {
        expected = &*std::prev(strict);
    }
    // With keys {5, 5, 9}, Successor(5) may return the other node holding 5, but not the one
    // Search(5) returns.
    if (oracle_.count(key) > 1 && got != nullptr && got->getKey() == key) {
        return got == tree_.Search(key) ? std::string(name) + " gave the node Search finds" : "";
    }
    return expectKey(name, key, got, expected);
}

std::string Differential::extreme(Op op) {
    const bool minimum = op == Op::Minimum;
    const TreeNode* got = minimum ? tree_.Minimum() : tree_.Maximum();
    const int* expected = nullptr;
    if (!oracle_.empty()) {
        // An empty multiset leaves expected null, so the tree must answer nullptr; the 0 passed
        // below shows only in messages.
        expected = minimum ? &*oracle_.begin() : &*oracle_.rbegin();
    }
    return expectKey(minimum ? "Minimum" : "Maximum", 0, got, expected);
}

std::string Differential::subtreeMinMax(std::size_t pick) {
    // pick chooses among every inserted node, in insertion order; with none, top is nullptr.
    TreeNode* top = nodes_.empty() ? nullptr : &nodes_[pick % nodes_.size()];
    {
        const Redirect redirect(out_);
        tree_.yazdir(2, top);
    }
    parseKeys(out_.text, keys_);
    // The first and last keys that yazdir(2, top) writes are taken as the expected Min and Max of
    // top's subtree; empty output expects nullptr from both.
    const int* first = keys_.empty() ? nullptr : &keys_.front();
    const int* last = keys_.empty() ? nullptr : &keys_.back();
    std::string wrong = expectKey("Min of a subtree", 0, tree_.Min(top), first);
    // Only the first mismatch is reported; Max is checked only when Min agrees.
    return wrong.empty() ? expectKey("Max of a subtree", 0, tree_.Max(top), last) : wrong;
}

std::string Differential::listing(std::size_t pick) {
    // The other values: 1 pre-order, 2 in-order, 3 post-order.
    const int tip = static_cast<int>(pick % 4);  // 0: Sort
    {
        const Redirect redirect(out_);
        switch (tip) {
            case 1:
                tree_.PreOrderTraversal();
                break;
            case 2:
                tree_.InOrderTraversal();
                break;
            case 3:
                tree_.PostOrderTraversal();
                break;
            default:
                tree_.Sort();
                break;
        }
    }
    // Sort and in-order must match the multiset byte for byte: each key in decimal followed by one
    // space, ascending, duplicates repeated, e.g. "-1 2 2 " for {2, -1, 2}.
    if (tip == 0 || tip == 2) {
        expected_.clear();
        for (const int key : oracle_) {
            // 16 characters are enough: the longest int, -2147483648, has 11.
            char digits[16];
            expected_.append(digits, std::to_chars(digits, digits + sizeof digits, key).ptr);
            expected_ += ' ';
        }
        return out_.text == expected_ ? "" : "the in-order listing differs from the multiset's";
    }
    parseKeys(out_.text, keys_);
    // Pre- and post-order: the same keys, with the root first or last.
    if (!keys_.empty()) {
        const int rootKey = tree_.Kok()->getKey();
        if ((tip == 1 ? keys_.front() : keys_.back()) != rootKey) {
            return "a listing does not start or end with the root";
        }
    }
    // Sorting the pre- or post-order keys lets them be compared with the multiset's ascending
    // order, which checks the same keys with the same counts.
    std::sort(keys_.begin(), keys_.end());
    return std::equal(keys_.begin(), keys_.end(), oracle_.begin(), oracle_.end())
               ? ""
               : "a listing has other keys than the multiset";
}

std::string Differential::check() {
    // The rule checker looks at the whole tree; then the in-order listing (pick 2) is compared
    // with the multiset.
    const TreeVerdict verdict = checkRedBlackTree(tree_.Kok());
    if (!verdict.ok()) {
        return "after " + std::to_string(size()) + " insertions: " + verdict.describe();
    }
    return listing(2);
}

}  // namespace rbtest
