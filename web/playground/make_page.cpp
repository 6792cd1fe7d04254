// Writes the playground page: the stepper page with an empty recording,
// the WebAssembly module (its Emscripten loader, the module inlined) that
// fills it, and the playground's own script (the stepper's modules and the
// playground's, joined).
//
// usage: rbtree-playground-page MODULE_JS SCRIPT_JS OUTPUT_HTML
#include "page.hpp"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The text of the script at `path`, or "" when it cannot be read or could
// not stand inside <script> (it holds "</script").
std::string readScript(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || text.str().find("</script") != std::string::npos) {
        return "";
    }
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: rbtree-playground-page MODULE_JS SCRIPT_JS OUTPUT_HTML\n";
        return 2;
    }
    const std::string module = readScript(argv[1]);
    const std::string script = readScript(argv[2]);
    if (module.empty() || script.empty()) {
        std::cerr << "rbtree-playground-page: cannot read a script to inline from "
                  << (module.empty() ? argv[1] : argv[2]) << "\n";
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    steps::StreamSink sink(out);
    try {
        page::write(sink,
                    {"rbtree playground: insert keys and watch every step",
                     "<script>\n" + module + "</script>", script, ""},
                    [](steps::Sink& island) { island.write("{\"keys\":[],\"insertions\":[]}"); });
        sink.finish();
    } catch (const steps::WriteError& failure) {
        std::cerr << "rbtree-playground-page: cannot write " << argv[3] << ": " << failure.what()
                  << "\n";
        return 1;
    }
    return 0;
}
