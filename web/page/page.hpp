// The stepper page: one self-contained HTML file made from the files of
// this folder (stepper.html, .css and .js) and a recording in the JSON of
// steps::JsonWriter. The same files make the playground, which adds the
// library compiled to WebAssembly.
#ifndef RBTREE_TOOLS_PAGE_PAGE_HPP
#define RBTREE_TOOLS_PAGE_PAGE_HPP

#include <ostream>
#include <string>

namespace page {

struct Parts {
    std::string title;
    std::string json;    // the recording; "<" is escaped on the way in
    std::string module;  // a script that loads the playground's module, or ""
};

// Writes the page: stepper.html with its {{TITLE}}, {{STYLE}}, {{STEPS}},
// {{SCRIPT}} and {{MODULE}} filled in.
void write(std::ostream& out, const Parts& parts);

}  // namespace page

#endif
