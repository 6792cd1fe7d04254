// The library's insertion code, as the learner tools show it beside the
// steps: the regions of src/RedBlackTree.cpp marked "code panel", taken
// from the file at build time (the build fails without them), and which of
// their lines writes each trace line.
#ifndef RBTREE_STEPS_INSERTIONCODE_HPP
#define RBTREE_STEPS_INSERTIONCODE_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace steps {

struct CodeLine {
    int number;            // in the source file
    std::string text;      // without its newline
    std::string function;  // the function it stands in, "" outside one
};

// The source file's name, from the top of the project.
const char* insertionCodeFile();

// Every marked line, in the order of the file; a gap in the numbers
// separates two regions.
const std::vector<CodeLine>& insertionCode();

// The line that writes a trace line: the one holding its string literal
// ("while" is written by the line with "while\n"). For the return of Insert
// (no trace line), the line that closes RedBlackTree::Insert. Nothing if no
// marked line does. An index into insertionCode().
std::optional<std::size_t> codeLineOf(const std::optional<std::string>& traceLine);

// The code as JSON for the pages: {"file": F, "lines": [[NUMBER, TEXT],
// ...], "functions": [[FIRST_LINE, NAME], ...], "writes": {TRACE_LINE:
// NUMBER, ...}, "returns": NUMBER, "firstHalf": NUMBER}, "firstHalf" the
// line of a double rotation's first half, which writes no trace line.
std::string insertionCodeJson();

}  // namespace steps

#endif
