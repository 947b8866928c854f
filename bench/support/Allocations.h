#pragma once
// Counts the heap allocations the benchmark program makes: the program's operator new is
// replaced by one that counts and then allocates as usual. A benchmark reads the count
// before and after its loop and reports the allocations per iteration.

#include <cstdint>

namespace bench {

// Every allocation made through operator new since the program started.
uint64_t AllocationsSoFar();

// Counts the allocations of a stretch of a benchmark.
class AllocationCounter {
public:
    AllocationCounter() : start_(AllocationsSoFar()) {}
    uint64_t count() const { return AllocationsSoFar() - start_; }

private:
    uint64_t start_;
};

}  // namespace bench
