#pragma once
// A setting of something drawn: a sprite's colour, a text's words, a camera's size. It reads
// as the value itself, and it is written only by assignment, which counts a change when the
// value differs. The frame compares the count with the one its picture was built at: while
// nothing drawn changed, the picture on show stands and no draw list is built.

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

// Changes to what is drawn, over the whole program: it only grows. Besides the settings,
// the graphics system counts renderers, texts, cameras and canvases coming and going.
class DrawnChanges {
public:
    static uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    inline static uint64_t count_ = 0;
};

// A setting compares with what its value compares with, and prints as its value does.
template <class T>
class Drawn;
template <class U>
struct IsDrawn : std::false_type {};
template <class U>
struct IsDrawn<Drawn<U>> : std::true_type {};
template <class T, class U>
concept EqualityWith = requires(const T& t, const U& u) {
    t == u;
};
template <class Out, class T>
concept Printable = requires(Out& out, const T& t) {
    out << t;
};

template <class T>
class Drawn {
public:
    Drawn() = default;
    Drawn(T value) : value_(std::move(value)) {}  // NOLINT: reads as the value it holds
    Drawn(const Drawn&) = default;
    // One setting taken from another is a change like any.
    Drawn& operator=(const Drawn& other) { return *this = other.value_; }

    // The same value again changes nothing: a screen that sets its texts every frame to what
    // they already say still rests.
    Drawn& operator=(T value) {
        if (value == value_) return *this;
        value_ = std::move(value);
        DrawnChanges::note();
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT: reads as the value it holds
    const T& get() const { return value_; }
    // The value's members; a pointer's, of what it points to.
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>)
            return value_;
        else
            return &value_;
    }

    friend bool operator==(const Drawn& a, const Drawn& b) { return a.value_ == b.value_; }
    template <class U>
    requires(!IsDrawn<U>::value && EqualityWith<T, U>) friend bool operator==(const Drawn& a,
                                                                              const U& b) {
        return a.value_ == b;
    }
    template <class Out>
    requires Printable<Out, T>
    friend Out& operator<<(Out& out, const Drawn& d) { return out << d.value_; }

private:
    T value_{};
};

}  // namespace engine
