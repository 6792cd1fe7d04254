// The library and the step recorder, compiled to WebAssembly for the
// playground page. The page keeps the keys and draws; every insertion is
// made here, by RedBlackTree::Insert itself, and comes back as JSON in the
// form rbtree-show --format json writes. The library's queries run here too,
// on the same tree.
#include "Json.hpp"
#include "Recorder.hpp"
#include "TraceCapture.hpp"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<steps::Recorder> recorder = std::make_unique<steps::Recorder>();
std::string reply;  // what the last call returned, kept until the next

}  // namespace

extern "C" {

// Starts again from the empty tree.
EMSCRIPTEN_KEEPALIVE void rbtree_reset() {
    recorder.reset();  // one recorder at a time: the cursors are shared
    recorder = std::make_unique<steps::Recorder>();
}

// Inserts keys[0..count) in order and returns the JSON array of their
// insertions, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* rbtree_insert(const int* keys, int count) {
    reply = "[";
    for (int i = 0; i < count; ++i) {
        reply += i == 0 ? "\n" : ",\n";
        steps::appendInsertion(reply, recorder->insert(keys[i]));
    }
    reply += "\n]";
    return reply.c_str();
}

// The queries: the node the library returns, by number, or -1 for none.
EMSCRIPTEN_KEEPALIVE int rbtree_search(int key) {
    return recorder->numberOf(recorder->queries().Search(key));
}
EMSCRIPTEN_KEEPALIVE int rbtree_minimum() {
    return recorder->numberOf(recorder->queries().Minimum());
}
EMSCRIPTEN_KEEPALIVE int rbtree_maximum() {
    return recorder->numberOf(recorder->queries().Maximum());
}
EMSCRIPTEN_KEEPALIVE int rbtree_successor(int key) {
    return recorder->numberOf(recorder->queries().Successor(key));
}
EMSCRIPTEN_KEEPALIVE int rbtree_predecessor(int key) {
    return recorder->numberOf(recorder->queries().Predecessor(key));
}

// What PreOrderTraversal (order 1), InOrderTraversal (2) or
// PostOrderTraversal (3) writes to std::cout, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* rbtree_listing(int order) {
    const TraceCapture capture;
    SearchTree& tree = recorder->queries();
    if (order == 1) {
        tree.PreOrderTraversal();
    } else if (order == 2) {
        tree.InOrderTraversal();
    } else if (order == 3) {
        tree.PostOrderTraversal();
    }
    reply = capture.text();
    return reply.c_str();
}

}  // extern "C"
