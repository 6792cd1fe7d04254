#include "drawing.hpp"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace show {

using rbtree::kBlack;
using rbtree::kRed;

namespace {

// A column of the text drawing, or a place in the layout: 64-bit, since a
// drawing of a large tree passes 2^31 columns long before it fills memory.
using Column = std::int64_t;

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

// Text on its way to a stream, handed over some 64 KiB at a time: a drawing
// is never held whole, and the stream is not called for every small piece.
class Chunked {
public:
    explicit Chunked(std::ostream& out) : out_(out) { text_.reserve(kChunk + 256); }
    Chunked(const Chunked&) = delete;
    Chunked& operator=(const Chunked&) = delete;
    ~Chunked() { flush(); }

    Chunked& operator<<(std::string_view piece) {
        text_.append(piece);
        return flushWhenFull();
    }
    Chunked& operator<<(Column number) { return *this << std::string_view(std::to_string(number)); }
    // `count` copies of `piece`.
    void repeat(std::string_view piece, Column count) {
        for (Column i = 0; i < count; ++i) {
            *this << piece;
        }
    }
    // `count` spaces.
    void spaces(Column count) {
        while (count > 0) {
            const Column some = std::min<Column>(count, kChunk);
            text_.append(static_cast<std::size_t>(some), ' ');
            count -= some;
            flushWhenFull();
        }
    }

private:
    static constexpr Column kChunk = 65536;

    Chunked& flushWhenFull() {
        if (static_cast<Column>(text_.size()) >= kChunk) {
            flush();
        }
        return *this;
    }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

    std::ostream& out_;
    std::string text_;
};

// A node in the layout (nullptr for an elided subtree): its depth, the
// places of its children in the layout (-1 for an empty link), and the columns it takes: from
// `start`, with its links hanging from `middle`. The layout lists the nodes in in-order, side by
// side, so no two overlap and every left child lies left of its parent.
struct Placed {
    const TreeNode* node;
    int depth;
    Column left;
    Column right;
    Column start = 0;
    Column middle = 0;
};

// How wide a node is drawn, and where in that width its middle is.
struct Extent {
    Column width;
    Column middle;
};

// How many places the subtree's layout takes: its nodes down to depth
// `levels` - 1 and one for each subtree below them.
std::size_t placesOf(const TreeNode* node, int depth, int levels) {
    if (node == nullptr) {
        return 0;
    }
    if (depth == levels) {
        return 1;
    }
    return 1 + placesOf(node->Sol(), depth + 1, levels) + placesOf(node->Sag(), depth + 1, levels);
}

// Appends the subtree's nodes down to depth `levels` - 1 in in-order, a
// subtree below them as one elided place, and returns its top's place, or
// -1 for an empty subtree. Recursive: the tool draws only the red-black
// trees it builds, whose height is at most 2*log2(n+1).
Column layOut(const TreeNode* node, int depth, int levels, std::vector<Placed>& placed) {
    if (node == nullptr) {
        return -1;
    }
    if (depth == levels) {
        placed.push_back({nullptr, depth, -1, -1});
        return static_cast<Column>(placed.size()) - 1;
    }
    const Column left = layOut(node->Sol(), depth + 1, levels, placed);
    placed.push_back({node, depth, left, -1});
    const auto place = static_cast<Column>(placed.size()) - 1;
    const Column right = layOut(node->Sag(), depth + 1, levels, placed);
    placed[static_cast<std::size_t>(place)].right = right;
    return place;
}

// The one layout step of text and SVG: each node in its in-order column,
// `gap` columns apart, as wide as `extentOf` says.
template <typename ExtentOf>
std::vector<Placed> layOut(const TreeNode* root, Column gap, ExtentOf extentOf,
                           int levels = kAllLevels) {
    std::vector<Placed> placed;
    placed.reserve(placesOf(root, 0, levels));  // no copy on the way, at twice the size
    layOut(root, 0, levels, placed);
    Column column = 0;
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

// One line of the text drawing, written left to right as it is made;
// columns count characters on screen, not bytes.
class Line {
public:
    explicit Line(Chunked& out) : out_(out) {}

    void put(Column column, std::string_view text, Column width) {
        out_.spaces(column - column_);
        out_ << text;
        column_ = column + width;
    }
    // A run of `count` copies of a one-column piece.
    void repeat(std::string_view piece, Column count) {
        out_.repeat(piece, count);
        column_ += count;
    }
    void end() {
        out_ << "\n";
        column_ = 0;
    }

private:
    Chunked& out_;
    Column column_ = 0;
};

// A node's tag, if it has one, in parentheses after its label.
void appendTag(std::string& text, const TreeNode* node, const Tags& tags) {
    const auto tag = tags.find(node);
    if (node != nullptr && tag != tags.end()) {
        text += "(" + tag->second + ")";
    }
}

// A label of the text drawing as written: with ansiColor, red nodes red and
// black ones bold.
std::string painted(const std::string& text, const TreeNode* node, bool ansiColor) {
    if (!ansiColor || node == nullptr) {
        return text;
    }
    return (rbtree::isRed(node) ? "\x1b[31m" : "\x1b[1m") + text + "\x1b[0m";
}

// Under each parent at one depth: ┌──┴──┐ from its left child's middle to
// its right child's, or half of that for one child.
void putConnectors(Line& line, const std::vector<Placed>& placed,
                   const std::vector<std::size_t>& atDepth) {
    const auto middle = [&](Column place) {
        return placed[static_cast<std::size_t>(place)].middle;
    };
    for (const std::size_t i : atDepth) {
        const Placed& p = placed[i];
        if (p.left >= 0) {
            line.put(middle(p.left), "┌", 1);
            line.repeat("─", p.middle - middle(p.left) - 1);
        }
        if (p.left >= 0 || p.right >= 0) {
            line.put(p.middle, junction(p.left >= 0, p.right >= 0), 1);
        }
        if (p.right >= 0) {
            line.repeat("─", middle(p.right) - p.middle - 1);
            line.put(middle(p.right), "┐", 1);
        }
    }
}

}  // namespace

void drawText(std::ostream& out, const TreeNode* root, bool ansiColor, const Tags& tags,
              int levels) {
    // Each node takes its label's width and one space; its connectors hang
    // from the middle of its key and color, before any tag.
    const std::vector<Placed> placed = layOut(
        root, 1,
        [&](const TreeNode* node) {
            std::string text = label(node);
            const Column middle = static_cast<Column>(text.size() - 1) / 2;
            appendTag(text, node, tags);
            return Extent{static_cast<Column>(text.size()), middle};
        },
        levels);
    if (placed.empty()) {
        out << "(empty tree)\n";
        return;
    }
    std::vector<std::vector<std::size_t>> byDepth(static_cast<std::size_t>(depthOf(placed)));
    std::vector<std::size_t> counts(byDepth.size());
    for (const Placed& p : placed) {
        ++counts[static_cast<std::size_t>(p.depth)];
    }
    for (std::size_t depth = 0; depth < byDepth.size(); ++depth) {
        byDepth[depth].reserve(counts[depth]);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        byDepth[static_cast<std::size_t>(placed[i].depth)].push_back(i);
    }

    Chunked chunked(out);
    Line line(chunked);
    for (std::size_t depth = 0; depth < byDepth.size(); ++depth) {
        for (const std::size_t i : byDepth[depth]) {
            std::string text = label(placed[i].node);
            appendTag(text, placed[i].node, tags);
            line.put(placed[i].start, painted(text, placed[i].node, ansiColor),
                     static_cast<Column>(text.size()));
        }
        line.end();
        if (depth + 1 == byDepth.size()) {
            break;
        }
        putConnectors(line, placed, byDepth[depth]);
        line.end();
    }
}

void drawDot(std::ostream& stream, const TreeNode* root) {
    Chunked out(stream);
    out << "digraph rbtree {\n"
           "  graph [ordering=out];\n"
           "  node [shape=circle, style=filled, fontname=\"Helvetica\", fontcolor=white];\n";
    // Pre-order numbering, with the links listed left then right.
    std::vector<std::pair<const TreeNode*, std::string>> stack;
    if (root != nullptr) {
        stack.emplace_back(root, "n0");
    }
    Column nodes = 1;
    Column nils = 0;
    while (!stack.empty()) {
        const auto [node, name] = stack.back();
        stack.pop_back();
        const bool red = rbtree::isRed(node);
        out << "  " << name << " [label=\"" << Column{node->getKey()}
            << "\", fillcolor=" << (red ? "\"#c62828\"" : "\"#212121\"") << "];\n";
        std::vector<std::pair<const TreeNode*, std::string>> children;
        for (const TreeNode* child : {node->Sol(), node->Sag()}) {
            std::string childName;
            if (child == nullptr) {
                childName = "nil" + std::to_string(nils++);
                out << "  " << childName << " [shape=point, width=0.08, fillcolor=\"#212121\"];\n";
            } else {
                childName = "n" + std::to_string(nodes++);
                children.emplace_back(child, childName);
            }
            out << "  " << name << " -> " << childName << ";\n";
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    out << "}\n";
}

// The SVG's fixed sizes, in pixels: a node's half height, a row, the margin.
constexpr std::int64_t kRadiusY = 16;
constexpr std::int64_t kRowHeight = 64;
constexpr std::int64_t kMargin = 12;

SvgGeometry svgGeometry(std::int64_t columns, std::int64_t longestKey, std::int64_t depth) {
    SvgGeometry geometry{};
    geometry.radiusX = std::max<std::int64_t>(16, longestKey * 9 / 2 + 8);
    geometry.columnWidth = 2 * geometry.radiusX + 8;
    geometry.width = 2 * kMargin + std::max<std::int64_t>(1, columns) * geometry.columnWidth;
    geometry.height =
        2 * kMargin + std::max<std::int64_t>(1, depth) * kRowHeight - (kRowHeight - 2 * kRadiusY);
    return geometry;
}

std::int64_t SvgGeometry::x(std::int64_t column) const {
    return kMargin + column * columnWidth + columnWidth / 2;
}

std::int64_t SvgGeometry::y(std::int64_t depth) const {
    return kMargin + depth * kRowHeight + kRadiusY;
}

void drawSvg(std::ostream& stream, const TreeNode* root) {
    // One column a node, each wide enough for the longest key.
    const std::vector<Placed> placed = layOut(root, 0, [](const TreeNode*) {
        return Extent{1, 0};
    });
    std::size_t longest = 1;
    for (const Placed& p : placed) {
        longest = std::max(longest, std::to_string(p.node->getKey()).size());
    }
    const SvgGeometry at = svgGeometry(static_cast<std::int64_t>(placed.size()),
                                       static_cast<std::int64_t>(longest), depthOf(placed));
    const auto x = [&](Column place) {
        return at.x(placed[static_cast<std::size_t>(place)].middle);
    };
    const auto y = [&](Column place) {
        return at.y(placed[static_cast<std::size_t>(place)].depth);
    };

    Chunked out(stream);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << at.width << "\" height=\""
        << at.height << "\" viewBox=\"0 0 " << at.width << " " << at.height
        << "\" font-family=\"sans-serif\" font-size=\"14\">\n";
    out << "<title>red-black tree of " << static_cast<Column>(placed.size())
        << (placed.size() == 1 ? " key" : " keys") << "</title>\n";
    if (placed.empty()) {
        out << "<text x=\"" << at.width / 2 << "\" y=\"" << at.height / 2 + 5
            << "\" text-anchor=\"middle\" fill=\"#555\">empty</text>\n</svg>\n";
        return;
    }
    out << "<g stroke=\"#555\" stroke-width=\"1.5\">\n";
    for (Column i = 0; i < static_cast<Column>(placed.size()); ++i) {
        const Placed& p = placed[static_cast<std::size_t>(i)];
        for (const Column child : {p.left, p.right}) {
            if (child >= 0) {
                out << "<line x1=\"" << x(i) << "\" y1=\"" << y(i) << "\" x2=\"" << x(child)
                    << "\" y2=\"" << y(child) << "\"/>\n";
            }
        }
    }
    out << "</g>\n<g text-anchor=\"middle\">\n";
    for (Column i = 0; i < static_cast<Column>(placed.size()); ++i) {
        const bool red = rbtree::isRed(placed[static_cast<std::size_t>(i)].node);
        out << "<g class=\"node " << (red ? "red" : "black") << "\"><ellipse cx=\"" << x(i)
            << "\" cy=\"" << y(i) << "\" rx=\"" << at.radiusX << "\" ry=\"" << kRadiusY
            << "\" fill=\"" << (red ? "#c62828" : "#212121") << "\"/><text x=\"" << x(i)
            << "\" y=\"" << y(i) + 5 << "\" fill=\"#fff\">"
            << Column{placed[static_cast<std::size_t>(i)].node->getKey()} << "</text></g>\n";
    }
    out << "</g>\n</svg>\n";
}

}  // namespace show
