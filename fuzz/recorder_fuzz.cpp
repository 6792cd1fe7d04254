// libFuzzer target: the step recorder and the JSON writer. The input is a
// sequence of keys (from a small range, so that equal keys are common, or
// from the whole int range); each is inserted through steps::Recorder and
// its insertion written by steps::JsonWriter. The document must parse as
// JSON, name the keys and insertions it was given, and replaying its changes
// (steps::Replay) must give, after each insertion, the live tree the
// recorder watched: the same keys, colors and shape. Any disagreement
// aborts with a description.
//
// Reading the JSON back took more than half of an input's time: it is done
// for one input in kJsonCheckedEvery, chosen by a hash of the input's bytes
// so that a finding replays the same way. The recorder and the writer run,
// and check what they check, on every input.
#include "Json.hpp"
#include "Recorder.hpp"
#include "Replay.hpp"
#include "Sink.hpp"
#include "TreeNode.hpp"
#include "explain.hpp"
#include "json_value.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// Keeps what the writer writes only when it will be read back: the writer
// makes every byte either way.
class StringSink : public steps::Sink {
public:
    explicit StringSink(bool keep) : keep_(keep) {}
    std::string text;
    void write(std::string_view bytes) override {
        if (keep_) {
            text.append(bytes);
        }
    }

private:
    bool keep_;
};

// A tree as text: (key color left right), "-" for an empty link.
std::string shape(const TreeNode* node) {
    if (node == nullptr) {
        return "-";
    }
    return "(" + std::to_string(node->getKey()) + (node->getColor() == rbtree::kRed ? "R " : "B ") +
           shape(node->Sol()) + " " + shape(node->Sag()) + ")";
}

int nodeOf(const fuzzjson::Value& value) {
    return value.isNull() ? steps::kNoNode : static_cast<int>(value.number());
}

steps::Step stepOf(const fuzzjson::Value& json) {
    steps::Step step;
    for (const fuzzjson::Value& change : json["changes"].items()) {
        step.changes.push_back({nodeOf(change["node"]),
                                {static_cast<int>(change["color"].number()), nodeOf(change["left"]),
                                 nodeOf(change["right"])}});
    }
    if (json.has("root")) {
        step.root = nodeOf(json["root"]);
    }
    return step;
}

// An input's cost grows faster than its keys: each insertion has a step
// per level, and the recorder checks the whole tree's rules at every step
// that changes it. 8 keys are enough for every case of the insertion (a
// rotation at the root, below it, with and without a great-grandparent):
// fuzzing a minute from the seeds reaches the same edges of the library
// and the recorder with 8 keys as with 16, at three times the inputs.
constexpr std::size_t kMostKeys = 8;

constexpr std::uint32_t kJsonCheckedEvery = 8;

// FNV-1a: which inputs have their JSON read back.
std::uint32_t hashOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261U;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619U;
    }
    return hash;
}

}  // namespace

// The allocator's options for this target: an input makes about 600 small
// allocations, and recording where each was made (with up to 30 frames),
// or cycling freed memory through a 256 MB quarantine, took a third of its
// time. An input frees at most a few hundred KB, so use after
// free is still caught across several whole inputs by a 1 MB quarantine,
// which stays in the cache (and a small per-thread batch of it).
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "malloc_context_size=0:quarantine_size_mb=1:thread_local_quarantine_size_kb=64";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<int> keys;
    while (input.remaining_bytes() > 0 && keys.size() < kMostKeys) {
        keys.push_back(input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(-8, 8)
                                           : input.ConsumeIntegral<int>());
    }

    const bool readBack = hashOf(data, size) % kJsonCheckedEvery == 0;
    StringSink sink(readBack);
    std::vector<std::string> shapes;  // the live tree after each insertion, if read back
    {
        steps::Recorder recorder;
        steps::JsonWriter json(sink, keys);
        for (const int key : keys) {
            const steps::Insertion insertion = recorder.insert(key);
            json.insertion(insertion, steps::explain(insertion, recorder.names()));
            if (readBack) {
                shapes.push_back(shape(recorder.liveRoot()));
            }
        }
        json.end();
    }
    if (!readBack) {
        return 0;
    }

    std::string error;
    const fuzzjson::Value document = fuzzjson::parse(sink.text, error);
    if (!error.empty()) {
        fail("the JSON does not parse: " + error);
    }
    const std::vector<fuzzjson::Value>& listed = document["keys"].items();
    const std::vector<fuzzjson::Value>& insertions = document["insertions"].items();
    if (listed.size() != keys.size() || insertions.size() != keys.size()) {
        fail("the JSON names " + std::to_string(listed.size()) + " keys and " +
             std::to_string(insertions.size()) + " insertions for " + std::to_string(keys.size()));
    }
    steps::Replay replay(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (listed[i].number() != keys[i] || insertions[i]["key"].number() != keys[i] ||
            insertions[i]["node"].number() != static_cast<double>(i)) {
            fail("insertion " + std::to_string(i) + " names another key or node");
        }
        for (const fuzzjson::Value& step : insertions[i]["steps"].items()) {
            replay.apply(stepOf(step));
        }
        if (shape(replay.root()) != shapes[i]) {
            fail("replayed after insertion " + std::to_string(i) + ": " + shape(replay.root()) +
                 "\nlive: " + shapes[i]);
        }
    }
    return 0;
}
