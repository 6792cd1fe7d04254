// TraceMute: silences the library's output on the calling thread for as long
// as it lives.
//
// RedBlackTree::Insert writes trace lines to std::cout. Under a TraceMute
// the insertions of the thread that made it write none: Insert tests one
// per-thread flag and skips the trace, and an insertion of random keys costs
// about what std::multiset::insert does. The listings (Sort and the
// traversals) of that thread write nothing either. When it goes out of scope
// the thread's earlier setting is back, so TraceMutes nest.
//
//     {
//         const TraceMute mute;
//         for (TreeNode& node : nodes) tree.Insert(&node);
//     }
//
// std::cout itself is left alone: its state, its buffer and what other code
// and other threads write to it are unchanged, so threads that insert into
// trees of their own, each under a TraceMute, share nothing (see
// RedBlackTree.hpp). A TraceCapture (TraceCapture.hpp) shows the trace
// again while it lives.
#ifndef RBTREE_TRACEMUTE_HPP
#define RBTREE_TRACEMUTE_HPP

#include "RbtreeExport.hpp"

namespace rbtree {
// Mutes (true) or unmutes the calling thread's trace lines and listings;
// returns whether they were muted. Threads start unmuted.
RBTREE_EXPORT bool muteTrace(bool mute) noexcept;
// Whether the calling thread's trace lines and listings are muted.
RBTREE_EXPORT bool traceMuted() noexcept;
}  // namespace rbtree

class TraceMute {
public:
    TraceMute() : wasMuted_(rbtree::muteTrace(true)) {}
    ~TraceMute() { rbtree::muteTrace(wasMuted_); }

    TraceMute(const TraceMute&) = delete;
    TraceMute& operator=(const TraceMute&) = delete;

private:
    bool wasMuted_;
};

#endif
