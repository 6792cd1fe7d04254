/*
 * Turns key tokens into ints. KeyToken takes one token a byte at a time and keeps only its first
 * bytes, sign and a clamped magnitude. KeyReader splits a stream into such tokens across read
 * calls and tracks where each one starts. parseKey and parseKeys feed whole argument tokens
 * through the same KeyToken, so both sources give the same messages.
 */
#include "keys.hpp"

#include "show_options.hpp"

#include <algorithm>

namespace show {

namespace {

bool isSpace(char byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');  // \t \n \v \f \r
}

}  // namespace

void KeyToken::add(char byte) {
    if (head_.size() <= kQuotedBytes) {
        head_ += byte;
    }
    // Only the first byte may be a sign; a sign anywhere later falls to the else branch and makes
    // the token non-decimal.
    const bool first = size_++ == 0;
    if (first && (byte == '-' || byte == '+')) {
        negative_ = byte == '-';
    } else if (byte >= '0' && byte <= '9') {
        digits_ = true;
        // Clamping at kBeyond keeps the product within long long (at most 2^32 * 10 + 9), and any
        // clamped value fails the range check in key().
        magnitude_ = std::min(kBeyond, magnitude_ * 10 + (byte - '0'));
    } else {
        decimal_ = false;
    }
}

bool KeyToken::hopeless() const { return !decimal_ && head_.size() > kQuotedBytes; }

std::optional<int> KeyToken::key() const {
    const long long value = negative_ ? -magnitude_ : magnitude_;
    // A lone sign or an empty token has no digits and fails here. The range is asymmetric:
    // "-2147483648" gives magnitude 2^31 and value -2^31, which is accepted, while "2147483648" is
    // 2^31 and is rejected.
    if (!decimalNumber() || value < -(1LL << 31) || value >= (1LL << 31)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string KeyToken::whyNot(std::string_view place) const {
    return "rbtree-show: " + std::string(place) + ": " + quoted(head_) +
           (decimalNumber()
                ? " is out of range: keys are 32-bit signed integers, -2147483648 to 2147483647"
                : " is not a decimal integer");
}

bool KeyReader::read(std::string_view bytes, std::vector<int>& keys, std::string& error) {
    for (const char byte : bytes) {
        // Counted before the byte is handled, so a line's first byte is column 1, and the newline
        // itself still belongs to the line it ends.
        ++column_;
        if (!isSpace(byte)) {
            if (token_.empty()) {
                tokenLine_ = line_;
                tokenColumn_ = column_;
            }
            token_.add(byte);
            if (token_.hopeless()) {
                endToken(keys, error);  // fails, and says why
                return false;
            }
        } else if (!token_.empty() && !endToken(keys, error)) {
            return false;
        }
        if (byte == '\n') {
            ++line_;
            column_ = 0;
        }
    }
    return true;
}

bool KeyReader::end(std::vector<int>& keys, std::string& error) {
    // Empty input, or input ending in white space, succeeds with no token left to end.
    return token_.empty() || endToken(keys, error);
}

bool KeyReader::endToken(std::vector<int>& keys, std::string& error) {
    const std::optional<int> key = token_.key();
    if (!key) {
        error = token_.whyNot("standard input, line " + std::to_string(tokenLine_) + ", column " +
                              std::to_string(tokenColumn_));
        return false;
    }
    token_ = KeyToken();
    keys.push_back(*key);
    return true;
}

std::optional<int> parseKey(std::string_view token, std::string_view place, std::string& error) {
    KeyToken whole;
    for (const char byte : token) {
        whole.add(byte);
    }
    const std::optional<int> key = whole.key();
    if (!key) {
        error = whole.whyNot(place);
    }
    return key;
}

std::string argumentPlace(std::size_t number) { return "argument " + std::to_string(number); }

std::optional<std::vector<int>> parseKeys(const std::vector<std::string>& tokens,
                                          const std::vector<std::size_t>& numbers,
                                          std::string& error) {
    std::vector<int> keys;
    keys.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // numbers needs at least as many entries as tokens, since numbers[i] is read for each
        // token.
        const std::optional<int> key = parseKey(tokens[i], argumentPlace(numbers[i]), error);
        if (!key) {
            return std::nullopt;
        }
        keys.push_back(*key);
    }
    return keys;
}

}  // namespace show
