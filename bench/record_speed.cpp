// Times the step recorder itself: records n random keys, each insertion's
// steps written as the JSON of rbtree-show --format json, and prints one
// JSON line per size with the steps, the bytes of JSON and the seconds of
// the fastest of a few repetitions. Built natively and, with Emscripten, as
// WebAssembly run by node, so that bench/report can set one against the
// other: the playground records in WebAssembly.
//
// usage: rbtree-record-speed [N...]   (default 1000 10000)
#include "Json.hpp"
#include "Recorder.hpp"
#include "explain.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Timing {
    std::size_t steps = 0;
    std::size_t bytes = 0;
    double seconds = 0;
};

Timing recordAll(const std::vector<int>& keys) {
    using Clock = std::chrono::steady_clock;
    Timing timing;
    const Clock::time_point start = Clock::now();
    {
        steps::Recorder recorder;
        std::string json;
        for (const int key : keys) {
            const steps::Insertion insertion = recorder.insert(key);
            json.clear();
            steps::appendInsertion(json, insertion, steps::explain(insertion, recorder.names()));
            timing.steps += insertion.steps.size();
            timing.bytes += json.size();
        }
    }
    timing.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return timing;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::strtoul(argv[i], nullptr, 10));
    }
    if (sizes.empty()) {
        sizes = {1000, 10000};
    }
    constexpr int kRepetitions = 3;
    for (const std::size_t n : sizes) {
        // Shuffled by hand: std::shuffle differs between standard
        // libraries, and both builds must record the same keys.
        std::vector<int> keys(n);
        std::iota(keys.begin(), keys.end(), 0);
        std::mt19937 random(20261217);
        for (std::size_t i = n; i > 1; --i) {
            std::swap(keys[i - 1], keys[random() % i]);
        }
        Timing best = recordAll(keys);
        for (int r = 1; r < kRepetitions; ++r) {
            const Timing timing = recordAll(keys);
            best.seconds = std::min(best.seconds, timing.seconds);
        }
        std::printf("{\"n\": %zu, \"steps\": %zu, \"bytes\": %zu, \"seconds\": %.6f}\n", n,
                    best.steps, best.bytes, best.seconds);
    }
    return 0;
}
