/*
 * Drives one RedBlackTree and a std::multiset oracle through the same operations and returns, as
 * text, the first way the tree departs from the oracle; an empty string means they agree. apply
 * sends each Op to its checker, and calls that print run with std::cout pointed at out_, so traces
 * and listings can be compared too. Inserted nodes are kept in nodes_ and refused ones in spare_.
 * Every checkRulesEvery_ insertions the red-black rules and the in-order listing are checked in
 * full.
 */
#include "differential.hpp"

#include "TreeCheck.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <vector>

namespace rbtest {

namespace {

// Points std::cout at the buffer, emptied, for the length of one operation.
class Redirect : public CoutTo {
public:
    // Clearing first gives each operation a fresh text, which unchanged and the listing parsers
    // rely on.
    explicit Redirect(TextBuffer& buffer) : CoutTo(&buffer) { buffer.text.clear(); }
    ~Redirect() = default;  // restores std::cout, through CoutTo
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;
};

std::string keyText(const TreeNode* node) {
    return node == nullptr ? "none" : std::to_string(node->getKey());
}

// "" when node holds the expected key (or is nullptr when none is expected).
std::string expectKey(const char* query, int key, const TreeNode* node, const int* expected) {
    // Agrees when both are null, or both are non-null with equal keys; any other pairing gives a
    // message naming the query, key and both answers.
    if ((node == nullptr) == (expected == nullptr) &&
        (node == nullptr || node->getKey() == *expected)) {
        return "";
    }
    return std::string(query) + "(" + std::to_string(key) + ") gave " + keyText(node) +
           ", expected " + (expected == nullptr ? "none" : std::to_string(*expected));
}

// Reads integers separated by whitespace until extraction fails, so trailing spaces or an empty
// listing add no entries.
std::vector<int> parseKeys(const std::string& listing) {
    std::vector<int> keys;
    std::istringstream in(listing);
    for (int key; in >> key;) {
        keys.push_back(key);
    }
    return keys;
}

// Each key followed by a space: {2, 2, 5} gives "2 2 5 ", the exact form Sort and the in-order
// listing must write.
std::string plainListing(const std::multiset<int>& keys) {
    std::string out;
    for (int key : keys) {
        out += std::to_string(key) + " ";
    }
    return out;
}

}  // namespace

// checkRulesEvery_ is the number of insertions between full checks; with 1, every insertion is
// checked.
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
        // The oracle is not touched, so Delete must leave the tree as it was: it may write no text
        // and must keep the same root.
        case Op::Delete: {
            TreeNode* root = tree_.Kok();
            {
                const Redirect redirect(out_);
                tree_.Delete(key);
            }
            return unchanged("Delete", root);
        }
    }
    return "unknown operation";
}

std::string Differential::insert(int key) {
    // The tree links this node by pointer, so nodes_ keeps it for the tree's lifetime.
    TreeNode* node = &nodes_.emplace_back(key);
    {
        const Redirect redirect(out_);
        tree_.Insert(node);
    }
    oracle_.insert(key);
    const std::string& trace = out_.text;
    // Every trace must start with "1\n"; the first insertion's must end with "5\n", later ones
    // with "if oncesi\n", as the demo's output also shows.
    const bool first = oracle_.size() == 1;
    const std::string ending = first ? "5\n" : "if oncesi\n";
    if (trace.compare(0, 2, "1\n") != 0 || trace.size() < ending.size() ||
        trace.compare(trace.size() - ending.size(), ending.size(), ending) != 0) {
        return "Insert(" + std::to_string(key) + ") wrote the trace \"" + trace + "\"";
    }
    // A nonzero color counts as red here, so the root must end with color 0.
    if (tree_.Kok()->getColor() != 0) {
        return "Insert(" + std::to_string(key) + ") left the root red";
    }
    // Runs when the size is a multiple: with 100, at sizes 100, 200 and so on.
    if (oracle_.size() % checkRulesEvery_ == 0) {
        return check();
    }
    return "";
}

std::string Differential::refusedInsert(std::size_t pick) {
    TreeNode* root = tree_.Kok();
    TreeNode* offered = nullptr;
    // pick modulo 3 chooses the offer: 0 nullptr, 1 the root already linked, 2 a fresh node
    // already given a child through SagYap; each is expected to be refused.
    switch (pick % 3) {
        case 0:
            break;  // nullptr
        case 1:
            offered = root;
            break;
        default:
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

// Shared by Delete and refused inserts: any trace text or a different root counts as a change.
std::string Differential::unchanged(const char* what, const TreeNode* rootBefore) {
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
    const bool nextGreater = after != oracle_.end() && found->getKey() == *after;
    const bool lastLesser = after != oracle_.begin() && found->getKey() == *std::prev(after);
    // An absent key would go left of a larger node and right otherwise; that link must be empty,
    // and the node an in-order neighbour. With keys {10, 20}, Search(15) must stop at 10 with no
    // right child or at 20 with no left.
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
    if (successor && strict != oracle_.end()) {
        expected = &*strict;
    } else if (!successor && strict != oracle_.begin()) {
        expected = &*std::prev(strict);
    }
    // With the key present more than once, an answer holding the key itself passes unless it is
    // the very node Search returns.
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
        expected = minimum ? &*oracle_.begin() : &*oracle_.rbegin();
    }
    // The 0 only fills the key slot of the message; Minimum and Maximum take no key.
    return expectKey(minimum ? "Minimum" : "Maximum", 0, got, expected);
}

std::string Differential::subtreeMinMax(std::size_t pick) {
    // pick selects any inserted node as the subtree top; with none inserted the top is nullptr.
    TreeNode* top = nodes_.empty() ? nullptr : &nodes_[pick % nodes_.size()];
    {
        const Redirect redirect(out_);
        // The parsed output of yazdir(2, top) is read as the subtree's keys in order, so its first
        // and last keys are the expected Min and Max.
        tree_.yazdir(2, top);
    }
    const std::vector<int> keys = parseKeys(out_.text);
    const int* first = keys.empty() ? nullptr : &keys.front();
    const int* last = keys.empty() ? nullptr : &keys.back();
    std::string wrong = expectKey("Min of a subtree", 0, tree_.Min(top), first);
    return wrong.empty() ? expectKey("Max of a subtree", 0, tree_.Max(top), last) : wrong;
}

std::string Differential::listing(std::size_t pick) {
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
    const std::string expected = plainListing(oracle_);
    // Sort and the in-order traversal must match the oracle's listing exactly, spacing included.
    if (tip == 0 || tip == 2) {
        return out_.text == expected ? "" : "the in-order listing differs from the multiset's";
    }
    // Pre- and post-order: the same keys, with the root first or last.
    std::vector<int> keys = parseKeys(out_.text);
    // An empty listing means an empty tree, where Kok() has no node to read, so the root test is
    // skipped.
    if (!keys.empty()) {
        const int rootKey = tree_.Kok()->getKey();
        if ((tip == 1 ? keys.front() : keys.back()) != rootKey) {
            return "a listing does not start or end with the root";
        }
    }
    // Sorting and then comparing with the multiset checks the same keys with the same counts.
    std::sort(keys.begin(), keys.end());
    return std::equal(keys.begin(), keys.end(), oracle_.begin(), oracle_.end())
               ? ""
               : "a listing has other keys than the multiset";
}

std::string Differential::check() {
    // Checks the rules over the whole tree, then reuses the in-order listing (pick 2) to compare
    // its keys with the oracle.
    const TreeVerdict verdict = checkRedBlackTree(tree_.Kok());
    if (!verdict.ok()) {
        return "after " + std::to_string(size()) + " insertions: " + verdict.describe();
    }
    return listing(2);
}

}  // namespace rbtest
