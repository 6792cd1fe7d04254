#include "TreeCheck.hpp"

#include <climits>
#include <unordered_set>
#include <vector>

using rbtree::isRed;
using rbtree::kBlack;
using rbtree::kRed;

namespace {

// A node as the walk meets it: the inclusive key range its ancestors allow,
// and the places of its children in the walk (-1 for an empty link).
struct Visit {
    const TreeNode* node;
    long long low;
    long long high;
    int left = -1;
    int right = -1;
};

TreeVerdict broken(TreeRule rule, const TreeNode* node) { return TreeVerdict{rule, node}; }

// Black nodes on every path from the node at `index` down to an empty link,
// counting the node; the empty link itself counts as one black.
int blackCount(const std::vector<int>& counts, int index) { return index < 0 ? 1 : counts[index]; }

}  // namespace

TreeVerdict checkRedBlackTree(const TreeNode* root) {
    if (root == nullptr) {
        return {};
    }
    if (root->getColor() == kRed) {
        return broken(TreeRule::RootIsBlack, root);
    }

    // Pre-order walk: every parent takes its place in `visits` before its
    // children, so a backward pass sees children first.
    std::vector<Visit> visits;
    std::vector<int> pending;  // places in `visits` whose children are unexplored
    std::unordered_set<const TreeNode*> seen;
    visits.push_back(Visit{root, INT_MIN, INT_MAX});
    pending.push_back(0);
    seen.insert(root);
    while (!pending.empty()) {
        const int at = pending.back();
        pending.pop_back();
        // A copy, not a reference: the push_back below may move `visits`.
        const Visit visit = visits[at];
        const TreeNode* node = visit.node;
        const int key = node->getKey();
        if (node->getColor() != kBlack && node->getColor() != kRed) {
            return broken(TreeRule::ColorIsKnown, node);
        }
        if (key < visit.low || key > visit.high) {
            return broken(TreeRule::SearchOrder, node);
        }
        if (isRed(node) && (isRed(node->Sol()) || isRed(node->Sag()))) {
            return broken(TreeRule::NoRedRedLink, node);
        }
        // The right child goes on the stack first, so the left is met first.
        const TreeNode* children[2] = {node->Sag(), node->Sol()};
        for (const TreeNode* child : children) {
            if (child == nullptr) {
                continue;
            }
            if (!seen.insert(child).second) {
                return broken(TreeRule::NoNodeTwice, child);
            }
            const bool isLeft = child == children[1];
            visits.push_back(Visit{child, isLeft ? visit.low : key, isLeft ? key : visit.high});
            const int place = static_cast<int>(visits.size()) - 1;
            (isLeft ? visits[at].left : visits[at].right) = place;
            pending.push_back(place);
        }
    }

    std::vector<int> counts(visits.size());
    for (int at = static_cast<int>(visits.size()) - 1; at >= 0; --at) {
        const Visit& visit = visits[at];
        const int left = blackCount(counts, visit.left);
        if (left != blackCount(counts, visit.right)) {
            return broken(TreeRule::EqualBlackPaths, visit.node);
        }
        counts[at] = left + (visit.node->getColor() == kBlack ? 1 : 0);
    }
    return {};
}

std::string TreeVerdict::describe() const {
    if (node == nullptr) {
        return "ok";
    }
    const std::string key = std::to_string(node->getKey());
    switch (broken) {
        case TreeRule::None:
            break;
        case TreeRule::ColorIsKnown:
            return "node " + key + " has color " + std::to_string(node->getColor()) +
                   ", neither black (0) nor red (1)";
        case TreeRule::RootIsBlack:
            return "the root " + key + " is red";
        case TreeRule::NoRedRedLink:
            return "red node " + key + " has a red child";
        case TreeRule::EqualBlackPaths:
            return "the paths below node " + key + " pass different numbers of black nodes";
        case TreeRule::SearchOrder:
            return "key " + key + " is on the wrong side of an ancestor";
        case TreeRule::NoNodeTwice:
            return "node " + key + " is reached twice";
    }
    return "ok";
}
