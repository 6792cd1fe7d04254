// BareTree: RedBlackTree's top-down insertion with nothing around it, to
// show what the algorithm itself costs. The same nodes (TreeNode, 24 bytes),
// the same decisions at every level (the branch-free test for two red
// children, the color flip, the single and double rotations at the same
// nodes, an equal key to the right), but no virtual call, no check for
// misuse, no trace and no test for it, no per-thread cursors: the cursor
// chain lives in locals and everything is inlined into the caller's loop.
// For trees that BareTree builds alone: it assumes what Insert checks (a
// node without children, not yet in the tree, and a black root).
// bench/tree_bench.cpp times it beside the library and its peers, and
// tests/bare_tree_test.cpp checks that it builds the library's tree.
#ifndef RBTREE_BENCH_BARE_TREE_HPP
#define RBTREE_BENCH_BARE_TREE_HPP

#include "TreeNode.hpp"

namespace bench {

class BareTree {
public:
    TreeNode* root() const { return root_; }

    void insert(TreeNode* node) {
        const int x = node->getKey();
        Cursors c{root_, nullptr, nullptr, nullptr};
        if (c.current != nullptr && hasTwoRedChildren(c.current)) {
            reorient(x, c);
        }
        while (c.current != nullptr) {
            c.great = c.grand;
            c.grand = c.parent;
            c.parent = c.current;
            c.current = x < c.current->getKey() ? c.current->Sol() : c.current->Sag();
            if (c.current != nullptr && hasTwoRedChildren(c.current)) {
                reorient(x, c);
            }
        }
        if (root_ == nullptr) {
            root_ = node;
            node->setColor(rbtree::kBlack);
            return;
        }
        c.current = node;
        if (x < c.parent->getKey()) {
            c.parent->SolYap(node);
        } else {
            c.parent->SagYap(node);
        }
        reorient(x, c);
    }

private:
    struct Cursors {
        TreeNode* current;
        TreeNode* parent;
        TreeNode* grand;
        TreeNode* great;
    };

    // Stands in for an empty link; black even before its initializer runs.
    static inline const TreeNode blackLeaf{0, rbtree::kBlack};

    static bool hasTwoRedChildren(const TreeNode* p) {
        const TreeNode* left = p->Sol() != nullptr ? p->Sol() : &blackLeaf;
        const TreeNode* right = p->Sag() != nullptr ? p->Sag() : &blackLeaf;
        return ((left->getColor() ^ rbtree::kRed) | (right->getColor() ^ rbtree::kRed)) == 0;
    }

    // k's child on x's side rotated above k; returns it.
    static TreeNode* rotateToward(int x, TreeNode* k) {
        if (x < k->getKey()) {
            TreeNode* top = k->Sol();
            k->SolYap(top->Sag());
            top->SagYap(k);
            return top;
        }
        TreeNode* top = k->Sag();
        k->SagYap(top->Sol());
        top->SolYap(k);
        return top;
    }

    // Rotates the child of p on x's side with its own child on x's side,
    // links the new top there and returns it.
    static TreeNode* rotateBelow(int x, TreeNode* p) {
        if (x < p->getKey()) {
            TreeNode* top = rotateToward(x, p->Sol());
            p->SolYap(top);
            return top;
        }
        TreeNode* top = rotateToward(x, p->Sag());
        p->SagYap(top);
        return top;
    }

    // The color flip at c.current, then a single or double rotation if
    // c.parent is red; the root stays black.
    [[gnu::always_inline]] void reorient(int x, Cursors& c) {
        c.current->setColor(rbtree::kRed);
        if (c.current->Sol() != nullptr) {
            c.current->Sol()->setColor(rbtree::kBlack);
        }
        if (c.current->Sag() != nullptr) {
            c.current->Sag()->setColor(rbtree::kBlack);
        }
        if (rbtree::isRed(c.parent)) {
            c.grand->setColor(rbtree::kRed);
            if ((x < c.grand->getKey()) != (x < c.parent->getKey())) {
                c.parent = rotateBelow(x, c.grand);
            }
            if (c.great != nullptr) {
                c.current = rotateBelow(x, c.great);
            } else {
                c.current = rotateToward(x, root_);
                root_ = c.current;
            }
            c.current->setColor(rbtree::kBlack);
        }
        root_->setColor(rbtree::kBlack);
    }

    TreeNode* root_ = nullptr;
};

}  // namespace bench

#endif
