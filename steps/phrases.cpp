#include "phrases.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace steps {

namespace {

const char* english(Phrase phrase) {
    switch (phrase) {
        case Phrase::EmptyTreeRoot:
            return "The tree was empty: {root} becomes the root and is colored black, as the "
                   "root always is.";
        case Phrase::TitleEmptyTreeRoot:
            return "{root} becomes the root, black";
        case Phrase::LinkedLeft:
            return "The new node {node} is linked as the left child of {parent}.";
        case Phrase::LinkedRight:
            return "The new node {node} is linked as the right child of {parent}.";
        case Phrase::TitleLinkedLeft:
            return "Link {node} as the left child of {parent}";
        case Phrase::TitleLinkedRight:
            return "Link {node} as the right child of {parent}";
        case Phrase::Rotated:
            return "The tree is rotated.";
        case Phrase::TitleRotation:
            return "Rotation";
        case Phrase::RotationLifts:
            return "A rotation moves {top} up.";
        case Phrase::SingleRotationLeft:
            return "Single rotation at {g}: red {x} under red {p}, both on the same side, so {p} "
                   "moves up and {g} becomes its left child.";
        case Phrase::SingleRotationRight:
            return "Single rotation at {g}: red {x} under red {p}, both on the same side, so {p} "
                   "moves up and {g} becomes its right child.";
        case Phrase::TitleSingleRotation:
            return "Single rotation at {g}";
        case Phrase::DoubleRotation:
            return "Double rotation at {g}: red {x} under red {p}, and the path bends there, so "
                   "{x} moves up twice, first over {p}, then over {g}, and becomes the parent of "
                   "both.";
        case Phrase::TitleDoubleRotation:
            return "Double rotation at {g}";
        case Phrase::NothingToHandOn:
            return "{x} had no children to hand on.";
        case Phrase::NothingBetweenLeft:
            return "Nothing lay between {from} and {to}, so {to}'s left link is left empty.";
        case Phrase::NothingBetweenRight:
            return "Nothing lay between {from} and {to}, so {to}'s right link is left empty.";
        case Phrase::MovesAsLeftChild:
            return "{child}, which lay between {from} and {to}, moves from {from} to {to} as its "
                   "left child.";
        case Phrase::MovesAsRightChild:
            return "{child}, which lay between {from} and {to}, moves from {from} to {to} as its "
                   "right child.";
        case Phrase::NewRoot:
            return "{top} is the new root.";
        case Phrase::FirstHalfTitle:
            return "Double rotation at {g}, first half";
        case Phrase::FirstHalf:
            return "The rotation at {p} moves {x} up over {p}, so the path from {g} runs "
                   "straight. Next, the second half: the rotation at {g} moves {x} up again.";
        case Phrase::FirstHalfReddens:
            return "The rotation at {p} moves {x} up over {p}, so the path from {g} runs "
                   "straight; {g} turns red. Next, the second half: the rotation at {g} moves "
                   "{x} up again.";
        case Phrase::FlipOneChild:
            return "Color flip at {at}: {at} turns red and its child {black} turns black.";
        case Phrase::FlipChildren:
            return "Color flip at {at}: {at} turns red and its children {black} turn black.";
        case Phrase::TitleColorFlip:
            return "Color flip at {at}";
        case Phrase::RootBlackAgain:
            return "The root {root} is colored black again: the root is always black.";
        case Phrase::TitleRootBlackAgain:
            return "The root {root} turns black again";
        case Phrase::TurnsBlack:
            return "{nodes} turns black";
        case Phrase::TurnBlack:
            return "{nodes} turn black";
        case Phrase::TurnsRed:
            return "{nodes} turns red";
        case Phrase::TurnRed:
            return "{nodes} turn red";
        case Phrase::BlackAndRed:
            return "{black} and {red}";
        case Phrase::Sentence:
            return "{clause}.";
        case Phrase::ListNext:
            return "{list}, {item}";
        case Phrase::ListLast:
            return "{list} and {item}";
        case Phrase::ReturnsOneKey:
            return "Insert returns; the tree holds {count} key.";
        case Phrase::ReturnsKeys:
            return "Insert returns; the tree holds {count} keys.";
        case Phrase::ActionReturns:
            return "Insert returns";
        case Phrase::BeginEmpty:
            return "Begin: the tree is empty, so current holds no node.";
        case Phrase::ActionBeginEmpty:
            return "begin with the empty tree";
        case Phrase::BeginAtRoot:
            return "Begin at the root {here}: current is {here}; parent and grand stand above "
                   "the root.";
        case Phrase::GreatFromLastTime:
            return "great still holds {great} from the last insertion; the first pass replaces "
                   "it.";
        case Phrase::ActionBeginAtRoot:
            return "begin at the root {here}";
        case Phrase::DownLeftToEmpty:
            return "Step down left from {above} to an empty link ({comparison}): the bottom is "
                   "reached.";
        case Phrase::DownRightToEmpty:
            return "Step down right from {above} to an empty link ({comparison}): the bottom is "
                   "reached.";
        case Phrase::ActionDownLeftToEmpty:
            return "step down left from {above} to an empty link";
        case Phrase::ActionDownRightToEmpty:
            return "step down right from {above} to an empty link";
        case Phrase::DownLeftTo:
            return "Step down left from {above} to {here} ({comparison}).";
        case Phrase::DownRightTo:
            return "Step down right from {above} to {here} ({comparison}).";
        case Phrase::ActionDownLeftTo:
            return "step down left from {above} to {here}";
        case Phrase::ActionDownRightTo:
            return "step down right from {above} to {here}";
        case Phrase::KeyLess:
            return "{key} < {other}";
        case Phrase::KeyEqual:
            return "{key} = {other}: an equal key goes right";
        case Phrase::KeyGreater:
            return "{key} > {other}";
        case Phrase::ReorientNothing:
            return "Reorient finds no current node and returns.";
        case Phrase::ActionReorientNothing:
            return "reorient: no current node";
        case Phrase::ReorientNewNode:
            return "Reorient at the new node {here}: it is red, as every new node is, so only "
                   "its parent can break a rule.";
        case Phrase::ActionReorientNewNode:
            return "reorient at the new node {here}";
        case Phrase::TwoRedChildren:
            return "{here} has two red children, {left} and {right}, so reorient at {here}.";
        case Phrase::ActionTwoRedChildren:
            return "reorient at {here}: two red children";
        case Phrase::ReorientAt:
            return "Reorient at {here}.";
        case Phrase::ActionReorientAt:
            return "reorient at {here}";
        case Phrase::ParentAboveRoot:
            return "The parent of {here} is above the root, which counts as black: no rotation.";
        case Phrase::ActionParentAboveRoot:
            return "no rotation: {here} is the root";
        case Phrase::RedUnderRedDouble:
            return "Red {here} under the red parent {above} breaks the red rule, so a double "
                   "rotation at {grand} follows: the path bends at {above}.";
        case Phrase::RedUnderRedSingle:
            return "Red {here} under the red parent {above} breaks the red rule, so a single "
                   "rotation at {grand} follows.";
        case Phrase::ActionRedUnderRed:
            return "red {here} under red {above}";
        case Phrase::ParentBlack:
            return "Its parent {above} is black: nothing to fix.";
        case Phrase::ActionParentBlack:
            return "the parent {above} is black: nothing to fix";
        case Phrase::PassEndEmpty:
            return "End of the pass: current is an empty link, so the descent stops.";
        case Phrase::ActionPassEndEmpty:
            return "end of the descent";
        case Phrase::PassEndAfterRotation:
            return "End of the pass; the descent goes on from {here}, the top of the rotation, "
                   "while the cursors above it catch up.";
        case Phrase::PassEndAt:
            return "End of the pass at {here}.";
        case Phrase::ActionPassEndAt:
            return "end of the pass at {here}";
        case Phrase::DescentOverEmpty:
            return "The descent is over: the tree is empty, so {new} will become the root.";
        case Phrase::ActionDescentOverEmpty:
            return "the descent is over: the tree is empty";
        case Phrase::DescentOverLeft:
            return "The descent is over: {new} goes below {above}, on its left ({comparison}).";
        case Phrase::DescentOverRight:
            return "The descent is over: {new} goes below {above}, on its right ({comparison}).";
        case Phrase::ActionDescentOverLeft:
            return "the descent is over: {new} goes left of {above}";
        case Phrase::ActionDescentOverRight:
            return "the descent is over: {new} goes right of {above}";
        case Phrase::UnknownLine:
            return "A trace line.";
        case Phrase::ActionUnknownLine:
            return "trace line {line}";
        case Phrase::TitleEventAndAction:
            return "{event}; {action}";
        case Phrase::WhyRedRedSingle:
            return "\u2717 red {x} under red {p} \u2192 a single rotation at {g} follows";
        case Phrase::WhyRedRedDouble:
            return "\u2717 red {x} under red {p} \u2192 a double rotation at {g} follows, first "
                   "at {p}";
        case Phrase::WhyRedRoot:
            return "\u2717 the root {root} is red \u2192 it is colored black again before the "
                   "descent goes on";
    }
    return "";
}

std::string capitalizedAscii(std::string clause) {
    if (!clause.empty()) {
        clause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clause[0])));
    }
    return clause;
}

}  // namespace

const Phrasebook kEnglish{english, capitalizedAscii};

std::string fill(const char* pattern, std::initializer_list<Slot> slots) {
    const std::string_view text(pattern);
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const Slot* slot = std::find_if(slots.begin(), slots.end(), [&](const Slot& candidate) {
            return name == candidate.name;
        });
        if (slot == slots.end()) {
            throw std::logic_error("phrase \"" + std::string(text) + "\" has no slot " +
                                   std::string(name));
        }
        out += slot->text;
        at = close + 1;
    }
    return out;
}

}  // namespace steps
