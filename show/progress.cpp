/*
 * Keeps one self-overwriting progress line on standard error. The constructor decides once whether
 * to show it, insertionDone redraws only when the whole percentage changes, and the destructor
 * blanks the line.
 */
#include "progress.hpp"

#include <unistd.h>

#include <iostream>

namespace show {

bool Progress::wanted(bool quiet) {
    return !quiet && isatty(STDERR_FILENO) != 0 && isatty(STDOUT_FILENO) == 0;
}

Progress::Progress(std::size_t total, bool shown)
    : total_(total), shown_(shown && total > kFromKeys) {
    if (shown_) {
        write("rbtree-show: insertion 0 of " + std::to_string(total_) + " (0%)");
    }
}

Progress::~Progress() {
    if (shown_) {
        write("");
    }
}

void Progress::insertionDone() {
    ++done_;
    // The division runs only when shown_ is set, which needs total_ > kFromKeys, so total_ is
    // never zero here. With a total of 2000, done 20 gives 1%, and 21 to 39 return early.
    if (!shown_ || done_ * 100 / total_ == percent_) {
        return;
    }
    percent_ = done_ * 100 / total_;
    write("rbtree-show: insertion " + std::to_string(done_) + " of " + std::to_string(total_) +
          " (" + std::to_string(percent_) + "%)");
}

// Writes `text` over the line written before, blanking what it leaves.
void Progress::write(const std::string& text) {
    // The backspaces put the cursor back right after the new text: a 40-character line followed by
    // a 38-character one gives 2 blanks and 2 backspaces.
    const std::size_t blanks = width_ > text.size() ? width_ - text.size() : 0;
    std::cerr << '\r' << text << std::string(blanks, ' ') << std::string(blanks, '\b')
              << std::flush;
    width_ = text.size();
}

}  // namespace show
