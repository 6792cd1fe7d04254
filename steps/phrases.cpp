/*
 * Holds the English and Turkish templates for every Phrase, each language's capitalization and
 * ordinal rules, and the filler that turns a template into text. A caller takes a phrasebook from
 * kLanguages, gets a template from its text function, and passes it with named Slot values to fill
 * or appendFilled. These copy the literal text and replace each {name} with its slot's text. A
 * {name:ending} slot goes through the phrasebook's inflected function, which only Turkish has: it
 * finds the last number in the slot text, looks up the last word of that number as spoken, and
 * builds the case ending from that word's vowel and final sound. The lookup tables are const
 * statics, so no call changes state another call sees.
 */
#include "phrases.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace steps {

namespace {

// Maps each Phrase to its English template, where each braced name is a slot the caller must
// supply. No English template uses the ':ending' form, and it must not: kEnglish has no inflected
// function, so appendFilled would throw on one.
const char* english(Phrase phrase) {
    switch (phrase) {
        case Phrase::EmptyTreeRoot:
            // Adjacent string literals are joined at compile time, so a template split across
            // source lines is still one const char*.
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
        // Each side of a rotation has its own whole template, so a phrasebook words each side in
        // full and no side word is filled into a slot.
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
        // FirstHalfReddens differs from FirstHalf only by the clause saying that {g} turns red;
        // which one is said is chosen outside this table.
        case Phrase::FirstHalf:
            return "The rotation at {p} moves {x} up over {p}, so the path from {g} runs "
                   "straight. Next, the second half: the rotation at {g} moves {x} up again.";
        case Phrase::FirstHalfReddens:
            return "The rotation at {p} moves {x} up over {p}, so the path from {g} runs "
                   "straight; {g} turns red. Next, the second half: the rotation at {g} moves "
                   "{x} up again.";
        // FlipOneChild takes one node in {black}, and FlipChildren takes a list already joined
        // with ListNext and ListLast.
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
        // The four color clauses come in a form for one node and a form for a list. BlackAndRed
        // joins two of them, and Sentence turns the result into a full sentence.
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
        // Lists grow by repeated fills: with '3, 5' as {list} and 7 as {item}, ListLast gives '3,
        // 5 and 7', and ListNext would give '3, 5, 7'.
        case Phrase::ListNext:
            return "{list}, {item}";
        case Phrase::ListLast:
            return "{list} and {item}";
        // One key and several keys have separate templates; {count} is text, already formatted by
        // the caller.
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
        // These fill the {comparison} slot of the step-down and descent-over templates; KeyEqual
        // also says that a tie descends to the right.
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
            // The non-ASCII symbols are written as universal character names, so they stay escapes
            // in the source file.
            return "\u2717 red {x} under red {p} \u2192 a single rotation at {g} follows";
        case Phrase::WhyRedRedDouble:
            return "\u2717 red {x} under red {p} \u2192 a double rotation at {g} follows, first "
                   "at {p}";
        case Phrase::WhyRedRoot:
            return "\u2717 the root {root} is red \u2192 it is colored black again before the "
                   "descent goes on";
        case Phrase::ExplainHeading:
            return "Each step: its trace line, the code line of {file} that wrote it, the "
                   "statements that changed the tree since the step before, what it did and the "
                   "cursors then. Cursors on the tree: c current, p parent, g grand, gg "
                   "great; an ancestor cursor that holds no node stands above the root.";
        case Phrase::ExplainPastWhole:
            // Unlike the other templates, this one carries its own line breaks, including a final
            // one, so the filled text comes out as ready-broken lines.
            return "Past {nodes} nodes the code lines, of the trace line and of the changes, go\n"
                   "unnamed, the cursors are listed only when they move, in short (p above:\n"
                   "above the root), and a changed tree is drawn only around the step, with\n"
                   "... for a part left out.\n";
        case Phrase::InsertHeading:
            return "insert {key}";
        case Phrase::ChangedByFlip:
            return "color flip by {code}";
        case Phrase::ChangedByRotation:
            return "rotation by {code}";
        case Phrase::ChangedByRootBlack:
            return "root turned black by {code}";
        case Phrase::ChangedByLink:
            return "new node linked by {code}";
        case Phrase::CursorNone:
            return "none";
        case Phrase::CursorAbove:
            return "above";
        case Phrase::CursorAboveRoot:
            return "above the root";
        case Phrase::CursorStale:
            return "{value} (stale)";
    }
    // Reached only by a Phrase value that no case names, such as one cast from an out-of-range
    // integer; fill then returns an empty string.
    return "";
}

// Upper-cases only the first byte, so it suits clauses that start with an ASCII letter. The clause
// is taken by value, so the copy is changed and returned.
std::string capitalizedAscii(std::string clause) {
    // An empty clause comes back empty instead of having its first byte indexed.
    if (!clause.empty()) {
        // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative
        // values, which toupper does not accept.
        clause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clause[0])));
    }
    return clause;
}

// The Turkish templates. Terms as docs/turkish-glossary.md lists them; the
// cursors (current, parent, grand, great) and Insert keep their names in
// the code. A node's name takes its case ending from the slot ("{p:gen}"):
// "5'in", "6'nın", "5 (2.)'nin".
const char* turkish(Phrase phrase) {
    // Several Phrases fall through to one template here: TurnsBlack with TurnBlack, TurnsRed with
    // TurnRed, and ReturnsOneKey with ReturnsKeys. This means the caller's choice between the one
    // and the many makes no difference in Turkish.
    switch (phrase) {
        case Phrase::EmptyTreeRoot:
            return "Ağaç boştu: {root} kök olur ve siyaha boyanır; kök her zaman siyahtır.";
        case Phrase::TitleEmptyTreeRoot:
            return "{root} kök olur, siyah";
        case Phrase::LinkedLeft:
            // A ':gen' slot is filled through inflectedTurkish, so its text must end in a number,
            // optionally followed by a place in parentheses. For parent '6', this gives "6'nın".
            return "Yeni düğüm {node}, {parent:gen} sol çocuğu olarak bağlanır.";
        case Phrase::LinkedRight:
            return "Yeni düğüm {node}, {parent:gen} sağ çocuğu olarak bağlanır.";
        case Phrase::TitleLinkedLeft:
            return "{node}, {parent:gen} sol çocuğu olur";
        case Phrase::TitleLinkedRight:
            return "{node}, {parent:gen} sağ çocuğu olur";
        case Phrase::Rotated:
            return "Ağaçta bir dönüş yapılır.";
        case Phrase::TitleRotation:
            return "Dönüş";
        case Phrase::RotationLifts:
            // With top '5', {top:acc} becomes "5'i": beş ends in a consonant, so no glide is
            // added, and its front vowel e gives i.
            return "Bir dönüş {top:acc} yukarı taşır.";
        case Phrase::SingleRotationLeft:
            return "{g:loc} tek dönüş: kırmızı {x} kırmızı {p:gen} altında ve ikisi aynı yanda; "
                   "bu yüzden {p} yukarı çıkar, {g} onun sol çocuğu olur.";
        case Phrase::SingleRotationRight:
            return "{g:loc} tek dönüş: kırmızı {x} kırmızı {p:gen} altında ve ikisi aynı yanda; "
                   "bu yüzden {p} yukarı çıkar, {g} onun sağ çocuğu olur.";
        case Phrase::TitleSingleRotation:
            return "{g:loc} tek dönüş";
        case Phrase::DoubleRotation:
            return "{g:loc} çift dönüş: kırmızı {x} kırmızı {p:gen} altında ve yol orada "
                   "kırılıyor; bu yüzden {x} iki kez yukarı çıkar, önce {p:gen}, sonra {g:gen} "
                   "üstüne, ve ikisinin de ebeveyni olur.";
        case Phrase::TitleDoubleRotation:
            return "{g:loc} çift dönüş";
        case Phrase::NothingToHandOn:
            return "{x:gen} devredecek çocuğu yoktu.";
        case Phrase::NothingBetweenLeft:
            return "{from} ile {to} arasında düğüm yoktu; bu yüzden {to:gen} sol bağı boş kalır.";
        case Phrase::NothingBetweenRight:
            return "{from} ile {to} arasında düğüm yoktu; bu yüzden {to:gen} sağ bağı boş kalır.";
        case Phrase::MovesAsLeftChild:
            // A template may use one slot both bare and with an ending: {from} appears plain and
            // as {from:abl}, and each lookup finds the same Slot.
            return "{from} ile {to} arasında duran {child}, {from:abl} {to:dat} geçer ve onun "
                   "sol çocuğu olur.";
        case Phrase::MovesAsRightChild:
            return "{from} ile {to} arasında duran {child}, {from:abl} {to:dat} geçer ve onun "
                   "sağ çocuğu olur.";
        case Phrase::NewRoot:
            return "Yeni kök {top}.";
        case Phrase::FirstHalfTitle:
            return "{g:loc} çift dönüş, ilk yarı";
        case Phrase::FirstHalf:
            return "{p:loc} yapılan dönüş {x:acc} {p:gen} üstüne çıkarır; böylece {g:abl} inen "
                   "yol düzleşir. Sırada ikinci yarı var: {g:loc} yapılan dönüş {x:acc} bir kez "
                   "daha yukarı çıkarır.";
        case Phrase::FirstHalfReddens:
            return "{p:loc} yapılan dönüş {x:acc} {p:gen} üstüne çıkarır; böylece {g:abl} inen "
                   "yol düzleşir, {g} kırmızı olur. Sırada ikinci yarı var: {g:loc} yapılan dönüş "
                   "{x:acc} bir kez daha yukarı çıkarır.";
        case Phrase::FlipOneChild:
            return "{at:loc} renk değişimi: {at} kırmızı olur, çocuğu {black} siyah olur.";
        case Phrase::FlipChildren:
            return "{at:loc} renk değişimi: {at} kırmızı olur, çocukları {black} siyah olur.";
        case Phrase::TitleColorFlip:
            return "{at:loc} renk değişimi";
        case Phrase::RootBlackAgain:
            return "Kök {root} yeniden siyaha boyanır: kök her zaman siyahtır.";
        case Phrase::TitleRootBlackAgain:
            return "Kök {root} yeniden siyah olur";
        // Both forms share one template, so {nodes} may hold one node or a list.
        case Phrase::TurnsBlack:
        case Phrase::TurnBlack:
            return "{nodes} siyah olur";
        case Phrase::TurnsRed:
        case Phrase::TurnRed:
            return "{nodes} kırmızı olur";
        // Turkish joins the black clause and the red clause with a comma, where English uses a
        // conjunction.
        case Phrase::BlackAndRed:
            return "{black}, {red}";
        case Phrase::Sentence:
            return "{clause}.";
        case Phrase::ListNext:
            return "{list}, {item}";
        case Phrase::ListLast:
            return "{list} ve {item}";
        // The key count needs no singular or plural choice here; {count} is inserted as given.
        case Phrase::ReturnsOneKey:
        case Phrase::ReturnsKeys:
            return "Insert biter; ağaçta artık {count} anahtar var.";
        case Phrase::ActionReturns:
            return "Insert biter";
        case Phrase::BeginEmpty:
            return "Başlangıç: ağaç boş, bu yüzden current hiçbir düğümü göstermiyor.";
        case Phrase::ActionBeginEmpty:
            return "boş ağaçla başlangıç";
        case Phrase::BeginAtRoot:
            // One slot takes two endings here. For '6' (altı: ends in a vowel, back vowel ı), loc
            // gives "6'da" and acc gives "6'yı".
            return "Başlangıç kökte, {here:loc}: current {here:acc} gösterir; parent ve grand "
                   "kökün üstünde durur.";
        case Phrase::GreatFromLastTime:
            return "great hâlâ önceki eklemeden kalan {great:acc} gösteriyor; ilk tur onu "
                   "değiştirir.";
        case Phrase::ActionBeginAtRoot:
            return "kökte, {here:loc} başlangıç";
        case Phrase::DownLeftToEmpty:
            return "{above:abl} sola, boş bir bağa inilir ({comparison}): dibe varıldı.";
        case Phrase::DownRightToEmpty:
            return "{above:abl} sağa, boş bir bağa inilir ({comparison}): dibe varıldı.";
        case Phrase::ActionDownLeftToEmpty:
            return "{above:abl} sola, boş bağa iniş";
        case Phrase::ActionDownRightToEmpty:
            return "{above:abl} sağa, boş bağa iniş";
        case Phrase::DownLeftTo:
            return "{above:abl} sola, {here:dat} inilir ({comparison}).";
        case Phrase::DownRightTo:
            return "{above:abl} sağa, {here:dat} inilir ({comparison}).";
        case Phrase::ActionDownLeftTo:
            return "{above:abl} sola, {here:dat} iniş";
        case Phrase::ActionDownRightTo:
            return "{above:abl} sağa, {here:dat} iniş";
        case Phrase::KeyLess:
            return "{key} < {other}";
        case Phrase::KeyEqual:
            return "{key} = {other}: eşit anahtar sağa gider";
        case Phrase::KeyGreater:
            return "{key} > {other}";
        case Phrase::ReorientNothing:
            return "Yeniden düzenleme: current boş, hemen geri döner.";
        case Phrase::ActionReorientNothing:
            return "yeniden düzenleme: current boş";
        case Phrase::ReorientNewNode:
            return "Yeni düğüm {here:loc} yeniden düzenleme: her yeni düğüm gibi kırmızıdır, "
                   "bu yüzden yalnızca ebeveyni bir kuralı bozabilir.";
        case Phrase::ActionReorientNewNode:
            return "yeni düğüm {here:loc} yeniden düzenleme";
        case Phrase::TwoRedChildren:
            return "{here:gen} iki kırmızı çocuğu var, {left} ve {right}; bu yüzden {here:loc} "
                   "yeniden düzenleme yapılır.";
        case Phrase::ActionTwoRedChildren:
            return "{here:loc} yeniden düzenleme: iki kırmızı çocuk";
        case Phrase::ReorientAt:
            return "{here:loc} yeniden düzenleme.";
        case Phrase::ActionReorientAt:
            return "{here:loc} yeniden düzenleme";
        case Phrase::ParentAboveRoot:
            return "{here:gen} ebeveyni kökün üstünde, orası siyah sayılır: dönüş yok.";
        case Phrase::ActionParentAboveRoot:
            return "dönüş yok: {here} kök";
        case Phrase::RedUnderRedDouble:
            return "Kırmızı {here}, kırmızı ebeveyni {above:gen} altında: kırmızı kuralı "
                   "bozulur, bu yüzden {grand:loc} çift dönüş gelir; yol {above:loc} kırılıyor.";
        case Phrase::RedUnderRedSingle:
            return "Kırmızı {here}, kırmızı ebeveyni {above:gen} altında: kırmızı kuralı "
                   "bozulur, bu yüzden {grand:loc} tek dönüş gelir.";
        case Phrase::ActionRedUnderRed:
            // The slots appear in the opposite order from English. Because fill looks slots up by
            // name, the order inside a template never matters.
            return "kırmızı {above:gen} altında kırmızı {here}";
        case Phrase::ParentBlack:
            return "Ebeveyni {above} siyah: düzeltilecek bir şey yok.";
        case Phrase::ActionParentBlack:
            return "ebeveyn {above} siyah: düzeltilecek bir şey yok";
        case Phrase::PassEndEmpty:
            return "Turun sonu: current boş bir bağ, bu yüzden iniş durur.";
        case Phrase::ActionPassEndEmpty:
            return "inişin sonu";
        case Phrase::PassEndAfterRotation:
            return "Turun sonu; iniş, dönüşün tepesi olan {here:abl} sürer, bu arada üstündeki "
                   "imleçler ona yetişir.";
        case Phrase::PassEndAt:
            return "{here:loc} turun sonu.";
        case Phrase::ActionPassEndAt:
            return "{here:loc} turun sonu";
        case Phrase::DescentOverEmpty:
            return "İniş bitti: ağaç boş, bu yüzden {new} kök olacak.";
        case Phrase::ActionDescentOverEmpty:
            return "iniş bitti: ağaç boş";
        case Phrase::DescentOverLeft:
            return "İniş bitti: {new}, {above:gen} altına, soluna gelir ({comparison}).";
        case Phrase::DescentOverRight:
            return "İniş bitti: {new}, {above:gen} altına, sağına gelir ({comparison}).";
        case Phrase::ActionDescentOverLeft:
            return "iniş bitti: {new}, {above:gen} soluna gelir";
        case Phrase::ActionDescentOverRight:
            return "iniş bitti: {new}, {above:gen} sağına gelir";
        case Phrase::UnknownLine:
            return "Bir iz satırı.";
        case Phrase::ActionUnknownLine:
            return "iz satırı {line}";
        case Phrase::TitleEventAndAction:
            return "{event}; {action}";
        case Phrase::WhyRedRedSingle:
            // As in English, {x}, {p} and {g} are supplied once each, but the Turkish text
            // inflects {p} and {g}, so both must hold numbers.
            return "\u2717 kırmızı {p:gen} altında kırmızı {x} \u2192 {g:loc} tek dönüş gelir";
        case Phrase::WhyRedRedDouble:
            return "\u2717 kırmızı {p:gen} altında kırmızı {x} \u2192 {g:loc} çift dönüş gelir, "
                   "önce {p:loc}";
        case Phrase::WhyRedRoot:
            return "\u2717 kök {root} kırmızı \u2192 iniş sürmeden önce yeniden siyaha boyanır";
        case Phrase::ExplainHeading:
            return "Her adım: iz satırı, onu yazan {file} kod satırı, önceki adımdan bu yana "
                   "ağacı değiştiren deyimler, adımın yaptığı iş ve o andaki imleçler. Ağaçtaki "
                   "imleçler: c current, p parent, g grand, gg great; "
                   "düğüm göstermeyen bir ata imleci kökün üstünde durur.";
        case Phrase::ExplainPastWhole:
            // Like the English version, the line breaks are part of the template, with a final
            // newline.
            return "{nodes} düğümden sonra iz satırını yazan ve ağacı değiştiren kod satırları\n"
                   "anılmaz, imleçler yalnızca yer değiştirdiklerinde ve kısaca listelenir (p\n"
                   "üstte: kökün üstünde), değişen ağaç da yalnızca adımın çevresinde çizilir;\n"
                   "dışarıda kalan kısım ... ile gösterilir.\n";
        case Phrase::InsertHeading:
            return "{key} ekleniyor";
        case Phrase::ChangedByFlip:
            return "renk değişimini yapan: {code}";
        case Phrase::ChangedByRotation:
            return "dönüşü yapan: {code}";
        case Phrase::ChangedByRootBlack:
            return "kökü siyaha boyayan: {code}";
        case Phrase::ChangedByLink:
            return "yeni düğümü bağlayan: {code}";
        case Phrase::CursorNone:
            return "boş";
        case Phrase::CursorAbove:
            return "üstte";
        case Phrase::CursorAboveRoot:
            return "kökün üstünde";
        case Phrase::CursorStale:
            return "{value} (eski)";
    }
    // Reached only by a Phrase value that no case names.
    return "";
}

// Turkish upper case of a clause's first letter: i and ı are two letters,
// upper case İ and I; the other letters of the alphabet beyond ASCII are
// two bytes in UTF-8.
std::string capitalizedTurkish(std::string clause) {
    // Pairs of lower- and upper-case spellings as UTF-8 byte strings. The two i letters need their
    // own pairs because the ASCII rule would map i to the dotless capital.
    static const std::pair<std::string_view, std::string_view> kUpper[]{
        {"i", "\u0130"},      {"\u0131", "I"},      {"\u00e7", "\u00c7"}, {"\u011f", "\u011e"},
        {"\u00f6", "\u00d6"}, {"\u015f", "\u015e"}, {"\u00fc", "\u00dc"},
    };
    // A byte prefix match. Because compare clamps the length to the string's end, a clause shorter
    // than the letter, including an empty one, fails the test instead of throwing.
    for (const auto& [lower, upper] : kUpper) {
        if (clause.compare(0, lower.size(), lower) == 0) {
            // The lower letter is cut off by its own byte length, and the upper spelling, which
            // may have a different byte length, is put in front.
            return std::string(upper) + clause.substr(lower.size());
        }
    }
    // Any other first letter goes to the ASCII rule; i never reaches it, since the table already
    // matched it.
    return capitalizedAscii(std::move(clause));
}

// A Turkish ordinal is the number followed by a dot: place 2 gives "2.".
std::string turkishOrdinal(int place) { return std::to_string(place) + "."; }

// The last word of a number read aloud, as the endings need it: its last
// vowel, whether it ends in a vowel, and whether in a voiceless consonant.
struct LastWord {
    // The word's last vowel as UTF-8. The empty value is only in the tens entry that lastWordRead
    // never returns.
    std::string_view vowel;
    // True when the word ends in a vowel; turkishEnding then inserts n before gen, and y before
    // acc and dat.
    bool endsInVowel;
    // True when the word ends in a voiceless consonant; turkishEnding then uses t instead of d in
    // loc and abl.
    bool voiceless;
};

// Finds the word spoken last for the magnitude of `number` by checking places from the lowest up.
// The lowest nonzero place among ones, tens, hundreds, thousands and millions names that word,
// because the number is read from its highest part down. For example, 2500 is read ending in yüz.
LastWord lastWordRead(long long number) {
    // Indexed by the ones digit; entry 0 is returned only when the whole number is 0.
    static const LastWord kOnes[10]{
        {"\u0131", false, false},  // sıfır
        {"i", false, false},       // bir
        {"i", true, false},        // iki
        {"\u00fc", false, true},   // üç
        {"\u00f6", false, true},   // dört
        {"e", false, true},        // beş
        {"\u0131", true, false},   // altı
        {"i", true, false},        // yedi
        {"i", false, false},       // sekiz
        {"u", false, false},       // dokuz
    };
    // Indexed by the tens digit. Entry 0 is never used, because the tens are consulted only when
    // that digit is nonzero.
    static const LastWord kTens[10]{
        {"", false, false},       // none: the ones are read
        {"o", false, false},      // on
        {"i", true, false},       // yirmi
        {"u", false, false},      // otuz
        {"\u0131", false, true},  // kırk
        {"i", true, false},       // elli
        {"\u0131", false, true},  // altmış
        {"i", false, true},       // yetmiş
        {"e", false, false},      // seksen
        {"a", false, false},      // doksan
    };
    // The magnitude, read aloud without its sign ("eksi" comes first).
    const unsigned long long n = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                                            : static_cast<unsigned long long>(number);
    // A nonzero ones digit is the last word: 15 ends in beş. The number 0 returns sıfır here
    // instead of falling through to the larger places.
    if (n % 10 != 0 || n == 0) {
        return kOnes[n % 10];
    }
    // The ones digit is zero, so the tens word comes last: 40 ends in kırk, and 120 in yirmi.
    if (n / 10 % 10 != 0) {
        return kTens[n / 10 % 10];
    }
    // Tens and ones are zero, so the hundreds come last: 300 and 2500 both end in yüz.
    if (n / 100 % 10 != 0) {
        return {"\u00fc", false, false};  // yüz
    }
    // The three lowest digits are zero, so any nonzero digit among the thousands puts bin last, as
    // for 1000 or 20000.
    if (n / 1000 % 1000 != 0) {
        return {"i", false, false};  // bin
    }
    // Six zeros at the bottom and a nonzero millions group put milyon last, as for 2000000.
    if (n / 1000000 % 1000 != 0) {
        return {"o", false, false};  // milyon
    }
    // Only zeros lie below the billions here, as in 1000000000.
    return {"a", false, false};  // milyar: int reaches no further
}

}  // namespace

// Builds the ending from the last word's vowel and final sound. For 40 (kırk: back vowel ı,
// voiceless), it gives gen "'ın", acc "'ı", dat "'a", loc "'ta" and abl "'tan".
std::string turkishEnding(long long number, std::string_view ending) {
    const LastWord word = lastWordRead(number);
    // The back vowels a, ı, o and u choose a in the two-way endings; any other vowel chooses e.
    const bool back =
        word.vowel == "a" || word.vowel == "\u0131" || word.vowel == "o" || word.vowel == "u";
    // The four-way vowel of gen and acc, the two-way one of dat, loc, abl.
    const std::string_view high = word.vowel == "a" || word.vowel == "\u0131" ? "\u0131"
                                  : word.vowel == "e" || word.vowel == "i"    ? "i"
                                  : word.vowel == "o" || word.vowel == "u"    ? "u"
                                                                              : "\u00fc";
    const std::string_view low = back ? "a" : "e";
    // The buffer n is used only in gen (6 gives "'nın"), and the glide y only in acc and dat (6
    // gives "'yı" and "'ya").
    const std::string buffer = word.endsInVowel ? "n" : "";
    const std::string glide = word.endsInVowel ? "y" : "";
    // A voiceless final sound hardens d to t: 5, read as beş, gives loc "'te", where 6 gives
    // "'da".
    const std::string d = word.voiceless ? "t" : "d";
    // Each ending starts with the apostrophe, because the result is appended directly after the
    // digits.
    if (ending == "gen") {
        return "'" + buffer + std::string(high) + "n";
    }
    if (ending == "acc") {
        return "'" + glide + std::string(high);
    }
    if (ending == "dat") {
        return "'" + glide + std::string(low);
    }
    if (ending == "loc") {
        return "'" + d + std::string(low);
    }
    if (ending == "abl") {
        return "'" + d + std::string(low) + "n";
    }
    // Ending names are matched exactly, so an unknown name in a template's slot ends up here and
    // throws.
    throw std::logic_error("no Turkish ending " + std::string(ending));
}

namespace {

// A slot's text with a case ending: it follows the last number, read
// aloud, after a place in parentheses if one follows it ("5 (2.)'nin", as
// Turkish writes an ending after parentheses), or after the last of a list.
std::string inflectedTurkish(std::string_view text, std::string_view ending) {
    // Finds the number whose reading decides the ending, then appends the ending to the whole
    // text. For '3, 5 ve 7' with gen, only 7 is read, giving "3, 5 ve 7'nin".
    std::string_view number = text;
    // A trailing place in parentheses is cut off at the last ' (', so the digits before it count:
    // '5 (2.)' is read as 5, and gen gives "5 (2.)'in".
    if (!number.empty() && number.back() == ')') {
        number = number.substr(0, number.rfind(" ("));
    }
    std::size_t start = number.size();
    // Walks back over the trailing digits only, so the number must end the text that remains.
    while (start > 0 && number[start - 1] >= '0' && number[start - 1] <= '9') {
        --start;
    }
    // No digits at the end means the slot holds no number, and a template has asked for an ending
    // this text can't take.
    if (start == number.size()) {
        throw std::logic_error("no number to take an ending in \"" + std::string(text) + "\"");
    }
    // A minus sign just before the digits is kept so the sign is parsed, though lastWordRead reads
    // only the magnitude.
    if (start > 0 && number[start - 1] == '-') {
        --start;
    }
    // strtoll needs a null-terminated string, so the digits are copied out of the view into a
    // temporary std::string.
    const long long value = std::strtoll(std::string(number.substr(start)).c_str(), nullptr, 10);
    // The ending goes after the full original text, including any place in parentheses.
    return std::string(text) + turkishEnding(value, ending);
}

}  // namespace

// English has no case endings, so its inflected is nullptr, and any ':ending' slot in a template
// filled with it throws in appendFilled.
const Phrasebook kEnglish{english, capitalizedAscii, englishOrdinal, nullptr};
// Turkish supplies all four members: the templates, the Turkish capitalization, the dot ordinal
// and the inflector for ':ending' slots.
const Phrasebook kTurkish{turkish, capitalizedTurkish, turkishOrdinal, inflectedTurkish};
// Languages are listed in this order. The count of 2 is fixed here and in the header's extern
// declaration alike.
const Language kLanguages[2]{{"en", &kEnglish}, {"tr", &kTurkish}};

std::string fill(const char* pattern, std::initializer_list<Slot> slots,
                 std::string (*inflected)(std::string_view, std::string_view)) {
    std::string out;
    // The extra 16 bytes only guess at slot text longer than its braces; the string still grows as
    // needed.
    out.reserve(std::string_view(pattern).size() + 16);
    // If appendFilled throws, the partly built string is discarded along with `out`.
    appendFilled(out, pattern, slots, inflected);
    return out;
}

// Scans the pattern once, left to right. Each round copies the literal text up to the next '{',
// then the replacement, and resumes after the matching '}'. Slot text is copied, not scanned, so
// braces inside it come out literally.
void appendFilled(std::string& out, const char* pattern, std::initializer_list<Slot> slots,
                  std::string (*inflected)(std::string_view, std::string_view)) {
    const std::string_view text(pattern);
    for (std::size_t at = 0; at < text.size();) {
        // When no '{' is left, open is npos, and searching for '}' from npos also gives npos,
        // which ends the loop below.
        const std::size_t open = text.find('{', at);
        const std::size_t close = text.find('}', open);
        // With no '}' after the '{', the rest of the pattern, the '{' included, is copied as
        // literal text.
        if (close == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        // The text between the braces, such as 'p:gen': a name, optionally followed by a colon and
        // an ending.
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        // Without a colon, colon is npos, so the substring takes the whole inside as the name.
        const std::string_view name = inside.substr(0, colon);
        // A linear search by name; if two slots share a name, the first one given wins.
        const Slot* slot = std::find_if(slots.begin(), slots.end(), [&](const Slot& candidate) {
            return name == candidate.name;
        });
        // An unknown name, or an ending when there is no inflected function, throws. By then, the
        // literal text before this slot is already in `out`.
        if (slot == slots.end() || (colon != std::string_view::npos && inflected == nullptr)) {
            throw std::logic_error("phrase \"" + std::string(text) + "\" has no slot " +
                                   std::string(inside));
        }
        if (colon == std::string_view::npos) {
            out += slot->text;
        } else {
            // The ending is passed exactly as written after the colon, such as 'gen' for
            // '{p:gen}'; the inflector decides which names it accepts.
            out += inflected(slot->text, inside.substr(colon + 1));
        }
        // Skips past the '}' so the next search starts after this slot.
        at = close + 1;
    }
}

}  // namespace steps
