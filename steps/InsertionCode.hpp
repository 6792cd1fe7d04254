// The library's insertion code, as the learner tools show it beside the
// steps: the regions of src/RedBlackTree.cpp marked "code panel", taken
// from the file at build time, and which of their lines writes each trace
// line. The lines and the functions are found by the marks in the source
// alone ("// code panel: line NAME" above a line, "// code panel: function
// NAME" above a function); the build fails when a needed mark is missing
// or doubled (extract_code.cmake).
#ifndef RBTREE_STEPS_INSERTIONCODE_HPP
#define RBTREE_STEPS_INSERTIONCODE_HPP

#include "Recording.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace steps {

struct CodeLine {
    int number;            // in the source file
    std::string text;      // without its newline
    std::string function;  // the function it stands in, "" before the region's first
};

// The source file's name, from the top of the project.
const char* insertionCodeFile();

// Every line of the marked regions, in the order of the file; a gap in the
// numbers separates two regions.
const std::vector<CodeLine>& insertionCode();

// The line that writes a kind of trace line, and for the return of Insert
// the line that closes RedBlackTree::Insert; nothing for an unknown line.
// An index into insertionCode().
std::optional<std::size_t> codeLineOf(TraceLine kind);

// What a statement that changes the tree does: the color flip, a rotation
// call, the root's recoloring after a flip at the root, the new node's link.
enum class ChangeKind { Flip, Rotation, RootBlack, Link };
struct ChangingLine {
    std::size_t line;  // an index into insertionCode()
    ChangeKind kind;
};

// The statements that changed the tree at `step`, since the step before,
// in the order they ran; `inserted` is the node the insertion links. The
// step of a flip made the flip; that of a rotation made its calls (both
// halves of a double rotation, as the step before it is the flip's). A
// step that changed the tree with no event either linked the new node (its
// change, and the root or its parent's child) or turned the root black after
// a flip at the root, the only other change between two trace lines.
std::vector<ChangingLine> changingLinesOf(const Step& step, int inserted);

// The code as JSON for the pages: {"file": F, "lines": [[NUMBER, TEXT],
// ...], "functions": [[FIRST_LINE, NAME], ...], "writes": {TRACE_LINE:
// NUMBER, ...}, "returns": NUMBER, "firstHalf": NUMBER, "changing": {MARK:
// NUMBER, ...}}, "firstHalf" the line of a double rotation's first half,
// which writes no trace line, "changing" the lines of the statements that
// change the tree (the flip, the rotations, the root's recoloring, the
// links), by the names of their marks.
std::string insertionCodeJson();

}  // namespace steps

#endif
