#include "wrap.hpp"

#include <algorithm>
#include <string_view>

namespace show {

namespace {

// White space, as words are split on it.
constexpr const char* kSpace = " \t\n\v\f\r";

// The columns a word of UTF-8 takes: one for each character, so that
// "düğüm" takes five, not eight (a UTF-8 continuation byte starts none).
std::size_t columnsOf(std::string_view word) {
    return static_cast<std::size_t>(std::count_if(word.begin(), word.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

}  // namespace

// The words are found by hand, not read from a stream: a stream's >> would
// take an allocation that fails for the end of the text, and drop the rest.
void appendWrapped(std::string& out, const std::string& text, std::size_t column,
                   std::size_t indent, std::size_t width) {
    bool lineStart = true;
    for (std::size_t at = text.find_first_not_of(kSpace); at != std::string::npos;
         at = text.find_first_not_of(kSpace, at)) {
        const std::size_t end = std::min(text.find_first_of(kSpace, at), text.size());
        const std::string_view word(text.data() + at, end - at);
        at = end;
        const std::size_t columns = columnsOf(word);
        if (!lineStart && column + 1 + columns > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += columns;
        lineStart = false;
    }
}

}  // namespace show
