// The page's data island for a large recording, and the index the page
// reads it by.
//
// The island is the JSON of steps::JsonWriter, gzip-compressed and then
// base64-encoded: readable by any tool (base64 -d | gunzip gives the
// document). The gzip stream is made of several members, as gzip allows: the
// document's head with the keys, then one member for every kGroup
// insertions, the document's end with the last of them. Each member is
// padded to a multiple of three bytes (by a comment in its gzip header), so
// that its base64 text neither starts nor ends inside a base64 quantum: the
// page decodes any one member by itself, from a slice of the island, with
// the browser's own DecompressionStream, and so only the insertions shown.
//
// The index (a small plain JSON island) tells the page where each member
// starts, how many steps each insertion has and the tree each insertion
// leaves behind, so that a jump to any insertion decodes one member.
#ifndef RBTREE_TOOLS_PAGE_ISLAND_HPP
#define RBTREE_TOOLS_PAGE_ISLAND_HPP

#include "Recording.hpp"
#include "Sink.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace page {

// Insertions per gzip member: compressed alone, a single insertion's steps
// take about twice the bytes they take among their neighbours.
constexpr std::size_t kGroup = 32;

// The value of the island's data-encoding attribute.
constexpr const char* kEncoding = "gzip base64";

// Compresses what is written into the current gzip member and writes each
// finished member, base64-encoded, into the sink behind it. Throws as that
// sink does.
class GzipMembers : public steps::Sink {
public:
    explicit GzipMembers(steps::Sink& out);
    GzipMembers(const GzipMembers&) = delete;
    GzipMembers& operator=(const GzipMembers&) = delete;
    ~GzipMembers() override;

    void write(std::string_view bytes) override;
    // Ends the current member (if anything was written into it).
    void cut();
    // Ends the last member; the sink behind stays open.
    void finish() override;

    // The length of each member's base64 text, in order.
    const std::vector<std::size_t>& members() const { return members_; }

private:
    void deflateInto(std::string_view bytes, int flush);

    steps::Sink& out_;
    struct Stream;
    Stream* stream_;          // zlib's state for the current member
    std::string compressed_;  // the current member's deflate data
    std::uint32_t crc_ = 0;
    std::uint32_t size_ = 0;  // of the member's input, modulo 2^32
    bool open_ = false;
    std::vector<std::size_t> members_;
};

// Collects the index as the insertions are written.
class Index {
public:
    void add(const steps::Insertion& insertion);
    // Writes {"group": G, "members": [base64 length, ...], "keys": [key,
    // ...], "steps": [count, ...], "trees": [[root, node, color, left,
    // right, node, ...], ...], "names": {"I": NAMES, ...}}: the keys as the
    // head member holds them (so that a page opens without decoding it);
    // for each insertion, its root when it returned and the nodes it
    // changed as they were then (-1 for no node), and the "names" of each
    // insertion I that gives some.
    void write(steps::Sink& out, const std::vector<std::size_t>& members) const;

private:
    std::vector<int> keys_;
    std::vector<std::size_t> steps_;
    std::string trees_;  // the "trees" array's items
    std::string names_;  // the "names" object's members
    int root_ = steps::kNoNode;
};

}  // namespace page

#endif
