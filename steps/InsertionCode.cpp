#include "InsertionCode.hpp"

#include "Json.hpp"
#include "code_regions.hpp"

#include <map>

namespace steps {

namespace {

// The function whose head starts on a line at the left margin: "void
// A::f(int x) {" starts A::f. Comments, templates and braces start none.
std::optional<std::string> functionStarted(const std::string& line) {
    if (line.empty() || line[0] == ' ' || line[0] == '/' || line[0] == '}') {
        return std::nullopt;
    }
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t space = line.rfind(' ', paren);
    const std::size_t start = space == std::string::npos ? 0 : space + 1;
    return line.substr(start, paren - start);
}

// The trace line a source line writes: the text of a string literal that
// ends in a newline, as in writeLine("handle basi\n").
std::optional<std::string> traceWritten(const std::string& line) {
    const std::size_t end = line.find("\\n\"");
    if (end == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t start = line.rfind('"', end);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    return line.substr(start + 1, end - start - 1);
}

// The statement of a double rotation's first half, which writes no trace
// line: the rotation at grand's child, parent.
constexpr const char* kFirstHalf = "= tree.rotate(item, chain.grand);";

struct Code {
    std::vector<CodeLine> lines;
    std::map<std::string, std::size_t> writes;  // trace line -> index
    std::optional<std::size_t> returns;
    std::optional<std::size_t> firstHalf;  // the rotation at the parent
};

Code readCode() {
    Code read;
    for (const CodeRegion& region : kCodeRegions) {
        const std::string text = region.text;
        std::string function;
        int number = region.firstLine;
        for (std::size_t from = 0; from < text.size(); ++number) {
            std::size_t end = text.find('\n', from);
            end = end == std::string::npos ? text.size() : end;
            const std::string line = text.substr(from, end - from);
            from = end + 1;
            if (const std::optional<std::string> started = functionStarted(line)) {
                function = *started;
            }
            if (const std::optional<std::string> trace = traceWritten(line)) {
                read.writes.emplace(*trace, read.lines.size());
            }
            if (line == "}" && function == "RedBlackTree::Insert") {
                read.returns = read.lines.size();
            }
            if (line.find(kFirstHalf) != std::string::npos) {
                read.firstHalf = read.lines.size();
            }
            read.lines.push_back({number, line, function});
            if (line == "}") {
                function.clear();
            }
        }
    }
    return read;
}

const Code& code() {
    static const Code read = readCode();
    return read;
}

}  // namespace

const char* insertionCodeFile() { return kCodeFile; }

const std::vector<CodeLine>& insertionCode() { return code().lines; }

std::optional<std::size_t> codeLineOf(const std::optional<std::string>& traceLine) {
    if (!traceLine) {
        return code().returns;
    }
    const auto found = code().writes.find(*traceLine);
    return found == code().writes.end() ? std::nullopt : std::optional(found->second);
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
    std::string function;
    bool first = true;
    for (const CodeLine& line : all.lines) {
        if (!line.function.empty() && line.function != function) {
            out += first ? "[" : ",[";
            first = false;
            out += std::to_string(line.number) + ",";
            appendJsonString(out, line.function);
            out += "]";
        }
        function = line.function;
    }
    out += "],\"writes\":{";
    first = true;
    for (const auto& [trace, at] : all.writes) {
        out += first ? "" : ",";
        appendJsonString(out, trace);
        out += ":" + std::to_string(all.lines[at].number);
        first = false;
    }
    out += "}";
    if (all.returns) {
        out += ",\"returns\":" + std::to_string(all.lines[*all.returns].number);
    }
    if (all.firstHalf) {
        out += ",\"firstHalf\":" + std::to_string(all.lines[*all.firstHalf].number);
    }
    return out + "}";
}

}  // namespace steps
