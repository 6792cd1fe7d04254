// Command line of rbtree-show: options, and keys from the arguments or from
// standard input. Everything is read and checked before anything is drawn.
#ifndef RBTREE_SHOW_OPTIONS_HPP
#define RBTREE_SHOW_OPTIONS_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace show {

enum class Format { Text, Dot, Svg, Html, Json };
enum class ColorMode { Auto, Always, Never };
// The language of the step words: the order of steps::kLanguages.
enum class Language { English, Turkish };

struct Options {
    Format format = Format::Text;
    ColorMode color = ColorMode::Auto;
    Language language = Language::English;
    bool steps = false;
    bool trace = false;
    bool explain = false;
    bool check = false;
    bool help = false;
    bool version = false;
    bool quiet = false;         // no progress line
    bool lessons = false;       // the lessons page, with keys of its own
    bool formatChosen = false;  // --format was given, not left at text
    bool fromInput = false;     // keys come from standard input
    std::string output;         // the file to write, or "" for standard output
    std::vector<std::string> keyTokens;
    std::vector<std::size_t> keyArguments;  // the argument number of each, from 1 as in argv
};

// The usage line, and the whole help: the usage, what the tool does, and
// every option (-h, --help).
std::string usage();
std::string helpText();
// The GNU-style answer to --version: name, package and version, licence.
std::string versionText();

// Parses the arguments (without the program name), as GNU getopt_long
// does: short options may be bundled (-qf dot) and take a value attached
// or as the next argument (-fdot, -f dot); a long option, and a value from
// a list, may be shortened to any prefix that names one only (--form=js);
// "--" ends the options. On failure returns nothing and sets `error` to
// the message for standard error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// A token as a message quotes it: in single quotes, at most 40 bytes of it
// (then "..."), and every byte that is not printable ASCII, or a backslash,
// as \xHH, so that no input can send control sequences to a terminal.
constexpr std::size_t kQuotedBytes = 40;
std::string quoted(std::string_view token);

}  // namespace show

#endif
