#include "island.hpp"

#include "Json.hpp"
#include "page.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <new>
#include <string_view>

namespace page {

namespace {

// The value of the island's data-encoding attribute.
constexpr const char* kEncoding = "gzip base64";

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

// Compresses what is written into the current gzip member and writes each
// finished member, base64-encoded, into the sink behind it. Throws as that
// sink does.
class GzipMembers : public steps::Sink {
public:
    explicit GzipMembers(steps::Sink& out) : out_(out) {
        if (deflateInit2(&z_, kLevel, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    GzipMembers(const GzipMembers&) = delete;
    GzipMembers& operator=(const GzipMembers&) = delete;
    ~GzipMembers() override { deflateEnd(&z_); }

    void write(std::string_view bytes) override;
    // Ends the current member (if anything was written into it).
    void cut();

    // The length of each member's base64 text, in order.
    const std::vector<std::size_t>& members() const { return members_; }

private:
    void deflateInto(std::string_view bytes, int flush);

    steps::Sink& out_;
    z_stream z_{};
    std::string compressed_;  // the current member's deflate data
    std::uint32_t crc_ = 0;
    std::uint32_t size_ = 0;  // of the member's input, modulo 2^32
    bool open_ = false;
    std::vector<std::size_t> members_;
};

void GzipMembers::deflateInto(std::string_view bytes, int flush) {
    z_stream& z = z_;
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

    deflateReset(&z_);
    compressed_.clear();
    crc_ = 0;
    size_ = 0;
    open_ = false;
}

// What a reference in the page's words stands for: the letter after '^'
// and the key it gives at a step.
struct Reference {
    char letter;
    std::string key;
};

// The step's references: the inserted key, then the keys at the cursors.
std::vector<Reference> referencesOf(const steps::Insertion& insertion, const steps::Step& step,
                                    const std::vector<int>& keys) {
    static constexpr std::array<char, 4> kLetters{'c', 'p', 'g', 'G'};  // by steps::Cursor
    std::vector<Reference> references{{'k', std::to_string(insertion.key)}};
    for (int c = steps::kCurrent; c <= steps::kGreat; ++c) {
        const int node = step.cursors[static_cast<std::size_t>(c)];
        if (node != steps::kNoNode) {
            references.push_back({kLetters[static_cast<std::size_t>(c)],
                                  std::to_string(keys[static_cast<std::size_t>(node)])});
        }
    }
    return references;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with each number in it ("-"? digits, whole) that a reference gives
// written as that reference, and each '^' as "^^".
std::string withReferences(const std::string& text, const std::vector<Reference>& references) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const bool starts =
            isDigit(text[i]) || (text[i] == '-' && i + 1 < text.size() && isDigit(text[i + 1]));
        if (!starts || (i > 0 && isDigit(text[i - 1]))) {
            out += text[i] == '^' ? "^^" : std::string(1, text[i]);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        const std::string_view number(text.data() + i, end - i);
        const auto found = std::find_if(references.begin(), references.end(),
                                        [&](const Reference& r) { return r.key == number; });
        if (found == references.end()) {
            out.append(number);
        } else {
            out += '^';
            out += found->letter;
        }
        i = end;
    }
    return out;
}

// An insertion's words as the page carries them (withReferences).
std::vector<steps::StepWords> pageWords(std::vector<steps::StepWords> words,
                                        const steps::Insertion& insertion,
                                        const std::vector<int>& keys) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::vector<Reference> references = referencesOf(insertion, insertion.steps[i], keys);
        for (std::string* text : {&words[i].title, &words[i].explain, &words[i].why,
                                  &words[i].firstTitle, &words[i].firstExplain}) {
            *text = withReferences(*text, references);
        }
    }
    return words;
}

// The insertion's words in the other languages, as the page carries them.
std::vector<steps::Translation> pageTranslations(const steps::Explained& told,
                                                 const std::vector<int>& keys) {
    std::vector<steps::Translation> translations;
    std::transform(told.translations.begin(), told.translations.end(),
                   std::back_inserter(translations), [&](const steps::Translation& translation) {
                       return steps::Translation{
                           translation.lang, pageWords(translation.words, told.insertion, keys)};
                   });
    return translations;
}

// The index, gathered as the insertions are written (island.hpp).
class Index {
public:
    void add(const steps::Insertion& insertion) {
        steps_.push_back(insertion.steps.size());
        trees_ += trees_.empty() ? "\n" : ",\n";
        steps::appendTree(trees_, insertion.left);
        if (!insertion.names.empty()) {
            names_ += (names_.empty() ? "\"" : ",\"") + std::to_string(insertion.node) + "\":";
            steps::appendNames(names_, insertion.names);
        }
    }

    // {"steps": [count, ...], "trees": [TREE, ...]}: what a plain island
    // does not hold.
    void writePlain(steps::Sink& out) const {
        out.write("{\"steps\":");
        writeNumbers(out, steps_);
        writeRest(out);
    }

    // {"group": G, "members": [base64 length, ...], "keys": [key, ...],
    // "names": {"I": NAMES, ...}, "steps": ..., "trees": ...}
    void writeEncoded(steps::Sink& out, const std::vector<int>& keys,
                      const std::vector<std::size_t>& members) const {
        out.write("{\"group\":" + std::to_string(kGroup) + ",\"members\":");
        writeNumbers(out, members);
        out.write(",\"keys\":");
        writeNumbers(out, keys);
        out.write(",\"names\":{" + names_ + "},\"steps\":");
        writeNumbers(out, steps_);
        writeRest(out);
    }

private:
    // [n, ...], in pieces of about 4 kB.
    template <typename Number>
    static void writeNumbers(steps::Sink& out, const std::vector<Number>& numbers) {
        std::string text = "[";
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
            if (text.size() >= 4096) {
                out.write(text);
                text.clear();
            }
        }
        out.write(text + "]");
    }

    void writeRest(steps::Sink& out) const {
        out.write(",\"trees\":[");
        out.write(trees_);
        out.write("]}");
    }

    std::vector<std::size_t> steps_;
    std::string trees_;  // the "trees" array's items
    std::string names_;  // the "names" object's members
};

// The recording as steps::JsonWriter writes it.
void writePlain(steps::Sink& island, const std::vector<int>& keys, const Record& record,
                Index& index) {
    steps::JsonWriter json(island, keys);
    for (const int key : keys) {
        const steps::Explained told = record(key);
        json.insertion(told.insertion, told.words, told.translations);
        index.add(told.insertion);
    }
    json.end();
}

// The insertions in gzip members of kGroup, each member the JSON array of
// its insertions, one a line.
std::vector<std::size_t> writeEncoded(steps::Sink& island, const std::vector<int>& keys,
                                      const Record& record, Index& index) {
    GzipMembers gzip(island);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const steps::Explained told = record(keys[i]);
        index.add(told.insertion);
        std::string text = i % kGroup == 0 ? "[\n" : ",\n";
        steps::appendInsertion(text, told.insertion, pageWords(told.words, told.insertion, keys),
                               steps::StepForm::Page, pageTranslations(told, keys));
        if ((i + 1) % kGroup == 0 || i + 1 == keys.size()) {
            text += "\n]";
        }
        gzip.write(text);
        if ((i + 1) % kGroup == 0) {
            gzip.cut();
        }
    }
    gzip.cut();
    return gzip.members();
}

}  // namespace

void writeStepperPage(steps::Sink& out, const std::string& title, const std::vector<int>& keys,
                      const Record& record, const std::string& lang) {
    Index index;
    Parts parts{title, "", stepperScript(), ""};
    parts.lang = lang;
    if (keys.size() <= kPlainIslandKeys) {
        write(
            out, parts, [&](steps::Sink& island) { writePlain(island, keys, record, index); },
            [&](steps::Sink& island) { index.writePlain(island); });
        return;
    }
    std::vector<std::size_t> members;
    parts.encoding = kEncoding;
    write(
        out, parts,
        [&](steps::Sink& island) { members = writeEncoded(island, keys, record, index); },
        [&](steps::Sink& island) {
            // One member: the page needs all of the index before it starts.
            GzipMembers gzip(island);
            index.writeEncoded(gzip, keys, members);
            gzip.cut();
        });
}

}  // namespace page
