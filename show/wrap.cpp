#include "wrap.hpp"

#include <sstream>

namespace show {

void appendWrapped(std::string& out, const std::string& text, std::size_t column,
                   std::size_t indent, std::size_t width) {
    std::istringstream words(text);
    bool lineStart = true;
    for (std::string word; words >> word;) {
        if (!lineStart && column + 1 + word.size() > width) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
}

}  // namespace show
