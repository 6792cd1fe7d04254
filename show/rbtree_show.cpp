// rbtree-show: inserts keys, in order, into one RedBlackTree and draws the
// tree, as text, Graphviz DOT or SVG; or shows every step of the insertions,
// explained, as text, JSON or an HTML page that steps through them.
// Exit status: 0 drawn; 1 standard input could not be read, the output could
// not be written, or --check found a broken rule; 2 bad input or usage.
#include "InsertionCode.hpp"
#include "Json.hpp"
#include "Recorder.hpp"
#include "RedBlackTree.hpp"
#include "Replay.hpp"
#include "Sink.hpp"
#include "TraceMute.hpp"
#include "TreeCheck.hpp"
#include "TreeNode.hpp"
#include "drawing.hpp"
#include "explain.hpp"
#include "island.hpp"
#include "keys.hpp"
#include "lessons.hpp"
#include "neighbourhood.hpp"
#include "progress.hpp"
#include "show_options.hpp"
#include "wrap.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <new>
#include <sstream>
#include <streambuf>

namespace {

using show::Format;
using show::Options;

// Shown each step of every insertion recorded (for the progress line).
using Observer = steps::Recorder::StepObserver;

bool useColor(show::ColorMode mode) {
    if (mode != show::ColorMode::Auto) {
        return mode == show::ColorMode::Always;
    }
    const char* noColor = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) != 0 && (noColor == nullptr || *noColor == '\0') &&
           (term == nullptr || std::strcmp(term, "dumb") != 0);
}

// The cursors' short names, as the text drawing tags nodes with them.
constexpr std::array<const char*, 4> kShort{"c", "p", "g", "gg"};

// A cursor's value: a key, or the words of a cursor that holds no node
// (briefly: "above" for above the root).
std::string cursorValue(const steps::NodeNames& names, const steps::Step& step, int cursor,
                        bool brief, const steps::Phrasebook& phrases) {
    using steps::Phrase;
    const int node = step.cursors[cursor];
    std::string text = node != steps::kNoNode
                           ? names(node, phrases.ordinal)
                           : phrases.text(cursor == steps::kCurrent ? Phrase::CursorNone
                                          : brief                   ? Phrase::CursorAbove
                                                                    : Phrase::CursorAboveRoot);
    return step.stale[cursor] ? steps::fill(phrases.text(Phrase::CursorStale), {{"value", text}})
                              : text;
}

// "current 5, parent 3, ..."; briefly "c 5, p 3, ...", as the drawing tags them.
std::string cursorRow(const steps::NodeNames& names, const steps::Step& step, bool brief,
                      const steps::Phrasebook& phrases) {
    std::string row;
    for (int cursor = steps::kCurrent; cursor <= steps::kGreat; ++cursor) {
        row += std::string(cursor == steps::kCurrent ? "" : ", ") +
               (brief ? kShort[cursor] : steps::kCursorNames[cursor]) + " " +
               cursorValue(names, step, cursor, brief, phrases);
    }
    return row;
}

// The cursors standing on each node, as the text drawing tags them.
show::Tags cursorTags(const steps::Replay& replay, const steps::Step& step) {
    show::Tags tags;
    for (int cursor = steps::kCurrent; cursor <= steps::kGreat; ++cursor) {
        if (const TreeNode* node = replay.node(step.cursors[cursor])) {
            std::string& tag = tags[node];
            tag += (tag.empty() ? "" : ",") + std::string(kShort[cursor]);
        }
    }
    return tags;
}

// A code line as "function: statement", without its indentation.
std::string statement(const steps::CodeLine& code) {
    return code.function + ": " + code.text.substr(code.text.find_first_not_of(' '));
}

// The code line that wrote a step's trace line, as the code panel of the
// page lights it: "insertTopDown: traceLine<Shown>("1\n", chain);", and
// for the return of Insert "RedBlackTree::Insert returns".
std::string codeLine(const steps::Step& step) {
    const std::optional<std::size_t> at = steps::codeLineOf(step.kind);
    if (!at) {
        return "(no marked code line)";
    }
    const steps::CodeLine& code = steps::insertionCode()[*at];
    if (!step.line) {
        return code.function + " returns";
    }
    return statement(code);
}

// How --explain introduces a statement that changed the tree.
steps::Phrase changedBy(steps::ChangeKind kind) {
    switch (kind) {
        case steps::ChangeKind::Rotation:
            return steps::Phrase::ChangedByRotation;
        case steps::ChangeKind::RootBlack:
            return steps::Phrase::ChangedByRootBlack;
        case steps::ChangeKind::Link:
            return steps::Phrase::ChangedByLink;
        case steps::ChangeKind::Flip:
            break;
    }
    return steps::Phrase::ChangedByFlip;
}

// The statements that changed the tree at a step, one line each, as the
// code panel of the page marks them: "rotation by reorient: chain.current =
// tree.rotate(item, chain.great);".
std::vector<std::string> changingStatements(const steps::Step& step, int inserted,
                                            const steps::Phrasebook& phrases) {
    const std::vector<steps::ChangingLine> changing = steps::changingLinesOf(step, inserted);
    std::vector<std::string> lines(changing.size());
    std::transform(changing.begin(), changing.end(), lines.begin(),
                   [&](const steps::ChangingLine& line) {
                       return steps::fill(phrases.text(changedBy(line.kind)),
                                          {{"code", statement(steps::insertionCode()[line.line])}});
                   });
    return lines;
}

// Writes `text` in lines of at most 80 columns, the first after `first` and
// the others indented as far.
void writeWrapped(const std::string& first, const std::string& text) {
    std::string out = first;
    show::appendWrapped(out, text, first.size(), first.size(), 80);
    std::cout << out << "\n";
}

// --explain draws the whole tree while it has at most this many nodes, and
// past that only the part around each step, so that the output grows as
// n log n rather than n squared.
constexpr std::size_t kWholeTreeNodes = 32;

// The tree after a step that changed it: whole while it is small, else the
// neighbourhood of the step, headed by where it stands.
void drawChangedTree(const steps::Replay& replay, const show::Neighbourhood& near,
                     const steps::Step& step, std::size_t nodes, bool color) {
    std::cout << "\n";
    if (nodes <= kWholeTreeNodes) {
        show::drawText(std::cout, replay.root(), color, cursorTags(replay, step));
    } else {
        const show::Neighbourhood::View view = near.around(step);
        const TreeNode* top = replay.node(view.top);
        std::cout << (top == replay.root() ? "  from the root " : "  from ") << top->getKey()
                  << ":\n";
        show::drawText(std::cout, top, color, cursorTags(replay, step), view.levels);
    }
    std::cout << "\n";
}

// --explain: every trace line of every insertion with what it did, and the
// tree again after each step that changed it. Written insertion by
// insertion; stops at the first failed write.
void explainInsertions(steps::Recorder& recorder, const Observer& observer,
                       const std::vector<int>& keys, bool color, const steps::Phrasebook& phrases) {
    using steps::Phrase;
    writeWrapped("", steps::fill(phrases.text(Phrase::ExplainHeading),
                                 {{"file", steps::insertionCodeFile()}}));
    if (keys.size() > kWholeTreeNodes) {
        std::cout << steps::fill(phrases.text(Phrase::ExplainPastWhole),
                                 {{"nodes", std::to_string(kWholeTreeNodes)}});
    }
    steps::Replay replay(keys);
    show::Neighbourhood near(keys.size());
    std::string lastRow;
    for (const int key : keys) {
        const steps::Insertion insertion = recorder.insert(key, observer);
        const std::vector<steps::StepWords> words =
            steps::explain(insertion, recorder.names(), phrases);
        const auto nodes = static_cast<std::size_t>(insertion.node) + 1;
        std::cout << "\n"
                  << steps::fill(phrases.text(Phrase::InsertHeading),
                                 {{"key", std::to_string(key)}})
                  << "\n";
        const bool brief = nodes > kWholeTreeNodes;
        for (std::size_t i = 0; i < insertion.steps.size(); ++i) {
            const steps::Step& step = insertion.steps[i];
            const std::string& explanation = words[i].explain;
            replay.apply(step);
            near.apply(step);
            const std::string line = step.line ? *step.line : "(returns)";
            const std::string head = "  " + line + std::string(12 - line.size(), ' ');
            if (brief) {
                writeWrapped(head, explanation);
            } else {
                writeWrapped(head, codeLine(step));
                for (const std::string& changing :
                     changingStatements(step, insertion.node, phrases)) {
                    writeWrapped(std::string(14, ' '), changing);
                }
                writeWrapped(std::string(14, ' '), explanation);
            }
            std::string row = cursorRow(recorder.names(), step, brief, phrases);
            if (!brief || row != lastRow) {
                writeWrapped(std::string(14, ' '), row);
                lastRow = std::move(row);
            }
            if (!step.changes.empty()) {
                drawChangedTree(replay, near, step, nodes, color);
            }
        }
        if (!std::cout.flush()) {
            return;
        }
    }
}

// The recording as JSON (steps/Json.hpp), written insertion by insertion
// into `out`.
void writeRecording(steps::Recorder& recorder, const Observer& observer,
                    const std::vector<int>& keys, steps::Sink& out,
                    const steps::Language& language) {
    steps::JsonWriter json(out, keys, language.name);
    for (const int key : keys) {
        steps::Insertion insertion = recorder.insert(key, observer);
        steps::nameNodes(insertion, recorder.names(), *language.phrases);
        json.insertion(insertion, steps::explain(insertion, recorder.names(), *language.phrases));
    }
    json.end();
}

// --format html: the stepper page, the recording streamed into it.
void writePage(steps::Recorder& recorder, const Observer& observer, const std::vector<int>& keys,
               steps::Sink& out, const steps::Language& language) {
    const std::string title = "rbtree-show: " + std::to_string(keys.size()) +
                              (keys.size() == 1 ? " insertion" : " insertions");
    page::writeStepperPage(
        out, title, keys,
        [&](int key) {
            steps::Insertion insertion = recorder.insert(key, observer);
            std::vector<steps::StepWords> words = steps::explain(insertion, recorder.names());
            std::vector<steps::Translation> translations =
                steps::translate(insertion, recorder.names());
            return steps::Explained{std::move(insertion), std::move(words),
                                    std::move(translations)};
        },
        language.name);
}

void drawTree(std::ostream& out, Format format, const TreeNode* root, bool color) {
    switch (format) {
        case Format::Dot:
            show::drawDot(out, root);
            break;
        case Format::Svg:
            show::drawSvg(out, root);
            break;
        default:
            show::drawText(out, root, color);
            break;
    }
}

// Inserts the keys, untraced, into `tree`; `nodes` holds them.
void buildTree(const std::vector<int>& keys, std::deque<TreeNode>& nodes, RedBlackTree& tree) {
    const TraceMute mute;
    for (const int key : keys) {
        tree.Insert(&nodes.emplace_back(key));
    }
}

// Counts what is written into it, and keeps none of it.
class ByteCounter : public std::streambuf {
public:
    std::uintmax_t bytes = 0;

protected:
    int_type overflow(int_type c) override {
        bytes += traits_type::eq_int_type(c, traits_type::eof()) ? 0 : 1;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::uintmax_t>(n);
        return n;
    }
};

// About how many bytes --steps writes: one drawing per insertion, each
// about as large per node as the final tree's, so (n + 1) / 2 times that.
std::uintmax_t stepsOutputEstimate(Format format, const std::vector<int>& keys) {
    std::deque<TreeNode> nodes;
    RedBlackTree tree;
    buildTree(keys, nodes, tree);
    ByteCounter counter;
    std::ostream out(&counter);
    drawTree(out, format, tree.Kok(), false);
    return counter.bytes * (keys.size() + 1) / 2;
}

// --steps grows as the square of the keys; past this much output it warns.
constexpr std::uintmax_t kStepsWarning = 100'000'000;

// --steps: the tree after every insertion, with its trace lines if asked;
// written insertion by insertion, and stops at the first failed write.
void drawSteps(steps::Recorder& recorder, const Observer& observer, const Options& options,
               const std::vector<int>& keys, bool color, const steps::Phrasebook& phrases) {
    if (const std::uintmax_t bytes = stepsOutputEstimate(options.format, keys);
        bytes > kStepsWarning) {
        std::cerr << "rbtree-show: warning: --steps draws the whole tree after each of the "
                  << keys.size() << " insertions: about " << (bytes + 500'000) / 1'000'000
                  << " MB of output\n";
    }
    // In DOT the heading and trace are comments between the graphs.
    const char* margin = options.format == Format::Dot ? "// " : "";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const steps::Insertion insertion = recorder.insert(keys[i], observer);
        std::cout << (i == 0 ? "" : "\n") << margin
                  << steps::fill(phrases.text(steps::Phrase::InsertHeading),
                                 {{"key", std::to_string(keys[i])}})
                  << "\n";
        for (const steps::Step& step : insertion.steps) {
            if (options.trace && step.line) {
                std::cout << margin << "  trace: " << *step.line << "\n";
            }
        }
        drawTree(std::cout, options.format, recorder.liveRoot(), color);
        if (!std::cout.flush()) {
            return;
        }
    }
    if (keys.empty()) {
        drawTree(std::cout, options.format, nullptr, color);
    }
}

// The rules checked on the final tree, for --check.
bool reportCheck(const TreeNode* root) {
    const TreeVerdict verdict = checkRedBlackTree(root);
    std::cerr << "rbtree-show: check: " << verdict.describe() << "\n";
    return verdict.ok();
}

// Inserts the keys and writes what the options ask for, with a progress
// line while the steps are recorded if `progress`. Returns false if
// --check found a broken rule.
bool insertAndDraw(const Options& options, const std::vector<int>& keys, bool color,
                   bool progress) {
    const bool recorded = options.explain || options.steps || options.format == Format::Json ||
                          options.format == Format::Html;
    if (recorded) {
        steps::Recorder recorder;
        show::Progress shown(keys.size(), progress);
        const Observer observer = [&shown](const steps::Step& step) {
            if (step.kind == steps::TraceLine::Return) {  // an insertion done
                shown.insertionDone();
            }
        };
        steps::StreamSink out(std::cout);
        const steps::Language& language =
            steps::kLanguages[static_cast<std::size_t>(options.language)];
        if (options.explain) {
            explainInsertions(recorder, observer, keys, color, *language.phrases);
        } else if (options.format == Format::Json) {
            writeRecording(recorder, observer, keys, out, language);
        } else if (options.format == Format::Html) {
            writePage(recorder, observer, keys, out, language);
        } else {
            drawSteps(recorder, observer, options, keys, color, *language.phrases);
        }
        return !options.check || reportCheck(recorder.liveRoot());
    }
    std::deque<TreeNode> nodes;  // owned here, freed on return
    RedBlackTree tree;
    buildTree(keys, nodes, tree);
    drawTree(std::cout, options.format, tree.Kok(), color);
    return !options.check || reportCheck(tree.Kok());
}

constexpr const char* kReadError = "rbtree-show: cannot read standard input: ";

// The keys on standard input, parsed as they are read. On failure nothing,
// and `error` says why: a read error (it starts with kReadError) or the
// first token that is not a key, met before anything after it is read.
std::optional<std::vector<int>> readKeys(std::string& error) {
    std::vector<int> keys;
    show::KeyReader reader;
    std::array<char, 65536> buffer;
    errno = 0;
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0;) {
        if (!reader.read({buffer.data(), got}, keys, error)) {
            return std::nullopt;
        }
    }
    if (std::ferror(stdin) != 0) {
        error = kReadError + std::string(std::strerror(errno != 0 ? errno : EIO));
        return std::nullopt;
    }
    if (!reader.end(keys, error)) {
        return std::nullopt;
    }
    return keys;
}

// Reports a failed write of standard output; returns the exit status.
int reportWriteError(int error) {
    std::cerr << "rbtree-show: cannot write standard output: "
              << (error != 0 ? std::strerror(error) : "write failed") << "\n";
    return 1;
}

// --output: standard output becomes `file`, made or emptied. On failure
// says so on standard error and returns false.
bool writeTo(const std::string& file) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool moved = fd >= 0 && dup2(fd, STDOUT_FILENO) >= 0;
    const int error = errno;
    if (fd >= 0) {
        close(fd);
    }
    if (!moved) {
        std::cerr << "rbtree-show: cannot write " << show::quoted(file) << ": "
                  << std::strerror(error) << "\n";
    }
    return moved;
}

int run(int argc, char** argv) {
    std::string error;
    const std::optional<Options> options =
        show::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << error << (error.back() == '\n' ? "" : "\n");
        return 2;
    }
    if (options->help || options->version) {
        errno = 0;
        std::cout << (options->help ? show::helpText() : show::versionText());
        return std::cout.flush() ? 0 : reportWriteError(errno);
    }
    std::optional<std::vector<int>> keys =
        show::parseKeys(options->keyTokens, options->keyArguments, error);
    if (keys && options->fromInput) {
        keys = readKeys(error);
    }
    if (!keys) {
        std::cerr << error << "\n";
        return error.rfind(kReadError, 0) == 0 ? 1 : 2;
    }

    if (!options->output.empty() && !writeTo(options->output)) {
        return 1;
    }

    errno = 0;
    if (options->lessons) {
        steps::StreamSink out(std::cout);
        lessons::writeLessonsPage(out,
                                  steps::kLanguages[static_cast<std::size_t>(options->language)]);
        return std::cout.flush() ? 0 : reportWriteError(errno);
    }
    const bool color = options->format == Format::Text && useColor(options->color);
    const bool rulesHold =
        insertAndDraw(*options, *keys, color, show::Progress::wanted(options->quiet));
    if (!std::cout.flush()) {
        return reportWriteError(errno);
    }
    return rulesHold ? 0 : 1;
}

}  // namespace

// A failed write or allocation ends the run with a message and status 1,
// whatever has been written: no output that stopped short passes for whole.
int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const steps::WriteError& failure) {
        return reportWriteError(failure.error());
    } catch (const std::bad_alloc&) {
        std::cerr << "rbtree-show: out of memory\n";
        return 1;
    }
}
