// The lessons page: the stepper page with eight short lessons above it, on
// why top-down insertion works. Each lesson's words, keys and the steps it
// opens at are in lessons.json; its steps are recorded by the library when
// the page is written, so the page shows what the library does now.
#ifndef RBTREE_WEB_LESSONS_LESSONS_HPP
#define RBTREE_WEB_LESSONS_LESSONS_HPP

#include "Sink.hpp"
#include "phrases.hpp"

namespace lessons {

// Writes the lessons page into `out`, opening in `language`; it carries
// the lessons' words and recordings in every language, for its language
// switch. Throws as `out` does.
void writeLessonsPage(steps::Sink& out, const steps::Language& language);

}  // namespace lessons

#endif
