// Runs a program of this project as a child process, for the tests of the
// programs themselves.
#ifndef RBTREE_TESTS_PROCESS_HPP
#define RBTREE_TESTS_PROCESS_HPP

#include <string>
#include <vector>

namespace rbtest {

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 if it did not exit normally
};

// Runs `program` with `args`, `input` as its standard input, standard output
// going to `outPath` (captured through a temporary file when empty) and
// standard error captured.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::string& input = "", std::string outPath = "");

std::string readFile(const std::string& path);

}  // namespace rbtest

#endif
