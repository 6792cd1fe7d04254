// The sentences of the steps' words, as whole templates with named slots
// ("Color flip at {at}"), one per thing said: explain.cpp picks which to
// say and fills the slots, a phrasebook gives the words. Another language
// is another phrasebook: a function with a case for every Phrase (the
// compiler warns of one left out), whose templates may order the slots as
// its grammar wants, or use a slot twice, and its own capitalization.
#ifndef RBTREE_STEPS_PHRASES_HPP
#define RBTREE_STEPS_PHRASES_HPP

#include "NodeNames.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace steps {

enum class Phrase {
    // The tree's changes, and the titles of them.
    EmptyTreeRoot,       // {root}
    TitleEmptyTreeRoot,  // {root}
    LinkedLeft,          // {node} {parent}
    LinkedRight,         // {node} {parent}
    TitleLinkedLeft,     // {node} {parent}
    TitleLinkedRight,    // {node} {parent}
    Rotated,             // the nodes of the rotation unknown
    TitleRotation,
    RotationLifts,        // {top}
    SingleRotationLeft,   // {g} {p} {x}: g becomes p's left child
    SingleRotationRight,  // {g} {p} {x}
    TitleSingleRotation,  // {g}
    DoubleRotation,       // {g} {p} {x}
    TitleDoubleRotation,  // {g}
    NothingToHandOn,      // {x}
    NothingBetweenLeft,   // {from} {to}: to's left link is left empty
    NothingBetweenRight,  // {from} {to}
    MovesAsLeftChild,     // {child} {from} {to}
    MovesAsRightChild,    // {child} {from} {to}
    NewRoot,              // {top}
    FirstHalfTitle,       // {g}
    FirstHalf,            // {g} {p} {x}
    FirstHalfReddens,     // {g} {p} {x}: and g turns red
    FlipOneChild,         // {at} {black}
    FlipChildren,         // {at} {black}: a list
    TitleColorFlip,       // {at}
    RootBlackAgain,       // {root}
    TitleRootBlackAgain,  // {root}
    TurnsBlack,           // {nodes}: one node
    TurnBlack,            // {nodes}: a list
    TurnsRed,             // {nodes}
    TurnRed,              // {nodes}
    BlackAndRed,          // {black} {red}: two of the four above
    Sentence,             // {clause}: a clause said as a sentence
    ListNext,             // {list} {item}: an item added inside a list
    ListLast,             // {list} {item}: the last item of a list
    // The trace line: what it does, and the title's part for it.
    ReturnsOneKey,  // {count}
    ReturnsKeys,    // {count}
    ActionReturns,
    BeginEmpty,
    ActionBeginEmpty,
    BeginAtRoot,             // {here}
    GreatFromLastTime,       // {great}
    ActionBeginAtRoot,       // {here}
    DownLeftToEmpty,         // {above} {comparison}
    DownRightToEmpty,        // {above} {comparison}
    ActionDownLeftToEmpty,   // {above}
    ActionDownRightToEmpty,  // {above}
    DownLeftTo,              // {above} {here} {comparison}
    DownRightTo,             // {above} {here} {comparison}
    ActionDownLeftTo,        // {above} {here}
    ActionDownRightTo,       // {above} {here}
    KeyLess,                 // {key} {other}
    KeyEqual,                // {key} {other}
    KeyGreater,              // {key} {other}
    ReorientNothing,
    ActionReorientNothing,
    ReorientNewNode,        // {here}
    ActionReorientNewNode,  // {here}
    TwoRedChildren,         // {here} {left} {right}
    ActionTwoRedChildren,   // {here}
    ReorientAt,             // {here}
    ActionReorientAt,       // {here}
    ParentAboveRoot,        // {here}
    ActionParentAboveRoot,  // {here}
    RedUnderRedDouble,      // {here} {above} {grand}
    RedUnderRedSingle,      // {here} {above} {grand}
    ActionRedUnderRed,      // {here} {above}
    ParentBlack,            // {above}
    ActionParentBlack,      // {above}
    PassEndEmpty,
    ActionPassEndEmpty,
    PassEndAfterRotation,  // {here}
    PassEndAt,             // {here}
    ActionPassEndAt,       // {here}
    DescentOverEmpty,      // {new}
    ActionDescentOverEmpty,
    DescentOverLeft,         // {new} {above} {comparison}
    DescentOverRight,        // {new} {above} {comparison}
    ActionDescentOverLeft,   // {new} {above}
    ActionDescentOverRight,  // {new} {above}
    UnknownLine,
    ActionUnknownLine,  // {line}
    // The title of a step that changed the tree and moves on.
    TitleEventAndAction,  // {event} {action}
    // Why: the rule broken, and what mends it.
    WhyRedRedSingle,  // {x} {p} {g}
    WhyRedRedDouble,  // {x} {p} {g}
    WhyRedRoot,       // {root}
    // The frame of --explain around the steps' words.
    ExplainHeading,      // {file}: the code's file
    ExplainPastWhole,    // {nodes}: lines of at most 80 columns
    InsertHeading,       // {key}
    ChangedByFlip,       // {code}: the statement that made the change
    ChangedByRotation,   // {code}
    ChangedByRootBlack,  // {code}
    ChangedByLink,       // {code}
    CursorNone,          // current holds no node
    CursorAbove,         // an ancestor cursor above the root, in short
    CursorAboveRoot,
    CursorStale,  // {value}
};
// The number of phrases: CursorStale above is the last.
inline constexpr int kPhraseCount = static_cast<int>(Phrase::CursorStale) + 1;

// A node's place among the nodes that hold its key, as its name shows it
// once the key is held twice: "2nd" in English, "2." in Turkish.
using Ordinal = std::string (*)(int place);

// A language's words: the template of each phrase, how a clause starts a
// title (in English, its first letter upper case), how a node's place is
// written, and how a slot takes a grammatical ending: a template may write
// "{p:gen}" for the slot p with the ending named gen, which `inflected`
// gives (nullptr: the language's templates use none).
struct Phrasebook {
    const char* (*text)(Phrase phrase);
    std::string (*capitalized)(std::string clause);
    Ordinal ordinal = englishOrdinal;
    std::string (*inflected)(std::string_view text, std::string_view ending) = nullptr;
};
extern const Phrasebook kEnglish;
extern const Phrasebook kTurkish;

// The phrasebooks by the name of their language, in the order --lang
// lists them.
struct Language {
    const char* name;  // "en"
    const Phrasebook* phrases;
};
extern const Language kLanguages[2];

// The Turkish case ending of a number as it is read aloud, with the
// apostrophe that joins it to the digits: for "5" "'in", "'e", "'i",
// "'te", "'ten"; for "6" "'nın", "'ya", "'yı", "'da", "'dan". `ending` is
// one of gen (genitive), dat (dative), acc (accusative), loc (locative)
// and abl (ablative); throws std::logic_error for another.
std::string turkishEnding(long long number, std::string_view ending);

// A slot's name, without its braces, and what fills it. A view: slots live
// only as fill()'s arguments, within the expression that makes them.
struct Slot {
    std::string_view name;
    std::string_view text;
};

// `pattern` with every "{name}" replaced by its slot's text, and every
// "{name:ending}" by that text with the ending, as `inflected` gives it.
// Throws std::logic_error for a name no slot has, or an ending and no
// `inflected`: a phrasebook and explain.cpp that disagree.
std::string fill(const char* pattern, std::initializer_list<Slot> slots,
                 std::string (*inflected)(std::string_view, std::string_view) = nullptr);
// The same, appended to `out`, which keeps what it held (and, after a
// throw, the part of the phrase written before the slot that failed).
void appendFilled(std::string& out, const char* pattern, std::initializer_list<Slot> slots,
                  std::string (*inflected)(std::string_view, std::string_view) = nullptr);

}  // namespace steps

#endif
