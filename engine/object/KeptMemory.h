#pragma once
// The memory of what a level makes and ends all the time: routines (a tank's next move, a
// blink, a wait before firing) and objects with their components (a shot's explosion).
// A block given back is kept for the next of the same size, so that a steady frame takes
// nothing from the heap. Under AddressSanitizer every block goes back to the heap at once,
// so that a use after an end is still caught.

#include <cstddef>
#include <vector>

namespace engine::kept_memory {

void* take(std::size_t bytes);
void give(void* block, std::size_t bytes);

// For std::allocate_shared and the containers: a routine's shared state, an object's
// lists, come from the same store.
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

}  // namespace engine::kept_memory

namespace engine {
template <class T>
using KeptVector = std::vector<T, kept_memory::Allocator<T>>;
}  // namespace engine
