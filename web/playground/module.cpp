// The library and the step recorder, compiled to WebAssembly for the
// playground page. The page keeps the keys and draws; every insertion is
// made here, by RedBlackTree::Insert itself. Insertions are made quietly
// (their steps only counted), and an insertion's steps are recorded when
// the page shows it, in the form rbtree-show --format json writes: pasting
// many keys costs what the tree costs, not what a recording of every step
// would. The library's queries run here too, on the same tree.
#include "Json.hpp"
#include "Recorder.hpp"
#include "TraceCapture.hpp"
#include "explain.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::vector<int> keys;  // every key, in the order inserted
// The tree of every key, inserted quietly; the queries run on it.
std::unique_ptr<steps::Recorder> recorder = std::make_unique<steps::Recorder>();
// A second tree that records the insertion shown: it holds the first
// `recorded` keys, so it moves forward by quiet insertions and starts again
// to go back.
std::unique_ptr<steps::Recorder> replayer = std::make_unique<steps::Recorder>();
std::size_t recorded = 0;
std::string reply;  // what the last call returned, kept until the next

// The nodes from `root` down to `target`, both included; nothing when
// `target` is not below `root`. Search steps only from a node to one of its
// children, so this is the walk that ended at the node it returned: found
// by the links, from that node, with no key compared again.
std::vector<const TreeNode*> pathTo(const TreeNode* root, const TreeNode* target) {
    std::unordered_map<const TreeNode*, const TreeNode*> parentOf{{root, nullptr}};
    std::vector<const TreeNode*> open{root};
    while (!open.empty() && target != nullptr && parentOf.count(target) == 0) {
        const TreeNode* node = open.back();
        open.pop_back();
        for (const TreeNode* child : {node->Sol(), node->Sag()}) {
            if (child != nullptr) {
                parentOf[child] = node;
                open.push_back(child);
            }
        }
    }
    std::vector<const TreeNode*> path;
    if (root == nullptr || parentOf.count(target) == 0) {
        return path;
    }
    for (const TreeNode* at = target; at != nullptr; at = parentOf[at]) {
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

extern "C" {

// Starts again from the empty tree.
EMSCRIPTEN_KEEPALIVE void rbtree_reset() {
    keys.clear();
    recorder = std::make_unique<steps::Recorder>();
    replayer = std::make_unique<steps::Recorder>();
    recorded = 0;
}

// Inserts added[0..count) in order, quietly, and returns for them
// {"steps": [count, ...], "trees": [TREE, ...], "names": {"I": NAMES}}:
// each insertion's number of steps, the tree it leaves (steps::appendTree)
// and, for an insertion I (counted among these) that names nodes of equal
// keys apart, its "names"; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* rbtree_add(const int* added, int count) {
    std::string counts;
    std::string trees;
    std::string names;
    for (int i = 0; i < count; ++i) {
        keys.push_back(added[i]);
        const steps::Recorder::Outcome outcome = recorder->insertQuietly(added[i]);
        counts += (i == 0 ? "" : ",") + std::to_string(outcome.steps);
        trees += i == 0 ? "\n" : ",\n";
        steps::appendTree(trees, outcome.left);
        if (!outcome.names.empty()) {
            names += (names.empty() ? "\"" : ",\"") + std::to_string(i) + "\":";
            steps::appendNames(names, outcome.names);
        }
    }
    reply = "{\"steps\":[" + counts + "],\"trees\":[" + trees + "],\"names\":{" + names + "}}";
    return reply.c_str();
}

// Takes the last key back: the tree made again quietly from the others.
// The insertions before it are unchanged, so the page keeps what it has of
// them.
EMSCRIPTEN_KEEPALIVE void rbtree_undo() {
    if (keys.empty()) {
        return;
    }
    keys.pop_back();
    recorder = std::make_unique<steps::Recorder>();
    recorder->insertMuted(keys);
    if (recorded > keys.size()) {
        replayer = std::make_unique<steps::Recorder>();
        recorded = 0;
    }
}

// The steps of insertion `at` (from 0), as rbtree-show --format json
// writes the insertion, each step with its words in the other languages
// too (steps::appendInsertion); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* rbtree_record(int at) {
    const auto target = static_cast<std::size_t>(at);
    if (recorded > target) {
        replayer = std::make_unique<steps::Recorder>();
        recorded = 0;
    }
    if (recorded < target) {
        replayer->insertMuted(std::vector<int>(keys.begin() + static_cast<std::ptrdiff_t>(recorded),
                                               keys.begin() + at));
        recorded = target;
    }
    reply.clear();
    const steps::Insertion insertion = replayer->insert(keys[target]);
    steps::appendInsertion(reply, insertion, steps::explain(insertion, replayer->names()),
                           steps::translate(insertion, replayer->names()));
    ++recorded;
    return reply.c_str();
}

// The nodes SearchTree::Search(key) examined, in order, by number: "[N,
// ...]", the node it returned last, "[]" for the empty tree; valid until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* rbtree_search(int key) {
    SearchTree& tree = recorder->queries();
    const TreeNode* found = tree.Search(key);
    reply = "[";
    for (const TreeNode* node : pathTo(tree.Kok(), found)) {
        reply += (reply.size() == 1 ? "" : ",") + std::to_string(recorder->numberOf(node));
    }
    reply += "]";
    return reply.c_str();
}

// The other queries: the node the library returns, by number, or -1 for none.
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
