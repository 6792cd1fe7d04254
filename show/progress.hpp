// The progress line of a long recording: "rbtree-show: insertion 4500 of
// 100000 (4%)" on standard error, rewritten in place as the percentage
// grows and wiped when the recording ends, so that a user who waits at a
// terminal for a large page sees the run go on.
#ifndef RBTREE_SHOW_PROGRESS_HPP
#define RBTREE_SHOW_PROGRESS_HPP

#include <cstddef>
#include <string>

namespace show {

class Progress {
public:
    // Recordings of more keys than this take long enough to report on
    // (a second or more for a page).
    static constexpr std::size_t kFromKeys = 1000;

    // Whether to show it: not --quiet, standard error a terminal, and
    // standard output not one (output written to the terminal shows the run
    // going already, and the line would break into it).
    static bool wanted(bool quiet);

    // Shows the line for `total` insertions if `shown` and there are more
    // than kFromKeys; otherwise does nothing.
    Progress(std::size_t total, bool shown);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more insertion recorded.
    void insertionDone();

private:
    void write(const std::string& text);

    std::size_t total_;
    bool shown_;
    std::size_t done_ = 0;
    std::size_t percent_ = 0;
    std::size_t width_ = 0;  // of the line last written
};

}  // namespace show

#endif
