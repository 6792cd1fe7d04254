// rbtree-show as a process: drawings against golden files, options, and the
// bad input it must refuse before drawing anything.
#include "Recorder.hpp"
#include "drawing.hpp"
#include "keys.hpp"
#include "process.hpp"
#include "wrap.hpp"

#include <rbtree/version.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using rbtest::readFile;
using rbtest::RunResult;

namespace {

RunResult runShow(const std::vector<std::string>& args, const std::string& input = "",
                  const std::string& outPath = "") {
    return rbtest::runProgram(RBTREE_SHOW_PATH, args, input, outPath);
}

std::string golden(const std::string& name) {
    return readFile(std::string(RBTREE_SHOW_GOLDEN_DIR) + "/" + name);
}

struct DrawCase {
    const char* name;
    std::vector<std::string> args;
    const char* input;
    const char* goldenFile;  // under tests/show/, or the docs picture
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawTest, MatchesTheGoldenFile) {
    const std::string expected = golden(GetParam().goldenFile);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << GetParam().goldenFile;
    const RunResult run = runShow(GetParam().args, GetParam().input);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
}

const std::vector<std::string> kOneToTen{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

INSTANTIATE_TEST_SUITE_P(
    Formats, DrawTest,
    testing::Values(
        DrawCase{"TextOneToTen", kOneToTen, "", "one-to-ten.txt"},
        DrawCase{"TextFromStandardInput", {}, "1 2 3\n4 5\t6 7 8 9 10\n", "one-to-ten.txt"},
        DrawCase{"TextFromStandardInputByDash", {"-"}, " 1 2 3 4 5 6 7 8 9 10", "one-to-ten.txt"},
        DrawCase{"TextWithExtremeKeys",
                 {"--", "0", "-2147483648", "2147483647", "-7", "+7"},
                 "",
                 "extreme-keys.txt"},
        DrawCase{"TextStepsWithTrace",
                 {"--steps", "--trace", "3", "2", "1"},
                 "",
                 "steps-trace-3-2-1.txt"},
        DrawCase{"TextStepsWithoutTrace", {"--steps", "3", "2", "1"}, "", "steps-3-2-1.txt"},
        DrawCase{
            "TextColored", {"--color", "always", "2", "1", "3", "4"}, "", "colored-2-1-3-4.txt"},
        DrawCase{"TextColorNeverIsPlain",
                 {"--color=never", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                 "",
                 "one-to-ten.txt"},
        DrawCase{"Dot", {"--format", "dot", "5", "3", "8", "1"}, "", "dot-5-3-8-1.dot"},
        DrawCase{"DotStepsWithTrace",
                 {"--format=dot", "--steps", "--trace", "2", "1"},
                 "",
                 "dot-steps-trace-2-1.dot"},
        DrawCase{"DotEmpty", {"--format=dot"}, "", "dot-empty.dot"},
        DrawCase{"SvgOneToTen",
                 {"--format", "svg", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                 "",
                 "../../docs/tree-1-to-10.svg"},
        DrawCase{"Explain", {"--explain", "3", "2", "1"}, "", "explain-3-2-1.txt"},
        DrawCase{"Json", {"--format", "json", "3", "2", "1"}, "", "json-3-2-1.json"},
        DrawCase{
            "JsonDoubleRotation", {"--format", "json", "22", "7", "10"}, "", "json-22-7-10.json"},
        DrawCase{"JsonEmpty", {"--format=json"}, "", "json-empty.json"}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(ShowTest, NoInputDrawsAnEmptyTree) {
    const RunResult run = runShow({});
    EXPECT_EQ(run.out, "(empty tree)\n");
    EXPECT_EQ(run.status, 0);
}

TEST(ShowTest, HelpPrintsUsageAndEveryOptionAndExitsZero) {
    for (const char* help : {"--help", "-h"}) {
        const RunResult run = runShow({help, "not-a-key"});
        EXPECT_EQ(run.out.rfind("usage: rbtree-show", 0), 0u) << run.out;
        for (const char* option : {"--format json", "--explain", "--color never", "-h, --help"}) {
            EXPECT_NE(run.out.find(option), std::string::npos) << help << " lacks " << option;
        }
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

// The spellings a GNU tool accepts: short options, bundled or with their
// value attached, long ones shortened, --color with every format (ignored
// where nothing is colored). Each must do exactly what its plain long form
// does: the same output, bytes and exit status.
struct SpellingCase {
    const char* name;
    std::vector<std::string> spelled;
    std::vector<std::string> plain;
};

void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

class SpellingTest : public testing::TestWithParam<SpellingCase> {};

TEST_P(SpellingTest, DoesWhatThePlainLongFormDoes) {
    const RunResult spelled = runShow(GetParam().spelled);
    const RunResult plain = runShow(GetParam().plain);
    EXPECT_EQ(spelled.status, plain.status);
    EXPECT_EQ(spelled.out, plain.out);
    EXPECT_EQ(spelled.err, plain.err);
    EXPECT_FALSE(plain.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, SpellingTest,
    testing::Values(
        SpellingCase{"ShortFormat", {"-f", "dot", "2", "1"}, {"--format", "dot", "2", "1"}},
        SpellingCase{"ShortFormatAttached", {"-fsvg", "2", "1"}, {"--format", "svg", "2", "1"}},
        SpellingCase{"ShortHelp", {"-h"}, {"--help"}},
        SpellingCase{"ShortVersion", {"-V"}, {"--version"}},
        SpellingCase{"BundledQuietAndFormat", {"-qf", "json", "3"}, {"--format", "json", "3"}},
        SpellingCase{
            "LongShortened", {"--form=js", "--che", "3"}, {"--format=json", "--check", "3"}},
        SpellingCase{"ValueShortened", {"--format", "h", "1", "2"}, {"--format", "html", "1", "2"}},
        SpellingCase{"ColorShortened", {"--col=al", "2", "1"}, {"--color=always", "2", "1"}},
        SpellingCase{"ColorWithDot", {"--color", "never", "-f", "dot", "2"}, {"-f", "dot", "2"}},
        SpellingCase{"ColorWithSvg", {"--color=always", "-fsvg", "2"}, {"-fsvg", "2"}},
        SpellingCase{"ColorWithJson", {"--color=auto", "-fjson", "2"}, {"-fjson", "2"}},
        SpellingCase{"ColorWithHtml", {"--color=never", "-fhtml", "2"}, {"-fhtml", "2"}},
        SpellingCase{"ColorWithExplain",
                     {"--color=always", "--explain", "2", "1"},
                     {"--explain", "--color=always", "2", "1"}},
        SpellingCase{"QuietChangesNothing", {"--quiet", "-f", "json", "1"}, {"-fjson", "1"}},
        SpellingCase{"LangShortened",
                     {"--la=t", "--explain", "2", "1", "2"},
                     {"--lang", "tr", "--explain", "2", "1", "2"}},
        SpellingCase{"LangAttached", {"--lang=tr", "-fjson", "2"}, {"--lang", "tr", "-fjson", "2"}},
        SpellingCase{
            "EnglishIsTheDefault", {"--lang", "en", "-fjson", "2", "2"}, {"-fjson", "2", "2"}},
        SpellingCase{"EnglishGoesWithEveryMode", {"--lang=e", "--steps", "2"}, {"--steps", "2"}},
        SpellingCase{"LessonsAsHtml", {"-qfhtml", "--lessons"}, {"--lessons"}},
        SpellingCase{"LessonsShortened", {"--less", "--lang=t"}, {"--lessons", "--lang", "tr"}}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

// --lang tr where there are words: --steps heads each insertion in Turkish
// and draws as in English; the page opens in Turkish.
TEST(ShowTest, TurkishStepsAndPage) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> english;  // the same run in English
        // What tells the Turkish output from the English, wherever it stands.
        std::vector<std::pair<std::string, std::string>> changed;
    };
    const Case cases[] = {
        {{"--lang", "tr", "--steps", "5", "-3", "5"},
         {"--steps", "5", "-3", "5"},
         {{"insert 5\n", "5 ekleniyor\n"}, {"insert -3\n", "-3 ekleniyor\n"}}},
        {{"--lang=tr", "--steps", "-fdot", "5"},
         {"--steps", "-fdot", "5"},
         {{"// insert 5\n", "// 5 ekleniyor\n"}}},
        {{"-fhtml", "--lang", "tr", "4"},
         {"-fhtml", "4"},
         {{"<html lang=\"en\">", "<html lang=\"tr\">"}}},
    };
    for (const Case& c : cases) {
        const RunResult turkish = runShow(c.args);
        const RunResult english = runShow(c.english);
        ASSERT_EQ(turkish.status, 0) << turkish.err;
        std::string expected = english.out;
        for (const auto& [from, to] : c.changed) {
            ASSERT_NE(expected.find(from), std::string::npos) << english.out;
            for (std::size_t at = 0; (at = expected.find(from, at)) != std::string::npos;) {
                expected.replace(at, from.size(), to);
                at += to.size();
            }
        }
        EXPECT_EQ(turkish.out, expected) << c.args[0];
    }
}

// Lines are measured in characters, not bytes: "düğüm" is five columns
// wide, so two of them and a space fill a line of 11, and a third wraps.
TEST(ShowTest, WrapsByCharactersNotBytes) {
    std::string out;
    show::appendWrapped(out, "düğüm düğüm ağaç", 0, 2, 11);
    EXPECT_EQ(out, "düğüm düğüm\n  ağaç");
}

// -o writes the same bytes to a file, and nothing to standard output;
// a file that cannot be made fails with status 1, before anything is drawn.
TEST(ShowTest, OutputOptionWritesTheFile) {
    const std::string file = testing::TempDir() + "rbtree-show-output.html";
    const RunResult plain = runShow({"--format", "html", "5", "3", "8"});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-o", file, "-fhtml", "5", "3", "8"},
          std::vector<std::string>{"--format=html", "--output=" + file, "5", "3", "8"},
          std::vector<std::string>{"-fhtml", "-o" + file, "5", "3", "8"}}) {
        const RunResult run = runShow(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readFile(file), plain.out);
        std::remove(file.c_str());
    }
    const RunResult refused = runShow({"-o", testing::TempDir() + "no/such/folder/page.html", "1"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("cannot write"), std::string::npos) << refused.err;
    // A bad key is refused before the file is made or emptied.
    const RunResult badKey = runShow({"-o", file, "x"});
    EXPECT_EQ(badKey.status, 2);
    EXPECT_FALSE(std::ifstream(file).good());
}

// GNU style: "program (package) version" first, on standard output, and
// the version is the project's, through <rbtree/version.hpp>.
TEST(ShowTest, VersionNamesTheProgramPackageAndProjectVersion) {
    const RunResult run = runShow({"--version", "not-a-key"});
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "rbtree-show (rbtree) " RBTREE_PROJECT_VERSION);
    EXPECT_NE(run.out.find("License MIT"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(RBTREE_VERSION_STRING, std::to_string(RBTREE_VERSION_MAJOR) + "." +
                                         std::to_string(RBTREE_VERSION_MINOR) + "." +
                                         std::to_string(RBTREE_VERSION_PATCH));
    EXPECT_STREQ(RBTREE_VERSION_STRING, RBTREE_PROJECT_VERSION);
}

TEST(ShowTest, CheckReportsTheVerdict) {
    const RunResult run = runShow({"--check", "5", "4", "3", "2", "1"});
    EXPECT_EQ(run.err, "rbtree-show: check: ok\n");
    EXPECT_EQ(run.status, 0);
}

// A bad token ends the reading: what follows it stays unread (here for the
// shell's wc, which shares the input's offset).
TEST(ShowTest, StopsReadingAtTheFirstBadToken) {
    std::string input = "1 x ";
    for (int i = 0; i < 500'000; ++i) {
        input += "2 ";
    }
    const RunResult run = rbtest::runProgram(
        "/bin/sh", {"-c", "\"$0\"; echo \" status $?\"; wc -c", RBTREE_SHOW_PATH}, input);
    EXPECT_EQ(run.err,
              "rbtree-show: standard input, line 1, column 3: 'x' is not a decimal integer\n");
    std::istringstream out(run.out);
    std::string status;
    std::size_t unread = 0;
    out >> status >> status >> unread;
    EXPECT_EQ(status, "2") << run.out;
    EXPECT_GT(unread, input.size() / 2) << run.out;
}

// Keys split anywhere between reads, and every white space byte.
TEST(ShowTest, KeysAreReadAcrossReadsAndWhiteSpace) {
    const std::string input = "1\t-2\n+3\v4\f5\r 0006";
    for (std::size_t cut = 0; cut <= input.size(); ++cut) {
        show::KeyReader reader;
        std::vector<int> keys;
        std::string error;
        EXPECT_TRUE(reader.read(input.substr(0, cut), keys, error)) << error;
        EXPECT_TRUE(reader.read(input.substr(cut), keys, error)) << error;
        EXPECT_TRUE(reader.end(keys, error)) << error;
        EXPECT_EQ(keys, (std::vector<int>{1, -2, 3, 4, 5, 6})) << "cut at " << cut;
    }
}

// A bad key's message says where it stands: the argument's number as in
// argv, or the line and column (bytes, from 1) of standard input where the
// token starts. Standard input is also read in two parts cut at every byte,
// which must not move the place.
struct KeyPlaceCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string message;  // the whole of standard error
};

void PrintTo(const KeyPlaceCase& c, std::ostream* os) { *os << c.name; }

class KeyPlaceTest : public testing::TestWithParam<KeyPlaceCase> {};

TEST_P(KeyPlaceTest, TheMessageSaysWhereTheKeyStands) {
    const KeyPlaceCase& c = GetParam();
    const RunResult run = runShow(c.args, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.message + "\n");
    if (!c.args.empty() || c.input.size() > 100) {
        return;
    }
    for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
        show::KeyReader reader;
        std::vector<int> keys;
        std::string error;
        const bool read = reader.read(c.input.substr(0, cut), keys, error) &&
                          reader.read(c.input.substr(cut), keys, error) && reader.end(keys, error);
        EXPECT_FALSE(read) << "cut at " << cut;
        EXPECT_EQ(error, c.message) << "cut at " << cut;
    }
}

const char* const kOutOfRange =
    " is out of range: keys are 32-bit signed integers, -2147483648 to 2147483647";

INSTANTIATE_TEST_SUITE_P(
    Places, KeyPlaceTest,
    testing::Values(
        KeyPlaceCase{"SecondArgument",
                     {"1", "abc", "3"},
                     "",
                     "rbtree-show: argument 2: 'abc' is not a decimal integer"},
        KeyPlaceCase{"ArgumentAfterOptions",
                     {"--format", "dot", "--", "1", "-5x"},
                     "",
                     "rbtree-show: argument 5: '-5x' is not a decimal integer"},
        KeyPlaceCase{"ArgumentOutOfRange",
                     {"--format=svg", "2147483648"},
                     "",
                     std::string("rbtree-show: argument 2: '2147483648'") + kOutOfRange},
        KeyPlaceCase{"FirstByte",
                     {},
                     "x",
                     "rbtree-show: standard input, line 1, column 1: 'x' is not a decimal integer"},
        KeyPlaceCase{
            "WithinTheFirstLine",
            {},
            "1 two 3",
            "rbtree-show: standard input, line 1, column 3: 'two' is not a decimal integer"},
        KeyPlaceCase{
            "LaterLine",
            {},
            "1\n2\n  -x\n4",
            "rbtree-show: standard input, line 3, column 3: '-x' is not a decimal integer"},
        KeyPlaceCase{"OnlyNewlineStartsALine",
                     {},
                     "1\r\n\t\v\f\r99999999999",
                     std::string("rbtree-show: standard input, line 2, column 5: '99999999999'") +
                         kOutOfRange},
        KeyPlaceCase{"ALongTokenIsPlacedWhereItStarts",
                     {},
                     "5\n 6 " + std::string(100'000, 'y'),
                     "rbtree-show: standard input, line 2, column 4: '" + std::string(40, 'y') +
                         "...' is not a decimal integer"},
        KeyPlaceCase{"FarIntoALongLine",
                     {},
                     [] {
                         std::string keys;
                         for (int i = 0; i < 200'000; ++i) keys += "17 ";
                         return keys + "1O";
                     }(),
                     "rbtree-show: standard input, line 1, column 600001: '1O' is not a decimal "
                     "integer"}),
    [](const testing::TestParamInfo<KeyPlaceCase>& info) { return std::string(info.param.name); });

// Standard input closed, or a directory: a read error, not an empty tree.
TEST(ShowTest, ReportsAnInputThatCannotBeRead) {
    for (const char* redirect : {"<&-", "< /"}) {
        const RunResult run = rbtest::runProgram(
            "/bin/sh", {"-c", std::string("exec \"$0\" ") + redirect, RBTREE_SHOW_PATH});
        EXPECT_EQ(run.status, 1) << redirect;
        EXPECT_EQ(run.out, "") << redirect;
        EXPECT_EQ(run.err.rfind("rbtree-show: cannot read standard input: ", 0), 0u) << run.err;
    }
}

TEST(ShowTest, ReportsAnOutputThatCannotBeWritten) {
    if (std::ifstream("/dev/full").fail()) GTEST_SKIP() << "no /dev/full on this system";
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{},
                                               {"--help"},
                                               {"--steps", "--trace"},
                                               {"--explain"},
                                               {"--format", "json"},
                                               {"--format", "html"}}) {
        std::vector<std::string> args = options;
        args.insert(args.end(), {"1", "2", "3"});
        const RunResult run = runShow(args, "", "/dev/full");
        EXPECT_EQ(run.status, 1) << options.size();
        EXPECT_EQ(run.err.rfind("rbtree-show: cannot write standard output", 0), 0u) << run.err;
    }
}

// The drawings of --explain after each step that changed the tree, past the
// small trees it draws whole: each block that follows a "  from KEY:" line,
// as the labels it holds ("12R", "7B(c,p)" without the tag).
std::vector<std::vector<std::string>> partDrawings(const std::string& text) {
    std::vector<std::vector<std::string>> drawings;
    std::istringstream lines(text);
    bool inDrawing = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  from ", 0) == 0) {
            drawings.emplace_back();
            inDrawing = true;
        } else if (line.empty()) {
            inDrawing = false;
        } else if (inDrawing) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                drawings.back().push_back(word.substr(0, word.find('(')));
            }
        }
    }
    return drawings;
}

// Past a small tree --explain draws only around each step, so its output
// grows as n log n: for 2,000 keys a few megabytes, where the whole tree
// after every step that changed it made about a gigabyte. Every node a step
// changed is in the part drawn after it.
TEST(ExplainTest, LargeTreeDrawsEachChangeInAPartOfBoundedSize) {
    constexpr int kKeys = 2000;
    std::vector<int> keys(kKeys);
    std::iota(keys.begin(), keys.end(), 1);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(20));
    std::string input;
    for (const int key : keys) {
        input += std::to_string(key) + " ";
    }
    const RunResult run = runShow({"--explain"}, input);
    ASSERT_EQ(run.status, 0);
    EXPECT_LT(run.out.size(), std::size_t{kKeys} * 4000);

    const std::vector<std::vector<std::string>> drawings = partDrawings(run.out);
    std::size_t next = 0;
    steps::Recorder recorder;
    for (const int key : keys) {
        const steps::Insertion insertion = recorder.insert(key);
        if (insertion.node < 32) {
            continue;  // drawn whole
        }
        for (const steps::Step& step : insertion.steps) {
            if (step.changes.empty()) {
                continue;
            }
            ASSERT_LT(next, drawings.size()) << "no drawing for a change inserting " << key;
            const std::vector<std::string>& drawn = drawings[next];
            ++next;
            for (const steps::Change& change : step.changes) {
                const std::string label = std::to_string(keys[change.node]) +
                                          (change.state.color == rbtree::kRed ? "R" : "B");
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), label), drawn.end())
                    << label << " changed inserting " << key << " but is not drawn";
            }
        }
    }
    EXPECT_EQ(next, drawings.size());
}

// The SVG's sizes at their limits, without drawing millions of nodes: the
// 17,700,001 keys of eleven characters where 32 bits made the width
// negative, and the most nodes (24 bytes each) that the largest 64-bit
// address space (2^57 bytes) holds. Each width is the margins and one
// column of 122 pixels per node, exactly; the last node stands in the last
// column.
TEST(SvgGeometryTest, SizesStayExactFarPastThirtyTwoBits) {
    struct Case {
        std::int64_t columns;
        std::int64_t depth;
        std::int64_t width;
    };
    const std::int64_t mostNodes = (std::int64_t{1} << 57) / 24;
    for (const Case& c :
         {Case{17'700'001, 48, 2'159'400'146}, Case{mostNodes, 110, 24 + mostNodes * 122}}) {
        const show::SvgGeometry at = show::svgGeometry(c.columns, 11, c.depth);
        EXPECT_EQ(at.columnWidth, 122);
        EXPECT_EQ(at.width, c.width);
        EXPECT_EQ((at.width - 24) / at.columnWidth, c.columns);
        EXPECT_EQ(at.x(c.columns - 1), at.width - 12 - 61);
        EXPECT_EQ(at.height, 24 + c.depth * 64 - 32);
        EXPECT_EQ(at.y(c.depth - 1), at.height - 12 - 16);
    }
    // The empty drawing: one column and one row, for the word "empty".
    const show::SvgGeometry empty = show::svgGeometry(0, 1, 0);
    EXPECT_EQ(empty.width, 24 + 40);
    EXPECT_EQ(empty.height, 24 + 32);
}

// The keys 1 to n, as arguments.
std::vector<std::string> oneTo(int n) {
    std::vector<std::string> keys;
    for (int key = 1; key <= n; ++key) {
        keys.push_back(std::to_string(key));
    }
    return keys;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The sanitizers reserve terabytes of address space and interpose operator
// new: limits on either say nothing there.
class ShowMemoryTest : public testing::Test {
protected:
    void SetUp() override {
        if (RBTREE_SANITIZED) GTEST_SKIP() << "not meaningful under the sanitizers";
    }
};

// The page streams: 5,000 insertions make a recording of tens of megabytes,
// which must come out whole, compressed, in 50 MB of address space (program
// and libraries included).
TEST_F(ShowMemoryTest, APageIsWrittenWholeInLittleMemory) {
    const std::string path = testing::TempDir() + "rbtree-page-" + std::to_string(getpid());
    const RunResult run = rbtest::runProgram(
        "/bin/sh",
        {"-c", "ulimit -v 50000 && seq 5000 | exec \"$0\" --format html", RBTREE_SHOW_PATH}, "",
        path);
    const std::string page = readFile(path);
    std::remove(path.c_str());
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(page.size(), 1'500'000u);
    EXPECT_TRUE(endsWith(page, "</html>\n"));
    EXPECT_NE(page.find("id=\"rbtree-steps\" data-encoding=\"gzip base64\">"), std::string::npos);
    // The index, compressed too, is written after the insertions: its
    // member must be there whole, in full base64 quanta up to the next island.
    const std::string opening = "id=\"rbtree-index\" data-encoding=\"gzip base64\">";
    const std::size_t from = page.find(opening);
    const std::size_t to =
        page.find("</script>\n<script type=\"application/json\" id=\"rbtree-code\">", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos) << "the index is not whole";
    const std::string index = page.substr(from + opening.size(), to - from - opening.size());
    EXPECT_GT(index.size(), 10'000u);
    EXPECT_EQ(index.size() % 4, 0u);
    EXPECT_EQ(
        index.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
        std::string::npos);
}

// A token is read byte by byte: 256 MiB of zeros before a 7 are one key,
// read in 50 MB of address space.
TEST_F(ShowMemoryTest, ALongTokenTakesNoMemory) {
    const RunResult run = rbtest::runProgram(
        "/bin/sh",
        {"-c",
         "ulimit -v 50000 && { head -c 268435456 /dev/zero | tr '\\0' 0; echo 7; } | exec \"$0\"",
         RBTREE_SHOW_PATH});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "7B\n");
}

// The bounds rbtree-show --help states, as functions of n and L =
// log2(n + 1): output bytes, then the address space that suffices.
struct BoundCase {
    const char* name;
    std::vector<std::string> args;
    int keys;
    double (*outputBound)(double n, double L);
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class BoundTest : public testing::TestWithParam<BoundCase> {};

// Keys of the widest kind (ten digits and a sign), rising from INT_MIN (the
// largest outputs measured) or at random.
std::string wideKeys(int n, bool rising) {
    std::mt19937 random(static_cast<unsigned>(n));
    std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
    std::string input;
    for (int i = 0; i < n; ++i) {
        input += std::to_string(rising ? INT_MIN + i : any(random)) + "\n";
    }
    return input;
}

// Within the stated output bound, and within 12 MB of address space (the
// program's own, about 6 MB here) and 1 KiB per key; an output or memory that
// grows as n squared breaks either long before 2,000 keys.
TEST_P(BoundTest, StaysWithinItsStatedBounds) {
    const BoundCase& bound = GetParam();
    const double n = bound.keys;
    const std::size_t limit =
        static_cast<std::size_t>(std::floor(bound.outputBound(n, std::log2(n + 1))));
    const std::string command =
        RBTREE_SANITIZED
            ? "exec \"$0\" \"$@\""
            : "ulimit -v " + std::to_string(12'000 + bound.keys) + " && exec \"$0\" \"$@\"";
    std::vector<std::string> args{"-c", command, RBTREE_SHOW_PATH};
    args.insert(args.end(), bound.args.begin(), bound.args.end());
    for (const bool rising : {true, false}) {
        const RunResult run = rbtest::runProgram("/bin/sh", args, wideKeys(bound.keys, rising));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_LE(run.out.size(), limit) << (rising ? "rising" : "random") << " keys";
        EXPECT_GT(run.out.size(), limit / 20) << "a bound far from the output checks little";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BoundTest,
    testing::Values(
        BoundCase{"Text", {}, 2000, [](double n, double L) { return 64 * n * L; }},
        BoundCase{"Dot", {"--format", "dot"}, 2000, [](double n, double) { return 400 + 160 * n; }},
        BoundCase{"Svg", {"--format", "svg"}, 2000, [](double n, double) { return 500 + 250 * n; }},
        BoundCase{"Json",
                  {"--format", "json"},
                  2000,
                  [](double n, double L) { return 1000 + 1500 * n * L; }},
        BoundCase{"Html",
                  {"--format", "html"},
                  2000,
                  [](double n, double L) { return 1.25 * 1024 * 1024 + 150 * n * L; }},
        BoundCase{"Explain",
                  {"--explain"},
                  2000,
                  [](double n, double L) { return 400'000 + 1000 * n * L; }},
        BoundCase{"StepsOfOne",
                  {"--steps", "--trace"},
                  1,
                  [](double n, double L) { return 300 * n + 32 * n * n * L; }},
        BoundCase{"Steps",
                  {"--steps", "--trace"},
                  300,
                  [](double n, double L) { return 300 * n + 32 * n * n * L; }},
        BoundCase{"StepsAsDotOfOne",
                  {"--steps", "--trace", "--format", "dot"},
                  1,
                  [](double n, double) { return 600 * n + 100 * n * n; }},
        BoundCase{"StepsAsDot",
                  {"--steps", "--trace", "--format", "dot"},
                  300,
                  [](double n, double) { return 600 * n + 100 * n * n; }}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

// --steps warns before it writes far more than a learner can read, and its
// estimate is near what comes; below 100 MB it says nothing.
TEST(ShowTest, StepsWarnsOfALargeOutputWithItsSize) {
    for (const int keys : {300, 2000}) {
        const RunResult run = rbtest::runProgram(
            "/bin/sh", {"-c", "\"$0\" --steps | wc -c", RBTREE_SHOW_PATH}, wideKeys(keys, true));
        const double written = std::atof(run.out.c_str());
        if (keys == 300) {
            EXPECT_EQ(run.err, "");
            continue;
        }
        const std::string start =
            "rbtree-show: warning: --steps draws the whole tree after each of "
            "the 2000 insertions: about ";
        ASSERT_EQ(run.err.rfind(start, 0), 0u) << run.err;
        EXPECT_TRUE(endsWith(run.err, " MB of output\n")) << run.err;
        const double estimate = std::atof(run.err.c_str() + start.size()) * 1e6;
        EXPECT_GT(written, 100e6);
        EXPECT_GT(estimate, written / 2);
        EXPECT_LT(estimate, written * 2);
    }
}

// Memory runs out at one allocation after another: rbtree-show says so and
// exits 1, or, when the failure would come after its last allocation,
// writes the whole page; never a page cut short with status 0.
TEST_F(ShowMemoryTest, AnAllocationFailureIsReportedAndNeverPassesForAPage) {
    std::vector<std::string> args{"--format", "html"};
    const std::vector<std::string> keys = oneTo(300);
    args.insert(args.end(), keys.begin(), keys.end());
    const std::string whole = runShow(args).out;
    ASSERT_TRUE(endsWith(whole, "</html>\n"));

    setenv("LD_PRELOAD", RBTREE_FAILING_NEW_PATH, 1);
    setenv("RBTREE_FAIL_NEW_AT", "0", 1);
    const RunResult counted = runShow(args);
    const long allocations = std::atol(counted.err.substr(counted.err.find(": ") + 2).c_str());
    int failed = 0;
    for (long at = 1; at <= allocations + 1; at += std::max(1L, allocations / 50)) {
        setenv("RBTREE_FAIL_NEW_AT", std::to_string(at).c_str(), 1);
        const RunResult run = runShow(args);
        if (run.status == 0) {
            EXPECT_EQ(run.out, whole) << "failing from allocation " << at;
        } else {
            EXPECT_EQ(run.status, 1) << "failing from allocation " << at;
            EXPECT_EQ(run.err, "rbtree-show: out of memory\n") << "failing from allocation " << at;
            ++failed;
        }
    }
    unsetenv("LD_PRELOAD");
    unsetenv("RBTREE_FAIL_NEW_AT");
    EXPECT_EQ(counted.status, 0);
    EXPECT_GT(allocations, 300);
    EXPECT_GT(failed, 40);
}

struct BadInputCase {
    const char* name;
    std::vector<std::string> args;
    const char* input;
    const char* message;  // what standard error must say
    bool usage;           // whether it must show the usage line too
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

class BadInputTest : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInputTest, ExitsTwoWithAMessageAndDrawsNothing) {
    const RunResult run = runShow(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("usage: rbtree-show") != std::string::npos, GetParam().usage) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputTest,
    testing::Values(
        BadInputCase{"Word", {"1", "abc", "3"}, "", "'abc' is not a decimal integer", false},
        BadInputCase{"TrailingLetter", {"2x"}, "", "'2x' is not a decimal integer", false},
        BadInputCase{"Fraction", {"1.5"}, "", "'1.5' is not a decimal integer", false},
        BadInputCase{"Hexadecimal", {"0x10"}, "", "'0x10' is not a decimal integer", false},
        BadInputCase{"SignAlone", {"+"}, "", "'+' is not a decimal integer", false},
        BadInputCase{"EmptyArgument", {""}, "", "'' is not a decimal integer", false},
        BadInputCase{"WordOnStandardInput", {}, "1 two 3", "'two' is not a decimal integer", false},
        BadInputCase{"AboveIntMax", {"2147483648"}, "", "'2147483648' is out of range", false},
        BadInputCase{
            "BelowIntMin", {"--", "-2147483649"}, "", "'-2147483649' is out of range", false},
        BadInputCase{"FarOutOfRange", {"99999999999999999999999"}, "", "is out of range", false},
        BadInputCase{"UnknownOption", {"--frob", "1"}, "", "unknown option '--frob'", true},
        BadInputCase{"UnknownShortOption", {"-x"}, "", "unknown option '-x'", true},
        BadInputCase{"UnknownFormat", {"--format", "png", "1"}, "", "unknown format 'png'", true},
        BadInputCase{
            "UnknownColorMode", {"--color=sometimes"}, "", "unknown color mode 'sometimes'", true},
        BadInputCase{"FormatWithoutValue", {"--format"}, "", "--format needs a value", true},
        BadInputCase{"ValueForAFlag", {"--steps=yes", "1"}, "", "--steps takes no value", true},
        BadInputCase{"ArgumentsAndStandardInput", {"1", "-"}, "2", "not both", true},
        BadInputCase{"StepsAsSvg", {"--steps", "--format", "svg", "1"}, "", "--format html", true},
        BadInputCase{"ControlBytesAreEscaped",
                     {},
                     "1 \x1b]0;title\x07",
                     "'\\x1b]0;title\\x07' is not a decimal integer",
                     false},
        BadInputCase{"ALongTokenIsCut",
                     {std::string(100000, '7') + "x"},
                     "",
                     "'7777777777777777777777777777777777777777...' is not a decimal integer\n",
                     false},
        BadInputCase{"TraceWithoutSteps",
                     {"--trace", "1"},
                     "",
                     "--trace has no effect with --format text without --steps",
                     true},
        BadInputCase{"TraceWithJson",
                     {"--trace", "--format=json", "1"},
                     "",
                     "--trace has no effect with --format json",
                     true},
        BadInputCase{"TraceWithExplain",
                     {"--explain", "--trace", "1"},
                     "",
                     "--trace has no effect with --explain",
                     true},
        BadInputCase{"StepsAsHtml",
                     {"--steps", "--format", "html", "1"},
                     "",
                     "--steps has no effect with --format html",
                     true},
        BadInputCase{"StepsAsJson",
                     {"--format", "json", "--steps", "1"},
                     "",
                     "--steps has no effect with --format json",
                     true},
        BadInputCase{"StepsWithExplain",
                     {"--steps", "--explain", "1"},
                     "",
                     "--steps has no effect with --explain",
                     true},
        BadInputCase{"AmbiguousOption",
                     {"--c", "never", "1"},
                     "",
                     "option '--c' is ambiguous (--color, --check)",
                     true},
        BadInputCase{"AmbiguousValue",
                     {"--color=a", "1"},
                     "",
                     "ambiguous color mode 'a' (one of: auto, always, never)",
                     true},
        BadInputCase{"ShortOptionWithoutValue", {"-f"}, "", "-f needs a value", true},
        BadInputCase{"UnknownShortOptionInABundle", {"-qx", "1"}, "", "unknown option '-x'", true},
        BadInputCase{"OutputWithoutValue", {"1", "--output"}, "", "--output needs a value", true},
        BadInputCase{"UnknownLanguage",
                     {"--lang", "de", "1"},
                     "",
                     "unknown language 'de' (one of: en, tr)",
                     true},
        BadInputCase{
            "LanguageWithoutValue", {"--explain", "--lang"}, "", "--lang needs a value", true},
        BadInputCase{"TurkishDrawing",
                     {"--lang", "tr", "-fdot", "1"},
                     "",
                     "--lang tr has no effect with --format dot, which writes no words",
                     true},
        BadInputCase{"ExplainAsDot",
                     {"--explain", "--format", "dot", "1"},
                     "",
                     "--explain writes text",
                     true},
        BadInputCase{"LessonsWithKeys",
                     {"--lessons", "3", "1"},
                     "",
                     "--lessons takes no keys: each lesson inserts keys of its own",
                     true},
        BadInputCase{
            "LessonsFromStandardInput", {"--lessons", "-"}, "1 2", "--lessons takes no keys", true},
        BadInputCase{"LessonsAsJson",
                     {"--lessons", "-fjson"},
                     "",
                     "--lessons writes a page; it does not go with --format json",
                     true},
        BadInputCase{"LessonsAsText",
                     {"--format=text", "--lessons"},
                     "",
                     "--lessons writes a page; it does not go with --format text",
                     true},
        BadInputCase{"LessonsExplained",
                     {"--lessons", "--explain"},
                     "",
                     "--explain has no effect with --lessons, which writes a page",
                     true},
        BadInputCase{"LessonsChecked",
                     {"--check", "--lessons"},
                     "",
                     "--check has no effect with --lessons",
                     true}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

}  // namespace
