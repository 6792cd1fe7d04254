// The library's queries on the tree that inserting KEYS in order makes, for
// the playground's test to hold the page against: nodes are named by their
// place in KEYS, as the recording names them, and -1 stands for none.
//
// usage: rbtree-library-queries KEY... -- PROBE...
// writes {"minimum": N, "maximum": N, "search": [N per probe],
//         "successor": [...], "predecessor": [...],
//         "listings": ["pre-order", "in-order", "post-order"],
//         "root": N, "left": [N per node], "right": [N per node]}
#include "RedBlackTree.hpp"
#include "TraceCapture.hpp"
#include "TraceMute.hpp"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::deque<TreeNode> nodes;

int numberOf(const TreeNode* node) {
    const auto at = std::find_if(nodes.begin(), nodes.end(),
                                 [&](const TreeNode& each) { return &each == node; });
    return at == nodes.end() ? -1 : static_cast<int>(at - nodes.begin());
}

template <typename Query>
std::string eachProbe(const std::vector<int>& probes, Query query) {
    std::string out = "[";
    for (std::size_t i = 0; i < probes.size(); ++i) {
        out += (i == 0 ? "" : ",") + std::to_string(numberOf(query(probes[i])));
    }
    return out + "]";
}

template <typename Listing>
std::string listing(Listing list) {
    const TraceCapture capture;
    list();
    return '"' + capture.text() + '"';
}

// Each node's child on one side, by number, in the order of the nodes.
std::string children(TreeNode* (TreeNode::*side)() const) {
    std::string out = "[";
    for (const TreeNode& node : nodes) {
        out += (out.size() == 1 ? "" : ",") + std::to_string(numberOf((node.*side)()));
    }
    return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> probes;
    RedBlackTree tree;
    bool probing = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            probing = true;
        } else if (probing) {
            probes.push_back(std::atoi(argv[i]));
        } else {
            const TraceMute mute;
            tree.Insert(&nodes.emplace_back(std::atoi(argv[i])));
        }
    }
    std::cout << "{\"minimum\":" << numberOf(tree.Minimum())
              << ",\"maximum\":" << numberOf(tree.Maximum())
              << ",\"search\":" << eachProbe(probes, [&](int key) { return tree.Search(key); })
              << ",\"successor\":"
              << eachProbe(probes, [&](int key) { return tree.Successor(key); })
              << ",\"predecessor\":"
              << eachProbe(probes, [&](int key) { return tree.Predecessor(key); })
              << ",\"listings\":[" << listing([&] { tree.PreOrderTraversal(); }) << ","
              << listing([&] { tree.InOrderTraversal(); }) << ","
              << listing([&] { tree.PostOrderTraversal(); }) << "]"
              << ",\"root\":" << numberOf(tree.Kok()) << ",\"left\":" << children(&TreeNode::Sol)
              << ",\"right\":" << children(&TreeNode::Sag) << "}\n";
    return 0;
}
