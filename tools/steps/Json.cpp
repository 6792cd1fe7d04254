/*
 * Streams insertion steps as one JSON document as they arrive, instead of building it in memory.
 * Calls must come in order: the constructor opens the object and writes the keys, insertion()
 * appends each insertion with its steps, and end() closes the arrays and the object once. The
 * first_ flag decides whether a comma goes before the next insertion. Node references are
 * integers, and kNoNode is written as null.
 */
#include "Json.hpp"

#include <cstdio>
#include <string>

namespace steps {

namespace {

// TreeRule::None, and any value not listed, falls out of the switch and becomes "none".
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

void writeString(std::ostream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out << escaped;
        } else {
            out << c;
        }
    }
    out << '"';
}

void writeNode(std::ostream& out, int node) {
    if (node == kNoNode) {
        out << "null";
    } else {
        out << node;
    }
}

void writeStep(std::ostream& out, const Step& step) {
    out << "{\"line\":";
    if (step.line) {
        writeString(out, *step.line);
    } else {
        out << "null";
    }
    out << ",\"cursors\":{";
    // Cursors are written in index order from kCurrent to kGreat inclusive, and every one appears,
    // even when it is null.
    for (int c = kCurrent; c <= kGreat; ++c) {
        out << (c == kCurrent ? "\"" : ",\"") << kCursorNames[c] << "\":";
        writeNode(out, step.cursors[c]);
    }
    out << "},\"changes\":[";
    for (std::size_t i = 0; i < step.changes.size(); ++i) {
        const Change& change = step.changes[i];
        out << (i == 0 ? "" : ",") << "{\"node\":" << change.node
            << ",\"color\":" << change.state.color << ",\"left\":";
        writeNode(out, change.state.left);
        out << ",\"right\":";
        writeNode(out, change.state.right);
        out << '}';
    }
    out << ']';
    // "root" appears only when the step carries a root.
    if (step.root) {
        out << ",\"root\":";
        writeNode(out, *step.root);
    }
    out << ",\"explain\":";
    writeString(out, step.explain);
    bool anyStale = false;
    // The "stale" array is opened lazily by the first stale cursor, so it is left out entirely
    // when no cursor is stale.
    for (int c = kCurrent; c <= kGreat; ++c) {
        if (step.stale[c]) {
            out << (anyStale ? ",\"" : ",\"stale\":[\"") << kCursorNames[c] << '"';
            anyStale = true;
        }
    }
    if (anyStale) {
        out << ']';
    }
    // "broken" is written only when a rule broke, so its absence means the rules held or were not
    // checked.
    if (step.broken != TreeRule::None) {
        out << ",\"broken\":{\"rule\":\"" << ruleName(step.broken) << "\",\"node\":";
        writeNode(out, step.brokenAt);
        out << '}';
    }
    out << '}';
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out, const std::vector<int>& keys) : out_(out) {
    out_ << "{\"keys\":[";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out_ << (i == 0 ? "" : ",") << keys[i];
    }
    out_ << "],\"insertions\":[";
}

void JsonWriter::insertion(const Insertion& insertion) {
    // Each insertion begins on a new line, with a comma before every one but the first.
    out_ << (first_ ? "\n" : ",\n") << "{\"key\":" << insertion.key
         << ",\"node\":" << insertion.node;
    // "checked" appears only as false, so a missing field means the rules were checked.
    if (!insertion.rulesChecked) {
        out_ << ",\"checked\":false";
    }
    out_ << ",\"steps\":[";
    for (std::size_t i = 0; i < insertion.steps.size(); ++i) {
        out_ << (i == 0 ? "\n" : ",\n");
        writeStep(out_, insertion.steps[i]);
    }
    out_ << "]}";
    first_ = false;
}

// If no insertion was written, this gives "insertions":[]} on the same line. Otherwise the closing
// bracket goes on a line of its own.
void JsonWriter::end() { out_ << (first_ ? "]}\n" : "\n]}\n"); }

}  // namespace steps
