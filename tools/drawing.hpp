// Drawings of a tree of TreeNodes: text with box-drawing lines, Graphviz
// DOT, SVG, and an HTML page that steps through insertions.
//
// Text and SVG place each node in the column of its in-order position and
// the row of its depth, so no two nodes overlap and every left child lies
// left of its parent.
#ifndef RBTREE_TOOLS_DRAWING_HPP
#define RBTREE_TOOLS_DRAWING_HPP

#include "TreeNode.hpp"

#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

namespace show {

// Text: one line per depth with the nodes as "3B" / "2R" (key, then B for
// black, R for red, ?<n> for another color), a line of connectors under
// each. With ansiColor, red nodes are drawn red and black ones bold.
void drawText(std::ostream& out, const TreeNode* root, bool ansiColor);

// Graphviz DOT: filled red and black nodes; empty links as small points.
std::string drawDot(const TreeNode* root);

// A self-contained SVG. Nodes in `marked` get a highlight ring.
std::string drawSvg(const TreeNode* root, const std::unordered_set<const TreeNode*>& marked = {});

// One insertion as the HTML page shows it.
struct Frame {
    int key;                         // the key inserted
    std::vector<std::string> trace;  // the insertion's trace lines
    std::string svg;                 // the tree after it, changed nodes marked
};

// A self-contained page with one frame per insertion, Previous/Next buttons,
// the arrow keys, and #step=N (from 1) in the address to open frame N.
std::string drawHtml(const std::vector<Frame>& frames);

}  // namespace show

#endif
