// A small strict JSON reader for the fuzz targets: the whole of RFC 8259
// (objects, arrays, strings with every escape, numbers, true, false, null),
// nothing more. Accessors abort on a value of the wrong kind or a missing
// member, which in a fuzz target is a finding.
#ifndef RBTREE_FUZZ_JSON_VALUE_HPP
#define RBTREE_FUZZ_JSON_VALUE_HPP

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzzjson {

class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double numberValue = 0;
    std::string text;                                    // String
    std::vector<Value> elements;                         // Array
    std::vector<std::pair<std::string, Value>> members;  // Object, in order

    bool isNull() const { return kind == Kind::Null; }
    double number() const;
    const std::vector<Value>& items() const;
    bool has(std::string_view name) const;
    const Value& operator[](std::string_view name) const;

private:
    std::vector<std::pair<std::string, Value>>::const_iterator member(std::string_view name) const;
};

// The document `text` holds; on failure `error` says where and why.
Value parse(std::string_view text, std::string& error);

}  // namespace fuzzjson

#endif
