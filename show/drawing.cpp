#include "drawing.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace show {

using rbtree::kBlack;
using rbtree::kRed;

namespace {

// A subtree left out of a drawing.
constexpr std::string_view kElided = "...";

std::string label(const TreeNode* node) {
    if (node == nullptr) {
        return std::string(kElided);
    }
    std::string text = std::to_string(node->getKey());
    switch (node->getColor()) {
        case kBlack:
            return text + "B";
        case kRed:
            return text + "R";
        default:
            return text + "?" + std::to_string(node->getColor());
    }
}

// A node in the layout (nullptr for an elided subtree): its depth, the
// places of its children in the layout (-1 for an empty link), and the columns it takes: from
// `start`, with its links hanging from `middle`. The layout lists the nodes in in-order, side by
// side, so no two overlap and every left child lies left of its parent.
struct Placed {
    const TreeNode* node;
    int depth;
    int left;
    int right;
    int start = 0;
    int middle = 0;
};

// How wide a node is drawn, and where in that width its middle is.
struct Extent {
    int width;
    int middle;
};

// Appends the subtree's nodes down to depth `levels` - 1 in in-order, a
// subtree below them as one elided place, and returns its top's place, or
// -1 for an empty subtree. Recursive: the tool draws only the red-black
// trees it builds, whose height is at most 2*log2(n+1).
int layOut(const TreeNode* node, int depth, int levels, std::vector<Placed>& placed) {
    if (node == nullptr) {
        return -1;
    }
    if (depth == levels) {
        placed.push_back({nullptr, depth, -1, -1});
        return static_cast<int>(placed.size()) - 1;
    }
    const int left = layOut(node->Sol(), depth + 1, levels, placed);
    placed.push_back({node, depth, left, -1});
    const int place = static_cast<int>(placed.size()) - 1;
    const int right = layOut(node->Sag(), depth + 1, levels, placed);
    placed[place].right = right;
    return place;
}

// The one layout step of text and SVG: each node in its in-order column,
// `gap` columns apart, as wide as `extentOf` says.
template <typename ExtentOf>
std::vector<Placed> layOut(const TreeNode* root, int gap, ExtentOf extentOf,
                           int levels = kAllLevels) {
    std::vector<Placed> placed;
    layOut(root, 0, levels, placed);
    int column = 0;
    for (Placed& p : placed) {
        const Extent extent = extentOf(p.node);
        p.start = column;
        p.middle = column + extent.middle;
        column += extent.width + gap;
    }
    return placed;
}

int depthOf(const std::vector<Placed>& placed) {
    int deepest = -1;
    for (const Placed& p : placed) {
        deepest = std::max(deepest, p.depth);
    }
    return deepest + 1;
}

// The connector under a parent with two children, a left one only, or a
// right one only.
std::string_view junction(bool left, bool right) {
    if (left && right) {
        return "┴";
    }
    return left ? "┘" : "└";
}

// One line of the text drawing, written left to right; columns count
// characters on screen, not bytes. The buffer is reused line after line.
class Line {
public:
    void clear() {
        text_.clear();
        column_ = 0;
    }
    void put(int column, std::string_view text, int width) {
        text_.append(static_cast<std::size_t>(column - column_), ' ');
        text_.append(text);
        column_ = column + width;
    }
    // A run of `count` copies of a one-column piece.
    void repeat(std::string_view piece, int count) {
        for (int i = 0; i < count; ++i) {
            text_.append(piece);
        }
        column_ += count;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int column_ = 0;
};

}  // namespace

void drawText(std::ostream& out, const TreeNode* root, bool ansiColor, const Tags& tags,
              int levels) {
    // Each node takes its label's width and one space; its connectors hang
    // from the middle of its key and color, before any tag.
    std::unordered_map<const TreeNode*, std::string> labelOf;
    const std::vector<Placed> placed = layOut(
        root, 1,
        [&](const TreeNode* node) {
            std::string& text = labelOf[node] = label(node);
            const int middle = static_cast<int>(text.size() - 1) / 2;
            const auto tag = tags.find(node);
            if (node != nullptr && tag != tags.end()) {
                text += "(" + tag->second + ")";
            }
            return Extent{static_cast<int>(text.size()), middle};
        },
        levels);
    if (placed.empty()) {
        out << "(empty tree)\n";
        return;
    }
    std::vector<int> start(placed.size());
    std::vector<int> middle(placed.size());
    std::vector<std::string> labels(placed.size());
    std::vector<std::vector<int>> byDepth(static_cast<std::size_t>(depthOf(placed)));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        labels[i] = labelOf[placed[i].node];
        start[i] = placed[i].start;
        middle[i] = placed[i].middle;
        byDepth[placed[i].depth].push_back(static_cast<int>(i));
    }

    Line line;
    for (std::size_t depth = 0; depth < byDepth.size(); ++depth) {
        line.clear();
        for (int i : byDepth[depth]) {
            const bool red = rbtree::isRed(placed[i].node);
            const bool plain = !ansiColor || placed[i].node == nullptr;
            const int width = static_cast<int>(labels[i].size());
            line.put(start[i],
                     plain ? labels[i] : (red ? "\x1b[31m" : "\x1b[1m") + labels[i] + "\x1b[0m",
                     width);
        }
        out << line.text() << '\n';
        if (depth + 1 == byDepth.size()) {
            break;
        }
        // Under each parent: ┌──┴──┐ from its left child's middle to its
        // right child's, or half of that for one child.
        line.clear();
        for (int i : byDepth[depth]) {
            const Placed& p = placed[i];
            if (p.left >= 0) {
                line.put(middle[p.left], "┌", 1);
                line.repeat("─", middle[i] - middle[p.left] - 1);
            }
            if (p.left >= 0 || p.right >= 0) {
                line.put(middle[i], junction(p.left >= 0, p.right >= 0), 1);
            }
            if (p.right >= 0) {
                line.repeat("─", middle[p.right] - middle[i] - 1);
                line.put(middle[p.right], "┐", 1);
            }
        }
        out << line.text() << '\n';
    }
}

std::string drawDot(const TreeNode* root) {
    std::string out =
        "digraph rbtree {\n"
        "  graph [ordering=out];\n"
        "  node [shape=circle, style=filled, fontname=\"Helvetica\", fontcolor=white];\n";
    // Pre-order numbering, with the links listed left then right.
    std::vector<std::pair<const TreeNode*, std::string>> stack;
    if (root != nullptr) {
        stack.emplace_back(root, "n0");
    }
    int nodes = 1;
    int nils = 0;
    while (!stack.empty()) {
        const auto [node, name] = stack.back();
        stack.pop_back();
        const bool red = rbtree::isRed(node);
        out += "  " + name + " [label=\"" + std::to_string(node->getKey()) +
               "\", fillcolor=" + (red ? "\"#c62828\"" : "\"#212121\"") + "];\n";
        std::vector<std::pair<const TreeNode*, std::string>> children;
        for (const TreeNode* child : {node->Sol(), node->Sag()}) {
            std::string childName;
            if (child == nullptr) {
                childName = "nil" + std::to_string(nils++);
                out.append("  ").append(childName).append(
                    " [shape=point, width=0.08, fillcolor=\"#212121\"];\n");
            } else {
                childName = "n" + std::to_string(nodes++);
                children.emplace_back(child, childName);
            }
            out.append("  ").append(name).append(" -> ").append(childName).append(";\n");
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    return out + "}\n";
}

std::string drawSvg(const TreeNode* root) {
    // One column a node, each wide enough for the longest key.
    const std::vector<Placed> placed = layOut(root, 0, [](const TreeNode*) {
        return Extent{1, 0};
    });
    std::size_t longest = 1;
    for (const Placed& p : placed) {
        longest = std::max(longest, std::to_string(p.node->getKey()).size());
    }
    const int radiusX = std::max(16, static_cast<int>(longest) * 9 / 2 + 8);
    const int columnWidth = 2 * radiusX + 8;
    constexpr int kRadiusY = 16;
    constexpr int kRowHeight = 64;
    constexpr int kMargin = 12;
    const int columns = std::max(1, static_cast<int>(placed.size()));
    const int width = 2 * kMargin + columns * columnWidth;
    const int height =
        2 * kMargin + std::max(1, depthOf(placed)) * kRowHeight - (kRowHeight - 2 * kRadiusY);
    const auto x = [&](int place) {
        return kMargin + placed[place].middle * columnWidth + columnWidth / 2;
    };
    const auto y = [&](int depth) { return kMargin + depth * kRowHeight + kRadiusY; };

    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) +
                      "\" font-family=\"sans-serif\" font-size=\"14\">\n";
    out += "<title>red-black tree of " + std::to_string(placed.size()) +
           (placed.size() == 1 ? " key" : " keys") + "</title>\n";
    if (placed.empty()) {
        out += "<text x=\"" + std::to_string(width / 2) + "\" y=\"" +
               std::to_string(height / 2 + 5) +
               "\" text-anchor=\"middle\" fill=\"#555\">empty</text>\n";
        return out + "</svg>\n";
    }
    out.reserve(out.size() + placed.size() * 240);  // a link and a node, about 220 bytes
    out += "<g stroke=\"#555\" stroke-width=\"1.5\">\n";
    for (int i = 0; i < static_cast<int>(placed.size()); ++i) {
        for (int child : {placed[i].left, placed[i].right}) {
            if (child >= 0) {
                out += "<line x1=\"" + std::to_string(x(i)) + "\" y1=\"" +
                       std::to_string(y(placed[i].depth)) + "\" x2=\"" + std::to_string(x(child)) +
                       "\" y2=\"" + std::to_string(y(placed[child].depth)) + "\"/>\n";
            }
        }
    }
    out += "</g>\n<g text-anchor=\"middle\">\n";
    for (int i = 0; i < static_cast<int>(placed.size()); ++i) {
        const TreeNode* node = placed[i].node;
        const bool red = rbtree::isRed(node);
        out += std::string("<g class=\"node ") + (red ? "red" : "black") + "\"><ellipse cx=\"" +
               std::to_string(x(i)) + "\" cy=\"" + std::to_string(y(placed[i].depth)) + "\" rx=\"" +
               std::to_string(radiusX) + "\" ry=\"" + std::to_string(kRadiusY) + "\" fill=\"" +
               (red ? "#c62828" : "#212121") + "\"/><text x=\"" + std::to_string(x(i)) + "\" y=\"" +
               std::to_string(y(placed[i].depth) + 5) + "\" fill=\"#fff\">" +
               std::to_string(node->getKey()) + "</text></g>\n";
    }
    return out + "</g>\n</svg>\n";
}

}  // namespace show
