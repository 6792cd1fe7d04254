/*
 * A recursive-descent JSON parser that builds a Value tree, plus Value's checked accessors. Parser
 * walks text_ with the single cursor at_, and parseValue picks a branch by the next character,
 * recursing for object members and array elements with a depth one greater. Bad input throws
 * std::runtime_error naming the byte offset; parse catches it and returns a default Value with the
 * message in error. The accessors instead print and abort when asked for the wrong kind or a
 * missing member, so a caller's mistake is never confused with bad text.
 */
#include "json_value.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzzjson {

namespace {

// Aborts rather than throws, so parse's catch never turns a misused Value into an ordinary parse
// error.
[[noreturn]] void misuse(const std::string& what) {
    std::fprintf(stderr, "JSON: %s\n", what.c_str());
    std::abort();
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Exactly one value, then only whitespace: "1 2" fails with "text after the document at byte
    // 2".
    Value document() {
        Value value = parseValue(0);
        skipSpace();
        if (at_ != text_.size()) {
            error("text after the document");
        }
        return value;
    }

private:
    // A value is parsed at depth d when d containers enclose it, so a value inside more than 64
    // containers is refused, which bounds the stack the recursion uses.
    static constexpr int kDeepest = 64;

    [[noreturn]] void error(const std::string& why) const {
        throw std::runtime_error(why + " at byte " + std::to_string(at_));
    }
    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    // Returns '\0' at the end, so callers can test the next character without checking bounds
    // first.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void expect(char c) {
        if (peek() != c) {
            error(std::string("expected '") + c + "'");
        }
        ++at_;
    }
    // substr clamps at the end of the text, so a short tail just fails to match; at_ moves only on
    // a match.
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    Value parseValue(int depth) {
        if (depth > kDeepest) {
            error("nested too deep");
        }
        skipSpace();
        Value value;
        const char c = peek();
        if (c == '{') {
            value.kind = Value::Kind::Object;
            ++at_;
            skipSpace();
            if (peek() == '}') {
                ++at_;
                return value;
            }
            // Room for the members of most objects the recorder writes (a
            // step, its cursors, a change) at once, not as they come.
            value.members.reserve(8);
            do {
                skipSpace();
                std::string name = parseString();
                skipSpace();
                expect(':');
                value.members.emplace_back(std::move(name), parseValue(depth + 1));
                skipSpace();
            } while (peek() == ',' && ++at_);
            expect('}');
        } else if (c == '[') {
            value.kind = Value::Kind::Array;
            ++at_;
            skipSpace();
            if (peek() == ']') {
                ++at_;
                return value;
            }
            do {
                value.elements.push_back(parseValue(depth + 1));
                skipSpace();
            } while (peek() == ',' && ++at_);
            expect(']');
        } else if (c == '"') {
            value.kind = Value::Kind::String;
            value.text = parseString();
        } else if (literal("true") || literal("false")) {
            value.kind = Value::Kind::Bool;
            // Only "true" ends in "ue"; "false" ends in "se".
            value.boolean = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
        } else if (literal("null")) {
            value.kind = Value::Kind::Null;
        } else {
            value.kind = Value::Kind::Number;
            value.numberValue = parseNumber();
        }
        return value;
    }

    std::size_t digits() {
        const std::size_t start = at_;
        while (peek() >= '0' && peek() <= '9') {
            ++at_;
        }
        return at_ - start;
    }

    double parseNumber() {
        const std::size_t start = at_;
        if (peek() == '-') {
            ++at_;
        }
        // A leading 0 takes no more digits, so "01" reads 0 and leaves "1" to fail in the caller.
        if (peek() == '0') {
            ++at_;
        } else if (digits() == 0) {
            error("not a value");
        }
        if (peek() == '.') {
            ++at_;
            if (digits() == 0) {
                error("no digits after the point");
            }
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') {
                ++at_;
            }
            if (digits() == 0) {
                error("no digits in the exponent");
            }
        }
        // The grammar above has already checked the span, so strtod reads all of it; the copy
        // supplies the terminator a string_view lacks.
        return std::strtod(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
    }

    // Reads exactly four hex digits, for example "00e9" gives 0xe9; at the end peek yields '\0',
    // which is not a digit and raises the error.
    unsigned hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            ++at_;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                error("bad \\u escape");
            }
            code = code * 16 + static_cast<unsigned>(digit);
        }
        return code;
    }

    // One to four UTF-8 bytes by range: 0xe9 is below 0x800, so it becomes 0xc3 (0xc0 | 3) then
    // 0xa9 (0x80 | 0x29).
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        }
    }

    static bool isPlain(char c) {
        return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    }

    std::string parseString() {
        expect('"');
        std::string out;
        for (;;) {
            // The characters up to the next quote, backslash or control
            // character go out in one append: escapes are rare.
            const std::size_t plain = at_;
            // isPlain stops at a quote, a backslash or any byte below 0x20; bytes of 0x80 and up
            // pass through unchanged.
            while (at_ < text_.size() && isPlain(text_[at_])) {
                ++at_;
            }
            out.append(text_.substr(plain, at_ - plain));
            if (at_ >= text_.size()) {
                error("unterminated string");
            }
            // c is now a quote, a backslash or a control character, and at_ is already past it.
            const char c = text_[at_++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                error("control character in a string");
            }
            const char escape = peek();
            ++at_;
            switch (escape) {
                case '"':
                case '\\':
                case '/':
                    out += escape;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xd800 && code < 0xdc00 && literal("\\u")) {
                        const unsigned low = hex4();
                        if (low < 0xdc00 || low >= 0xe000) {
                            error("bad surrogate pair");
                        }
                        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                    }
                    appendUtf8(out, code);
                    break;
                }
                default:
                    error("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

double Value::number() const {
    if (kind != Kind::Number) {
        misuse("not a number");
    }
    return numberValue;
}

const std::vector<Value>& Value::items() const {
    if (kind != Kind::Array) {
        misuse("not an array");
    }
    return elements;
}

bool Value::has(std::string_view name) const { return member(name) != members.end(); }

// Aborts on a non-object or an absent name; has lets a caller test for the name first.
const Value& Value::operator[](std::string_view name) const {
    if (kind != Kind::Object) {
        misuse("not an object");
    }
    const auto found = member(name);
    if (found == members.end()) {
        misuse("no member " + std::string(name));
    }
    return found->second;
}

// A linear search in document order, so with a repeated name the first one wins.
std::vector<std::pair<std::string, Value>>::const_iterator Value::member(
    std::string_view name) const {
    return std::find_if(members.begin(), members.end(),
                        [&](const auto& member) { return member.first == name; });
}

Value parse(std::string_view text, std::string& error) {
    try {
        // Cleared first, so an empty error after the call means the parse succeeded.
        error.clear();
        return Parser(text).document();
    } catch (const std::runtime_error& failure) {
        error = failure.what();
        return Value();
    }
}

}  // namespace fuzzjson
