// Runs the demonstration program as a process and checks what it writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 if it did not exit normally
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the demonstration with `args`, standard output going to `outPath`
// (a temporary file when empty) and standard error to a temporary file.
RunResult runDemo(const std::vector<std::string>& args, std::string outPath = "") {
    // Unique per process: ctest runs test cases in parallel processes.
    const std::string base = testing::TempDir() + "rbtree-demo-test-" + std::to_string(getpid());
    const bool captureOut = outPath.empty();
    if (captureOut) outPath = base + ".out";
    const std::string errPath = base + ".err";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    std::vector<std::string> words{RBTREE_DEMO_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv(words.size() + 1, nullptr);  // ends in nullptr
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](std::string& w) { return w.data(); });

    RunResult result;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, RBTREE_DEMO_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << RBTREE_DEMO_PATH;
        return result;
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    if (captureOut) result.out = readFile(outPath);
    result.err = readFile(errPath);
    std::remove(errPath.c_str());
    if (captureOut) std::remove(outPath.c_str());
    return result;
}

const std::string kExpectedOutput =
    "1\n5\n3 \n"
    "1\nwhile\nwhile sonu\n5\nhandle basi\nif oncesi\n2 3 \n";

class DemoTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(DemoTest, WritesExactlyTheDemonstrationAndExitsZero) {
    const RunResult run = runDemo(GetParam());
    EXPECT_EQ(run.out, kExpectedOutput);
    EXPECT_EQ(run.out.size(), 55u);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DemoTest,
                         testing::Values(std::vector<std::string>{}, std::vector<std::string>{"x"},
                                         std::vector<std::string>{"--help", "-v", "42", ""}));

TEST(DemoTest, ReportsAnOutputThatCannotBeWritten) {
    if (std::ifstream("/dev/full").fail()) GTEST_SKIP() << "no /dev/full on this system";
    const RunResult run = runDemo({}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find("rbtree-demo: "), 0u);
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

}  // namespace
