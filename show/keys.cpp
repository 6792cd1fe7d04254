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
    const bool first = size_++ == 0;
    if (first && (byte == '-' || byte == '+')) {
        negative_ = byte == '-';
    } else if (byte >= '0' && byte <= '9') {
        digits_ = true;
        magnitude_ = std::min(kBeyond, magnitude_ * 10 + (byte - '0'));
    } else {
        decimal_ = false;
    }
}

bool KeyToken::hopeless() const { return !decimal_ && head_.size() > kQuotedBytes; }

std::optional<int> KeyToken::key(std::string& error) const {
    if (!decimal_ || !digits_) {
        error = "rbtree-show: " + quoted(head_) + " is not a decimal integer";
        return std::nullopt;
    }
    const long long value = negative_ ? -magnitude_ : magnitude_;
    if (value < -(1LL << 31) || value >= (1LL << 31)) {
        error = "rbtree-show: " + quoted(head_) +
                " is out of range: keys are 32-bit signed integers, -2147483648 to 2147483647";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

bool KeyReader::read(std::string_view bytes, std::vector<int>& keys, std::string& error) {
    for (const char byte : bytes) {
        if (!isSpace(byte)) {
            token_.add(byte);
            if (token_.hopeless()) {
                endToken(keys, error);  // fails, and says why
                return false;
            }
        } else if (!token_.empty() && !endToken(keys, error)) {
            return false;
        }
    }
    return true;
}

bool KeyReader::end(std::vector<int>& keys, std::string& error) {
    return token_.empty() || endToken(keys, error);
}

bool KeyReader::endToken(std::vector<int>& keys, std::string& error) {
    const std::optional<int> key = token_.key(error);
    token_ = KeyToken();
    if (!key) {
        return false;
    }
    keys.push_back(*key);
    return true;
}

std::optional<int> parseKey(std::string_view token, std::string& error) {
    KeyToken whole;
    for (const char byte : token) {
        whole.add(byte);
    }
    return whole.key(error);
}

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
