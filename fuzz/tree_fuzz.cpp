// libFuzzer target: the input is a sequence of operations on one red-black
// tree, each checked against std::multiset. After each insertion the search
// path it touched is checked, and the whole tree (rules and listing) after
// every 64 insertions and at the end, so that an input costs time in
// proportion to its operations. Any disagreement aborts with a description.
//
// Each operation is a byte choosing the operation, then what it needs: a key
// from a small range (so equal keys are common), a key from the whole int
// range, or INT_MIN / INT_MAX; or a byte choosing a node or listing.
#include "differential.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

int consumeKey(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return input.ConsumeIntegralInRange<int>(-8, 8);
        case 1:
            return input.ConsumeBool() ? INT_MIN : INT_MAX;
        default:
            return input.ConsumeIntegral<int>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    rbtest::Differential tree(64);
    while (input.remaining_bytes() > 0) {
        // Insertions take half the choices, so trees grow.
        const int choice = input.ConsumeIntegralInRange<int>(0, 2 * rbtest::kOpCount - 1);
        const auto op =
            static_cast<rbtest::Op>(choice < rbtest::kOpCount ? 0 : choice - rbtest::kOpCount);
        const int key = consumeKey(input);
        const std::size_t pick = input.ConsumeIntegral<std::uint16_t>();
        const std::string wrong = tree.apply(op, key, pick);
        if (!wrong.empty()) {
            std::fprintf(stderr, "tree disagrees: %s\n", wrong.c_str());
            std::abort();
        }
    }
    const std::string wrong = tree.check();
    if (!wrong.empty()) {
        std::fprintf(stderr, "tree disagrees at the end: %s\n", wrong.c_str());
        std::abort();
    }
    return 0;
}
