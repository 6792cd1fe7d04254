#include "SearchTree.hpp"

#include "TraceMute.hpp"

#include <charconv>
#include <iostream>

namespace {

struct NeighbourWalk {
    TreeNode* found;          // first node holding the key, or nullptr if absent
    TreeNode* lastLeftTurn;   // where the walk last went left: the least greater key
    TreeNode* lastRightTurn;  // where the walk last went right: the greatest lesser key
};

// Walks down from d toward key, stopping on an equal key or before an empty
// link; never follows an empty link.
NeighbourWalk walkToward(TreeNode* d, int key) {
    NeighbourWalk walk{nullptr, nullptr, nullptr};
    while (d != nullptr) {
        if (key < d->getKey()) {
            walk.lastLeftTurn = d;
            d = d->Sol();
        } else if (d->getKey() < key) {
            walk.lastRightTurn = d;
            d = d->Sag();
        } else {
            walk.found = d;
            break;
        }
    }
    return walk;
}

// Writes a listing entry: the key in plain decimal, whatever the stream's
// flags or locale, then one space; one stream call, no flush. Nothing on a
// muted thread (TraceMute.hpp).
void writeEntry(int key) {
    if (rbtree::traceMuted()) {
        return;
    }
    char entry[16];  // "-2147483648 " is 12 characters
    char* end = std::to_chars(entry, entry + sizeof entry - 1, key).ptr;
    *end++ = ' ';
    std::cout.write(entry, end - entry);
}

}  // namespace

SearchTree::SearchTree() : kok(nullptr) {}

SearchTree::~SearchTree() = default;

TreeNode* SearchTree::Search(int key) {
    TreeNode* gezici = kok;
    while (gezici != nullptr) {
        TreeNode* next;
        if (key < gezici->getKey()) {
            next = gezici->Sol();
        } else if (gezici->getKey() < key) {
            next = gezici->Sag();
        } else {
            break;
        }
        if (next == nullptr) {
            break;
        }
        gezici = next;
    }
    return gezici;
}

TreeNode* SearchTree::Minimum() { return Min(kok); }

TreeNode* SearchTree::Min(TreeNode* dugum) {
    if (dugum == nullptr) {
        return nullptr;
    }
    while (dugum->Sol() != nullptr) {
        dugum = dugum->Sol();
    }
    return dugum;
}

TreeNode* SearchTree::Maximum() { return Max(kok); }

TreeNode* SearchTree::Max(TreeNode* dugum) {
    if (dugum == nullptr) {
        return nullptr;
    }
    while (dugum->Sag() != nullptr) {
        dugum = dugum->Sag();
    }
    return dugum;
}

TreeNode* SearchTree::Successor(int key) {
    const NeighbourWalk walk = walkToward(Kok(), key);
    if (walk.found != nullptr && walk.found->Sag() != nullptr) {
        return Min(walk.found->Sag());
    }
    return walk.lastLeftTurn;
}

TreeNode* SearchTree::Predecessor(int key) {
    const NeighbourWalk walk = walkToward(Kok(), key);
    if (walk.found != nullptr && walk.found->Sol() != nullptr) {
        return Max(walk.found->Sol());
    }
    return walk.lastRightTurn;
}

void SearchTree::yazdir(int tip, TreeNode* p) {
    if (p == nullptr || tip < 1 || tip > 3) {
        return;
    }
    // A listing of a large tree waits on memory more than on formatting: ask
    // for the right child now, while the left subtree is written. A prefetch
    // of nullptr is harmless.
    __builtin_prefetch(p->Sag());
    if (tip == 1) {
        writeEntry(p->getKey());
    }
    yazdir(tip, p->Sol());
    if (tip == 2) {
        writeEntry(p->getKey());
    }
    yazdir(tip, p->Sag());
    if (tip == 3) {
        writeEntry(p->getKey());
    }
}

void SearchTree::PreOrderTraversal() { yazdir(1, Kok()); }

void SearchTree::InOrderTraversal() { yazdir(2, Kok()); }

void SearchTree::PostOrderTraversal() { yazdir(3, Kok()); }

void SearchTree::Sort() { yazdir(2, Kok()); }

TreeNode* SearchTree::Kok() { return kok; }

void SearchTree::kokYap(TreeNode* p) { kok = p; }
