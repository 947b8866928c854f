#pragma once
// A multicast event: a list of callbacks raised in the order they subscribed. Subscribing or
// unsubscribing during a raise is safe: the raise goes through the list as it was when it
// began (the list is replaced as a whole on every change).
//
// `subscribe` hands back a Subscription that ends itself when it is destroyed or reset, and
// that outlives its event harmlessly: it only holds a weak link to the event's list. Wiring
// that lives exactly as long as the event (a button's own handlers, set when a scene is
// built) uses `bind`, which has no handle to keep.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// One callback's place in an event; move-only, ends the subscription when it goes.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : remove_(std::exchange(o.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            remove_ = std::exchange(o.remove_, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    // Ends the subscription now; does nothing if it has ended or its event is gone.
    void reset() {
        if (auto remove = std::exchange(remove_, nullptr)) remove();
    }
    bool active() const { return remove_ != nullptr; }

private:
    template <class...>
    friend class Event;
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    std::function<void()> remove_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Moving an event moves its subscribers; the old subscriptions still end the same
    // callbacks. Assigning over an event drops its own subscribers, whose handles go quiet.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription subscribe(Handler handler) {
        uint64_t id = add(std::move(handler));
        std::weak_ptr<Core> weak = core_;
        return Subscription([weak, id] {
            if (auto core = weak.lock()) core->remove(id);
        });
    }

    // A callback for as long as the event itself lives.
    void bind(Handler handler) { add(std::move(handler)); }

    void raise(Args... args) const {
        if (!core_) return;
        std::shared_ptr<const List> snapshot = core_->list;
        if (!snapshot) return;
        for (const auto& e : *snapshot)
            e.handler(args...);
    }

    bool empty() const { return size() == 0; }
    size_t size() const { return core_ && core_->list ? core_->list->size() : 0; }
    void clear() {
        if (core_) core_->list.reset();
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    struct Core {
        std::shared_ptr<const List> list;
        uint64_t lastId = 0;
        void remove(uint64_t id) {
            if (!list) return;
            auto next = std::make_shared<List>();
            for (const auto& e : *list)
                if (e.id != id) next->push_back(e);
            list = next->empty() ? nullptr : std::move(next);
        }
    };

    uint64_t add(Handler handler) {
        if (!core_) core_ = std::make_shared<Core>();
        auto next = core_->list ? std::make_shared<List>(*core_->list) : std::make_shared<List>();
        uint64_t id = ++core_->lastId;
        next->push_back({id, std::move(handler)});
        core_->list = std::move(next);
        return id;
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
