// The stepper page: one self-contained HTML file made from the files of
// this folder (stepper.html, .css and the JavaScript modules, joined) and a
// recording in the JSON of steps::JsonWriter. The same files make the
// playground, which adds the library compiled to WebAssembly and a script
// of its own.
#ifndef RBTREE_TOOLS_PAGE_PAGE_HPP
#define RBTREE_TOOLS_PAGE_PAGE_HPP

#include "Sink.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace page {

struct Parts {
    std::string title;
    std::string module;       // a script that loads the playground's module, or ""
    std::string_view script;  // the page's JavaScript: stepperScript(), or the playground's
    std::string encoding;     // both islands' data-encoding (island.hpp), or "" for plain JSON
    // For the lessons page: CSS after the stepper's own, and HTML between
    // the page's header and the stepper; both "" for the stepper alone.
    std::string_view style{};
    std::string_view lessons{};
    std::string lang = "en";  // the language the page opens in, as kLanguages names it
};

// A file of a page, whole: the headers made at build time hold each file
// in pieces.
template <std::size_t N>
std::string joined(const std::string_view (&pieces)[N]) {
    std::string whole;
    for (const std::string_view piece : pieces) {
        whole += piece;
    }
    return whole;
}

// The stepper's JavaScript, for a page that shows the recording it carries.
std::string_view stepperScript();

// Writes the recording: into the sink it is given, which stands where the
// page's data island is.
using StepsWriter = std::function<void(steps::Sink& island)>;

// Writes the page into `out`: stepper.html with its {{LANG}}, {{TITLE}},
// {{STYLE}} (the stepper's CSS, then parts.style), {{LESSONS}}, {{SCRIPT}},
// {{MODULE}} and {{ENCODING}} filled in, at {{CODE}} the
// library's insertion code (steps::insertionCodeJson()), at {{STEPS}}
// whatever `writeSteps` writes and at {{INDEX}}, after it, what
// `writeIndex` writes (the island's index, island.hpp), each
// passed through a filter that keeps it safe inside <script> (every "<"
// becomes the JSON escape \u003c). Streams: the page is written as it is
// made and nothing holds it whole. An encoder of the
// recording goes between writeSteps and the island it is given. Throws as
// the sink does.
void write(steps::Sink& out, const Parts& parts, const StepsWriter& writeSteps,
           const StepsWriter& writeIndex = {});

}  // namespace page

#endif
