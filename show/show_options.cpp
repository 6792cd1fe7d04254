/*
 * Turns the command-line arguments into Options, and writes the usage, help and version texts from
 * one table of option entries. ArgumentReader walks the arguments once and sends each one to
 * readLong or readShort. Those find the table entry (a long name exactly or by a prefix that names
 * one only) and pass it to take, which fetches and checks any value before the entry's setter
 * fills Options. parseOptions then decides whether keys come from standard input, and refuses any
 * combination in which an option would do nothing. usage and helpText lay out the same table, so a
 * new entry shows in both.
 */
#include "show_options.hpp"

#include <rbtree/version.hpp>

#include "wrap.hpp"

#include <algorithm>
#include <optional>

namespace show {

namespace {

// One option: its long name, its one-letter name (or 0), what its value is
// called (nullptr for a flag, which has help of its own) and the values it
// takes, each with its help (none: any value, with the help of the option),
// and what it sets, given the chosen value's place in `values` and the
// value itself.
struct OptionEntry {
    const char* name;
    char shortName;
    const char* valueName;
    std::vector<std::pair<const char*, const char*>> values;
    const char* help;
    // For a flag, or an option whose value is free, set is called with choice 0. For a listed
    // value, choice is the matched index in `values`, and value is the text as typed, which may be
    // a shortened prefix.
    void (*set)(Options& options, std::size_t choice, const std::string& value);
};

// The options, in the order the help lists them. The values of --format and
// --color are in the order of Format and ColorMode.
const std::vector<OptionEntry>& optionTable() {
    // Built once, on the first call. Positions matter: formatMode reads entry 0 as --format, and
    // the setters cast a value's index straight to its enum.
    static const std::vector<OptionEntry> table{
        {"--format",
         'f',
         "format",
         {{"text", "the tree top-down, nodes as 3B (black) and 2R (red) (default)"},
          {"dot", "Graphviz DOT"},
          {"svg", "a self-contained SVG picture"},
          {"html", "a page that steps through every trace line of every insertion"},
          {"json", "the same steps as JSON: cursors, changes and explanations"}},
         nullptr,
         [](Options& o, std::size_t v, const std::string&) {
             // The cast relies on the list order: "svg" is index 2, and Format::Svg is the third
             // enumerator.
             o.format = static_cast<Format>(v);
             // Lets lessonsConflictOf tell an explicit --format text from the default.
             o.formatChosen = true;
         }},
        {"--steps",
         0,
         nullptr,
         {},
         "text or dot: the tree after every insertion (quadratic output: see below)",
         [](Options& o, std::size_t, const std::string&) { o.steps = true; }},
        {"--trace",
         0,
         nullptr,
         {},
         "with --steps: each insertion's trace lines too",
         [](Options& o, std::size_t, const std::string&) { o.trace = true; }},
        {"--explain",
         0,
         nullptr,
         {},
         "text: every trace line explained, with the code line that wrote it, the cursors, and the "
         "tree after each step "
         "that changed it (past 32 nodes, the part around the step)",
         [](Options& o, std::size_t, const std::string&) { o.explain = true; }},
        {"--lessons",
         0,
         nullptr,
         {},
         "a page of eight lessons on why top-down insertion works, each with keys of its own "
         "(no KEY), its steps recorded as the page is written; --lang tr writes it in Turkish",
         [](Options& o, std::size_t, const std::string&) { o.lessons = true; }},
        {"--lang",
         0,
         "language",
         {{"en", "the words of --explain, --steps and --format json or html in English (default)"},
          {"tr",
           "the words of --explain, --steps and --format json or html in Turkish (the page "
           "opens in Turkish and can switch); help and messages stay English"}},
         nullptr,
         [](Options& o, std::size_t v, const std::string&) {
             o.language = static_cast<Language>(v);
         }},
        {"--color",
         0,
         "color mode",
         {{"auto", "colors on a terminal, unless NO_COLOR is set (default)"},
          {"always", "red nodes red and black ones bold, always"},
          {"never", "no colors (every format but text is never colored)"}},
         nullptr,
         [](Options& o, std::size_t v, const std::string&) {
             // auto, always and never sit at indices 0, 1 and 2, as in ColorMode.
             o.color = static_cast<ColorMode>(v);
         }},
        {"--check",
         0,
         nullptr,
         {},
         "check the tree's rules and report on standard error",
         [](Options& o, std::size_t, const std::string&) { o.check = true; }},
        {"--output",
         'o',
         "FILE",
         {},
         "write to FILE, made or emptied once the keys are read, rather than to standard output",
         [](Options& o, std::size_t, const std::string& file) { o.output = file; }},
        {"--quiet",
         'q',
         nullptr,
         {},
         "no progress line on standard error (shown only on a terminal, while a recording of more "
         "than 1000 keys is made)",
         [](Options& o, std::size_t, const std::string&) { o.quiet = true; }},
        {"--help",
         'h',
         nullptr,
         {},
         "this text, and nothing else",
         [](Options& o, std::size_t, const std::string&) { o.help = true; }},
        {"--version",
         'V',
         nullptr,
         {},
         "the version of rbtree-show, and nothing else",
         [](Options& o, std::size_t, const std::string&) { o.version = true; }},
    };
    return table;
}

// The one of `names` that `given` names: the name itself, or else the only
// name that it begins. On failure nothing, and `several` says whether the
// prefix begins more than one name (listed in `candidates`).
template <typename Names, typename NameOf>
std::optional<std::size_t> matchName(const Names& names, NameOf nameOf, const std::string& given,
                                     std::string& candidates) {
    std::optional<std::size_t> match;
    std::size_t matches = 0;
    candidates.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = nameOf(names[i]);
        // An exact name wins at once, even if it also begins other names.
        if (name == given) {
            return i;
        }
        // An empty `given` begins nothing, so "--format=" finds no value and leaves `candidates`
        // empty. For example, "--c" begins both "--color" and "--check": matches becomes 2 and
        // candidates becomes "--color, --check".
        if (!given.empty() && name.compare(0, given.size(), given) == 0) {
            match = i;
            ++matches;
            candidates += (candidates.empty() ? "" : ", ") + name;
        }
    }
    // One prefix match is accepted. Zero or several give nothing, and callers tell the two apart
    // by whether `candidates` is empty.
    return matches == 1 ? match : std::nullopt;
}

const OptionEntry* findShortOption(char letter) {
    const std::vector<OptionEntry>& table = optionTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const OptionEntry& entry) {
        // Entries with shortName 0 have no short form and can never match.
        return entry.shortName != 0 && entry.shortName == letter;
    });
    return found == table.end() ? nullptr : &*found;
}

// Looks like a key rather than an option: "-5" is a key, "-x" an option.
bool looksNumeric(const std::string& token) {
    // Only a digit right after the dash makes a key, so "-.5" is still read as short options. A
    // lone "-" is too short here and is handled as standard input.
    return token.size() > 1 && token[0] == '-' && token[1] >= '0' && token[1] <= '9';
}

constexpr std::size_t kWidth = 80;  // of the usage and the help

// "--format NAME", as the mode of a run is named in messages.
std::string formatMode(Format format) {
    // Entry 0 is --format, and its values are listed in Format order.
    return std::string("--format ") +
           optionTable()[0].values[static_cast<std::size_t>(format)].first;
}

// Why an option does not go with --lessons, which writes a page of its own
// keys: empty if none.
std::string lessonsConflictOf(const Options& options) {
    // The checks run in a fixed order and only the first reason is reported. Keys come first,
    // whether given as arguments or as '-'.
    if (!options.keyTokens.empty() || options.fromInput) {
        return "--lessons takes no keys: each lesson inserts keys of its own";
    }
    // An explicit --format html is allowed, since --lessons writes an HTML page anyway.
    if (options.formatChosen && options.format != Format::Html) {
        return "--lessons writes a page; it does not go with " + formatMode(options.format);
    }
    // The first of these flags that is set is the one named.
    for (const auto& [given, name] :
         {std::pair{options.explain, "--explain"}, std::pair{options.steps, "--steps"},
          std::pair{options.trace, "--trace"}, std::pair{options.check, "--check"}}) {
        if (given) {
            return std::string(name) + " has no effect with --lessons, which writes a page";
        }
    }
    return "";
}

// Why the options do not go together: an option that does nothing in the
// mode the others choose is refused rather than ignored. Empty if they do.
std::string conflictOf(const Options& options) {
    const Format format = options.format;
    if (options.lessons) {
        return lessonsConflictOf(options);
    }
    // Html and json record every step with its trace lines, so several step options add nothing to
    // them.
    const bool recorded = format == Format::Html || format == Format::Json;
    // Earlier checks win. For example, "--explain --steps --format svg" reports --explain, not
    // --steps.
    if (options.explain && format != Format::Text) {
        return "--explain writes text; the html and json formats explain every step already";
    }
    if (options.steps && format == Format::Svg) {
        return "--steps draws text or dot; for an SVG of every step use --format html";
    }
    // With --explain the message names --explain, otherwise it names the format.
    if (options.steps && (recorded || options.explain)) {
        return "--steps has no effect with " +
               (options.explain ? std::string("--explain") : formatMode(format)) +
               ", which shows every step already";
    }
    // English, the default, always passes. Turkish needs a mode that writes words.
    if (options.language != Language::English && !recorded && !options.explain && !options.steps) {
        return "--lang tr has no effect with " + formatMode(format) +
               ", which writes no words; --explain, --steps and --format json or html have them";
    }
    // For example, "--trace --format dot" gives "--trace has no effect with --format dot without
    // --steps, which draws only the final tree".
    if (options.trace && !options.steps) {
        return "--trace has no effect with " +
               (options.explain ? "--explain, which explains every trace line already"
                : recorded      ? formatMode(format) + ", which records every trace line already"
                                : formatMode(format) +
                                 " without --steps, which draws only the "
                                 "final tree");
    }
    return "";
}

// What a run costs, stated for users and checked by the tests at 2,000
// keys (bench/show-bounds measures it).
constexpr const char* kBounds =
    "\nBounds, for n keys and L = log2(n + 1):\n"
    "  mode              output in bytes        peak memory beyond the program's own\n"
    "  text              64 n L                 1 KiB per key\n"
    "  --format dot      400 + 160 n            1 KiB per key\n"
    "  --format svg      500 + 250 n            1 KiB per key\n"
    "  --format json     1000 + 1500 n L        1 KiB per key\n"
    "  --format html     1.25 MiB + 150 n L     1 KiB per key\n"
    "  --explain         400 KB + 1000 n L      1 KiB per key\n"
    "  --steps           300 n + 32 n^2 L       1 KiB per key\n"
    "  --steps as dot    600 n + 100 n^2        1 KiB per key\n"
    "--steps draws the whole tree after every insertion, so its output grows as\n"
    "the square of n; past 100 MB of it, expected, it warns on standard error.\n"
    "Keys on standard input cost no memory beyond the keys.\n";

// "-f|--format" (`between` "|") or "--steps": the option's names.
std::string namesOf(const OptionEntry& entry, const char* between) {
    // For example, --format joined with "|" gives "-f|--format", and --steps, which has no short
    // name, gives just "--steps".
    return entry.shortName != 0 ? std::string{'-', entry.shortName} + between + entry.name
                                : std::string(entry.name);
}

}  // namespace

// Produces items such as "[-f|--format text|dot|svg|html|json]", "[-o|--output FILE]" and
// "[--steps]". The whole string is wrapped to 80 columns, with 19, the width of "usage:
// rbtree-show ", passed as both column arguments.
std::string usage() {
    const std::string head = "usage: rbtree-show";
    std::string items;
    for (const OptionEntry& entry : optionTable()) {
        std::string item = "[" + namesOf(entry, "|");
        for (std::size_t v = 0; v < entry.values.size(); ++v) {
            item += (v == 0 ? " " : "|") + std::string(entry.values[v].first);
        }
        if (entry.valueName != nullptr && entry.values.empty()) {
            item += std::string(" ") + entry.valueName;
        }
        items += (items.empty() ? "" : " ") + item + "]";
    }
    std::string out = head + " ";
    appendWrapped(out, items + " [KEY... | -]", head.size() + 1, head.size() + 1, kWidth);
    return out + "\n";
}

std::string helpText() {
    std::string out = usage() +
                      "\nInserts the KEYs, in order, into a red-black tree and draws it. With no\n"
                      "KEY, or with '-', reads whitespace-separated keys from standard input.\n"
                      "A long option may be shortened to any prefix that names one only.\n\n";
    constexpr std::size_t kHelpColumn = 22;
    const auto line = [&](const std::string& names, const char* help) {
        std::string start = "  " + names;
        // Pads the names to column 22, or adds one space if they already reach it. For example, "
        // -f, --format text" is 19 characters, so it gets 3 spaces.
        start += std::string(start.size() < kHelpColumn ? kHelpColumn - start.size() : 1, ' ');
        out += start;
        appendWrapped(out, help, kHelpColumn, kHelpColumn, kWidth);
        out += "\n";
    };
    for (const OptionEntry& entry : optionTable()) {
        const std::string names = namesOf(entry, ", ");
        // An entry with no listed values gets one line with its own help. An entry with listed
        // values gets one line per value with that value's help, so its own nullptr help is never
        // printed.
        if (entry.values.empty()) {
            line(entry.valueName != nullptr ? names + " " + entry.valueName : names, entry.help);
        }
        for (const auto& [value, help] : entry.values) {
            line(names + " " + value, help);
        }
    }
    return out + kBounds;
}

std::string versionText() {
    return "rbtree-show (rbtree) " RBTREE_VERSION_STRING
           "\n"
           "Copyright (c) 2026 the rbtree developers\n"
           "License MIT: <https://opensource.org/licenses/MIT>\n";
}

std::string quoted(std::string_view token) {
    std::string out = "'";
    // Copies at most kQuotedBytes (40) bytes of the token.
    for (std::size_t i = 0; i < token.size() && i < kQuotedBytes; ++i) {
        const auto byte = static_cast<unsigned char>(token[i]);
        // Control bytes, DEL, bytes of 0x80 and above, and the backslash itself become \xHH. For
        // example, ESC (0x1b) becomes "\x1b": high nibble 1, low nibble b. Escaping the backslash
        // keeps a literal "\x" in the input apart from an escape.
        if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += static_cast<char>(byte);
        }
    }
    // The "..." marks only a token longer than 40 bytes.
    return out + (token.size() > kQuotedBytes ? "...'" : "'");
}

namespace {

// The message for a refused command line: why, then the usage.
std::string refusal(const std::string& why) { return "rbtree-show: " + why + "\n" + usage(); }

// Reads the arguments in order into Options; on failure, says why in
// `error`.
class ArgumentReader {
public:
    // Holds references to `args` and `error`, so it must not outlive them. parseOptions uses it as
    // a temporary for one read.
    ArgumentReader(const std::vector<std::string>& args, std::string& error)
        : args_(args), error_(error) {}

    std::optional<Options> read() {
        // next_ is a member so that take can step over a value it consumes from the next argument;
        // the loop's increment then moves past that value.
        for (; next_ < args_.size(); ++next_) {
            if (!readArgument(args_[next_])) {
                return std::nullopt;
            }
        }
        return options_;
    }

private:
    bool fail(const std::string& why) {
        error_ = refusal(why);
        return false;
    }

    bool readArgument(const std::string& arg) {
        // Keys include anything after "--", the empty string, tokens without a leading dash, and
        // negative numbers. keyArguments stores the 1-based position: for ["-q", "7"], key "7" is
        // recorded as argument 2.
        if (optionsEnded_ || arg.empty() || arg[0] != '-' || looksNumeric(arg)) {
            options_.keyTokens.push_back(arg);
            options_.keyArguments.push_back(next_ + 1);
            return true;
        }
        // A lone "-" may be repeated, and it only sets the flag.
        if (arg == "-") {
            options_.fromInput = true;
            return true;
        }
        if (arg == "--") {
            optionsEnded_ = true;
            return true;
        }
        // arg has at least two characters here, since the empty string and "-" were handled above,
        // so reading arg[1] is in bounds.
        return arg[1] == '-' ? readLong(arg) : readShort(arg);
    }

    // --name, --name value or --name=value, the name perhaps shortened.
    bool readLong(const std::string& arg) {
        // "--form=js" splits into "--form" and "js". Without '=', substr(0, npos) keeps the whole
        // argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string given = arg.substr(0, equals);
        std::string candidates;
        const std::optional<std::size_t> found = matchName(
            optionTable(), [](const OptionEntry& entry) { return entry.name; }, given, candidates);
        if (!found) {
            // Empty candidates means no name began with the text, so the option is unknown.
            // Otherwise the prefix matched several names and is ambiguous.
            return fail(candidates.empty()
                            ? "unknown option " + quoted(arg)
                            : "option " + quoted(given) + " is ambiguous (" + candidates + ")");
        }
        const OptionEntry& entry = optionTable()[*found];
        if (equals == std::string::npos) {
            // The full long name is passed, so messages say "--format" even when "--fo" was typed.
            return take(entry, entry.name, std::nullopt);
        }
        return take(entry, entry.name, arg.substr(equals + 1));
    }

    // -x, bundled flags -xy, and a value attached (-fdot) or next (-f dot).
    bool readShort(const std::string& arg) {
        // In "-qf dot", q is applied as a flag, then f takes the next argument. In "-fdot", "dot"
        // is attached.
        for (std::size_t at = 1; at < arg.size(); ++at) {
            const OptionEntry* entry = findShortOption(arg[at]);
            if (entry == nullptr) {
                return fail("unknown option " + quoted(std::string{'-', arg[at]}));
            }
            const std::string name{'-', arg[at]};
            if (entry->valueName != nullptr) {
                // The first option that takes a value claims the rest of the token, so the scan
                // ends here.
                return at + 1 < arg.size() ? take(*entry, name, arg.substr(at + 1))
                                           : take(*entry, name, std::nullopt);
            }
            // The result is not checked: a flag with no attached value always succeeds in take.
            take(*entry, name, std::nullopt);
        }
        return true;
    }

    // Applies `entry`, given as `name`, with the value attached to it if
    // any; a value not attached is the next argument.
    bool take(const OptionEntry& entry, const std::string& name,
              std::optional<std::string> attached) {
        // For example, "--quiet=1" is refused with "--quiet takes no value".
        if (entry.valueName == nullptr) {
            if (attached) {
                return fail(name + " takes no value");
            }
            entry.set(options_, 0, "");
            return true;
        }
        if (!attached) {
            // The next argument is taken as the value even if it starts with '-'. For example, "-o
            // -q" names the file "-q".
            if (next_ + 1 >= args_.size()) {
                return fail(name + " needs a value");
            }
            attached = args_[++next_];
        }
        // A free value such as --output's FILE is stored as given, even when it is empty.
        if (entry.values.empty()) {
            entry.set(options_, 0, *attached);
            return true;
        }
        std::string candidates;
        // Listed values may be shortened too: "--color=al" chooses "always".
        const std::optional<std::size_t> chosen = matchName(
            entry.values, [](const auto& value) { return std::string(value.first); }, *attached,
            candidates);
        if (!chosen) {
            std::string names;
            for (const auto& value : entry.values) {
                names += (names.empty() ? "" : ", ") + std::string(value.first);
            }
            // The message always lists every allowed value, whether the one given was unknown or
            // ambiguous.
            return fail((candidates.empty() ? "unknown " : "ambiguous ") +
                        std::string(entry.valueName) + " " + quoted(*attached) +
                        " (one of: " + names + ")");
        }
        entry.set(options_, *chosen, *attached);
        return true;
    }

    const std::vector<std::string>& args_;
    std::string& error_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
    Options options_;
};

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    std::optional<Options> options = ArgumentReader(args, error).read();
    // --help and --version skip the key and conflict checks, so "--help --steps --format svg"
    // still succeeds.
    if (!options || options->help || options->version) {
        return options;  // and nothing else is done
    }
    // --lessons reads no keys: its lessons have their own, and any given
    // are refused with the other conflicts.
    if (!options->lessons && options->keyTokens.empty()) {
        options->fromInput = true;
    } else if (!options->lessons && options->fromInput) {
        error = refusal("give keys as arguments or '-' for standard input, not both");
        return std::nullopt;
    }
    // Conflicts are checked only after every argument is read, so the order of options on the
    // command line does not change which message is given.
    if (const std::string conflict = conflictOf(*options); !conflict.empty()) {
        error = refusal(conflict);
        return std::nullopt;
    }
    return options;
}

}  // namespace show
