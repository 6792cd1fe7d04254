// The step recorder and its words: what each insertion's steps explain and
// where the cursors stand; that replaying the changes gives the live tree
// at every step; and that recording leaves std::cout as it found it.
#include "InsertionCode.hpp"
#include "Json.hpp"
#include "NodeNames.hpp"
#include "Recorder.hpp"
#include "Replay.hpp"
#include "explain.hpp"
#include "phrases.hpp"
#include "tree_test_support.hpp"

#include "TreeCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using rbtest::describe;
using steps::Insertion;
using steps::kNoNode;
using steps::Step;
using steps::StepWords;

namespace {

// The cursors as keys, "-" for no node, "*" after a stale one:
// "2 2* 3* -*".
std::string cursorKeys(const std::vector<int>& keys, const Step& step) {
    std::string out;
    for (int c = steps::kCurrent; c <= steps::kGreat; ++c) {
        const int node = step.cursors[c];
        out += (c == steps::kCurrent ? "" : " ") +
               (node == kNoNode ? std::string("-") : std::to_string(keys[node])) +
               (step.stale[c] ? "*" : "");
    }
    return out;
}

// An insertion's recording and its words.
struct Told {
    Insertion insertion;
    std::vector<StepWords> words;
};

// Records an insertion with its words.
Told insertTold(steps::Recorder& recorder, int key) {
    Insertion insertion = recorder.insert(key);
    std::vector<StepWords> words = steps::explain(insertion, recorder.names());
    return {std::move(insertion), std::move(words)};
}

// Inserts the keys into a new recorder; the last insertion, told.
Told lastInsertion(const std::vector<int>& keys) {
    steps::Recorder recorder;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        recorder.insert(keys[i]);
    }
    return insertTold(recorder, keys.back());
}

// An insertion as the JSON document has it.
std::string jsonOf(steps::Recorder& recorder, int key) {
    const Told told = insertTold(recorder, key);
    std::string out;
    steps::appendInsertion(out, told.insertion, told.words);
    return out;
}

// A step that must come, in order, in the last insertion: its trace line
// ("" for the return of Insert), a part of its explanation, and the cursors
// then (empty: not checked).
struct Expected {
    const char* line;
    const char* says;
    const char* cursors;
};

struct ExplainCase {
    const char* name;
    std::vector<int> keys;
    std::vector<Expected> last;  // a subsequence of the last insertion's steps
};

void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.name; }

class ExplainTest : public testing::TestWithParam<ExplainCase> {};

TEST_P(ExplainTest, TheLastInsertionSaysWhatHappenedWhereTheCursorsStood) {
    const ExplainCase& c = GetParam();
    const Told told = lastInsertion(c.keys);
    const std::vector<Step>& steps = told.insertion.steps;
    std::string all;  // for the failure message
    for (std::size_t i = 0; i < steps.size(); ++i) {
        all += steps[i].line.value_or("(returns)") + ": " + told.words[i].explain + " [" +
               cursorKeys(c.keys, steps[i]) + "]\n";
    }
    std::size_t at = 0;
    for (const Expected& expected : c.last) {
        while (at < steps.size() &&
               (steps[at].line.value_or("") != expected.line ||
                told.words[at].explain.find(expected.says) == std::string::npos)) {
            ++at;
        }
        ASSERT_LT(at, steps.size())
            << "no step '" << expected.line << "' saying \"" << expected.says << "\" in order in\n"
            << all;
        if (*expected.cursors != '\0') {
            EXPECT_EQ(cursorKeys(c.keys, steps[at]), expected.cursors)
                << "at \"" << expected.says << "\" in\n"
                << all;
        }
        ++at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Insertions, ExplainTest,
    testing::Values(
        ExplainCase{
            "IntoTheEmptyTree",
            {5},
            {{"1", "Begin: the tree is empty, so current holds no node.", "- - - -"},
             {"5", "the tree is empty, so 5 will become the root", ""},
             {"", "The tree was empty: 5 becomes the root and is colored black", "5 - - -"}}},
        ExplainCase{"UnderABlackParent",
                    {3, 2},
                    {{"1", "Begin at the root 3", "3 - - -"},
                     {"while", "Step down left from 3 to an empty link (2 < 3)", "- 3 - -"},
                     {"5", "2 goes below 3, on its left (2 < 3)", ""},
                     {"handle basi", "The new node 2 is linked as the left child of 3.", "2 3 - -"},
                     {"if oncesi", "Its parent 3 is black: nothing to fix.", ""}}},
        ExplainCase{
            "FlipAtTheRoot",
            {2, 1, 3, 4},
            {{"handle basi", "2 has two red children, 1 and 3, so reorient at 2.", "2 - - -"},
             {"if oncesi",
              "Color flip at 2: 2 turns red and its children 1 and 3 turn black. "
              "The parent of 2 is above the root, which counts as black",
              ""},
             {"while", "The root 2 is colored black again", "3 2 - -"},
             {"handle basi", "linked as the right child of 3", "4 3 2 -"}}},
        ExplainCase{"SingleRotationAtTheRootLeft",
                    {3, 2, 1},
                    {{"if oncesi",
                      "Red 1 under the red parent 2 breaks the red rule, so a single "
                      "rotation at 3 follows.",
                      "1 2 3 -"},
                     {"",
                      "Single rotation at 3: red 1 under red 2, both on the same side, so 2 "
                      "moves up and 3 becomes its right child. Nothing lay between 2 and 3, "
                      "so 3's left link is left empty. 2 is the new root. 2 turns black and "
                      "3 turns red.",
                      "2 2* 3* -*"}}},
        ExplainCase{"SingleRotationAtTheRootRight",
                    {1, 2, 3},
                    {{"",
                      "Single rotation at 1: red 3 under red 2, both on the same side, so 2 "
                      "moves up and 1 becomes its left child.",
                      "2 2* 1* -*"}}},
        ExplainCase{
            "DoubleRotationAtTheRoot",
            {22, 7, 10},
            {{"if oncesi", "so a double rotation at 22 follows: the path bends at 7.", "10 7 22 -"},
             {"",
              "Double rotation at 22: red 10 under red 7, and the path bends there, "
              "so 10 moves up twice, first over 7, then over 22, and becomes the "
              "parent of both. 10 had no children to hand on.",
              "10 10* 22* -*"}}},
        ExplainCase{"DoubleRotationAtTheRootMirrored",
                    {7, 22, 10},
                    {{"", "Double rotation at 7: red 10 under red 22", "10 10* 7* -*"}}},
        ExplainCase{"SingleRotationDeeperRight",
                    {1, 2, 3, 4, 5},
                    {{"if oncesi", "a single rotation at 3 follows", "5 4 3 2"},
                     {"",
                      "Single rotation at 3: red 5 under red 4, both on the same side, so 4 "
                      "moves up and 3 becomes its left child. Nothing lay between 4 and 3, "
                      "so 3's right link is left empty. 4 turns black and 3 turns red.",
                      "4 4* 3* 2*"}}},
        ExplainCase{"SingleRotationDeeperLeft",
                    {5, 4, 3, 2, 1},
                    {{"", "Single rotation at 3: red 1 under red 2", "2 2* 3* 4*"}}},
        ExplainCase{"DoubleRotationDeeper",
                    {10, 5, 15, 20, 17},
                    {{"",
                      "Double rotation at 15: red 17 under red 20, and the path bends there, "
                      "so 17 moves up twice, first over 20, then over 15",
                      "17 17* 15* 10*"}}},
        ExplainCase{
            "SingleRotationDuringTheDescent",
            {1, 2, 3, 4, 5, 6, 7, 8},
            {{"handle basi", "6 has two red children, 5 and 7, so reorient at 6.", "6 4 2 -"},
             {"if oncesi", "Color flip at 6", ""},
             {"while sonu",
              "Single rotation at 2: red 6 under red 4, both on the same side, "
              "so 4 moves up and 2 becomes its left child. 3, which lay between 4 and 2, "
              "moves from 4 to 2 as its right child. 4 is the new root.",
              "4 4* 2* -*"},
             {"while", "Step down right from 4 to 6 (8 > 4).", "6 4 4* 2*"},
             {"handle basi", "The new node 8 is linked as the right child of 7.", "8 7 6 4"}}},
        ExplainCase{"DoubleRotationDuringTheDescent",
                    {1, 2, 3, 7, 8, 4, 5, 6},
                    {{"while sonu",
                      "Double rotation at 2: red 4 under red 7, and the path bends there, "
                      "so 4 moves up twice, first over 7, then over 2, and becomes "
                      "the parent of both. 5, which lay between 4 and 7, moves from 4 to 7 "
                      "as its left child. 3, which lay between 4 and 2, moves from 4 to 2 as "
                      "its right child. 4 is the new root. 4 turns black and 2 turns red. "
                      "End of the pass; the descent goes on from 4",
                      "4 4* 2* -*"},
                     {"while", "Step down right from 4 to 7 (6 > 4).", "7 4 4* 2*"},
                     {"if oncesi", "Its parent 5 is black: nothing to fix.", "6 5 7 4"}}},
        ExplainCase{"EqualKeysGoRight",
                    {5, 5, 5},
                    {{"while",
                      "Step down right from 5 (1st) to 5 (2nd) (5 = 5: an equal key goes "
                      "right).",
                      ""},
                     {"",
                      "Single rotation at 5 (1st): red 5 (3rd) under red 5 (2nd), both on the "
                      "same side, so 5 (2nd) moves up and 5 (1st) becomes its left child. "
                      "Nothing lay between 5 (2nd) and 5 (1st), so 5 (1st)'s right link is "
                      "left empty. 5 (2nd) is the new root. 5 (2nd) turns black and 5 (1st) "
                      "turns red.",
                      ""}}}),
    [](const testing::TestParamInfo<ExplainCase>& info) { return std::string(info.param.name); });

// A step's title and "why" line: the first step of the last insertion
// with this trace line and title has this why ("" for none).
struct TitleCase {
    const char* name;
    std::vector<int> keys;
    const char* line;  // "" for the return of Insert
    const char* title;
    const char* why;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class TitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleTest, TheStepIsTitledAndSaysWhichRuleIsBrokenAndWhatFollows) {
    const TitleCase& c = GetParam();
    std::string all;  // for the failure message
    const Told told = lastInsertion(c.keys);
    for (std::size_t i = 0; i < told.words.size(); ++i) {
        const std::string line = told.insertion.steps[i].line.value_or("");
        const StepWords& words = told.words[i];
        if (line == c.line && words.title == c.title) {
            EXPECT_EQ(words.why, c.why);
            return;
        }
        all += line + ": " + words.title + " | " + words.why + "\n";
    }
    ADD_FAILURE() << "no step '" << c.line << "' titled \"" << c.title << "\" in\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Insertions, TitleTest,
    testing::Values(
        TitleCase{"TheFirstRoot", {5}, "", "5 becomes the root, black; Insert returns", ""},
        TitleCase{"Begin", {3, 2}, "1", "Begin at the root 3", ""},
        TitleCase{
            "StepDownToAnEmptyLink", {3, 2}, "while", "Step down left from 3 to an empty link", ""},
        TitleCase{
            "LinkUnderABlackParent", {3, 2}, "handle basi", "Link 2 as the left child of 3", ""},
        TitleCase{"NothingToFix", {3, 2}, "if oncesi", "The parent 3 is black: nothing to fix", ""},
        TitleCase{"FlipAtTheRootLeavesItRed",
                  {2, 1, 3, 4},
                  "if oncesi",
                  "Color flip at 2",
                  "\u2717 the root 2 is red \u2192 it is colored black again before the "
                  "descent goes on"},
        TitleCase{"TheRootBlackAgainWhileSteppingDown",
                  {2, 1, 3, 4},
                  "while",
                  "The root 2 turns black again; step down right from 2 to 3",
                  ""},
        TitleCase{"FlipUnderARedParent",
                  {1, 2, 3, 4, 5, 6, 7, 8},
                  "if oncesi",
                  "Color flip at 6",
                  "\u2717 red 6 under red 4 \u2192 a single rotation at 2 follows"},
        TitleCase{"SingleRotationDuringTheDescent",
                  {1, 2, 3, 4, 5, 6, 7, 8},
                  "while sonu",
                  "Single rotation at 2",
                  ""},
        TitleCase{"NewNodeUnderARedParentWherePathBends",
                  {22, 7, 10},
                  "handle basi",
                  "Link 10 as the right child of 7",
                  "\u2717 red 10 under red 7 \u2192 a double rotation at 22 follows, first at 7"},
        TitleCase{"DoubleRotationAsInsertReturns",
                  {22, 7, 10},
                  "",
                  "Double rotation at 22; Insert returns",
                  ""},
        TitleCase{"EqualKeysNamedApart",
                  {5, 5, 5},
                  "if oncesi",
                  "Red 5 (3rd) under red 5 (2nd)",
                  "\u2717 red 5 (3rd) under red 5 (2nd) \u2192 a single rotation at 5 (1st) "
                  "follows"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// Equal keys are told apart by their place in the order of insertion, and
// only once there are two of them.
TEST(NodeNamesTest, AKeyHeldMoreThanOnceIsNamedWithItsPlace) {
    steps::NodeNames names;
    names.add(7);
    EXPECT_EQ(names(0), "7");
    for (int i = 0; i < 112; ++i) {
        names.add(5);
    }
    names.add(-5);
    EXPECT_EQ(names(0), "7");
    EXPECT_EQ(names(113), "-5");
    const std::vector<std::pair<int, const char*>> places{
        {1, "5 (1st)"},     {2, "5 (2nd)"},   {3, "5 (3rd)"},     {4, "5 (4th)"},
        {11, "5 (11th)"},   {12, "5 (12th)"}, {13, "5 (13th)"},   {21, "5 (21st)"},
        {22, "5 (22nd)"},   {23, "5 (23rd)"}, {101, "5 (101st)"}, {111, "5 (111th)"},
        {112, "5 (112th)"},
    };
    for (const auto& [place, name] : places) {
        EXPECT_EQ(names(place), name);
    }
}

// What an insertion reports as renamed: nothing for a new key, both nodes
// at the second of a key, the new one alone after that.
TEST(NodeNamesTest, EachNodeIsRenamedOnceWhenItsKeyRepeats) {
    steps::Recorder recorder;
    const std::vector<std::pair<int, std::vector<std::pair<int, std::string>>>> cases{
        {5, {}},
        {3, {}},
        {5, {{0, "5 (1st)"}, {2, "5 (2nd)"}}},
        {5, {{3, "5 (3rd)"}}},
        {3, {{1, "3 (1st)"}, {4, "3 (2nd)"}}},
    };
    for (const auto& [key, names] : cases) {
        EXPECT_EQ(recorder.insert(key).names, names) << "inserting " << key;
    }
}

// Every step of many random insertions is written by one line of the
// library's code as the code panel shows it, found by its mark: the marks
// stand where they should when that line holds the trace line's literal,
// and for the return it is the line that closes Insert.
TEST(InsertionCodeTest, EveryStepIsWrittenByTheMarkedLineThatHoldsItsTraceLine) {
    const std::vector<steps::CodeLine>& code = steps::insertionCode();
    ASSERT_FALSE(code.empty());
    std::mt19937 rng(19);
    std::set<std::string> seen;
    for (int run = 0; run < 10; ++run) {
        std::vector<int> keys(100);
        std::generate(keys.begin(), keys.end(), [&] { return rbtest::randomKey(rng); });
        steps::Recorder recorder;
        for (const int key : keys) {
            for (const Step& step : recorder.insert(key).steps) {
                const std::optional<std::size_t> at = steps::codeLineOf(step.kind);
                ASSERT_TRUE(at) << step.line.value_or("(returns)");
                const steps::CodeLine& line = code[*at];
                if (step.line) {
                    const std::string literal = "\"" + *step.line + "\\n\"";
                    EXPECT_NE(line.text.find(literal), std::string::npos) << line.text;
                    const auto others = std::count_if(code.begin(), code.end(), [&](const auto& c) {
                        return c.text.find(literal) != std::string::npos;
                    });
                    EXPECT_EQ(others, 1) << literal << " is written by more than one line";
                } else {
                    EXPECT_EQ(line.text, "}");
                    EXPECT_EQ(line.function, "RedBlackTree::Insert");
                }
                seen.insert(step.line.value_or("(returns)"));
            }
        }
    }
    EXPECT_EQ(seen.size(), 7U);  // the six trace lines and the return
    for (std::size_t i = 1; i < code.size(); ++i) {
        EXPECT_LT(code[i - 1].number, code[i].number);
    }
}

// A double rotation's first half writes no trace line; the pages light the
// line of its rotation at the parent, which the code's JSON names.
TEST(InsertionCodeTest, TheFirstHalfOfADoubleRotationIsTheRotationAtTheParent) {
    const std::string json = steps::insertionCodeJson();
    const std::size_t at = json.find("\"firstHalf\":");
    ASSERT_NE(at, std::string::npos) << json;
    const int number = std::stoi(json.substr(at + 12));
    const std::vector<steps::CodeLine>& code = steps::insertionCode();
    const auto line = std::find_if(code.begin(), code.end(),
                                   [&](const steps::CodeLine& c) { return c.number == number; });
    ASSERT_NE(line, code.end());
    EXPECT_NE(line->text.find("chain.parent = tree.rotate(item, chain.grand);"), std::string::npos)
        << line->text;
    EXPECT_EQ(line->function, "reorient");
}

// Whether a statement assigns the result of a rotation call: "X =
// rotate...(" or "X = tree.rotate...(". (No std::regex: g++ 12 under the
// sanitizers warns inside <regex>, and warnings are errors there.)
bool assignsRotation(const std::string& text) {
    const std::size_t equals = text.find("= ");
    if (equals == std::string::npos) {
        return false;
    }
    std::string_view call = std::string_view(text).substr(equals + 2);
    if (call.rfind("tree.", 0) == 0) {
        call.remove_prefix(5);
    }
    const std::size_t open = call.find('(');
    const std::string_view name = call.substr(0, open);
    return open != std::string_view::npos && name.rfind("rotate", 0) == 0 &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
           });
}

// At every step of random insertions with equal keys, the statements named
// as having changed the tree are what the step's facts imply, told apart
// from how they are found: the step after "5" links the new node (under its
// parent on its key's side, or as the root of an empty tree), a step that
// changes the tree with no event turns the root black, a flip and each
// rotation are theirs; checked against the text of the marked lines.
TEST(InsertionCodeTest, EveryStepNamesTheStatementsThatChangedTheTree) {
    using steps::ChangeKind;
    const std::vector<steps::CodeLine>& code = steps::insertionCode();
    std::mt19937 rng(29);
    std::map<std::string, int> seen;
    for (int run = 0; run < 10; ++run) {
        steps::Recorder recorder;
        std::map<int, int> keyOf;  // by node
        for (int i = 0; i < 60; ++i) {
            const int key = static_cast<int>(rng() % 30);
            const steps::Insertion insertion = recorder.insert(key);
            keyOf[insertion.node] = key;
            bool afterDescent = false;
            for (const Step& step : insertion.steps) {
                const std::vector<steps::ChangingLine> lines =
                    steps::changingLinesOf(step, insertion.node);
                std::vector<ChangeKind> kinds;
                std::vector<std::string> texts;
                for (const steps::ChangingLine& line : lines) {
                    kinds.push_back(line.kind);
                    const std::string& text = code.at(line.line).text;
                    texts.push_back(text.substr(text.find_first_not_of(' ')));
                }
                const std::string where =
                    std::to_string(key) + ", " + step.line.value_or("(returns)");
                std::string name = "none";
                if (step.event) {
                    name = step.event->kind == steps::EventKind::Flip     ? "flip"
                           : step.event->kind == steps::EventKind::Single ? "single"
                                                                          : "double";
                } else if (afterDescent) {
                    name = "link";
                } else if (!step.changes.empty()) {
                    name = "root";
                }
                ++seen[name];
                if (name == "none") {
                    EXPECT_TRUE(lines.empty()) << where;
                } else if (name == "flip") {
                    ASSERT_EQ(kinds, std::vector{ChangeKind::Flip}) << where;
                    EXPECT_EQ(texts[0], "chain.current->setColor(kRed);") << where;
                } else if (name == "single") {
                    ASSERT_EQ(kinds, std::vector{ChangeKind::Rotation}) << where;
                    EXPECT_TRUE(assignsRotation(texts[0])) << where << ": " << texts[0];
                } else if (name == "double") {
                    ASSERT_EQ(kinds, std::vector(2, ChangeKind::Rotation)) << where;
                    EXPECT_EQ(texts[0], "chain.parent = tree.rotate(item, chain.grand);") << where;
                    EXPECT_TRUE(assignsRotation(texts[1])) << where << ": " << texts[1];
                    EXPECT_NE(texts[0], texts[1]) << where;
                } else if (name == "root") {
                    ASSERT_EQ(kinds, std::vector{ChangeKind::RootBlack}) << where;
                    EXPECT_EQ(texts[0].rfind("rootOf<Exact>(tree)->setColor(kBlack);", 0), 0U)
                        << where;
                } else {
                    ASSERT_EQ(kinds, std::vector{ChangeKind::Link}) << where;
                    const int above = step.cursors[steps::kParent];
                    const std::string link = above == steps::kNoNode
                                                 ? "makeRoot<Exact>(tree, yeni);"
                                             : key < keyOf[above] ? "chain.parent->SolYap(yeni);"
                                                                  : "chain.parent->SagYap(yeni);";
                    EXPECT_EQ(texts[0], link) << where;
                }
                afterDescent = step.kind == steps::TraceLine::DescentOver;
            }
        }
    }
    for (const char* name : {"none", "flip", "single", "double", "root", "link"}) {
        EXPECT_GT(seen[name], 0) << "no step of " << name;
    }
}

// The tree as a replay of the changes sees it, against the live tree, at
// every step of many random insertions (equal keys among them).
TEST(RecorderTest, ReplayingTheChangesGivesTheLiveTreeAtEveryStep) {
    std::mt19937 rng(20261217);
    for (int run = 0; run < 20; ++run) {
        std::vector<int> keys(200);
        std::generate(keys.begin(), keys.end(), [&] { return rbtest::randomKey(rng); });
        steps::Recorder recorder;
        steps::Replay replay(keys);
        std::size_t seen = 0;
        const auto observer = [&](const Step& step) {
            replay.apply(step);
            ASSERT_EQ(describe(replay.root()), describe(recorder.liveRoot()))
                << "run " << run << ", step " << seen << " (" << step.line.value_or("return")
                << ")";
            ++seen;
        };
        for (const int key : keys) {
            const Insertion insertion = recorder.insert(key, observer);
            ASSERT_FALSE(insertion.steps.back().line.has_value());
        }
        EXPECT_GT(seen, keys.size() * 4);
    }
}

// A recorder that inserted keys quietly, in stretches, records each other
// insertion exactly as one that recorded them all: steps, explanations,
// stale cursors and rules, past the size beyond which the rules are not
// checked too. What a quiet insertion reports is what its recording shows,
// and the tree each insertion leaves, quiet or recorded, is the replay of
// its steps.
// The two recorders take turns with the process-wide cursors.
TEST(RecorderTest, QuietInsertionsLeaveTheNextRecordingAsIfRecorded) {
    std::mt19937 rng(20261218);
    std::vector<int> keys(1100);
    std::generate(keys.begin(), keys.end(), [&] { return static_cast<int>(rng() % 700); });
    steps::Recorder recorded;
    steps::Recorder quiet;
    std::map<int, steps::NodeState> tree;  // as the recording has it
    std::map<int, steps::NodeState> quietTree;
    std::map<int, steps::NodeState> leftTree;  // by the trees the recorded insertions leave
    int root = kNoNode;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Insertion insertion = recorded.insert(keys[i]);
        for (const steps::Change& change : insertion.left.nodes) {
            leftTree[change.node] = change.state;
        }
        if (i % 7 == 3 || i % 7 == 4) {
            std::string expected;
            steps::appendInsertion(expected, insertion,
                                   steps::explain(insertion, recorded.names()));
            ASSERT_EQ(jsonOf(quiet, keys[i]), expected) << "insertion " << i;
            for (const Step& step : insertion.steps) {
                for (const steps::Change& change : step.changes) {
                    tree[change.node] = quietTree[change.node] = change.state;
                }
                root = step.root.value_or(root);
            }
            ASSERT_TRUE(leftTree == tree) << "insertion " << i;
            ASSERT_EQ(insertion.left.root, root) << "insertion " << i;
            continue;
        }
        // Applied to the tree before it, what the quiet insertion reports
        // gives the tree the recorded one leaves.
        const steps::Recorder::Outcome outcome = quiet.insertQuietly(keys[i]);
        for (const steps::Change& change : outcome.left.nodes) {
            quietTree[change.node] = change.state;
        }
        for (const Step& step : insertion.steps) {
            for (const steps::Change& change : step.changes) {
                tree[change.node] = change.state;
            }
            root = step.root.value_or(root);
        }
        ASSERT_EQ(outcome.steps, insertion.steps.size()) << "insertion " << i;
        ASSERT_EQ(outcome.names, insertion.names) << "insertion " << i;
        ASSERT_TRUE(quietTree == tree) << "insertion " << i;
        ASSERT_TRUE(leftTree == tree) << "insertion " << i;
        ASSERT_EQ(outcome.left.root, root) << "insertion " << i;
        ASSERT_EQ(insertion.left.root, root) << "insertion " << i;
    }
}

// A recorder that inserted keys muted records each later insertion exactly
// as one that recorded them all, at any point, below and past the size
// beyond which the rules are not checked.
TEST(RecorderTest, MutedInsertionsLeaveTheNextRecordingAsIfRecorded) {
    std::mt19937 rng(20261219);
    std::vector<int> keys(1100);
    std::generate(keys.begin(), keys.end(), [&] { return static_cast<int>(rng() % 700); });
    for (const std::size_t muted : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{37},
                                    std::size_t{1023}, std::size_t{1090}}) {
        steps::Recorder recorded;
        for (std::size_t i = 0; i < muted; ++i) {
            recorded.insert(keys[i]);
        }
        steps::Recorder quiet;
        quiet.insertMuted(
            std::vector<int>(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(muted)));
        for (std::size_t i = muted; i < muted + 10; ++i) {
            const std::string expected = jsonOf(recorded, keys[i]);
            ASSERT_EQ(jsonOf(quiet, keys[i]), expected) << muted << " muted, insertion " << i;
        }
    }
}

// The events of the last insertion, as "flip 6, single 2, double 22", and
// for a double rotation the tree between its two halves and that first
// half's words.
struct EventCase {
    const char* name;
    std::vector<int> keys;
    const char* events;
    const char* between;  // the whole tree after the first half of a double rotation, or ""
    const char* first;    // the first half's "title | explanation", or ""
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class EventTest : public testing::TestWithParam<EventCase> {};

TEST_P(EventTest, TheLastInsertionsFlipsAndRotationsAreNamedWhereTheyHappen) {
    const EventCase& c = GetParam();
    steps::Recorder recorder;
    steps::Replay replay(c.keys);
    std::string events;
    std::string between;
    std::string first;
    for (const int key : c.keys) {
        events.clear();
        const Told told = insertTold(recorder, key);
        for (std::size_t i = 0; i < told.words.size(); ++i) {
            const Step& step = told.insertion.steps[i];
            const StepWords& words = told.words[i];
            if (step.event) {
                static const char* const kinds[] = {"flip", "single", "double"};
                events += (events.empty() ? "" : ", ") +
                          std::string(kinds[static_cast<int>(step.event->kind)]) + " " +
                          std::to_string(c.keys[step.event->node]);
            }
            if (step.event && step.event->kind == steps::EventKind::Double) {
                replay.apply(step.event->firstRotation);
                between = describe(replay.root());
                first = words.firstTitle + " | " + words.firstExplain;
            } else {
                EXPECT_EQ(words.firstTitle + words.firstExplain, "");
            }
            replay.apply(step);
        }
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(between, c.between);
    EXPECT_EQ(first, c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Insertions, EventTest,
    testing::Values(
        EventCase{"NoneUnderABlackParent", {3, 2}, "", "", ""},
        EventCase{"FlipAtTheRoot", {2, 1, 3, 4}, "flip 2", "", ""},
        EventCase{"SingleRotationAtTheNewNode", {3, 2, 1}, "single 3", "", ""},
        EventCase{"DoubleRotationLeftThenRight",
                  {22, 7, 10},
                  "double 22",
                  "22R(10R(7R, .), .)",
                  "Double rotation at 22, first half | The rotation at 7 moves 10 up over 7, so "
                  "the path from 22 runs straight; 22 turns red. Next, the second half: the "
                  "rotation at 22 moves 10 up again."},
        EventCase{"DoubleRotationRightThenLeft",
                  {7, 22, 10},
                  "double 7",
                  "7R(., 10R(., 22R))",
                  "Double rotation at 7, first half | The rotation at 22 moves 10 up over 22, so "
                  "the path from 7 runs straight; 7 turns red. Next, the second half: the "
                  "rotation at 7 moves 10 up again."},
        EventCase{"FlipThenSingleRotation", {1, 2, 3, 4, 5, 6, 7, 8}, "flip 6, single 2", "", ""},
        // The subtrees of the node that moves up change parent: 5 goes to 7.
        EventCase{"FlipThenDoubleRotationDuringTheDescent",
                  {1, 2, 3, 7, 8, 4, 5, 6},
                  "flip 4, double 2",
                  "2R(1B, 4R(3B, 7R(5B, 8B)))",
                  "Double rotation at 2, first half | The rotation at 7 moves 4 up over 7, so "
                  "the path from 2 runs straight; 2 turns red. Next, the second half: the "
                  "rotation at 2 moves 4 up again."}),
    [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// Over many random insertions: a flip leaves its node red over black
// children; a rotation puts the new top over the grandparent; and between
// the halves of a double rotation the nodes keep their order while the
// path from the grandparent runs straight: current under it, on the side
// parent was, and parent under current on the same side.
TEST(RecorderTest, EveryEventShowsInTheTreeItNames) {
    std::mt19937 rng(7);
    std::size_t doubles = 0;
    for (int run = 0; run < 20; ++run) {
        std::vector<int> keys(150);
        std::generate(keys.begin(), keys.end(), [&] { return rbtest::randomKey(rng); });
        steps::Recorder recorder;
        steps::Replay replay(keys);
        std::array<int, 4> cursors{};
        for (const int key : keys) {
            for (const Step& step : recorder.insert(key).steps) {
                const auto node = [&](int number) { return replay.node(number); };
                if (step.event && step.event->kind == steps::EventKind::Double) {
                    ++doubles;
                    // Insert sets parent to the node lifted, which current holds.
                    std::array<int, 4> first = cursors;
                    first[steps::kParent] = cursors[steps::kCurrent];
                    EXPECT_EQ(step.event->firstCursors, first);
                    EXPECT_EQ(step.event->firstStale,
                              (std::array<bool, 4>{false, true, true, true}));
                    const TreeNode* g = node(cursors[steps::kGrand]);
                    const TreeNode* p = node(cursors[steps::kParent]);
                    const TreeNode* x = node(cursors[steps::kCurrent]);
                    const bool left = g->Sol() == p;
                    const auto order = rbtest::inOrderNodes(replay.root());
                    replay.apply(step.event->firstRotation);
                    EXPECT_EQ(rbtest::inOrderNodes(replay.root()), order);
                    EXPECT_EQ(left ? g->Sol() : g->Sag(), x) << describe(replay.root());
                    EXPECT_EQ(left ? x->Sol() : x->Sag(), p) << describe(replay.root());
                }
                replay.apply(step);
                if (step.event && step.event->kind == steps::EventKind::Flip) {
                    const TreeNode* x = node(step.event->node);
                    EXPECT_EQ(step.event->node, step.cursors[steps::kCurrent]);
                    EXPECT_TRUE(rbtree::isRed(x) && !rbtree::isRed(x->Sol()) &&
                                !rbtree::isRed(x->Sag()));
                } else if (step.event) {
                    const TreeNode* top = node(step.cursors[steps::kCurrent]);
                    const TreeNode* g = node(step.event->node);
                    EXPECT_TRUE(top->Sol() == g || top->Sag() == g) << describe(replay.root());
                }
                cursors = step.cursors;
            }
        }
    }
    EXPECT_GT(doubles, 100U);
}

// What the steps tell of the rules agrees with the rule checker run on a
// tree rebuilt from the changes.
TEST(RecorderTest, EachStepNamesTheRuleTheTreeBreaksThen) {
    const std::vector<int> keys{50, 20, 80, 10, 30, 70, 90, 25, 2, 1, 3, 4, 5, 6, 7, 8};
    steps::Recorder recorder;
    steps::Replay replay(keys);
    std::vector<TreeRule> broken;
    for (const int key : keys) {
        for (const Step& step : recorder.insert(key).steps) {
            replay.apply(step);
            const TreeVerdict verdict = checkRedBlackTree(replay.root());
            EXPECT_EQ(step.broken, verdict.broken) << step.line.value_or("(returns)");
            EXPECT_EQ(step.brokenAt == kNoNode ? nullptr : replay.node(step.brokenAt),
                      verdict.node);
            broken.push_back(step.broken);
        }
    }
    for (const TreeRule rule : {TreeRule::RootIsBlack, TreeRule::NoRedRedLink}) {
        EXPECT_NE(std::find(broken.begin(), broken.end(), rule), broken.end())
            << "no step breaks rule " << static_cast<int>(rule);
    }
    EXPECT_EQ(broken.back(), TreeRule::None);
}

// Past the size up to which every rule is checked, the steps still name the
// rule the tree breaks, from watching where they change it: the same as
// the checker finds on the live tree, through flips and rotations alike.
TEST(RecorderTest, PastTheCheckedSizeTheWatchedRulesAgreeWithTheChecker) {
    std::mt19937 rng(2718);
    std::vector<int> keys(steps::Recorder::kCheckedNodes + 200);
    std::generate(keys.begin(), keys.end(), [&] { return static_cast<int>(rng() % 5000); });
    steps::Recorder recorder;
    recorder.insertMuted(
        std::vector<int>(keys.begin(), keys.begin() + steps::Recorder::kCheckedNodes));
    std::map<TreeRule, int> seen;
    const auto observer = [&](const Step& step) {
        const TreeVerdict verdict = checkRedBlackTree(recorder.liveRoot());
        ASSERT_EQ(step.broken, verdict.broken) << step.line.value_or("(returns)");
        ASSERT_EQ(step.brokenAt, recorder.numberOf(verdict.node));
        ++seen[step.broken];
    };
    for (std::size_t i = steps::Recorder::kCheckedNodes; i < keys.size(); ++i) {
        ASSERT_FALSE(recorder.insert(keys[i], observer).rulesChecked);
    }
    EXPECT_GT(seen[TreeRule::NoRedRedLink], 0);
    EXPECT_GT(seen[TreeRule::None], 0);
}

// An observer that throws stops the insertion half way: the exception
// reaches the caller, and nothing of the call stays behind: std::cout
// writes where it wrote before, and another recorder records as usual.
TEST(RecorderTest, AnInsertionThatThrowsLeavesNothingOfItsCallBehind) {
    std::ostringstream elsewhere;
    std::streambuf* saved = std::cout.rdbuf(elsewhere.rdbuf());
    {
        steps::Recorder recorder;
        recorder.insert(3);
        recorder.insert(2);
        int steps = 0;
        EXPECT_THROW(recorder.insert(1,
                                     [&](const Step&) {
                                         if (++steps == 3) {
                                             throw std::runtime_error("observer");
                                         }
                                     }),
                     std::runtime_error);
        EXPECT_EQ(std::cout.rdbuf(), elsewhere.rdbuf());
        std::cout << "after\n" << std::flush;
    }
    EXPECT_EQ(elsewhere.str(), "after\n");
    std::cout.rdbuf(saved);
    EXPECT_EQ(jsonOf(*std::make_unique<steps::Recorder>(), 7).substr(0, 21),
              "{\"key\":7,\"node\":0,\"st");
}

// Another phrasebook changes the words and nothing else: its templates
// order the slots as they like, and its capitalization is its own.
TEST(PhrasesTest, AnotherPhrasebookGivesTheWordsWithoutAnotherLogic) {
    const steps::Phrasebook reordered{[](steps::Phrase phrase) {
                                          return phrase == steps::Phrase::TitleColorFlip
                                                     ? "at {at}, a color flip"
                                                     : steps::kEnglish.text(phrase);
                                      },
                                      [](std::string clause) {
                                          clause.insert(clause.begin(), '~');
                                          return clause;
                                      }};
    steps::Recorder recorder;
    for (const int key : {2, 1, 3}) {
        recorder.insert(key);
    }
    const Insertion insertion = recorder.insert(4);
    const std::vector<StepWords> english = steps::explain(insertion, recorder.names());
    const std::vector<StepWords> other = steps::explain(insertion, recorder.names(), reordered);
    ASSERT_EQ(other.size(), english.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(other[i].explain, english[i].explain);
        if (english[i].title == "Color flip at 2") {
            EXPECT_EQ(other[i].title, "at 2, a color flip");
            ++changed;
        } else if (other[i].title != english[i].title) {
            // Capitalized by the book: "~step down ..." for "Step down ...".
            const std::string& title = other[i].title;
            ASSERT_GE(title.size(), 2U);
            EXPECT_EQ(title[0], '~');
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(title[1])), english[i].title[0]);
            EXPECT_EQ(title.substr(2), english[i].title.substr(1));
            ++changed;
        }
    }
    EXPECT_GE(changed, 2U);
}

// The phrases' slots: each is filled wherever it stands, as often as it
// stands; a slot no caller gives is a fault, not a blank.
TEST(PhrasesTest, SlotsAreFilledByNameAndAnUnknownOneIsAFault) {
    EXPECT_EQ(steps::fill("Color flip at {at}: {at} turns red", {{"at", "6"}}),
              "Color flip at 6: 6 turns red");
    EXPECT_EQ(steps::fill("{x} > {y}", {{"y", "2"}, {"x", "5"}}), "5 > 2");
    EXPECT_EQ(steps::fill("no slot, a brace { alone", {}), "no slot, a brace { alone");
    EXPECT_THROW(steps::fill("red {x} under red {p}", {{"x", "6"}}), std::logic_error);
}

// Appending a phrase keeps what the string held, so that sentences can be
// written one after another into one string.
TEST(PhrasesTest, AFilledPhraseIsAppendedAfterWhatTheStringHeld) {
    std::string text = "Step down.";
    steps::appendFilled(text, " {x} > {y}", {{"y", "2"}, {"x", "5"}});
    EXPECT_EQ(text, "Step down. 5 > 2");
}

// A string in the JSON: quoted, with a backslash before a quote or a
// backslash and every control character as \u00XX, wherever it stands;
// everything else (UTF-8 included) as it is.
TEST(JsonTest, AStringIsQuotedWithItsSpecialCharactersEscaped) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"Color flip at 6", R"("Color flip at 6")"},
        {R"(say "5")", R"("say \"5\"")"},
        {R"(a\b)", R"("a\\b")"},
        {"\"\\\n", R"("\"\\\u000a")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"\x1f\x20\x7f", "\"\\u001f \x7f\""},
        {"5'in k\xc3\xb6k", "\"5'in k\xc3\xb6k\""},
    };
    for (const auto& c : cases) {
        std::string out = "[";
        steps::appendJsonString(out, c.text);
        EXPECT_EQ(out, "[" + c.json) << c.text;
    }
}

TEST(RecorderTest, LeavesStdCoutAsItFoundIt) {
    std::ostringstream elsewhere;
    std::streambuf* saved = std::cout.rdbuf(elsewhere.rdbuf());
    std::cout.setstate(std::ios::failbit);
    std::cout.exceptions(std::ios::badbit);
    {
        steps::Recorder recorder;
        for (const int key : {3, 2, 1}) {
            EXPECT_EQ(recorder.insert(key).steps.front().line, "1");
        }
    }
    EXPECT_EQ(std::cout.rdbuf(), elsewhere.rdbuf());
    EXPECT_EQ(std::cout.rdstate(), std::ios::failbit);
    EXPECT_EQ(std::cout.exceptions(), std::ios::badbit);
    EXPECT_EQ(elsewhere.str(), "");
    std::cout.exceptions(std::ios::goodbit);
    std::cout.clear();
    std::cout.rdbuf(saved);
}

// The slots a template names, without their endings: "{p:gen}" is p.
std::set<std::string> slotsOf(const std::string& pattern) {
    std::set<std::string> names;
    for (std::size_t open = pattern.find('{'); open != std::string::npos;
         open = pattern.find('{', open + 1)) {
        const std::size_t close = pattern.find('}', open);
        const std::string inside = pattern.substr(open + 1, close - open - 1);
        names.insert(inside.substr(0, inside.find(':')));
    }
    return names;
}

// Words of the English phrasebook that a Turkish text must not hold; the
// code's names (current, parent, grand, great, Insert) are left out, as the
// Turkish sentences name the cursors as the code does.
bool holdsEnglishWord(const std::string& text) {
    static const char* const kEnglishWords[]{
        "the",     "is",      "at",       "and",   "of",    "to",    "left",    "right",
        "red",     "black",   "rotation", "flip",  "child", "root",  "node",    "step",
        "down",    "empty",   "nothing",  "tree",  "key",   "pass",  "descent", "reorient",
        "returns", "becomes", "moves",    "turns", "under", "first", "half",    "link",
        "begin",   "end",     "no",       "so"};
    std::string word;
    for (const char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (std::any_of(std::begin(kEnglishWords), std::end(kEnglishWords),
                        [&](const char* english) { return word == english; })) {
            return true;
        }
        word.clear();
    }
    return false;
}

// Every phrase has its Turkish form: not empty, with the slots of the
// English one (a slot the Turkish leaves out is a node left unsaid), and no
// English word left in it.
TEST(TurkishTest, EveryPhraseHasATurkishFormWithTheSameSlots) {
    EXPECT_STREQ(steps::kEnglish.text(static_cast<steps::Phrase>(steps::kPhraseCount)), "")
        << "kPhraseCount must end the phrases";
    for (int i = 0; i < steps::kPhraseCount; ++i) {
        const auto phrase = static_cast<steps::Phrase>(i);
        const std::string english = steps::kEnglish.text(phrase);
        const std::string turkish = steps::kTurkish.text(phrase);
        SCOPED_TRACE("phrase " + std::to_string(i) + ": " + english);
        EXPECT_FALSE(turkish.empty());
        EXPECT_EQ(slotsOf(turkish), slotsOf(english));
        std::string words = turkish;  // without the slots, named in English
        for (std::size_t open = words.find('{'); open != std::string::npos;
             open = words.find('{')) {
            words.replace(open, words.find('}', open) - open + 1, " ");
        }
        EXPECT_FALSE(holdsEnglishWord(words)) << turkish;
    }
}

// The ending follows the last word of the number read aloud: its vowel
// (harmony), a vowel at its end (the buffer n or y), a voiceless consonant
// at its end (t for d).
TEST(TurkishTest, ANumbersEndingFollowsHowItIsReadAloud) {
    struct Case {
        long long number;
        const char* gen;
        const char* dat;
        const char* acc;
        const char* loc;
        const char* abl;
    };
    const Case cases[]{
        {0, "'ın", "'a", "'ı", "'da", "'dan"},              // sıfır
        {1, "'in", "'e", "'i", "'de", "'den"},              // bir
        {2, "'nin", "'ye", "'yi", "'de", "'den"},           // iki
        {3, "'ün", "'e", "'ü", "'te", "'ten"},              // üç
        {4, "'ün", "'e", "'ü", "'te", "'ten"},              // dört
        {5, "'in", "'e", "'i", "'te", "'ten"},              // beş
        {6, "'nın", "'ya", "'yı", "'da", "'dan"},           // altı
        {7, "'nin", "'ye", "'yi", "'de", "'den"},           // yedi
        {8, "'in", "'e", "'i", "'de", "'den"},              // sekiz
        {9, "'un", "'a", "'u", "'da", "'dan"},              // dokuz
        {10, "'un", "'a", "'u", "'da", "'dan"},             // on
        {20, "'nin", "'ye", "'yi", "'de", "'den"},          // yirmi
        {30, "'un", "'a", "'u", "'da", "'dan"},             // otuz
        {40, "'ın", "'a", "'ı", "'ta", "'tan"},             // kırk
        {50, "'nin", "'ye", "'yi", "'de", "'den"},          // elli
        {60, "'ın", "'a", "'ı", "'ta", "'tan"},             // altmış
        {70, "'in", "'e", "'i", "'te", "'ten"},             // yetmiş
        {80, "'in", "'e", "'i", "'de", "'den"},             // seksen
        {90, "'ın", "'a", "'ı", "'da", "'dan"},             // doksan
        {100, "'ün", "'e", "'ü", "'de", "'den"},            // yüz
        {106, "'nın", "'ya", "'yı", "'da", "'dan"},         // yüz altı
        {140, "'ın", "'a", "'ı", "'ta", "'tan"},            // yüz kırk
        {1000, "'in", "'e", "'i", "'de", "'den"},           // bin
        {2000000, "'un", "'a", "'u", "'da", "'dan"},        // iki milyon
        {1000000000, "'ın", "'a", "'ı", "'da", "'dan"},     // bir milyar
        {-5, "'in", "'e", "'i", "'te", "'ten"},             // eksi beş
        {-40, "'ın", "'a", "'ı", "'ta", "'tan"},            // eksi kırk
        {2147483647, "'nin", "'ye", "'yi", "'de", "'den"},  // ... yedi
        {-2147483648LL, "'in", "'e", "'i", "'de", "'den"},  // eksi ... sekiz
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(steps::turkishEnding(c.number, "gen"), c.gen);
        EXPECT_EQ(steps::turkishEnding(c.number, "dat"), c.dat);
        EXPECT_EQ(steps::turkishEnding(c.number, "acc"), c.acc);
        EXPECT_EQ(steps::turkishEnding(c.number, "loc"), c.loc);
        EXPECT_EQ(steps::turkishEnding(c.number, "abl"), c.abl);
    }
    EXPECT_THROW(steps::turkishEnding(5, "ins"), std::logic_error);
}

// A slot's ending goes after the number that ends it: after a place in
// parentheses, or after the last of a list; English templates take none.
TEST(TurkishTest, AnEndingFollowsTheSlotsLastNumber) {
    const auto inflected = steps::kTurkish.inflected;
    EXPECT_EQ(steps::fill("{p:gen} sol çocuğu", {{"p", "6"}}, inflected), "6'nın sol çocuğu");
    EXPECT_EQ(steps::fill("{p:dat}", {{"p", "5 (2.)"}}, inflected), "5 (2.)'e");
    EXPECT_EQ(steps::fill("{p:loc}", {{"p", "-40"}}, inflected), "-40'ta");
    EXPECT_EQ(steps::fill("{n:gen}", {{"n", "3, 5 ve 7"}}, inflected), "3, 5 ve 7'nin");
    EXPECT_THROW(steps::fill("{p:gen}", {{"p", "6"}}), std::logic_error);
    EXPECT_THROW(steps::fill("{p:gen}", {{"p", "none"}}, inflected), std::logic_error);
}

TEST(TurkishTest, CapitalizationIsTurkish) {
    const auto capitalized = steps::kTurkish.capitalized;
    EXPECT_EQ(capitalized("iniş bitti"), "İniş bitti");
    EXPECT_EQ(capitalized("ılık"), "Ilık");
    EXPECT_EQ(capitalized("çift dönüş"), "Çift dönüş");
    EXPECT_EQ(capitalized("ömür"), "Ömür");
    EXPECT_EQ(capitalized("kökte"), "Kökte");
    EXPECT_EQ(capitalized("5'te"), "5'te");
    EXPECT_EQ(capitalized(""), "");
}

// The numbers a text names, in order: keys, and places ("5 (2nd)", "5 (2.)").
std::vector<long long> numbersIn(const std::string& text) {
    std::vector<long long> numbers;
    for (std::size_t at = 0; at < text.size();) {
        const bool negative = text[at] == '-' && at + 1 < text.size() &&
                              std::isdigit(static_cast<unsigned char>(text[at + 1])) != 0;
        if (negative || std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            std::size_t used = 0;
            numbers.push_back(std::stoll(text.substr(at), &used));
            at += used;
        } else {
            ++at;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// For random insertions with repeated keys, every step's Turkish words say
// what the English say: a title and explanation for each, a why where the
// English has one, naming the same nodes (the same numbers, in the order
// Turkish grammar puts them), no English word, and a title that starts
// with a capital.
TEST(TurkishTest, EveryStepIsExplainedInTurkishAboutTheSameNodes) {
    std::mt19937 rng(30);
    for (int round = 0; round < 20; ++round) {
        steps::Recorder recorder;
        std::uniform_int_distribution<int> key(-60, 60);
        for (int i = 0; i < 40; ++i) {
            const Insertion insertion = recorder.insert(key(rng));
            const auto english = steps::explain(insertion, recorder.names());
            const auto turkish = steps::explain(insertion, recorder.names(), steps::kTurkish);
            ASSERT_EQ(turkish.size(), english.size());
            for (std::size_t s = 0; s < english.size(); ++s) {
                const StepWords& en = english[s];
                const StepWords& tr = turkish[s];
                SCOPED_TRACE(en.explain);
                EXPECT_FALSE(tr.title.empty());
                EXPECT_FALSE(tr.explain.empty());
                EXPECT_EQ(tr.why.empty(), en.why.empty());
                EXPECT_EQ(tr.firstExplain.empty(), en.firstExplain.empty());
                for (const auto& [t, e] :
                     {std::pair{tr.title, en.title}, std::pair{tr.explain, en.explain},
                      std::pair{tr.why, en.why}, std::pair{tr.firstExplain, en.firstExplain}}) {
                    EXPECT_FALSE(holdsEnglishWord(t)) << t;
                }
                EXPECT_EQ(numbersIn(tr.explain), numbersIn(en.explain)) << tr.explain;
                EXPECT_EQ(numbersIn(tr.why), numbersIn(en.why)) << tr.why;
                EXPECT_EQ(steps::kTurkish.capitalized(tr.title), tr.title);
            }
        }
    }
}

}  // namespace
