// Drawings of a tree of TreeNodes: text with box-drawing lines, Graphviz
// DOT and SVG, each written to its stream as it is made: the memory a
// drawing takes grows with the tree, never with the drawing.
//
// Text and SVG place each node in the column of its in-order position and
// the row of its depth, so no two nodes overlap and every left child lies
// left of its parent.
#ifndef RBTREE_SHOW_DRAWING_HPP
#define RBTREE_SHOW_DRAWING_HPP

#include "TreeNode.hpp"

#include <cstdint>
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
void drawDot(std::ostream& stream, const TreeNode* root);

// A self-contained SVG.
void drawSvg(std::ostream& stream, const TreeNode* root);

// The SVG's size and where its nodes stand, in pixels: one column per node,
// as wide as the longest key (in characters) needs, one row per level.
// Everything is 64-bit: a column is at most 122 pixels, so even a tree
// filling the largest address space of a 64-bit machine (2^57 bytes, 24
// bytes a node) stays below 2^60 pixels wide, where 32 bits ran out at 17.6
// million nodes.
struct SvgGeometry {
    std::int64_t radiusX;
    std::int64_t columnWidth;
    std::int64_t width;
    std::int64_t height;

    // The middle of the node in `column` (its in-order place), and of the
    // row at `depth`.
    std::int64_t x(std::int64_t column) const;
    std::int64_t y(std::int64_t depth) const;
};
SvgGeometry svgGeometry(std::int64_t columns, std::int64_t longestKey, std::int64_t depth);

}  // namespace show

#endif
