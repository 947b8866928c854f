#include "engine/object/KeptMemory.h"

#include <array>
#include <new>
#include <vector>

namespace engine::kept_memory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeep = false;
#else
constexpr bool kKeep = true;
#endif
#else
constexpr bool kKeep = true;
#endif

constexpr std::size_t kStep = 64;                 // sizes are kept in steps of 64 bytes
constexpr std::size_t kLargest = 4096;            // larger frames come from the heap each time
constexpr std::size_t kSizes = kLargest / kStep;  // one store per step

// The blocks kept, per size; given back to the heap when the thread ends.
struct Store {
    std::array<std::vector<void*>, kSizes> free;
    ~Store();
};

thread_local bool storeGone = false;  // after the end of the thread's store: straight to the heap

Store::~Store() {
    storeGone = true;
    for (auto& blocks : free)
        for (void* b : blocks)
            ::operator delete(b);
}

Store& store() {
    thread_local Store s;
    return s;
}

bool kept(std::size_t bytes) {
    return kKeep && bytes > 0 && bytes <= kLargest && !storeGone;
}

std::size_t slot(std::size_t bytes) {
    return (bytes - 1) / kStep;
}

}  // namespace

void* take(std::size_t bytes) {
    if (!kept(bytes)) return ::operator new(bytes);
    std::vector<void*>& blocks = store().free[slot(bytes)];
    if (blocks.empty()) return ::operator new((slot(bytes) + 1) * kStep);
    void* b = blocks.back();
    blocks.pop_back();
    return b;
}

void give(void* block, std::size_t bytes) {
    if (!block) return;
    if (!kept(bytes)) return ::operator delete(block);
    store().free[slot(bytes)].push_back(block);
}

}  // namespace engine::kept_memory
