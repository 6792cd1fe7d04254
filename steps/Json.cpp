/*
 * Builds the recording's JSON by appending text to a std::string. Small appenders for a number, a
 * node, a string, cursors and changes combine into appendStep, and appendInsertion calls it once
 * per step, adding each translation's words. JsonWriter streams the document through a Sink: the
 * constructor writes the head and the keys, each insertion() call writes one insertion, and end()
 * closes the arrays, so the calls must come in that order. The shared first_ flag decides whether
 * a comma comes before an insertion and which closing end() writes.
 */
#include "Json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace steps {

namespace {

// A function object rather than a function, so that std::find_if calls it
// inline.
constexpr auto needsEscape = [](char c) {
    // The cast makes bytes 0x80 and above count as large rather than negative, so UTF-8 text
    // passes through unescaped.
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
};

}  // namespace

// The text between two characters that need an escape goes out in one
// append: the words are long and escapes rare.
void appendJsonString(std::string& out, const std::string& text) {
    out += '"';
    auto plain = text.begin();
    // Each search starts just after the last escaped character. For a"b, this appends a, then \",
    // then b in the final append.
    for (auto special = std::find_if(plain, text.end(), needsEscape); special != text.end();
         special = std::find_if(plain, text.end(), needsEscape)) {
        out.append(plain, special);
        if (*special == '"' || *special == '\\') {
            out += '\\';
            out += *special;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", *special);
            out += escaped;
        }
        plain = special + 1;
    }
    out.append(plain, text.end());
    out += '"';
}

namespace {

const char* ruleName(TreeRule rule) {
    switch (rule) {
        case TreeRule::ColorIsKnown:
            return "colors";
        case TreeRule::RootIsBlack:
            return "black-root";
        case TreeRule::NoRedRedLink:
            return "red-red";
        case TreeRule::EqualBlackPaths:
            return "black-height";
        case TreeRule::SearchOrder:
            return "order";
        case TreeRule::NoNodeTwice:
            return "once";
        case TreeRule::None:
            break;
    }
    // None, and any value the switch does not list, gives "none".
    return "none";
}

void appendNumber(std::string& out, int number) {
    char digits[16];
    // An int needs at most 11 characters with its sign, so 16 bytes always fit, and ptr marks
    // where the digits end.
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

// A change's node, color, left and right, each after its label.
void appendChangeValues(std::string& out, const Change& change,
                        const std::array<const char*, 4>& labels) {
    // The labels carry the punctuation before each value, so one routine gives both forms. Node 3,
    // color 0, no left and right 5 becomes {"node":3,"color":0,"left":null,"right":5} or
    // [3,0,null,5].
    out += labels[0];
    appendNumber(out, change.node);
    out += labels[1];
    appendNumber(out, change.state.color);
    out += labels[2];
    appendNode(out, change.state.left);
    out += labels[3];
    appendNode(out, change.state.right);
}

// [{"node": N, "color": C, "left": L, "right": R}, ...]
void appendChanges(std::string& out, const std::vector<Change>& changes) {
    out += '[';
    for (std::size_t i = 0; i < changes.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendChangeValues(out, changes[i],
                           {"{\"node\":", ",\"color\":", ",\"left\":", ",\"right\":"});
        out += '}';
    }
    out += ']';
}

// {"current": N, "parent": N, "grand": N, "great": N}
void appendCursors(std::string& out, const std::array<int, 4>& cursors) {
    // The first cursor opens the object and each later one is preceded by a comma.
    for (int c = kCurrent; c <= kGreat; ++c) {
        out += c == kCurrent ? "{\"" : ",\"";
        out += kCursorNames[c];
        out += "\":";
        appendNode(out, cursors[c]);
    }
    out += '}';
}

// ,"KEY":["parent", ...] naming the stale cursors; nothing when none is.
void appendStale(std::string& out, const char* key, const std::array<bool, 4>& stale) {
    // The member is left out entirely when no flag is set.
    if (std::find(stale.begin(), stale.end(), true) != stale.end()) {
        out += ",\"";
        out += key;
        out += "\":";
        appendCursorNames(out, stale);
    }
}

void appendEvent(std::string& out, const Event& event, const StepWords& words) {
    out += ",\"event\":";
    appendEventHead(out, event);
    // Only a double rotation has a first half, and its words come from the same StepWords as the
    // step's own.
    if (event.kind == EventKind::Double) {
        out += ",\"first\":";
        appendChanges(out, event.firstRotation);
        out += ",\"firstCursors\":";
        appendCursors(out, event.firstCursors);
        appendStale(out, "firstStale", event.firstStale);
        out += ",\"firstTitle\":";
        appendJsonString(out, words.firstTitle);
        out += ",\"firstExplain\":";
        appendJsonString(out, words.firstExplain);
    }
    out += '}';
}

// ,"LANG":{"title": ..., "explain": ..., ...}: a step's words in another
// language.
void appendTranslation(std::string& out, const char* lang, const StepWords& words) {
    out += ",\"";
    out += lang;
    out += "\":{\"title\":";
    appendJsonString(out, words.title);
    out += ",\"explain\":";
    appendJsonString(out, words.explain);
    // "why" and the first half's words are omitted when empty, and firstExplain goes out whenever
    // firstTitle does.
    if (!words.why.empty()) {
        out += ",\"why\":";
        appendJsonString(out, words.why);
    }
    if (!words.firstTitle.empty()) {
        out += ",\"firstTitle\":";
        appendJsonString(out, words.firstTitle);
        out += ",\"firstExplain\":";
        appendJsonString(out, words.firstExplain);
    }
    out += '}';
}

// A step without its closing brace. `checked`: whether the insertion's
// rules were checked (Insertion): the document gives "broken" only then.
void appendStep(std::string& out, const Step& step, const StepWords& words, bool checked) {
    // The object is left open so that appendInsertion can add the translations inside it before
    // closing it.
    out += "{\"line\":";
    if (step.line) {
        appendJsonString(out, *step.line);
    } else {
        out += "null";
    }
    out += ",\"cursors\":";
    appendCursors(out, step.cursors);
    out += ",\"changes\":";
    appendChanges(out, step.changes);
    if (step.root) {
        out += ",\"root\":";
        appendNode(out, *step.root);
    }
    out += ",\"explain\":";
    appendJsonString(out, words.explain);
    out += ",\"title\":";
    appendJsonString(out, words.title);
    if (!words.why.empty()) {
        out += ",\"why\":";
        appendJsonString(out, words.why);
    }
    appendStale(out, "stale", step.stale);
    // An unchecked insertion never reports a broken rule, even when step.broken is set.
    if (checked && step.broken != TreeRule::None) {
        out += ",\"broken\":";
        appendBroken(out, step.broken, step.brokenAt);
    }
    if (step.event) {
        appendEvent(out, *step.event, words);
    }
}

}  // namespace

void appendNode(std::string& out, int node) {
    // kNoNode becomes null, and any other value is written as its number.
    if (node == kNoNode) {
        out += "null";
    } else {
        appendNumber(out, node);
    }
}

void appendChangeArrays(std::string& out, const std::vector<Change>& changes) {
    out += '[';
    for (std::size_t i = 0; i < changes.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendChangeValues(out, changes[i], {"[", ",", ",", ","});
        out += ']';
    }
    out += ']';
}

void appendCursorArray(std::string& out, const std::array<int, 4>& cursors) {
    for (int c = kCurrent; c <= kGreat; ++c) {
        out += c == kCurrent ? "[" : ",";
        appendNode(out, cursors[c]);
    }
    out += ']';
}

void appendCursorNames(std::string& out, const std::array<bool, 4>& which) {
    // The separator starts as the opening bracket with a quote and becomes a comma with a quote
    // after the first name. If it is still the opening one at the end, no name was written and the
    // result is [].
    const char* separator = "[\"";
    for (int c = kCurrent; c <= kGreat; ++c) {
        if (which[c]) {
            out += separator;
            out += kCursorNames[c];
            out += '"';
            separator = ",\"";
        }
    }
    out += *separator == '[' ? "[]" : "]";
}

void appendBroken(std::string& out, TreeRule rule, int node) {
    out += "{\"rule\":\"";
    out += ruleName(rule);
    out += "\",\"node\":";
    appendNode(out, node);
    out += '}';
}

void appendEventHead(std::string& out, const Event& event) {
    // The table is indexed by the enumerator's integer value, so it matches only while Flip,
    // Single and Double are 0, 1 and 2.
    static const char* const kinds[] = {"flip", "single", "double"};
    out += "{\"kind\":\"";
    out += kinds[static_cast<int>(event.kind)];
    out += "\",\"node\":";
    // The object stays open for the caller to finish.
    appendNode(out, event.node);
}

void appendInsertion(std::string& out, const Insertion& insertion,
                     const std::vector<StepWords>& words,
                     const std::vector<Translation>& translations) {
    out += "{\"key\":";
    appendNumber(out, insertion.key);
    out += ",\"node\":";
    appendNumber(out, insertion.node);
    // The member is written only when false, so its absence means the steps were checked.
    if (!insertion.rulesChecked) {
        out += ",\"checked\":false";
    }
    if (!insertion.names.empty()) {
        out += ",\"names\":";
        appendNames(out, insertion.names);
    }
    out += ",\"steps\":[";
    for (std::size_t i = 0; i < insertion.steps.size(); ++i) {
        out += i == 0 ? "\n" : ",\n";
        // words and every translation's words are indexed by step without a bounds check, so each
        // must have at least as many entries as there are steps.
        appendStep(out, insertion.steps[i], words[i], insertion.rulesChecked);
        for (const Translation& translation : translations) {
            appendTranslation(out, translation.lang, translation.words[i]);
        }
        out += '}';
    }
    out += "]}";
}

JsonWriter::JsonWriter(Sink& out, const std::vector<int>& keys, const char* lang) : out_(out) {
    // The keys go out in pieces of about kPiece bytes.
    constexpr std::size_t kPiece = 4096;
    std::string text = "{";
    // This compares the text, not the pointer, so any "en" string leaves out "lang".
    if (std::string_view(lang) != "en") {
        text += "\"lang\":";
        appendJsonString(text, lang);
        text += ',';
    }
    text += "\"keys\":[";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i != 0) {
            text += ',';
        }
        appendNumber(text, keys[i]);
        // Once the text reaches a piece, it is written and cleared, so at most about one piece
        // plus one number is held.
        if (text.size() >= kPiece) {
            out_.write(text);
            text.clear();
        }
    }
    out_.write(text + "],\"insertions\":[");
}

void JsonWriter::insertion(const Insertion& insertion, const std::vector<StepWords>& words,
                           const std::vector<Translation>& translations) {
    // Assigning to text_ reuses the space its earlier contents made. Every insertion after the
    // first starts with a comma, and each starts on its own line.
    text_ = first_ ? "\n" : ",\n";
    appendInsertion(text_, insertion, words, translations);
    out_.write(text_);
    first_ = false;
}

// With no insertions, the array closes right after its bracket. Otherwise a newline comes first.
void JsonWriter::end() { out_.write(first_ ? "]}\n" : "\n]}\n"); }

void appendNames(std::string& out, const std::vector<std::pair<int, std::string>>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += i == 0 ? "[[" : ",[";
        appendNumber(out, names[i].first);
        out += ',';
        appendJsonString(out, names[i].second);
        out += ']';
    }
    // No names give [], and otherwise this closes the outer bracket the first pair opened.
    out += names.empty() ? "[]" : "]";
}

void appendTree(std::string& out, const TreeLeft& left) {
    out += '[';
    appendNode(out, left.root);
    // After the root, each change adds four comma-led values: node, color, left and right.
    for (const Change& change : left.nodes) {
        appendChangeValues(out, change, {",", ",", ",", ","});
    }
    out += ']';
}

}  // namespace steps
