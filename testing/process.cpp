/*
 * Starts a program with posix_spawn, its standard input, output and error bound to files named
 * after this process's id, waits for it, then reads those files back into a RunResult. The input
 * file is written first. The output file is read and removed only when the caller gave no outPath,
 * so a given path keeps the child's output. readFile returns a whole file as bytes.
 */
#include "process.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace rbtest {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input, std::string outPath) {
    // Unique per process: ctest runs test cases in parallel processes.
    const std::string base = testing::TempDir() + "rbtree-test-" + std::to_string(getpid());
    const bool captureOut = outPath.empty();
    if (captureOut) outPath = base + ".out";
    const std::string errPath = base + ".err";
    const std::string inPath = base + ".in";
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    // posix_spawn takes a null-terminated array of mutable char pointers; they point into words,
    // which outlives the spawn.
    std::vector<char*> argv(words.size() + 1, nullptr);  // ends in nullptr
    std::transform(words.begin(), words.end(), argv.begin(),
                   [](std::string& w) { return w.data(); });

    RunResult result;
    pid_t pid = 0;
    // The child inherits this process's environment.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        // A child ended by a signal leaves status at -1.
        if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
        if (captureOut) result.out = readFile(outPath);
        result.err = readFile(errPath);
    } else {
        ADD_FAILURE() << "cannot start " << program;
    }
    // The temporary files are removed whether or not the spawn succeeded.
    std::remove(inPath.c_str());
    std::remove(errPath.c_str());
    if (captureOut) std::remove(outPath.c_str());
    return result;
}

}  // namespace rbtest
