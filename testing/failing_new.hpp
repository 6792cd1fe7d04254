// Failures on purpose, for the failure-injection tests: the Nth allocation
// (operator new) and the Nth write to std::cout fail, and every later one
// too, as when memory or the disk runs out.
//
// Linked into a program (rbtree-show-failing, the failure tests) or
// preloaded (LD_PRELOAD=librbtree-failing-new.so), the environment chooses,
// counting from the program's start:
//   RBTREE_FAIL_NEW_AT=N    the Nth operator new and every later one throw
//                           std::bad_alloc;
//   RBTREE_FAIL_WRITE_AT=N  the Nth write to std::cout's buffer and every
//                           later one fail with ENOSPC.
// With 0 nothing fails, and the count goes to standard error at exit
// ("allocations: N", "writes: N"), so that a test knows how many there are.
// A test in the same program chooses with the functions below instead.
#ifndef RBTREE_TESTING_FAILING_NEW_HPP
#define RBTREE_TESTING_FAILING_NEW_HPP

namespace rbtest {

// From the nth call of operator new after this one on, every call throws
// std::bad_alloc; with 0, none does.
void failAllocationsFrom(long n);
// The calls of operator new since the last failAllocationsFrom().
long allocationsSince();

}  // namespace rbtest

#endif
