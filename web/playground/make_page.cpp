// Writes the playground page: the stepper page with an empty recording and
// the WebAssembly module (its Emscripten loader, the module inlined) that
// fills it.
//
// usage: rbtree-playground-page MODULE_JS OUTPUT_HTML
#include "page.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rbtree-playground-page MODULE_JS OUTPUT_HTML\n";
        return 2;
    }
    std::ifstream module(argv[1], std::ios::binary);
    std::ostringstream code;
    code << module.rdbuf();
    if (!module || code.str().find("</script") != std::string::npos) {
        std::cerr << "rbtree-playground-page: cannot read a module to inline from " << argv[1]
                  << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    steps::StreamSink sink(out);
    try {
        page::write(sink,
                    {"rbtree playground: insert keys and watch every step",
                     "<script>\n" + code.str() + "</script>"},
                    [](steps::Sink& island) { island.write("{\"keys\":[],\"insertions\":[]}"); });
        sink.finish();
    } catch (const steps::WriteError& failure) {
        std::cerr << "rbtree-playground-page: cannot write " << argv[2] << ": " << failure.what()
                  << "\n";
        return 1;
    }
    return 0;
}
