// Text in lines of a given width, for the help and for --explain.
#ifndef RBTREE_SHOW_WRAP_HPP
#define RBTREE_SHOW_WRAP_HPP

#include <cstddef>
#include <string>

namespace show {

// Appends the words of `text` (split at white space) to `out`, whose last
// line already reaches `column`, in lines of at most `width` columns; each
// further line starts with `indent` spaces. The first word follows at once
// and a word longer than a line stands alone.
void appendWrapped(std::string& out, const std::string& text, std::size_t column,
                   std::size_t indent, std::size_t width);

}  // namespace show

#endif
