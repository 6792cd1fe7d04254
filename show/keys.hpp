// Keys as rbtree-show reads them: an optional sign and decimal digits,
// within the 32-bit signed range; on standard input separated by white
// space (space, tab, newline, vertical tab, form feed, carriage return).
// Tokens are read byte by byte as the input comes, so a token of any length
// costs the same small memory and a bad one is reported when it is met,
// before the rest of the input is read. A message names where the bad token
// stands: "rbtree-show: argument 3: ..." or "rbtree-show: standard input,
// line 2, column 5: ...", the column counting bytes from 1.
#ifndef RBTREE_SHOW_KEYS_HPP
#define RBTREE_SHOW_KEYS_HPP

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace show {

// One token, given byte by byte.
class KeyToken {
public:
    void add(char byte);
    bool empty() const { return size_ == 0; }
    // Whether the token can no longer be a key and all of its message is
    // known (its quoted part is complete): the rest of it changes nothing.
    bool hopeless() const;
    // The key, as strtoll reads the token; or nothing if it is not one.
    std::optional<int> key() const;
    // Why the token is not a key, in a message that names `place`, where
    // the token stands.
    std::string whyNot(std::string_view place) const;

private:
    static constexpr long long kBeyond = 1LL << 32;  // any magnitude past the range

    bool decimalNumber() const { return decimal_ && digits_; }

    std::string head_;  // the first bytes, as much as a message quotes and one more
    std::size_t size_ = 0;
    bool negative_ = false;
    bool decimal_ = true;  // a sign only at the start, digits otherwise
    bool digits_ = false;
    long long magnitude_ = 0;  // at most kBeyond
};

// Splits input into keys as it comes.
class KeyReader {
public:
    // Appends the keys of `bytes` to `keys`; a token may go on in the next
    // call. Returns false at the first token that is not a key, with `error`
    // naming it.
    bool read(std::string_view bytes, std::vector<int>& keys, std::string& error);
    // The input has ended, and its last token with it.
    bool end(std::vector<int>& keys, std::string& error);

private:
    bool endToken(std::vector<int>& keys, std::string& error);

    KeyToken token_;
    // Where the last byte read stands, and where the token started; the
    // line from 1, the column in bytes from 1. 64-bit: an input may be long.
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 0;
    std::uint64_t tokenLine_ = 0;
    std::uint64_t tokenColumn_ = 0;
};

// A single key given whole (an argument); nothing, with `error` saying why
// and naming `place`, if it is not one.
std::optional<int> parseKey(std::string_view token, std::string_view place, std::string& error);

// The place of argument `number` (counted as in argv: the first after the
// program's name is 1) in a message: "argument 3".
std::string argumentPlace(std::size_t number);

// The keys the arguments give, the argument numbers of each in `numbers`;
// on failure nothing, and `error` names the first argument that is not a
// key.
std::optional<std::vector<int>> parseKeys(const std::vector<std::string>& tokens,
                                          const std::vector<std::size_t>& numbers,
                                          std::string& error);

}  // namespace show

#endif
