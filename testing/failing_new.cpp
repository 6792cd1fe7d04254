#include "failing_new.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <streambuf>

namespace {

std::atomic<long> calls{0};

long fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atol(value) : -1;
}

// The call of operator new, counted from the start, from which every call
// fails; 0 or less: none.
std::atomic<long>& failAt() {
    static std::atomic<long> at{fromEnvironment("RBTREE_FAIL_NEW_AT")};
    return at;
}

long countFrom = 0;  // the count at the last failAllocationsFrom()

// std::cout's buffer, with every write (a call that hands it bytes) counted
// and, from a chosen one on, failed.
class FailingWrites : public std::streambuf {
public:
    FailingWrites(std::streambuf* to, long failAt) : to_(to), failAt_(failAt) {}
    long writes = 0;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        return fails() ? traits_type::eof() : to_->sputc(traits_type::to_char_type(c));
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return fails() ? 0 : to_->sputn(s, n);
    }
    int sync() override { return to_->pubsync(); }

private:
    bool fails() {
        ++writes;
        if (failAt_ > 0 && writes >= failAt_) {
            errno = ENOSPC;
            return true;
        }
        return false;
    }

    std::streambuf* to_;
    long failAt_;
};

// Put in place before main when RBTREE_FAIL_WRITE_AT is set; never freed,
// since std::cout writes through it until the very end.
FailingWrites* failingWrites = [] {
    const long at = fromEnvironment("RBTREE_FAIL_WRITE_AT");
    if (at < 0) {
        return static_cast<FailingWrites*>(nullptr);
    }
    auto* writes = new FailingWrites(std::cout.rdbuf(), at);
    std::cout.rdbuf(writes);
    return writes;
}();

struct CountAtExit {
    ~CountAtExit() {
        if (failAt().load() == 0) {
            std::fprintf(stderr, "allocations: %ld\n", calls.load());
        }
        if (failingWrites != nullptr && fromEnvironment("RBTREE_FAIL_WRITE_AT") == 0) {
            std::cout.flush();
            std::fprintf(stderr, "writes: %ld\n", failingWrites->writes);
        }
    }
} countAtExit;

}  // namespace

namespace rbtest {

void failAllocationsFrom(long n) {
    countFrom = calls.load();
    failAt() = n > 0 ? countFrom + n : -1;
}

long allocationsSince() { return calls.load() - countFrom; }

}  // namespace rbtest

void* operator new(std::size_t size) {
    const long call = calls.fetch_add(1) + 1;
    const long at = failAt().load();
    if (at > 0 && call >= at) {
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
