/*
 * Builds the names nodes go by: each node's key, plus its English ordinal place once another node
 * holds the same key. Per-key counts also tell which names the latest add changed.
 */
#include "NodeNames.hpp"

namespace steps {

std::string englishOrdinal(int place) {
    const int lastTwo = place % 100;
    const int last = place % 10;
    // Endings 11 to 13 take "th" whatever the last digit is: 12 gives "12th", but 22 gives "22nd".
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return std::to_string(place) + suffix;
}

void NodeNames::add(int key) {
    Holders& holders = holders_[key];
    if (holders.count == 0) {
        holders.first = static_cast<int>(keys_.size());
    }
    keys_.push_back(key);
    // The count after increment is the node's place, so the second node of key 5 gets 2.
    place_.push_back(++holders.count);
}

std::string NodeNames::operator()(int node, std::string (*ordinal)(int place)) const {
    std::string name = std::to_string(keys_[node]);
    if (place(node) != 0) {
        name += " (" + ordinal(place(node)) + ")";
    }
    return name;
}

std::vector<int> NodeNames::renamedByLast() const {
    // Needs at least one node added; with none, last is -1.
    const int last = static_cast<int>(keys_.size()) - 1;
    const Holders& holders = holders_.at(keys_[last]);
    if (holders.count == 1) {
        return {};
    }
    if (holders.count == 2) {
        // A second holder changes two names: the first node's "5" becomes "5 (1st)".
        return {holders.first, last};
    }
    return {last};
}

}  // namespace steps
