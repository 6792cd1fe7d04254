#include "show_options.hpp"

#include <rbtree/version.hpp>

#include "wrap.hpp"

#include <algorithm>

namespace show {

namespace {

// One option: its name (and another, if any), what its value is called and
// the values it takes, each with its help (none for a flag, which has help
// of its own), and what it sets: the value's place in `values`.
struct OptionEntry {
    const char* name;
    const char* alias;
    const char* valueName;
    std::vector<std::pair<const char*, const char*>> values;
    const char* help;
    void (*set)(Options& options, std::size_t value);
};

// The options, in the order the help lists them. The values of --format and
// --color are in the order of Format and ColorMode.
const std::vector<OptionEntry>& optionTable() {
    static const std::vector<OptionEntry> table{
        {"--format",
         nullptr,
         "format",
         {{"text", "the tree top-down, nodes as 3B (black) and 2R (red) (default)"},
          {"dot", "Graphviz DOT"},
          {"svg", "a self-contained SVG picture"},
          {"html", "a page that steps through every trace line of every insertion"},
          {"json", "the same steps as JSON: cursors, changes and explanations"}},
         nullptr,
         [](Options& o, std::size_t v) { o.format = static_cast<Format>(v); }},
        {"--steps",
         nullptr,
         nullptr,
         {},
         "text or dot: the tree after every insertion (quadratic output: see below)",
         [](Options& o, std::size_t) { o.steps = true; }},
        {"--trace",
         nullptr,
         nullptr,
         {},
         "with --steps: each insertion's trace lines too",
         [](Options& o, std::size_t) { o.trace = true; }},
        {"--explain",
         nullptr,
         nullptr,
         {},
         "text: every trace line explained, with the code line that wrote it, the cursors, and the "
         "tree after each step "
         "that changed it (past 32 nodes, the part around the step)",
         [](Options& o, std::size_t) { o.explain = true; }},
        {"--color",
         nullptr,
         "color mode",
         {{"auto", "colors on a terminal, unless NO_COLOR is set (default)"},
          {"always", "red nodes red and black ones bold, always"},
          {"never", "no colors"}},
         nullptr,
         [](Options& o, std::size_t v) {
             o.color = static_cast<ColorMode>(v);
             o.colorGiven = true;
         }},
        {"--check",
         nullptr,
         nullptr,
         {},
         "check the tree's rules and report on standard error",
         [](Options& o, std::size_t) { o.check = true; }},
        {"--help",
         "-h",
         nullptr,
         {},
         "this text, and nothing else",
         [](Options& o, std::size_t) { o.help = true; }},
        {"--version",
         nullptr,
         nullptr,
         {},
         "the version of rbtree-show, and nothing else",
         [](Options& o, std::size_t) { o.version = true; }},
    };
    return table;
}

const OptionEntry* findOption(const std::string& name) {
    const std::vector<OptionEntry>& table = optionTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const OptionEntry& entry) {
        return name == entry.name || (entry.alias != nullptr && name == entry.alias);
    });
    return found == table.end() ? nullptr : &*found;
}

// Looks like a key rather than an option: "-5" is a key, "-x" an option.
bool looksNumeric(const std::string& token) {
    return token.size() > 1 && token[0] == '-' && token[1] >= '0' && token[1] <= '9';
}

constexpr std::size_t kWidth = 80;  // of the usage and the help

// "--format NAME", as the mode of a run is named in messages.
std::string formatMode(Format format) {
    return std::string("--format ") +
           optionTable()[0].values[static_cast<std::size_t>(format)].first;
}

// Why the options do not go together: an option that does nothing in the
// mode the others choose is refused rather than ignored. Empty if they do.
std::string conflictOf(const Options& options) {
    const Format format = options.format;
    const bool recorded = format == Format::Html || format == Format::Json;
    if (options.explain && format != Format::Text) {
        return "--explain writes text; the html and json formats explain every step already";
    }
    if (options.steps && format == Format::Svg) {
        return "--steps draws text or dot; for an SVG of every step use --format html";
    }
    if (options.steps && (recorded || options.explain)) {
        return "--steps has no effect with " +
               (options.explain ? std::string("--explain") : formatMode(format)) +
               ", which shows every step already";
    }
    if (options.trace && !options.steps) {
        return "--trace has no effect with " +
               (options.explain ? "--explain, which explains every trace line already"
                : recorded      ? formatMode(format) + ", which records every trace line already"
                                : formatMode(format) +
                                 " without --steps, which draws only the "
                                 "final tree");
    }
    if (options.colorGiven && format != Format::Text) {
        return "--color has no effect with " + formatMode(format) + ": only text is colored";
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

}  // namespace

std::string usage() {
    const std::string head = "usage: rbtree-show";
    std::string items;
    for (const OptionEntry& entry : optionTable()) {
        std::string item = std::string("[") + entry.name;
        for (std::size_t v = 0; v < entry.values.size(); ++v) {
            item += (v == 0 ? " " : "|") + std::string(entry.values[v].first);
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
                      "KEY, or with '-', reads whitespace-separated keys from standard input.\n\n";
    constexpr std::size_t kHelpColumn = 20;
    const auto line = [&](const std::string& names, const char* help) {
        std::string start = "  " + names;
        start += std::string(start.size() < kHelpColumn ? kHelpColumn - start.size() : 1, ' ');
        out += start;
        appendWrapped(out, help, kHelpColumn, kHelpColumn, kWidth);
        out += "\n";
    };
    for (const OptionEntry& entry : optionTable()) {
        const std::string names =
            entry.alias != nullptr ? std::string(entry.alias) + ", " + entry.name : entry.name;
        if (entry.values.empty()) {
            line(names, entry.help);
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
    for (std::size_t i = 0; i < token.size() && i < kQuotedBytes; ++i) {
        const auto byte = static_cast<unsigned char>(token[i]);
        if (byte < 0x20 || byte >= 0x7f || byte == '\\') {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out + (token.size() > kQuotedBytes ? "...'" : "'");
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = "rbtree-show: " + why + "\n" + usage();
        return std::nullopt;
    };
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || looksNumeric(arg)) {
            options.keyTokens.push_back(arg);
            continue;
        }
        if (arg == "-") {
            options.fromInput = true;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // --name value or --name=value
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionEntry* entry = findOption(name);
        if (entry == nullptr) {
            return fail("unknown option " + quoted(arg));
        }
        if (entry->values.empty()) {
            if (equals != std::string::npos) {
                return fail(name + " takes no value");
            }
            entry->set(options, 0);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return fail(name + " needs a value");
        }
        std::string names;
        std::size_t chosen = entry->values.size();
        for (std::size_t v = 0; v < entry->values.size(); ++v) {
            names += (v == 0 ? "" : ", ") + std::string(entry->values[v].first);
            chosen = value == entry->values[v].first ? v : chosen;
        }
        if (chosen == entry->values.size()) {
            std::string why = "unknown ";
            why.append(entry->valueName).append(" ").append(quoted(value));
            return fail(why.append(" (one of: ").append(names).append(")"));
        }
        entry->set(options, chosen);
    }
    if (options.help || options.version) {
        return options;  // and nothing else is done
    }
    if (options.keyTokens.empty()) {
        options.fromInput = true;
    } else if (options.fromInput) {
        return fail("give keys as arguments or '-' for standard input, not both");
    }
    const std::string conflict = conflictOf(options);
    if (!conflict.empty()) {
        return fail(conflict);
    }
    return options;
}

}  // namespace show
