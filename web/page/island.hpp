// The stepper page with its recording: the one writer of the recording's
// form inside the page (docs/recording-json.md, "In the page").
//
// The page carries two islands. #rbtree-steps holds the insertions: up to
// kPlainIslandKeys keys the JSON of steps::JsonWriter itself; past that
// (data-encoding="gzip base64") base64 text made of gzip members, one for
// every kGroup insertions, each of which decodes alone to a JSON object of
// its insertions' steps, their facts and words gathered by kind, so that
// the page decodes only the members of the insertions shown. Each member
// is padded to a multiple of three bytes (by a comment in its gzip
// header), so that its base64 text neither starts nor ends inside a base64
// quantum and a slice of the island decodes by itself.
//
// #rbtree-index, plain JSON gathered while the insertions are written, holds
// what the page needs before it decodes any: each insertion's number of
// steps and the tree it leaves (steps::appendTree); for an encoded island
// also the group, each member's length, the keys and the names, and then
// the index is itself one gzip member in base64 (a third of its plain size)
// with the trees as 32-bit numbers ahead of its JSON.
#ifndef RBTREE_TOOLS_PAGE_ISLAND_HPP
#define RBTREE_TOOLS_PAGE_ISLAND_HPP

#include "Recording.hpp"
#include "Sink.hpp"
#include "explain.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace page {

// Up to this many keys the island is the plain JSON (1,000 keys make 4 MB
// of it).
constexpr std::size_t kPlainIslandKeys = 100;

// Insertions per gzip member: a member holds each text and phrase of its
// words once, so the more insertions share them the fewer bytes each
// takes. At 10,000 random keys 128 make the island 13% smaller than 64,
// for a member twice as large to decode when one of its insertions is
// first shown (its JSON is parsed whole, its insertions unpacked one at a
// time as they are shown).
constexpr std::size_t kGroup = 128;

// zlib's level for the members: at 10,000 keys level 6 writes the page in
// about 0.6 of level 9's CPU time for 1.8% more bytes, level 4 in 0.5 of
// it for 15% more (docs/performance.md, bench/html-cost).
constexpr int kLevel = 6;

// Records the insertion of one key with its words (steps::Recorder::insert
// and steps::explain, say).
using Record = std::function<steps::Explained(int key)>;

// Writes the stepper page titled `title` that shows the insertion of
// `keys` in order, each recorded by `record` as the page is written: the
// page streams, and no more than one insertion (past kPlainIslandKeys
// keys, one member's text and its insertion) is held at a time. The page
// opens in `lang` (as kLanguages names it); its step words are
// record's words (English) and their translations. Throws as `out` or
// `record` does.
void writeStepperPage(steps::Sink& out, const std::string& title, const std::vector<int>& keys,
                      const Record& record, const std::string& lang = "en");

}  // namespace page

#endif
