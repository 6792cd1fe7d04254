#include "InsertionCode.hpp"

#include "Json.hpp"
#include "code_regions.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace steps {

namespace {

// The name of the mark above the line that writes each kind of trace line,
// or that closes Insert (steps/CMakeLists.txt lists the same names, so the
// build fails without them).
struct MarkOf {
    TraceLine kind;
    const char* mark;
};
constexpr std::array<MarkOf, 7> kMarks{{{TraceLine::Begin, "begin"},
                                        {TraceLine::StepDown, "step-down"},
                                        {TraceLine::PassEnd, "pass-end"},
                                        {TraceLine::DescentOver, "descent-over"},
                                        {TraceLine::Reorient, "reorient"},
                                        {TraceLine::BeforeRotation, "before-rotation"},
                                        {TraceLine::Return, "insert-returns"}}};
// The mark above the rotation at the parent, a double rotation's first
// half, which writes no trace line.
constexpr const char* kFirstHalfMark = "first-rotation";
// The marks above the statements that change the tree: the color flip, the
// rotation calls, the root's recoloring and the links of the new node.
constexpr const char* kFlip = "flip";
constexpr const char* kSecondRotation = "second-rotation";
constexpr const char* kRotationAtRoot = "rotation-at-root";
constexpr const char* kRootBlack = "root-black";
constexpr const char* kLinkRoot = "link-root";
constexpr const char* kLinkLeft = "link-left";
constexpr const char* kLinkRight = "link-right";
constexpr std::array<const char*, 8> kChangingMarks{{kFlip, kFirstHalfMark, kSecondRotation,
                                                     kRotationAtRoot, kRootBlack, kLinkRoot,
                                                     kLinkLeft, kLinkRight}};

// The source line number that `name` marks. The build has checked that
// each name is marked once; a name missing from its list is a fault here.
int markedLine(const char* name) {
    for (const CodeMark& mark : kCodeLines) {
        if (std::strcmp(mark.name, name) == 0) {
            return mark.line;
        }
    }
    throw std::logic_error(std::string("code panel: no line marked ") + name);
}

// The function a line stands in: the last one whose mark lies above it in
// the same region.
std::string functionAt(int number, int regionStart) {
    std::string function;
    for (const CodeMark& mark : kCodeFunctions) {
        if (mark.line >= regionStart && mark.line <= number) {
            function = mark.name;
        }
    }
    return function;
}

struct Code {
    std::vector<CodeLine> lines;
    std::array<std::optional<std::size_t>, static_cast<std::size_t>(TraceLine::Return) + 1>
        byKind;                            // by TraceLine: an index into lines
    std::optional<std::size_t> firstHalf;  // the rotation at the parent
};

std::optional<std::size_t> indexOf(const std::vector<CodeLine>& lines, int number) {
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const CodeLine& line) { return line.number == number; });
    return at == lines.end() ? std::nullopt
                             : std::optional(static_cast<std::size_t>(at - lines.begin()));
}

Code readCode() {
    Code read;
    for (const CodeRegion& region : kCodeRegions) {
        const std::string text = region.text;
        int number = region.firstLine;
        for (std::size_t from = 0; from < text.size(); ++number) {
            std::size_t end = text.find('\n', from);
            end = end == std::string::npos ? text.size() : end;
            read.lines.push_back(
                {number, text.substr(from, end - from), functionAt(number, region.firstLine)});
            from = end + 1;
        }
    }
    for (const MarkOf& mark : kMarks) {
        read.byKind[static_cast<std::size_t>(mark.kind)] =
            indexOf(read.lines, markedLine(mark.mark));
    }
    read.firstHalf = indexOf(read.lines, markedLine(kFirstHalfMark));
    return read;
}

const Code& code() {
    static const Code read = readCode();
    return read;
}

}  // namespace

const char* insertionCodeFile() { return kCodeFile; }

const std::vector<CodeLine>& insertionCode() { return code().lines; }

std::optional<std::size_t> codeLineOf(TraceLine kind) {
    return code().byKind[static_cast<std::size_t>(kind)];
}

std::vector<ChangingLine> changingLinesOf(const Step& step, int inserted) {
    const auto at = [](const char* mark, ChangeKind kind) {
        const std::optional<std::size_t> line = indexOf(code().lines, markedLine(mark));
        if (!line) {
            throw std::logic_error(std::string("code panel: line ") + mark + " outside the code");
        }
        return ChangingLine{*line, kind};
    };
    // The rotation at grand: the second half of a double rotation, and at
    // the root when it made a new root.
    const auto rotationAtGrand = [&] {
        return at(step.root ? kRotationAtRoot : kSecondRotation, ChangeKind::Rotation);
    };
    if (step.event) {
        switch (step.event->kind) {
            case EventKind::Flip:
                return {at(kFlip, ChangeKind::Flip)};
            case EventKind::Single:
                return {rotationAtGrand()};
            case EventKind::Double:
                return {at(kFirstHalfMark, ChangeKind::Rotation), rotationAtGrand()};
        }
    }
    const auto changes = [&](auto&& test) {
        return std::any_of(step.changes.begin(), step.changes.end(), test);
    };
    if (step.changes.empty()) {
        return {};
    }
    if (!changes([&](const Change& change) { return change.node == inserted; })) {
        return {at(kRootBlack, ChangeKind::RootBlack)};
    }
    if (step.root == inserted) {
        return {at(kLinkRoot, ChangeKind::Link)};
    }
    const bool left = changes([&](const Change& change) { return change.state.left == inserted; });
    return {at(left ? kLinkLeft : kLinkRight, ChangeKind::Link)};
}

std::string insertionCodeJson() {
    const Code& all = code();
    std::string out = "{\"file\":";
    appendJsonString(out, kCodeFile);
    out += ",\"lines\":[";
    for (std::size_t i = 0; i < all.lines.size(); ++i) {
        out += i == 0 ? "\n[" : ",\n[";
        out += std::to_string(all.lines[i].number) + ",";
        appendJsonString(out, all.lines[i].text);
        out += "]";
    }
    out += "],\"functions\":[";
    for (std::size_t i = 0; i < std::size(kCodeFunctions); ++i) {
        out += i == 0 ? "[" : ",[";
        out += std::to_string(kCodeFunctions[i].line) + ",";
        appendJsonString(out, kCodeFunctions[i].name);
        out += "]";
    }
    out += "],\"writes\":{";
    // By the trace line's text, in the order of the texts, as a reader looks
    // them up.
    std::array<TraceText, kTraceTexts.size()> texts = kTraceTexts;
    std::sort(texts.begin(), texts.end(), [](const TraceText& a, const TraceText& b) {
        return std::strcmp(a.text, b.text) < 0;
    });
    bool first = true;
    for (const TraceText& trace : texts) {
        if (const std::optional<std::size_t> at = codeLineOf(trace.kind)) {
            out += first ? "" : ",";
            appendJsonString(out, trace.text);
            out += ":" + std::to_string(all.lines[*at].number);
            first = false;
        }
    }
    out += "}";
    if (const std::optional<std::size_t> at = codeLineOf(TraceLine::Return)) {
        out += ",\"returns\":" + std::to_string(all.lines[*at].number);
    }
    if (all.firstHalf) {
        out += ",\"firstHalf\":" + std::to_string(all.lines[*all.firstHalf].number);
    }
    out += ",\"changing\":{";
    for (std::size_t i = 0; i < kChangingMarks.size(); ++i) {
        out += i == 0 ? "" : ",";
        appendJsonString(out, kChangingMarks[i]);
        out += ":" + std::to_string(markedLine(kChangingMarks[i]));
    }
    out += "}";
    return out + "}";
}

}  // namespace steps
