/*
 * Fills the page template as it streams. write scans the joined HTML for {{NAME}} placeholders,
 * copies the text between them to the sink, and puts in each name's value from Parts or from a
 * writer. The recording, the insertion code and the index go through ScriptSafe, which escapes
 * every "<". The joined assets are built once, into function-local statics.
 */
#include "page.hpp"

#include "InsertionCode.hpp"
#include "page_assets.hpp"

#include <string>
#include <string_view>

namespace page {

namespace {

// JSON inside <script> must not hold "</script>" or "<!--": every "<" is
// written as the JSON escape \u003c, which a parser reads back as "<".
class ScriptSafe : public steps::Sink {
public:
    explicit ScriptSafe(steps::Sink& out) : out_(out) {}

    void write(std::string_view json) override {
        for (std::size_t from = 0;;) {
            const std::size_t at = json.find('<', from);
            out_.write(json.substr(from, at - from));
            if (at == std::string_view::npos) {
                return;
            }
            out_.write("\\u003c");
            from = at + 1;
        }
    }

private:
    steps::Sink& out_;
};

}  // namespace

std::string_view stepperScript() {
    // Built on the first call only; the returned view stays valid because the static lives until
    // the program ends.
    static const std::string script = joined(kJs);
    return script;
}

void write(steps::Sink& out, const Parts& parts, const StepsWriter& writeSteps,
           const StepsWriter& writeIndex) {
    static const std::string wholeHtml = joined(kHtml);
    const std::string_view html(wholeHtml);
    for (std::size_t from = 0;;) {
        const std::size_t open = html.find("{{", from);
        if (open == std::string_view::npos) {
            out.write(html.substr(from));
            return;
        }
        const std::size_t close = html.find("}}", open);
        out.write(html.substr(from, open - from));
        // A name matching no branch below writes nothing, so that placeholder simply vanishes from
        // the page.
        const std::string_view name = html.substr(open + 2, close - open - 2);
        if (name == "LANG") {
            out.write(parts.lang);
        } else if (name == "TITLE") {
            out.write(parts.title);
        } else if (name == "STYLE") {
            static const std::string css = joined(kCss);
            out.write(css);
            out.write(parts.style);
        } else if (name == "LESSONS") {
            out.write(parts.lessons);
        } else if (name == "SCRIPT") {
            out.write(parts.script);
        } else if (name == "STEPS") {
            ScriptSafe island(out);
            writeSteps(island);
            island.finish();
        } else if (name == "CODE") {
            ScriptSafe island(out);
            island.write(steps::insertionCodeJson());
            island.finish();
        } else if (name == "MODULE") {
            out.write(parts.module);
        } else if (name == "ENCODING" && !parts.encoding.empty()) {
            out.write(" data-encoding=\"" + parts.encoding + "\"");
        } else if (name == "INDEX" && writeIndex) {
            ScriptSafe island(out);
            writeIndex(island);
        }
        // Resumes scanning just past the "}}" of this placeholder.
        from = close + 2;
    }
}

}  // namespace page
