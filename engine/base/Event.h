#pragma once
// A multicast event: a list of callbacks raised in the order they subscribed. Subscribing or
// unsubscribing during a raise is safe: the raise goes through the list as it was when it
// began (the list is replaced as a whole on every change).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId subscribe(Handler handler) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        SubscriptionId id = ++lastId_;
        next->push_back({id, std::move(handler)});
        list_ = std::move(next);
        return id;
    }

    void unsubscribe(SubscriptionId id) {
        if (!list_ || id == 0) return;
        auto next = std::make_shared<List>();
        for (const auto& e : *list_)
            if (e.id != id) next->push_back(e);
        list_ = next->empty() ? nullptr : std::move(next);
    }

    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const auto& e : *snapshot)
            e.handler(args...);
    }

    bool empty() const { return !list_ || list_->empty(); }
    size_t size() const { return list_ ? list_->size() : 0; }
    void clear() { list_.reset(); }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_;
    SubscriptionId lastId_ = 0;
};

}  // namespace engine
