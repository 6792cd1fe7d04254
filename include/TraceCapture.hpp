// TraceCapture: keeps what is written to std::cout, Insert's trace lines
// among it, for as long as it lives: in a string of its own (text()), or in
// a stream buffer the caller gives.
//
//     TraceCapture trace;
//     tree.Insert(&node);
//     std::string lines = trace.text();   // "1\n5\n" for an empty tree
//
// While it lives std::cout is good and throws nothing, and the calling
// thread's trace is not muted (TraceMute.hpp); std::cout's buffer, state
// and exception mask, and the thread's muting, are given back when it ends,
// also when an exception leaves the scope. It redirects std::cout, which
// every thread shares: while it lives, no other thread may use std::cout.
#ifndef RBTREE_TRACECAPTURE_HPP
#define RBTREE_TRACECAPTURE_HPP

#include "TraceMute.hpp"

#include <ios>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

class TraceCapture {
public:
    TraceCapture() : TraceCapture(nullptr) {}
    // Writes into `into` instead of the capture's own string.
    explicit TraceCapture(std::streambuf* into)
        : mask_(std::cout.exceptions()),
          state_(std::cout.rdstate()),
          wasMuted_(rbtree::muteTrace(false)) {
        std::cout.exceptions(std::ios::goodbit);
        saved_ = std::cout.rdbuf(into != nullptr ? into : own_.rdbuf());  // and clears the state
    }
    ~TraceCapture() {
        rbtree::muteTrace(wasMuted_);
        std::cout.rdbuf(saved_);
        std::cout.clear(state_);
        try {
            std::cout.exceptions(mask_);
        } catch (const std::ios::failure&) {
            // The stream had failed this way before the capture; it is as it was.
        }
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // What was written, when no buffer was given.
    std::string text() const { return own_.str(); }

private:
    std::ostringstream own_;
    std::ios::iostate mask_;
    std::ios::iostate state_;
    bool wasMuted_;
    std::streambuf* saved_ = nullptr;
};

#endif
