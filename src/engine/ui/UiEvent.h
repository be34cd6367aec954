#pragma once
// The listeners of one UI event (a button's clicks, a toggle's changes): called in the order they
// were added.
//
// Listeners may add or remove listeners while the event runs: one added during a call first runs
// at the next one; one removed during a call does not run after that. Each handler sits in its own
// heap cell, so adding (which may grow the list) never moves a handler that is running. The event
// itself must stay alive while it runs; controls are freed at the end of the frame, never inside
// their own handlers. Listeners are added when the screen set is built, not per frame, and calling
// them allocates nothing.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tolvar {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // Returns an id for Remove (never 0). An empty handler is ignored and gets 0.
    int Add(Handler handler) {
        if (!handler) return 0;
        const int id = nextId_++;
        entries_.push_back({id, false, std::make_unique<Handler>(std::move(handler))});
        return id;
    }
    bool Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id != id || it->removed) continue;
            if (depth_ > 0) {
                it->removed = true;  // erased when the outermost call returns
                dirty_ = true;
            } else {
                entries_.erase(it);
            }
            return true;
        }
        return false;
    }
    void Clear() {
        if (depth_ > 0) {
            for (auto& e : entries_) e.removed = true;
            dirty_ = true;
        } else {
            entries_.clear();
        }
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
    }

    void Invoke(Args... args) {
        const std::size_t count = entries_.size();  // listeners added meanwhile wait for next time
        ++depth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            Handler* handler = entries_[i].handler.get();  // stable while the list grows
            (*handler)(args...);
        }
        if (--depth_ == 0 && dirty_) {
            std::erase_if(entries_, [](const Entry& e) { return e.removed; });
            dirty_ = false;
        }
    }

private:
    struct Entry {
        int id;
        bool removed;
        std::unique_ptr<Handler> handler;
    };

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace tolvar
