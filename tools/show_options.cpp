/*
 * Turns the command-line arguments into Options and the key tokens into ints. Each function
 * reports failure by filling `error` and returning std::nullopt, and option errors append the
 * usage text. parseOptions only sorts tokens into flags, choices and key tokens. The keys
 * themselves are checked later by parseKey and parseKeys, which show an offending token through
 * quoted() so odd bytes print visibly.
 */
#include "show_options.hpp"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace show {

const char* const kUsage =
    "usage: rbtree-show [--format text|dot|svg|html|json] [--steps] [--trace] [--explain]\n"
    "                   [--color auto|always|never] [--check] [--help] [KEY... | -]\n";

namespace {

bool isDecimal(const std::string& token) {
    // Accepts one optional sign followed by one or more digits: "+7" and "-0" pass, while "-",
    // "1e3" and " 5" fail. The caller guarantees a non-empty token.
    std::size_t digits = token[0] == '-' || token[0] == '+' ? 1 : 0;
    if (digits == token.size()) {
        return false;
    }
    for (; digits < token.size(); ++digits) {
        if (token[digits] < '0' || token[digits] > '9') {
            return false;
        }
    }
    return true;
}

// Looks like a key rather than an option: "-5" is a key, "-x" an option.
bool looksNumeric(const std::string& token) {
    // "+5" needs no test here, since it does not start with '-' and is taken as a key already.
    return token.size() > 1 && token[0] == '-' && token[1] >= '0' && token[1] <= '9';
}

// Exact, case-sensitive match against the listed pairs. On a miss the error lists every accepted
// name in order; "--format png" names text, dot, svg, html and json.
template <typename Value>
bool choose(const std::string& name, const std::string& value,
            std::initializer_list<std::pair<const char*, Value>> choices, Value& out,
            std::string& error) {
    std::string names;
    for (const auto& [text, choice] : choices) {
        if (value == text) {
            out = choice;
            return true;
        }
        names += names.empty() ? text : std::string(", ") + text;
    }
    error = "rbtree-show: unknown " + name + " '" + value + "' (one of: " + names + ")\n" + kUsage;
    return false;
}

}  // namespace

// Shows at most 40 bytes. Control bytes, DEL, bytes of 0x80 and above, and backslash are written
// as \x plus two lowercase hex digits, so a tab becomes \x09. Escaping the backslash itself keeps
// a literal "\x09" in the input distinguishable. A longer token ends with "...'".
std::string quoted(const std::string& token) {
    constexpr std::size_t kLongest = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < token.size() && i < kLongest; ++i) {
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
    return out + (token.size() > kLongest ? "...'" : "'");
}

std::optional<int> parseKey(const std::string& token, std::string& error) {
    if (token.empty() || !isDecimal(token)) {
        error = "rbtree-show: " + quoted(token) + " is not a decimal integer";
        return std::nullopt;
    }
    // strtoll sets errno only on failure, so errno is cleared first to make the ERANGE test
    // meaningful.
    errno = 0;
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    // ERANGE covers values beyond long long. The bounds cover the rest: "2147483648" fits a long
    // long but not an int, so it is rejected here.
    if (errno == ERANGE || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        error = "rbtree-show: " + quoted(token) +
                " is out of range: keys are 32-bit signed integers, -2147483648 to 2147483647";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tokens after "--", empty tokens, tokens not starting with '-', and negative numbers such
        // as "-12" all become key tokens. An empty token is then rejected by parseKey.
        if (optionsEnded || arg.empty() || arg[0] != '-' || looksNumeric(arg)) {
            options.keyTokens.push_back(arg);
            continue;
        }
        // A lone "-" is not numeric, since it is one character long, so it arrives here and means
        // "read standard input".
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
        const bool takesValue = name == "--format" || name == "--color";
        std::string value;
        if (takesValue) {
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even if it starts with '-', so "--format
                // --steps" fails as an unknown format.
                value = args[++i];
            } else {
                error = "rbtree-show: " + name + " needs a value\n" + kUsage;
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            error = "rbtree-show: " + name + " takes no value\n" + kUsage;
            return std::nullopt;
        }
        // Later options override earlier ones: "--format dot --format svg" ends as svg.
        if (name == "--format") {
            if (!choose<Format>("format", value,
                                {{"text", Format::Text},
                                 {"dot", Format::Dot},
                                 {"svg", Format::Svg},
                                 {"html", Format::Html},
                                 {"json", Format::Json}},
                                options.format, error)) {
                return std::nullopt;
            }
        } else if (name == "--color") {
            if (!choose<ColorMode>("color mode", value,
                                   {{"auto", ColorMode::Auto},
                                    {"always", ColorMode::Always},
                                    {"never", ColorMode::Never}},
                                   options.color, error)) {
                return std::nullopt;
            }
        } else if (name == "--steps") {
            options.steps = true;
        } else if (name == "--trace") {
            options.trace = true;
        } else if (name == "--explain") {
            options.explain = true;
        } else if (name == "--check") {
            options.check = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else {
            error = "rbtree-show: unknown option '" + arg + "'\n" + kUsage;
            return std::nullopt;
        }
    }
    // With no key tokens, keys come from standard input even without "-". Giving both key tokens
    // and "-" is an error.
    if (options.keyTokens.empty()) {
        options.fromInput = true;
    } else if (options.fromInput) {
        error = "rbtree-show: give keys as arguments or '-' for standard input, not both\n" +
                std::string(kUsage);
        return std::nullopt;
    }
    // These checks run after the loop, so the order of the options on the command line does not
    // matter.
    if (options.steps && options.format == Format::Svg) {
        error =
            "rbtree-show: --steps draws text or dot; for an SVG of every step use --format html\n" +
            std::string(kUsage);
        return std::nullopt;
    }
    if (options.explain && options.format != Format::Text) {
        error =
            "rbtree-show: --explain writes text; the html and json formats explain every "
            "step already\n" +
            std::string(kUsage);
        return std::nullopt;
    }
    return options;
}

// All or nothing: the first bad token stops the loop, and its message from parseKey stays in
// `error`.
std::optional<std::vector<int>> parseKeys(const std::vector<std::string>& tokens,
                                          std::string& error) {
    std::vector<int> keys;
    keys.reserve(tokens.size());
    for (const std::string& token : tokens) {
        const std::optional<int> key = parseKey(token, error);
        if (!key) {
            return std::nullopt;
        }
        keys.push_back(*key);
    }
    return keys;
}

}  // namespace show
