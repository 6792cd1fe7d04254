// TreeNode: one node of a binary search tree of int keys.
//
// A node holds a key, a color and two plain child links. Color 1 means red
// and 0 means black; any other value is stored as given and counts as not
// red. A node owns nothing: destroying it touches no other node, and the
// trees that link it never allocate, copy or free it. Copies are member-wise.
//
// Every accessor requires a valid node and checks nothing.
//
// The names mix Turkish and English. The Turkish ones of this header:
//   sayi   number: the key         renk   color
//   sol    left child              sag    right child
//   Sol()  left child (getter)     Sag()  right child (getter)
//   SolYap make left: set the left child      (Yap: make)
//   SagYap make right: set the right child
#ifndef RBTREE_TREENODE_HPP
#define RBTREE_TREENODE_HPP

#include "RbtreeExport.hpp"

class RBTREE_EXPORT TreeNode {
public:
    // Red, no children, key 0.
    TreeNode();
    // Red, no children.
    explicit TreeNode(int key);
    TreeNode(int key, int color);
    ~TreeNode();  // NOLINT(performance-trivially-destructible): defined with the constructors

    // Defined here so that they inline into a caller's loops.
    int getKey() const { return sayi; }
    int getColor() const { return renk; }
    void setKey(int key) { sayi = key; }
    void setColor(int color) { renk = color; }

    TreeNode* Sol() const { return sol; }  // left child, or nullptr
    TreeNode* Sag() const { return sag; }  // right child, or nullptr
    void SolYap(TreeNode* p) { sol = p; }  // p becomes the left child
    void SagYap(TreeNode* p) { sag = p; }  // p becomes the right child

private:
    int sayi;
    int renk;
    TreeNode* sol;
    TreeNode* sag;
};

// The two colors, and the test for red that the algorithm and every check
// share: an empty link, and any color but 1, counts as not red.
namespace rbtree {
constexpr int kBlack = 0;  // the color of a black node
constexpr int kRed = 1;    // the color of a red node
// Whether `node` is a node, and red.
inline bool isRed(const TreeNode* node) { return node != nullptr && node->getColor() == kRed; }
}  // namespace rbtree

#endif
