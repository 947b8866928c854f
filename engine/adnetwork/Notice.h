#pragma once
// A notification of the ad network: a list of handlers that the network raises from its own
// thread while the game adds and removes handlers from the main thread. The list is replaced
// as a whole on every change, so a raise goes through the list as it was when it began, and
// a handler may add or remove handlers (its own included) while it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;

    // The handle names the handler for `remove`.
    uint64_t add(Handler handler) {
        std::lock_guard lock(mutex_);
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        uint64_t id = ++lastId_;
        next->push_back({id, std::move(handler)});
        list_ = std::move(next);
        return id;
    }

    // False when no handler has that handle (already removed, or never added).
    bool remove(uint64_t id) {
        std::lock_guard lock(mutex_);
        if (!list_) return false;
        auto next = std::make_shared<List>();
        for (const Entry& e : *list_)
            if (e.id != id) next->push_back(e);
        bool found = next->size() != list_->size();
        list_ = next->empty() ? nullptr : std::move(next);
        return found;
    }

    void raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_;
        }
        if (!snapshot) return;
        for (const Entry& e : *snapshot)
            e.handler(args...);
    }

    size_t size() const {
        std::lock_guard lock(mutex_);
        return list_ ? list_->size() : 0;
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
