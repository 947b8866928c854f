#pragma once
// The memory of routines. A level starts routines all the time (a tank's next move, a
// blink, a wait before firing); the frame and the state of one that has ended are kept
// for the next of the same size, so that a steady frame takes nothing from the heap.
// Under AddressSanitizer every block goes back to the heap at once, so that a use after
// a routine's end is still caught.

#include <cstddef>

namespace engine::routine_memory {

void* take(std::size_t bytes);
void give(void* block, std::size_t bytes);

// For std::allocate_shared: a routine's shared state comes from the same store.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::routine_memory
