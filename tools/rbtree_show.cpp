// rbtree-show: inserts keys, in order, into one RedBlackTree and draws the
// tree, as text, Graphviz DOT, SVG, or an HTML page that steps through the
// insertions. Exit status: 0 drawn, 1 the output could not be written (or
// --check found a broken rule), 2 bad input or usage.
#include "RedBlackTree.hpp"
#include "TraceMute.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "drawing.hpp"
#include "show_options.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <sstream>
#include <unordered_map>

namespace {

using show::Format;
using show::Options;

// Printed after kUsage by --help.
const char* const kDescription =
    "Inserts the KEYs, in order, into a red-black tree and draws it. With no\n"
    "KEY, or with '-', reads whitespace-separated keys from standard input.\n"
    "\n"
    "  --format text   the tree top-down, nodes as 3B (black) and 2R (red) (default)\n"
    "  --format dot    Graphviz DOT\n"
    "  --format svg    a self-contained SVG picture\n"
    "  --format html   a page stepping through the insertions, one SVG per step\n"
    "  --steps         text or dot: the tree after every insertion\n"
    "  --trace         with --steps: each insertion's trace lines too\n"
    "  --color WHEN    text colors: auto (on a terminal, unless NO_COLOR is set),\n"
    "                  always or never (default auto)\n"
    "  --check         check the tree's rules and report on standard error\n"
    "  --help          this text\n";

// Always and Never decide alone. Auto turns color on only when standard output is a terminal,
// NO_COLOR is unset or empty, and TERM is not "dumb". An unset TERM counts as allowed.
bool useColor(show::ColorMode mode) {
    if (mode != show::ColorMode::Auto) {
        return mode == show::ColorMode::Always;
    }
    const char* noColor = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) != 0 && (noColor == nullptr || *noColor == '\0') &&
           (term == nullptr || std::strcmp(term, "dumb") != 0);
}

// getline strips each '\n', so "a\nb\n" gives {"a", "b"} with no empty last entry. Empty text
// gives an empty vector.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each node's color and parent, to tell which nodes a step changed.
using Shape = std::unordered_map<const TreeNode*, std::pair<int, const TreeNode*>>;

// Walks with an explicit stack, not recursion, and records each node's color and parent. The
// root's parent is null.
Shape shapeOf(const TreeNode* root) {
    Shape shape;
    std::vector<std::pair<const TreeNode*, const TreeNode*>> stack;  // node, parent
    if (root != nullptr) {
        stack.emplace_back(root, nullptr);
    }
    while (!stack.empty()) {
        const auto [node, above] = stack.back();
        stack.pop_back();
        shape[node] = {node->getColor(), above};
        for (const TreeNode* child : {node->Sol(), node->Sag()}) {
            if (child != nullptr) {
                stack.emplace_back(child, node);
            }
        }
    }
    return shape;
}

// A node counts as changed if it is new since `before`, or if its color or parent differs. Nodes
// gone since `before` are ignored. After the first insertion `before` is empty, so the one root
// node is marked.
std::unordered_set<const TreeNode*> changedNodes(const Shape& before, const Shape& after) {
    std::unordered_set<const TreeNode*> changed;
    for (const auto& [node, state] : after) {
        const auto was = before.find(node);
        if (was == before.end() || was->second != state) {
            changed.insert(node);
        }
    }
    return changed;
}

// Inserts one node; returns the trace it wrote if `keepTrace`, else mutes it.
std::string insertNode(RedBlackTree& tree, TreeNode* node, bool keepTrace) {
    if (!keepTrace) {
        const TraceMute mute;
        tree.Insert(node);
        return "";
    }
    std::ostringstream trace;
    // std::cout is pointed at `trace` only around Insert and restored right after, so the drawing
    // written later still goes to the real output.
    std::streambuf* saved = std::cout.rdbuf(trace.rdbuf());
    tree.Insert(node);
    std::cout.rdbuf(saved);
    return trace.str();
}

void drawTree(Format format, const TreeNode* root, bool color) {
    // Only Dot and Svg have their own branch; every other format is drawn as text. Html never
    // reaches here because insertAndDraw builds the page itself.
    switch (format) {
        case Format::Dot:
            std::cout << show::drawDot(root);
            break;
        case Format::Svg:
            std::cout << show::drawSvg(root);
            break;
        default:
            show::drawText(std::cout, root, color);
            break;
    }
}

// Inserts the keys and writes the drawings: after every insertion with
// --steps or for the page, else once at the end. Returns false if --check
// found a broken rule.
bool insertAndDraw(const Options& options, const std::vector<int>& keys, bool color) {
    const bool html = options.format == Format::Html;
    const bool everyStep = html || options.steps;
    // A deque keeps each node's address when it grows, so links inside the tree stay valid. It is
    // declared before `tree`, so it is destroyed after it.
    std::deque<TreeNode> nodes;  // owned here, freed on return
    RedBlackTree tree;
    Shape before;
    std::vector<show::Frame> frames;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        TreeNode* node = &nodes.emplace_back(keys[i]);
        // The page always shows traces. Text and dot show them only with both --steps and --trace.
        const std::string trace = insertNode(tree, node, html || (options.steps && options.trace));
        if (html) {
            Shape after = shapeOf(tree.Kok());
            frames.push_back({keys[i], splitLines(trace),
                              show::drawSvg(tree.Kok(), changedNodes(before, after))});
            // Moving `after` into `before` means each frame marks only the nodes changed by its
            // own insertion.
            before = std::move(after);
        } else if (everyStep) {
            // In DOT the heading and trace are comments between the graphs.
            const char* margin = options.format == Format::Dot ? "// " : "";
            // A blank line separates steps but does not come before the first.
            std::cout << (i == 0 ? "" : "\n") << margin << "insert " << keys[i] << "\n";
            for (const std::string& line : splitLines(trace)) {
                std::cout << margin << "  trace: " << line << "\n";
            }
            drawTree(options.format, tree.Kok(), color);
        }
    }
    if (html) {
        std::cout << show::drawHtml(frames);
    } else if (!everyStep || keys.empty()) {
        drawTree(options.format, tree.Kok(), color);
    }
    if (!options.check) {
        return true;
    }
    // Only the final tree is checked, after all drawing, and the report goes to standard error so
    // it stays out of the drawing.
    const TreeVerdict verdict = checkRedBlackTree(tree.Kok());
    std::cerr << "rbtree-show: check: " << verdict.describe() << "\n";
    return verdict.ok();
}

}  // namespace

// Exit codes: 2 for bad options or keys, 1 for a failed write or a broken rule, 0 otherwise.
int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options =
        show::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        // Many option errors already end with the usage text and its newline, so a second newline
        // is added only when one is missing.
        std::cerr << error << (error.back() == '\n' ? "" : "\n");
        return 2;
    }
    if (options->help) {
        std::cout << show::kUsage << "\n" << kDescription;
        return std::cout.flush() ? 0 : 1;
    }
    const std::optional<std::vector<int>> keys = show::readKeys(*options, std::cin, error);
    if (!keys) {
        std::cerr << error << "\n";
        return 2;
    }

    // errno is cleared so that, if the flush fails, the message names the write error and not an
    // older one. When no errno was set, "write failed" is printed instead.
    errno = 0;
    const bool color = options->format == Format::Text && useColor(options->color);
    const bool rulesHold = insertAndDraw(*options, *keys, color);
    // The stream keeps its error state, so this also catches writes that failed earlier during
    // drawing.
    if (!std::cout.flush()) {
        std::cerr << "rbtree-show: cannot write standard output: "
                  << (errno != 0 ? std::strerror(errno) : "write failed") << "\n";
        return 1;
    }
    return rulesHold ? 0 : 1;
}
