// The words of a recorded insertion: for each step a title, an explanation
// and, while a red-black rule is broken, why and what mends it. Made from
// the recorded facts alone (Recording.hpp) by one pure pass; the only place
// the tools' sentences about steps are made, for --explain, the JSON and
// the pages alike. The sentences come from a phrasebook (phrases.hpp), so a
// second language is a second phrasebook.
#ifndef RBTREE_STEPS_EXPLAIN_HPP
#define RBTREE_STEPS_EXPLAIN_HPP

#include "NodeNames.hpp"
#include "Recording.hpp"
#include "phrases.hpp"

#include <string>
#include <vector>

namespace steps {

// What a step shows, in words.
struct StepWords {
    std::string title;    // in a few words: "Color flip at 6"
    std::string explain;  // what happened, in full sentences
    std::string why;      // the rule the tree breaks, what mends it; or ""
    // A double rotation's first half, shown as a step of its own; empty for
    // every other step.
    std::string firstTitle;
    std::string firstExplain;
};

// An insertion's words in another language than the recording's own.
struct Translation {
    const char* lang;              // "tr", as kLanguages names it
    std::vector<StepWords> words;  // one per step
};

// An insertion's facts with their words, as the writers take them.
struct Explained {
    Insertion insertion;
    std::vector<StepWords> words;  // one per step
    // The same words in the other languages, for a page that speaks them
    // all; or none.
    std::vector<Translation> translations;
};

// The words of each step of `insertion`, in order. `names` names the nodes
// as they stood when the insertion was recorded: the recorder's names()
// before its next insertion.
std::vector<StepWords> explain(const Insertion& insertion, const NodeNames& names,
                               const Phrasebook& phrases = kEnglish);

// The words of `insertion` in every language of kLanguages but English,
// the recording's own; `names` as for explain().
std::vector<Translation> translate(const Insertion& insertion, const NodeNames& names);

// Names the nodes of insertion.names (those renamed by the insertion) as
// `phrases` writes their places: "5 (2.)" rather than "5 (2nd)". `names`
// as for explain().
void nameNodes(Insertion& insertion, const NodeNames& names, const Phrasebook& phrases);

}  // namespace steps

#endif
