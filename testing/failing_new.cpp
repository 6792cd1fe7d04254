// Preloaded (LD_PRELOAD) into a program under test to make an allocation
// fail on purpose: with RBTREE_FAIL_NEW_AT=N in the environment, the Nth
// call of operator new, counted from the program's start, and every later
// one throw std::bad_alloc, as when memory runs out. Without the variable,
// or with 0, every allocation succeeds and the count goes to standard error
// at exit (RBTREE_FAIL_NEW_AT=0), so that a test knows how many there are.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> calls{0};

long failAt() {
    static const long at = [] {
        const char* value = std::getenv("RBTREE_FAIL_NEW_AT");
        return value != nullptr ? std::atol(value) : -1;
    }();
    return at;
}

struct CountAtExit {
    ~CountAtExit() {
        if (failAt() == 0) {
            std::fprintf(stderr, "allocations: %ld\n", calls.load());
        }
    }
} countAtExit;

}  // namespace

void* operator new(std::size_t size) {
    const long call = calls.fetch_add(1) + 1;
    if (failAt() > 0 && call >= failAt()) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }
