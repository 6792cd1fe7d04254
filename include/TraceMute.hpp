// TraceMute: silences std::cout for as long as it lives.
//
// RedBlackTree::Insert writes its trace lines only while std::cout is good;
// with the stream in a failed state it skips them after one test, and an
// insertion of random keys costs about what std::multiset::insert does.
// TraceMute puts std::cout in that state (badbit) and gives it back its
// earlier state when it goes out of scope:
//
//     {
//         const TraceMute mute;
//         for (TreeNode& node : nodes) tree.Insert(&node);
//     }
//
// Everything written to std::cout meanwhile, listings included, is dropped.
// Precondition: std::cout does not throw on badbit (the default; see
// std::ios::exceptions). Not thread-safe, like the tree itself.
#ifndef RBTREE_TRACEMUTE_HPP
#define RBTREE_TRACEMUTE_HPP

#include <iostream>

class TraceMute {
public:
    TraceMute() : saved_(std::cout.rdstate()) { std::cout.setstate(std::ios::badbit); }
    ~TraceMute() { std::cout.clear(saved_); }

    TraceMute(const TraceMute&) = delete;
    TraceMute& operator=(const TraceMute&) = delete;

private:
    std::ios::iostate saved_;
};

#endif
