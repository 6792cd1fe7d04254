// libFuzzer target: the step recorder and the JSON writer. The input is a
// sequence of keys (from a small range, so that equal keys are common, or
// from the whole int range); each is inserted through steps::Recorder and
// its insertion written by steps::JsonWriter. The document must parse as
// JSON, name the keys and insertions it was given, and replaying its changes
// (steps::Replay) must give, after each insertion, the live tree the
// recorder watched: the same keys, colors and shape. Any disagreement
// aborts with a description.
#include "Json.hpp"
#include "Recorder.hpp"
#include "Replay.hpp"
#include "Sink.hpp"
#include "TreeNode.hpp"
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

class StringSink : public steps::Sink {
public:
    std::string text;
    void write(std::string_view bytes) override { text.append(bytes); }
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

// The recorder checks the tree's rules at every step, in time that grows
// with the tree: 64 keys keep an input fast under the sanitizers, and deep
// enough for every case of the insertion.
constexpr std::size_t kMostKeys = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<int> keys;
    while (input.remaining_bytes() > 0 && keys.size() < kMostKeys) {
        keys.push_back(input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(-8, 8)
                                           : input.ConsumeIntegral<int>());
    }

    StringSink sink;
    std::vector<std::string> shapes;  // the live tree after each insertion
    {
        steps::Recorder recorder;
        steps::JsonWriter json(sink, keys);
        for (const int key : keys) {
            json.insertion(recorder.insert(key));
            shapes.push_back(shape(recorder.liveRoot()));
        }
        json.end();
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
