// Failure injection: the Nth allocation or the Nth write fails, for every N
// over small subjects (an insertion, a recording, each output format of
// rbtree-show) and a fixed sample of N over large ones. Every run must end
// either in success with the whole result or in the documented failure,
// with the tree still valid where the library promises it. Under the
// sanitizers a leak on any of these paths fails the program that leaked.
#include "Json.hpp"
#include "OwningTree.hpp"
#include "Recorder.hpp"
#include "Sink.hpp"
#include "TreeCheck.hpp"
#include "TreeQueries.hpp"
#include "explain.hpp"
#include "failing_new.hpp"
#include "process.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace {

enum class Failure { Allocation, Write };

std::string nameOf(Failure failure) {
    return failure == Failure::Allocation ? "Allocation" : "Write";
}

// The N to try when a run makes `count` allocations or writes: every one
// and one past the last while they are few, else `sample` spread evenly
// over them, the first and the one past the last included.
std::vector<long> pointsToFail(long count, long sample) {
    std::vector<long> points;
    if (count + 1 <= sample) {
        points.resize(static_cast<std::size_t>(count + 1));
        std::iota(points.begin(), points.end(), 1L);
        return points;
    }
    for (long i = 0; i < sample; ++i) {
        points.push_back(1 + i * count / (sample - 1));
    }
    return points;
}

// std::cout's writes counted, and from a chosen one on refused.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(long failAt) : failAt_(failAt) {}
    long writes = 0;

protected:
    int_type overflow(int_type c) override { return fails() ? traits_type::eof() : c; }
    std::streamsize xsputn(const char* /*s*/, std::streamsize n) override {
        return fails() ? 0 : n;
    }

private:
    bool fails() {
        ++writes;
        return failAt_ > 0 && writes >= failAt_;
    }
    long failAt_;
};

// --- A small insertion: keys into an OwningTree that already holds some.

constexpr int kHeld = 20;   // keys in the tree before
constexpr int kAdded = 30;  // keys inserted under failure

std::vector<int> keysOfTree(const rbtree::OwningTree& tree) { return {tree.begin(), tree.end()}; }

struct Inserted {
    int keys = 0;         // inserted whole
    bool failed = false;  // and then an exception came
};

// Inserts kAdded keys after kHeld, traced when `failure` is Write (so that
// its writes fail), until the first exception.
Inserted insertUnderFailure(rbtree::OwningTree& tree, Failure failure) {
    Inserted inserted;
    try {
        for (int key = kHeld; key < kHeld + kAdded; ++key) {
            tree.insert(key * 7 % 50,
                        failure == Failure::Write ? rbtree::Trace::Shown : rbtree::Trace::Muted);
            ++inserted.keys;
        }
    } catch (const std::bad_alloc&) {
        inserted.failed = true;
    } catch (const std::ios::failure&) {
        ++inserted.keys;  // a failed trace write is raised once the insertion is whole
        inserted.failed = true;
    }
    return inserted;
}

class InsertionFailureTest : public testing::TestWithParam<Failure> {};

// An insertion that fails to allocate adds nothing; one whose trace cannot
// be written is whole when the failure is raised (with std::cout's
// exceptions on). Either way the tree keeps its rules and holds exactly the
// keys inserted.
TEST_P(InsertionFailureTest, TheTreeHoldsWhatWasInsertedAndKeepsItsRules) {
    const Failure failure = GetParam();
    long count = 0;
    {
        rbtree::OwningTree tree;
        for (int key = 0; key < kHeld; ++key) tree.insert(key * 7 % 50);
        FailingBuffer buffer(0);
        std::streambuf* const was = std::cout.rdbuf(&buffer);
        rbtest::failAllocationsFrom(0);
        insertUnderFailure(tree, failure);
        count = failure == Failure::Allocation ? rbtest::allocationsSince() : buffer.writes;
        std::cout.rdbuf(was);
    }
    ASSERT_GT(count, failure == Failure::Allocation ? 1 : 100);
    for (const long at : pointsToFail(count, count + 1)) {
        rbtree::OwningTree tree;
        for (int key = 0; key < kHeld; ++key) tree.insert(key * 7 % 50);
        FailingBuffer buffer(failure == Failure::Write ? at : 0);
        std::streambuf* const was = std::cout.rdbuf(&buffer);
        std::cout.exceptions(std::ios::badbit);
        rbtest::failAllocationsFrom(failure == Failure::Allocation ? at : 0);
        const Inserted inserted = insertUnderFailure(tree, failure);
        rbtest::failAllocationsFrom(0);
        std::cout.exceptions(std::ios::goodbit);
        std::cout.clear();
        std::cout.rdbuf(was);

        std::vector<int> expected(static_cast<std::size_t>(kHeld + inserted.keys));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            expected[i] = static_cast<int>(i) * 7 % 50;
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(keysOfTree(tree), expected) << "failing from " << at;
        EXPECT_EQ(tree.size(), expected.size()) << "failing from " << at;
        const TreeVerdict verdict = checkRedBlackTree(rbtree::root(tree.tree()));
        EXPECT_TRUE(verdict.ok()) << "failing from " << at << ": " << verdict.describe();
        EXPECT_EQ(inserted.failed, at <= count) << "failing from " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, InsertionFailureTest,
                         testing::Values(Failure::Allocation, Failure::Write),
                         [](const testing::TestParamInfo<Failure>& info) {
                             return nameOf(info.param);
                         });

// --- A recording: keys through steps::Recorder and steps::JsonWriter.

// Keeps what is written; from a chosen write on refuses it.
class FailingSink : public steps::Sink {
public:
    explicit FailingSink(long failAt) : failAt_(failAt) {}
    std::string text;
    long writes = 0;
    void write(std::string_view bytes) override {
        ++writes;
        if (failAt_ > 0 && writes >= failAt_) {
            throw steps::WriteError(ENOSPC);
        }
        text.append(bytes);
    }

private:
    long failAt_;
};

const std::vector<int> kRecorded{5, 3, 8, 3, 1, 9, 7, 2};

// Records kRecorded into `sink`; "" when whole, else which failure came.
std::string record(steps::Sink& sink) {
    try {
        steps::Recorder recorder;
        steps::JsonWriter json(sink, kRecorded);
        for (const int key : kRecorded) {
            const steps::Insertion insertion = recorder.insert(key);
            json.insertion(insertion, steps::explain(insertion, recorder.names()));
        }
        json.end();
        return "";
    } catch (const std::bad_alloc&) {
        return "bad_alloc";
    } catch (const steps::WriteError&) {
        return "write error";
    }
}

class RecordingFailureTest : public testing::TestWithParam<Failure> {};

// A recording that fails throws the documented exception (std::bad_alloc,
// steps::WriteError) and has written a beginning of the whole document;
// one that succeeds wrote all of it.
TEST_P(RecordingFailureTest, EndsWholeOrWithTheDocumentedException) {
    const Failure failure = GetParam();
    FailingSink whole(0);
    rbtest::failAllocationsFrom(0);
    ASSERT_EQ(record(whole), "");
    const long count = failure == Failure::Allocation ? rbtest::allocationsSince() : whole.writes;
    ASSERT_GT(count, 5);
    for (const long at : pointsToFail(count, count + 1)) {
        FailingSink sink(failure == Failure::Write ? at : 0);
        rbtest::failAllocationsFrom(failure == Failure::Allocation ? at : 0);
        const std::string outcome = record(sink);
        rbtest::failAllocationsFrom(0);
        if (at > count) {
            EXPECT_EQ(outcome, "") << "failing from " << at;
            EXPECT_EQ(sink.text, whole.text);
            continue;
        }
        EXPECT_EQ(outcome, failure == Failure::Allocation ? "bad_alloc" : "write error")
            << "failing from " << at;
        EXPECT_EQ(whole.text.compare(0, sink.text.size(), sink.text), 0) << "failing from " << at;
        EXPECT_LT(sink.text.size(), whole.text.size()) << "failing from " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, RecordingFailureTest,
                         testing::Values(Failure::Allocation, Failure::Write),
                         [](const testing::TestParamInfo<Failure>& info) {
                             return nameOf(info.param);
                         });

// --- rbtree-show, each output format, as a process.

struct ShowCase {
    std::string name;
    std::vector<std::string> options;
    int keys;     // 1..keys, shuffled, on standard input
    long sample;  // how many N at most
    Failure failure;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ShowFailureTest : public testing::TestWithParam<ShowCase> {};

rbtest::RunResult runFailing(const ShowCase& c, const std::string& input, const char* variable,
                             long at) {
    setenv(variable, std::to_string(at).c_str(), 1);
    rbtest::RunResult run = rbtest::runProgram(RBTREE_SHOW_FAILING_PATH, c.options, input);
    unsetenv(variable);
    return run;
}

// Every run of rbtree-show under a failure exits 0 with the whole output,
// or 1 with the documented message; never 0 with less, nor another status
// (a crash, or the sanitizers' report of a leak).
TEST_P(ShowFailureTest, EndsWithTheWholeOutputOrTheDocumentedError) {
    const ShowCase& c = GetParam();
    std::vector<int> keys(static_cast<std::size_t>(c.keys));
    std::iota(keys.begin(), keys.end(), 1);
    std::rotate(keys.begin(), keys.begin() + c.keys / 3, keys.end());
    std::string input;
    for (const int key : keys) input += std::to_string(key) + "\n";

    const bool allocation = c.failure == Failure::Allocation;
    const char* variable = allocation ? "RBTREE_FAIL_NEW_AT" : "RBTREE_FAIL_WRITE_AT";
    const rbtest::RunResult counted = runFailing(c, input, variable, 0);
    ASSERT_EQ(counted.status, 0) << counted.err;
    const std::string countLine = allocation ? "allocations: " : "writes: ";
    const std::size_t line = counted.err.find(countLine);
    ASSERT_NE(line, std::string::npos) << counted.err;
    const long count = std::atol(counted.err.c_str() + line + countLine.size());
    ASSERT_GT(count, 0);
    const std::string message =
        allocation ? "rbtree-show: out of memory\n"
                   : "rbtree-show: cannot write standard output: No space left on device\n";
    for (const long at : pointsToFail(count, c.sample)) {
        const rbtest::RunResult run = runFailing(c, input, variable, at);
        if (at > count) {
            EXPECT_EQ(run.status, 0) << "failing from " << at << ": " << run.err;
            EXPECT_EQ(run.out, counted.out) << "failing from " << at;
            continue;
        }
        EXPECT_EQ(run.status, 1) << "failing from " << at << ": " << run.err;
        EXPECT_EQ(run.err, message) << "failing from " << at;
        // What was written is a beginning of the whole; a write that failed
        // lost bytes (an allocation may fail after the last write).
        EXPECT_EQ(counted.out.compare(0, run.out.size(), run.out), 0) << "failing from " << at;
        EXPECT_TRUE(allocation || run.out.size() < counted.out.size()) << "failing from " << at;
    }
}

std::vector<ShowCase> showCases() {
    struct Format {
        std::string name;
        std::vector<std::string> options;
        // Keys of the large case: past the page's plain island and
        // --explain's whole drawings, and several 64 KiB writes for a
        // drawing.
        int largeKeys;
    };
    const std::vector<Format> formats{{"Text", {}, 2000},
                                      {"Dot", {"--format", "dot"}, 2000},
                                      {"Svg", {"--format", "svg"}, 2000},
                                      {"Json", {"--format", "json"}, 300},
                                      {"Html", {"--format", "html"}, 300},
                                      {"Explain", {"--explain"}, 300},
                                      {"Steps", {"--steps", "--trace"}, 300}};
    std::vector<ShowCase> cases;
    for (const Failure failure : {Failure::Allocation, Failure::Write}) {
        for (const Format& format : formats) {
            // Small: every N. Large: a fixed sample.
            cases.push_back(
                {format.name + "Small" + nameOf(failure), format.options, 5, 100'000, failure});
            cases.push_back({format.name + "Large" + nameOf(failure), format.options,
                             format.largeKeys, 12, failure});
        }
        // The lessons page: keys of its own, none on standard input.
        cases.push_back({"Lessons" + nameOf(failure), {"--lessons"}, 0, 300, failure});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, ShowFailureTest, testing::ValuesIn(showCases()),
                         [](const testing::TestParamInfo<ShowCase>& info) {
                             return info.param.name;
                         });

}  // namespace
