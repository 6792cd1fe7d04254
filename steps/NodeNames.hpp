// Nodes named for the words of the explanations: by key, and when more than
// one node holds that key, by which of them it is in the order of insertion
// ("5 (2nd)"), so that a sentence about equal keys can still be followed.
#ifndef RBTREE_STEPS_NODENAMES_HPP
#define RBTREE_STEPS_NODENAMES_HPP

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace steps {

// "1st", "2nd", "3rd", "4th", ..., "11th", "12th", "13th", ..., "21st".
std::string englishOrdinal(int place);

class NodeNames {
public:
    // Numbers the next node, which holds `key`.
    void add(int key);

    std::size_t size() const { return keys_.size(); }
    int key(int node) const { return keys_[node]; }
    const std::vector<int>& keys() const { return keys_; }

    // The key, followed by the node's place among the nodes numbered so far
    // that hold it, if there are several: "5", or "5 (1st)" once a second 5
    // is there. Precondition: `node` is numbered.
    std::string operator()(int node) const { return (*this)(node, englishOrdinal); }
    // The same with the place written by `ordinal`: "5 (1.)".
    std::string operator()(int node, std::string (*ordinal)(int place)) const;

    // The node's place among the nodes numbered so far that hold its key
    // (1 for the first), or 0 while it is the only one. Precondition:
    // `node` is numbered.
    int place(int node) const { return holders_.at(keys_[node]).count > 1 ? place_[node] : 0; }

    // The nodes whose name differs from their key's since the last node was
    // numbered: none while its key is new, that node and the first of its key
    // when it is the second, else that node alone. A name, once set, stays.
    std::vector<int> renamedByLast() const;

private:
    struct Holders {
        int count = 0;
        int first = 0;  // the first node that holds the key
    };
    std::vector<int> keys_;                     // by node number
    std::vector<int> place_;                    // by node number: 1 for the first node of its key
    std::unordered_map<int, Holders> holders_;  // by key
};

}  // namespace steps

#endif
