// Runs the demonstration program as a process and checks what it writes.
#include "process.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using rbtest::RunResult;

// Runs the demo binary at its build-configured path with empty standard input; outPath, when not
// empty, is passed on as where the demo's output goes.
RunResult runDemo(const std::vector<std::string>& args, const std::string& outPath = "") {
    return rbtest::runProgram(RBTREE_DEMO_PATH, args, "", outPath);
}

// One text for every argument list below, since the parameterized test expects the demo's output
// not to depend on its arguments.
const std::string kExpectedOutput =
    "1\n5\n3 \n"
    "1\nwhile\nwhile sonu\n5\nhandle basi\nif oncesi\n2 3 \n";

class DemoTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(DemoTest, WritesExactlyTheDemonstrationAndExitsZero) {
    const RunResult run = runDemo(GetParam());
    EXPECT_EQ(run.out, kExpectedOutput);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// No arguments, junk, option-like words and an empty string: each must leave output, stderr and
// status unchanged.
INSTANTIATE_TEST_SUITE_P(Arguments, DemoTest,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"x"},
                                         std::vector<std::string>{"--help", "-v", "42", ""},
                                         std::vector<std::string>{"--version"}));

// Writing to /dev/full fails for lack of space, so the demo must exit 1 with a message on stderr.
TEST(DemoTest, ReportsAnOutputThatCannotBeWritten) {
    if (std::ifstream("/dev/full").fail()) GTEST_SKIP() << "no /dev/full on this system";
    const RunResult run = runDemo({}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find("rbtree-demo: "), 0u);
    // The first newline being the last character means the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

}  // namespace
