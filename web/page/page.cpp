#include "page.hpp"

#include "page_assets.hpp"

#include <string_view>

namespace page {

namespace {

// JSON inside <script> must not hold "</script>" or "<!--": every "<" is
// written as the JSON escape \u003c, which a parser reads back as "<".
void writeScriptSafe(std::ostream& out, std::string_view json) {
    for (std::size_t from = 0;;) {
        const std::size_t at = json.find('<', from);
        out << json.substr(from, at - from);
        if (at == std::string_view::npos) {
            return;
        }
        out << "\\u003c";
        from = at + 1;
    }
}

}  // namespace

void write(std::ostream& out, const Parts& parts) {
    const std::string_view html(kHtml);
    for (std::size_t from = 0;;) {
        const std::size_t open = html.find("{{", from);
        if (open == std::string_view::npos) {
            out << html.substr(from);
            return;
        }
        const std::size_t close = html.find("}}", open);
        out << html.substr(from, open - from);
        const std::string_view name = html.substr(open + 2, close - open - 2);
        if (name == "TITLE") {
            out << parts.title;
        } else if (name == "STYLE") {
            out << kCss;
        } else if (name == "SCRIPT") {
            out << kJs;
        } else if (name == "STEPS") {
            writeScriptSafe(out, parts.json);
        } else if (name == "MODULE") {
            out << parts.module;
        }
        from = close + 2;
    }
}

}  // namespace page
