// libFuzzer target: rbtree-show's command line and keys. The first byte
// chooses what the rest is:
//   - arguments, separated by NUL bytes, for parseOptions: a refusal is one
//     message line of printable ASCII, short, then the usage;
//   - standard input, cut into reads where the input says, for KeyReader:
//     the keys it accepts are strtoll's reading of each token, and it stops
//     at the first token that is not a key with the message a whole-token
//     check gives (the token quoted printable and cut short);
//   - one argument for parseKey, held to the same.
// Any disagreement aborts with a description.
#include "keys.hpp"
#include "show_options.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A message line: printable ASCII, and any token it quotes (between the
// first and the last single quote) cut to show::kQuotedBytes bytes of
// input, each written as one character or a four-character \xHH.
void checkLine(std::string_view line) {
    for (const char c : line) {
        if (c < 0x20 || c >= 0x7f) {
            fail("unprintable byte in a message: " + std::string(line));
        }
    }
    const std::size_t open = line.find('\'');
    const std::size_t close = line.rfind('\'');
    if (open != std::string_view::npos && close - open - 1 > 4 * show::kQuotedBytes + 3) {
        fail("quoted token too long: " + std::string(line));
    }
    if (line.size() > 4 * show::kQuotedBytes + 200) {
        fail("message line too long: " + std::string(line));
    }
}

// The key a token is, read the plain way: a sign, digits, strtoll and the
// int range; or nothing and the message.
std::optional<int> referenceKey(const std::string& token, const std::string& place,
                                std::string& error) {
    std::size_t digits = !token.empty() && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    bool decimal = digits < token.size();
    for (std::size_t i = digits; i < token.size(); ++i) {
        decimal = decimal && token[i] >= '0' && token[i] <= '9';
    }
    if (!decimal) {
        error = "rbtree-show: " + place + ": " + show::quoted(token) + " is not a decimal integer";
        return std::nullopt;
    }
    errno = 0;
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        error = "rbtree-show: " + place + ": " + show::quoted(token) +
                " is out of range: keys are 32-bit signed integers, -2147483648 to 2147483647";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

void checkOptions(std::string_view data) {
    std::vector<std::string> args;
    for (std::size_t from = 0; from <= data.size();) {
        const std::size_t end = std::min(data.find('\0', from), data.size());
        args.emplace_back(data.substr(from, end - from));
        from = end + 1;
    }
    std::string error;
    if (show::parseOptions(args, error)) {
        return;
    }
    const std::string usage = show::usage();
    if (error.rfind("rbtree-show: ", 0) != 0 || error.size() < usage.size() ||
        error.compare(error.size() - usage.size(), usage.size(), usage) != 0) {
        fail("refusal not in its form: " + error);
    }
    const std::string_view why(error.data(), error.size() - usage.size());
    if (why.empty() || why.back() != '\n') {
        fail("refusal without its line: " + error);
    }
    checkLine(why.substr(0, why.size() - 1));
}

void checkKeyReader(std::string_view data) {
    // The cut points between reads: every byte below 8 ends a read after it.
    show::KeyReader reader;
    std::vector<int> keys;
    std::string error;
    bool readerOk = true;
    for (std::size_t from = 0; readerOk && from < data.size();) {
        std::size_t end = from;
        while (end < data.size() && static_cast<unsigned char>(data[end]) >= 8) {
            ++end;
        }
        end = std::min(end + 1, data.size());
        readerOk = reader.read(data.substr(from, end - from), keys, error);
        from = end;
    }
    readerOk = readerOk && reader.end(keys, error);

    std::vector<int> expected;
    std::string expectedError;
    bool expectedOk = true;
    std::string token;
    std::string place;  // where the token starts
    std::size_t line = 1;
    std::size_t lineStart = 0;  // the index of the line's first byte
    for (std::size_t i = 0; expectedOk && i <= data.size(); ++i) {
        if (i < data.size() && !isSpace(data[i])) {
            if (token.empty()) {
                place = "standard input, line " + std::to_string(line) + ", column " +
                        std::to_string(i - lineStart + 1);
            }
            token += data[i];
            continue;
        }
        if (!token.empty()) {
            const std::optional<int> key = referenceKey(token, place, expectedError);
            expectedOk = key.has_value();
            if (key) {
                expected.push_back(*key);
            }
            token.clear();
        }
        if (i < data.size() && data[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    if (readerOk != expectedOk || keys != expected) {
        fail("KeyReader disagrees with strtoll: " + error + " / " + expectedError);
    }
    if (!readerOk) {
        if (error != expectedError) {
            fail("KeyReader's message '" + error + "' is not '" + expectedError + "'");
        }
        checkLine(error);
    }
}

void checkParseKey(std::string_view data) {
    const std::string token(data);
    std::string error;
    std::string expectedError;
    const std::optional<int> key = show::parseKey(token, "argument 1", error);
    const std::optional<int> expected = referenceKey(token, "argument 1", expectedError);
    if (key != expected || (!key && error != expectedError)) {
        fail("parseKey disagrees with strtoll: " + error + " / " + expectedError);
    }
    if (!key) {
        checkLine(error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view data(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    switch (bytes[0] % 3) {
        case 0:
            checkOptions(data);
            break;
        case 1:
            checkKeyReader(data);
            break;
        default:
            checkParseKey(data);
            break;
    }
    return 0;
}
