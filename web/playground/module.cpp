// The library and the step recorder, compiled to WebAssembly for the
// playground page. The page keeps the keys and draws; every insertion is
// made here, by RedBlackTree::Insert itself, and comes back as JSON in the
// form rbtree-show --format json writes.
#include "Json.hpp"
#include "Recorder.hpp"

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

}  // extern "C"
