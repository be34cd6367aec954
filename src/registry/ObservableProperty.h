#pragma once
// A value with change listeners: how the registry's models and systems expose the values they
// keep (counters, flags), and how those values get persisted.
//
// Setting a value equal to the current one does nothing. A different value is stored first and
// then every listener is called with it, in the order the listeners were registered. Saving is
// itself a listener, so a value read at start-up must be assigned before the saving listener is
// registered (load, then register), or the load would write straight back.
//
// Header-only, so the statistics model (round) and the service stand-ins (services) can use it
// without linking the shell.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tolvar {

template <class T>
class ObservableProperty {
public:
    using Listener = std::function<void(T)>;
    using ListenerId = std::size_t;

    ObservableProperty() = default;
    explicit ObservableProperty(T initial) : value_(std::move(initial)) {}

    // Listeners usually capture the owner; a copy would call them for the wrong object.
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        Notify();
    }

    // The id removes the listener again. A listener registered while the listeners are being
    // called hears from the next change on.
    ListenerId Register(Listener listener) {
        listeners_.push_back(std::move(listener));
        return listeners_.size() - 1;
    }

    // Blanks the slot rather than erasing it, so ids stay valid and a listener may remove itself
    // (or another) while it is being called.
    void Unregister(ListenerId id) {
        if (id < listeners_.size()) listeners_[id] = nullptr;
    }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Listener& l : listeners_) n += l ? 1 : 0;
        return n;
    }

private:
    void Notify() {
        // Each listener gets the value this change set, even if an earlier one changed it again
        // (that inner change has then been announced in full already).
        const T current = value_;
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Called through a copy: the listener may blank its own slot, or register another and
            // so reallocate the list, while it runs.
            if (Listener listener = listeners_[i]) listener(current);
        }
    }

    T value_{};
    std::vector<Listener> listeners_;
};

}  // namespace tolvar
