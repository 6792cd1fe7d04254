#include "island.hpp"

#include "Json.hpp"

#include <zlib.h>

#include <array>
#include <limits>
#include <map>
#include <new>

namespace page {

namespace {

void appendBase64(std::string& out, std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        const unsigned quantum = (at(0) << 16U) | (at(1) << 8U) | at(2);
        for (const unsigned shift : {18U, 12U, 6U, 0U}) {
            out += kDigits[(quantum >> shift) & 63U];
        }
    }
}

void appendLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xffU);
    }
}

}  // namespace

struct GzipMembers::Stream {
    z_stream z{};
};

GzipMembers::GzipMembers(steps::Sink& out) : out_(out), stream_(new Stream) {
    if (deflateInit2(&stream_->z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        delete stream_;
        throw std::bad_alloc();
    }
}

GzipMembers::~GzipMembers() {
    deflateEnd(&stream_->z);
    delete stream_;
}

void GzipMembers::deflateInto(std::string_view bytes, int flush) {
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    std::array<unsigned char, 16384> buffer;
    int status = Z_OK;
    do {
        z.next_out = buffer.data();
        z.avail_out = static_cast<uInt>(buffer.size());
        status = deflate(&z, flush);
        if (status == Z_STREAM_ERROR) {
            throw std::bad_alloc();
        }
        compressed_.append(reinterpret_cast<const char*>(buffer.data()),
                           buffer.size() - z.avail_out);
    } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
}

void GzipMembers::write(std::string_view bytes) {
    // zlib takes at most uInt bytes at a time.
    constexpr std::size_t kMost = std::numeric_limits<uInt>::max();
    for (std::size_t from = 0; from < bytes.size(); from += kMost) {
        const std::string_view piece = bytes.substr(from, kMost);
        crc_ = static_cast<std::uint32_t>(crc32(crc_, reinterpret_cast<const Bytef*>(piece.data()),
                                                static_cast<uInt>(piece.size())));
        size_ += static_cast<std::uint32_t>(piece.size());
        deflateInto(piece, Z_NO_FLUSH);
        open_ = true;
    }
}

// A member: the gzip header (no name, no time; FCOMMENT when padding),
// the deflate data, CRC-32 and size. A comment of `pad` - 1 spaces and its
// terminating zero makes the member's length a multiple of three.
void GzipMembers::cut() {
    if (!open_) {
        return;
    }
    deflateInto({}, Z_FINISH);
    constexpr std::size_t kFrame = 10 + 8;
    const std::size_t pad = (3 - (kFrame + compressed_.size()) % 3) % 3;
    std::string member = {'\x1f', '\x8b', '\x08', pad == 0 ? '\0' : '\x10', 0, 0, 0, 0, 0, '\xff'};
    if (pad != 0) {
        member.append(pad - 1, ' ');
        member += '\0';
    }
    member += compressed_;
    appendLittleEndian(member, crc_);
    appendLittleEndian(member, size_);
    std::string text;
    appendBase64(text, member);
    out_.write(text);
    members_.push_back(text.size());

    deflateReset(&stream_->z);
    compressed_.clear();
    crc_ = 0;
    size_ = 0;
    open_ = false;
}

void GzipMembers::finish() { cut(); }

void Index::add(const steps::Insertion& insertion) {
    std::map<int, steps::NodeState> left;  // each changed node as the insertion left it
    for (const steps::Step& step : insertion.steps) {
        for (const steps::Change& change : step.changes) {
            left[change.node] = change.state;
        }
        if (step.root) {
            root_ = *step.root;
        }
    }
    std::vector<steps::Change> changes;
    changes.reserve(left.size());
    for (const auto& [node, state] : left) {
        changes.push_back({node, state});
    }
    trees_ += trees_.empty() ? "\n" : ",\n";
    steps::appendTree(trees_, root_, changes);
    if (!insertion.names.empty()) {
        names_ += (names_.empty() ? "\"" : ",\"") + std::to_string(steps_.size()) + "\":";
        steps::appendNames(names_, insertion.names);
    }
    steps_.push_back(insertion.steps.size());
    keys_.push_back(insertion.key);
}

void Index::write(steps::Sink& out, const std::vector<std::size_t>& members) const {
    constexpr std::size_t kPiece = 4096;
    std::string text = "{\"group\":" + std::to_string(kGroup);
    const auto put = [&](const std::string& item) {
        text += item;
        if (text.size() >= kPiece) {
            out.write(text);
            text.clear();
        }
    };
    const auto putNumbers = [&](const char* name, const auto& numbers) {
        put(std::string(",\"") + name + "\":[");
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            put((i == 0 ? "" : ",") + std::to_string(numbers[i]));
        }
        put("]");
    };
    putNumbers("members", members);
    putNumbers("keys", keys_);
    putNumbers("steps", steps_);
    out.write(text + ",\"trees\":[");
    out.write(trees_);
    out.write("],\"names\":{" + names_ + "}}");
}

}  // namespace page
