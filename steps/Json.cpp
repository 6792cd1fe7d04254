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

bool needsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

}  // namespace

// The text between two characters that need an escape goes out in one
// append: the words are long and escapes rare.
void appendJsonString(std::string& out, const std::string& text) {
    out += '"';
    auto plain = text.begin();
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
    return "none";
}

void appendNumber(std::string& out, int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void appendNode(std::string& out, int node) {
    if (node == kNoNode) {
        out += "null";
    } else {
        appendNumber(out, node);
    }
}

// A change's node, color, left and right, each after its label.
void appendChangeValues(std::string& out, const Change& change,
                        const std::array<const char*, 4>& labels) {
    out += labels[0];
    appendNumber(out, change.node);
    out += labels[1];
    appendNumber(out, change.state.color);
    out += labels[2];
    appendNode(out, change.state.left);
    out += labels[3];
    appendNode(out, change.state.right);
}

void appendChanges(std::string& out, const std::vector<Change>& changes,
                   StepForm form = StepForm::Document) {
    const bool page = form == StepForm::Page;
    out += '[';
    for (std::size_t i = 0; i < changes.size(); ++i) {
        out += i == 0 ? "" : ",";
        if (page) {
            appendChangeValues(out, changes[i], {"[", ",", ",", ","});
        } else {
            appendChangeValues(out, changes[i],
                               {"{\"node\":", ",\"color\":", ",\"left\":", ",\"right\":"});
        }
        out += page ? ']' : '}';
    }
    out += ']';
}

// The page's cursors: the new current alone when the others each took the
// place of the one below them since `before`, the step before's; else
// [current, parent, grand, great].
void appendPageCursors(std::string& out, const std::array<int, 4>& cursors,
                       const std::array<int, 4>* before) {
    if (before != nullptr && std::equal(cursors.begin() + 1, cursors.end(), before->begin())) {
        appendNode(out, cursors[kCurrent]);
        return;
    }
    for (int c = kCurrent; c <= kGreat; ++c) {
        out += c == kCurrent ? "[" : ",";
        appendNode(out, cursors[c]);
    }
    out += ']';
}

// The step's title: its length when the explanation begins with it, in the
// page's form.
void appendTitle(std::string& out, const StepWords& words, StepForm form) {
    if (form == StepForm::Page && words.explain.compare(0, words.title.size(), words.title) == 0) {
        appendNumber(out, static_cast<int>(words.title.size()));
    } else {
        appendJsonString(out, words.title);
    }
}

// {"current": N, "parent": N, "grand": N, "great": N}
void appendCursors(std::string& out, const std::array<int, 4>& cursors) {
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
    bool any = false;
    for (int c = kCurrent; c <= kGreat; ++c) {
        if (stale[c]) {
            out += any ? ",\"" : std::string(",\"") + key + "\":[\"";
            out += kCursorNames[c];
            out += '"';
            any = true;
        }
    }
    if (any) {
        out += ']';
    }
}

void appendEvent(std::string& out, const Event& event, const StepWords& words) {
    static const char* const kinds[] = {"flip", "single", "double"};
    out += ",\"event\":{\"kind\":\"";
    out += kinds[static_cast<int>(event.kind)];
    out += "\",\"node\":";
    appendNode(out, event.node);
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
// language. The title is written whole in every form: a length would count
// the bytes of its letters, where the page counts UTF-16 units.
void appendTranslation(std::string& out, const char* lang, const StepWords& words) {
    out += ",\"";
    out += lang;
    out += "\":{\"title\":";
    appendJsonString(out, words.title);
    out += ",\"explain\":";
    appendJsonString(out, words.explain);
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
// `before`: the step before's, if any.
void appendStep(std::string& out, const Step& step, const StepWords& words, bool checked,
                StepForm form, const Step* before) {
    out += "{\"line\":";
    if (step.line) {
        appendJsonString(out, *step.line);
    } else {
        out += "null";
    }
    out += ",\"cursors\":";
    if (form == StepForm::Page) {
        appendPageCursors(out, step.cursors, before != nullptr ? &before->cursors : nullptr);
    } else {
        appendCursors(out, step.cursors);
    }
    out += ",\"changes\":";
    appendChanges(out, step.changes, form);
    if (step.root) {
        out += ",\"root\":";
        appendNode(out, *step.root);
    }
    out += ",\"explain\":";
    appendJsonString(out, words.explain);
    out += ",\"title\":";
    appendTitle(out, words, form);
    if (!words.why.empty()) {
        out += ",\"why\":";
        appendJsonString(out, words.why);
    }
    appendStale(out, "stale", step.stale);
    if (checked && step.broken != TreeRule::None) {
        out += ",\"broken\":{\"rule\":\"";
        out += ruleName(step.broken);
        out += "\",\"node\":";
        appendNode(out, step.brokenAt);
        out += '}';
    }
    if (step.event) {
        appendEvent(out, *step.event, words);
    }
}

}  // namespace

void appendInsertion(std::string& out, const Insertion& insertion,
                     const std::vector<StepWords>& words, StepForm form,
                     const std::vector<Translation>& translations) {
    out += "{\"key\":";
    appendNumber(out, insertion.key);
    out += ",\"node\":";
    appendNumber(out, insertion.node);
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
        appendStep(out, insertion.steps[i], words[i], insertion.rulesChecked, form,
                   i == 0 ? nullptr : &insertion.steps[i - 1]);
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
        if (text.size() >= kPiece) {
            out_.write(text);
            text.clear();
        }
    }
    out_.write(text + "],\"insertions\":[");
}

void JsonWriter::insertion(const Insertion& insertion, const std::vector<StepWords>& words,
                           const std::vector<Translation>& translations) {
    text_ = first_ ? "\n" : ",\n";
    appendInsertion(text_, insertion, words, StepForm::Document, translations);
    out_.write(text_);
    first_ = false;
}

void JsonWriter::end() { out_.write(first_ ? "]}\n" : "\n]}\n"); }

void appendNames(std::string& out, const std::vector<std::pair<int, std::string>>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += i == 0 ? "[[" : ",[";
        appendNumber(out, names[i].first);
        out += ',';
        appendJsonString(out, names[i].second);
        out += ']';
    }
    out += names.empty() ? "[]" : "]";
}

void appendTree(std::string& out, const TreeLeft& left) {
    out += '[';
    appendNode(out, left.root);
    for (const Change& change : left.nodes) {
        appendChangeValues(out, change, {",", ",", ",", ","});
    }
    out += ']';
}

}  // namespace steps
