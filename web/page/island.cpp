#include "island.hpp"

#include "Json.hpp"
#include "NodeNames.hpp"
#include "page.hpp"
#include "phrases.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <string_view>
#include <unordered_map>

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

// What a reference in the page's words stands for: what follows '^' ("k",
// "#c", ...) and the text it gives at a step in one language; for a place
// among equal keys, also the place, which each language writes its way.
struct Reference {
    std::string_view name;
    std::string text;
    int place = 0;
};

// The keys the page is made of, and their nodes' names once every key is
// numbered: a node's place among the nodes of its key is what names equal
// keys apart ("17 (11th)").
struct PageKeys {
    explicit PageKeys(const std::vector<int>& keys) {
        for (const int key : keys) {
            names.add(key);
        }
    }

    steps::NodeNames names;
};

// The step's references in English: the inserted key, the keys at the
// cursors, the number of keys in the tree the insertion leaves (one per
// node so far), then the places of the inserted node and of the nodes at
// the cursors, where their keys repeat ("11th").
std::vector<Reference> referencesOf(const steps::Insertion& insertion, const steps::Step& step,
                                    const PageKeys& page) {
    static constexpr std::array<std::string_view, 4> kKeys{"c", "p", "g", "G"};  // by steps::Cursor
    static constexpr std::array<std::string_view, 4> kPlaces{"#c", "#p", "#g", "#G"};
    std::vector<Reference> references;
    references.reserve(2 * (1 + kKeys.size()) + 1);  // k, the cursors, n and their places
    references.push_back({"k", std::to_string(insertion.key)});
    for (int c = steps::kCurrent; c <= steps::kGreat; ++c) {
        const int node = step.cursors[static_cast<std::size_t>(c)];
        if (node != steps::kNoNode) {
            references.push_back(
                {kKeys[static_cast<std::size_t>(c)], std::to_string(page.names.key(node))});
        }
    }
    references.push_back({"n", std::to_string(insertion.node + 1)});
    const auto addPlace = [&](std::string_view name, int node) {
        if (node != steps::kNoNode && page.names.place(node) != 0) {
            const int place = page.names.place(node);
            references.push_back({name, steps::kEnglish.ordinal(place), place});
        }
    };
    addPlace("#k", insertion.node);
    for (int c = steps::kCurrent; c <= steps::kGreat; ++c) {
        addPlace(kPlaces[static_cast<std::size_t>(c)], step.cursors[static_cast<std::size_t>(c)]);
    }
    return references;
}

// The places of `references` written as `ordinal` writes them.
void writePlaces(std::vector<Reference>& references, steps::Ordinal ordinal) {
    for (Reference& reference : references) {
        if (reference.place != 0) {
            reference.text = ordinal(reference.place);
        }
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with each number in it ("-"? digits, whole) that a reference
// gives written as that reference, and each '^' as "^^". A place that
// goes on from the number ("11th") wins over a number alone ("11"); else
// the first reference that gives the number is written.
std::string withReferences(const std::string& text, const std::vector<Reference>& references) {
    std::string out;
    out.reserve(text.size());
    const std::string_view whole(text);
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
        const std::string_view number = whole.substr(i, end - i);
        // Past the number the text holds no digit: a place that reads on
        // from here is that number's.
        const auto reads = [&](const Reference& r) {
            return r.place != 0 && r.text.size() > number.size() &&
                   whole.substr(i, r.text.size()) == r.text;
        };
        auto found = std::find_if(references.begin(), references.end(), reads);
        if (found == references.end()) {
            found = std::find_if(references.begin(), references.end(),
                                 [&](const Reference& r) { return r.text == number; });
        }
        if (found == references.end()) {
            out.append(number);
            i = end;
        } else {
            out += '^';
            out += found->name;
            i += found->text.size();
        }
    }
    return out;
}

// The items of a JSON array, appended one at a time.
class Items {
public:
    // The text to append the next item to.
    std::string& next() {
        if (count_++ > 0) {
            text_ += ',';
        }
        return text_;
    }
    std::size_t size() const { return count_; }
    // Appends ,"NAME":[ITEMS] to `out`.
    void appendTo(std::string& out, const char* name) const {
        out += ",\"";
        out += name;
        out += "\":[";
        out += text_;
        out += ']';
    }

private:
    std::string text_;
    std::size_t count_ = 0;
};

// A member's insertions, gathered by kind so that zlib meets like beside
// like (docs/recording-json.md, "In the page"): a column of each of the
// steps' facts, one item a step, and the words as one phrase a step, each
// phrase a row of numbers of distinct texts.
class Member {
public:
    // Adds an insertion with its words in every language.
    void add(const steps::Explained& told, const PageKeys& page);
    bool empty() const { return checked_.size() == 0; }
    // The member's JSON object.
    std::string json() const;

private:
    // The facts, then the words, of the insertion's step i.
    void addFacts(const steps::Insertion& insertion, std::size_t i);
    void addWords(const steps::Explained& told, std::size_t i, const PageKeys& page);
    int textNumber(const std::string& text);

    std::vector<const char*> translations_;  // their languages
    Items checked_;                          // one item an insertion
    Items line_, cursors_, changes_, root_, stale_, broken_, event_, words_;  // one a step
    std::map<std::vector<int>, std::size_t> phrases_;
    Items phraseItems_;
    std::unordered_map<std::string, int> texts_;
    Items textItems_;
};

void Member::add(const steps::Explained& told, const PageKeys& page) {
    if (empty()) {
        std::transform(told.translations.begin(), told.translations.end(),
                       std::back_inserter(translations_),
                       [](const steps::Translation& translation) { return translation.lang; });
    }
    const steps::Insertion& insertion = told.insertion;
    checked_.next() += insertion.rulesChecked ? "true" : "false";
    for (std::size_t i = 0; i < insertion.steps.size(); ++i) {
        addFacts(insertion, i);
        addWords(told, i, page);
    }
}

// The cursors: [] when they are the step before's; the new current alone
// when the others each took the place of the one below; else all four.
void appendCursors(std::string& out, const std::array<int, 4>& cursors,
                   const std::array<int, 4>* before) {
    if (before != nullptr && *before == cursors) {
        out += "[]";
    } else if (before != nullptr &&
               std::equal(cursors.begin() + 1, cursors.end(), before->begin())) {
        steps::appendNode(out, cursors[steps::kCurrent]);
    } else {
        steps::appendCursorArray(out, cursors);
    }
}

bool anyOf(const std::array<bool, 4>& cursors) {
    return std::find(cursors.begin(), cursors.end(), true) != cursors.end();
}

void Member::addFacts(const steps::Insertion& insertion, std::size_t i) {
    const steps::Step& step = insertion.steps[i];
    std::string& line = line_.next();
    if (step.line) {
        steps::appendJsonString(line, *step.line);
    } else {
        line += "null";
    }
    appendCursors(cursors_.next(), step.cursors,
                  i == 0 ? nullptr : &insertion.steps[i - 1].cursors);
    steps::appendChangeArrays(changes_.next(), step.changes);
    steps::appendNode(root_.next(), step.root.value_or(steps::kNoNode));
    std::string& stale = stale_.next();
    if (anyOf(step.stale)) {
        steps::appendCursorNames(stale, step.stale);
    } else {
        stale += "null";
    }
    std::string& broken = broken_.next();
    if (insertion.rulesChecked && step.broken != TreeRule::None) {
        steps::appendBroken(broken, step.broken, step.brokenAt);
    } else {
        broken += "null";
    }
    std::string& event = event_.next();
    if (!step.event) {
        event += "null";
        return;
    }
    steps::appendEventHead(event, *step.event);
    if (step.event->kind == steps::EventKind::Double) {
        event += ",\"first\":";
        steps::appendChangeArrays(event, step.event->firstRotation);
        event += ",\"firstCursors\":";
        steps::appendCursorArray(event, step.event->firstCursors);
        if (anyOf(step.event->firstStale)) {
            event += ",\"firstStale\":";
            steps::appendCursorNames(event, step.event->firstStale);
        }
    }
    event += '}';
}

// How the language named `lang` writes a place. Precondition: kLanguages
// names it.
steps::Ordinal ordinalOf(std::string_view lang) {
    const auto* language =
        std::find_if(std::begin(steps::kLanguages), std::end(steps::kLanguages),
                     [&](const steps::Language& known) { return known.name == lang; });
    return language->phrases->ordinal;
}

// A step's phrase: for its own words (English) and then each
// translation's, the numbers of the texts of its title, explanation, why,
// and the first half's title and explanation; -1 (null) for words the
// step has not.
void Member::addWords(const steps::Explained& told, std::size_t i, const PageKeys& page) {
    std::vector<Reference> references = referencesOf(told.insertion, told.insertion.steps[i], page);
    std::vector<int> phrase;
    const auto addLanguage = [&](const steps::StepWords& words) {
        for (const std::string* text :
             {&words.title, &words.explain, &words.why, &words.firstTitle, &words.firstExplain}) {
            const bool optional = text != &words.title && text != &words.explain;
            phrase.push_back(
                optional && text->empty() ? -1 : textNumber(withReferences(*text, references)));
        }
    };
    addLanguage(told.words[i]);
    for (const steps::Translation& translation : told.translations) {
        writePlaces(references, ordinalOf(translation.lang));
        addLanguage(translation.words[i]);
    }
    const auto [at, added] = phrases_.try_emplace(phrase, phrases_.size());
    if (added) {
        std::string& row = phraseItems_.next();
        row += '[';
        for (std::size_t t = 0; t < phrase.size(); ++t) {
            row += t == 0 ? "" : ",";
            steps::appendNode(row, phrase[t]);
        }
        row += ']';
    }
    words_.next() += std::to_string(at->second);
}

int Member::textNumber(const std::string& text) {
    const auto [at, added] = texts_.try_emplace(text, static_cast<int>(texts_.size()));
    if (added) {
        steps::appendJsonString(textItems_.next(), text);
    }
    return at->second;
}

std::string Member::json() const {
    std::string json = "{\"translations\":[";
    for (std::size_t i = 0; i < translations_.size(); ++i) {
        json += i == 0 ? "\"" : ",\"";
        json += translations_[i];
        json += '"';
    }
    json += ']';
    checked_.appendTo(json, "checked");
    line_.appendTo(json, "line");
    cursors_.appendTo(json, "cursors");
    changes_.appendTo(json, "changes");
    root_.appendTo(json, "root");
    stale_.appendTo(json, "stale");
    broken_.appendTo(json, "broken");
    event_.appendTo(json, "event");
    words_.appendTo(json, "words");
    phraseItems_.appendTo(json, "phrases");
    textItems_.appendTo(json, "texts");
    json += '}';
    return json;
}

// The index, gathered as the insertions are written (island.hpp).
class Index {
public:
    // An encoded index holds the trees as numbers (writeEncoded), a plain
    // one as JSON.
    explicit Index(bool encoded) : encoded_(encoded) {}

    void add(const steps::Insertion& insertion) {
        steps_.push_back(insertion.steps.size());
        if (encoded_) {
            appendTreeWords(insertion.left);
        } else {
            trees_ += trees_.empty() ? "\n" : ",\n";
            steps::appendTree(trees_, insertion.left);
        }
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

    // The trees, then {"group": G, "members": [base64 length, ...],
    // "keys": [key, ...], "names": {"I": NAMES, ...}, "steps": ...}. The
    // trees are 32-bit little-endian integers, their count first: for
    // each insertion its root, the number of nodes it changed, and node,
    // color, left, right of each, -1 for no node. The page reads them as
    // they are, where the JSON of 10,000 insertions' trees took longer to
    // parse than the rest of its start-up before the first drawing.
    void writeEncoded(steps::Sink& out, const std::vector<int>& keys,
                      const std::vector<std::size_t>& members) const {
        std::string words;
        appendLittleEndian(words, static_cast<std::uint32_t>(treeWords_.size()));
        for (const std::int32_t word : treeWords_) {
            appendLittleEndian(words, static_cast<std::uint32_t>(word));
            if (words.size() >= 4096) {
                out.write(words);
                words.clear();
            }
        }
        out.write(words);
        out.write("{\"group\":" + std::to_string(kGroup) + ",\"members\":");
        writeNumbers(out, members);
        out.write(",\"keys\":");
        writeNumbers(out, keys);
        out.write(",\"names\":{" + names_ + "},\"steps\":");
        writeNumbers(out, steps_);
        out.write("}");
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

    void appendTreeWords(const steps::TreeLeft& left) {
        treeWords_.push_back(left.root);
        treeWords_.push_back(static_cast<std::int32_t>(left.nodes.size()));
        for (const steps::Change& change : left.nodes) {
            treeWords_.insert(treeWords_.end(), {change.node, change.state.color, change.state.left,
                                                 change.state.right});
        }
    }

    bool encoded_;
    std::vector<std::size_t> steps_;
    std::string trees_;                    // a plain index's "trees" array's items
    std::vector<std::int32_t> treeWords_;  // an encoded index's trees
    std::string names_;                    // the "names" object's members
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

// The insertions in gzip members of kGroup, each member the JSON object
// of its insertions (Member).
std::vector<std::size_t> writeEncoded(steps::Sink& island, const std::vector<int>& keys,
                                      const Record& record, Index& index) {
    GzipMembers gzip(island);
    const PageKeys page(keys);
    Member member;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const steps::Explained told = record(keys[i]);
        index.add(told.insertion);
        member.add(told, page);
        if ((i + 1) % kGroup == 0 || i + 1 == keys.size()) {
            gzip.write(member.json());
            gzip.cut();
            member = Member();
        }
    }
    return gzip.members();
}

}  // namespace

void writeStepperPage(steps::Sink& out, const std::string& title, const std::vector<int>& keys,
                      const Record& record, const std::string& lang) {
    Index index(keys.size() > kPlainIslandKeys);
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
