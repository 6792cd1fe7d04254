// Drawings of a tree of TreeNodes: text with box-drawing lines, Graphviz
// DOT and SVG.
//
// Text and SVG place each node in the column of its in-order position and
// the row of its depth, so no two nodes overlap and every left child lies
// left of its parent.
#ifndef RBTREE_SHOW_DRAWING_HPP
#define RBTREE_SHOW_DRAWING_HPP

#include "TreeNode.hpp"

#include <ostream>
#include <string>
#include <unordered_map>

namespace show {

// Words to show beside some nodes, such as the cursors that stand on them.
using Tags = std::unordered_map<const TreeNode*, std::string>;

// Text: one line per depth with the nodes as "3B" / "2R" (key, then B for
// black, R for red, ?<n> for another color), a line of connectors under
// each. With ansiColor, red nodes are drawn red and black ones bold. A
// node's tag follows its label in parentheses: "20R(c,p)". Draws the
// subtree of `root` `levels` levels deep; a subtree that starts below them is
// drawn as "..." in its place.
constexpr int kAllLevels = -1;
void drawText(std::ostream& out, const TreeNode* root, bool ansiColor, const Tags& tags = {},
              int levels = kAllLevels);

// Graphviz DOT: filled red and black nodes; empty links as small points.
std::string drawDot(const TreeNode* root);

// A self-contained SVG.
std::string drawSvg(const TreeNode* root);

}  // namespace show

#endif
