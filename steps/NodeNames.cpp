#include "NodeNames.hpp"

namespace steps {

namespace {

// "1st", "2nd", "3rd", "4th", ..., "11th", "12th", "13th", ..., "21st".
std::string ordinal(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return std::to_string(n) + suffix;
}

}  // namespace

void NodeNames::add(int key) {
    keys_.push_back(key);
    place_.push_back(++count_[key]);
}

std::string NodeNames::operator()(int node) const {
    const int key = keys_[node];
    std::string name = std::to_string(key);
    if (count_.at(key) > 1) {
        name += " (" + ordinal(place_[node]) + ")";
    }
    return name;
}

}  // namespace steps
