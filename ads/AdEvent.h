// A multicast callback without arguments that listeners join and leave by a
// key of their own (the component that added it).
#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class AdEvent {
public:
    void Add(const void* key, std::function<void()> fn) { listeners_.emplace_back(key, std::move(fn)); }
    // Removes the last one added under key; a key never added changes nothing.
    void Remove(const void* key) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
            if (it->first == key) {
                listeners_.erase(std::next(it).base());
                return;
            }
    }
    bool HasSubscribers() const { return !listeners_.empty(); }
    int count() const { return static_cast<int>(listeners_.size()); }
    void Invoke() const {
        auto copy = listeners_;  // a listener may leave while it runs
        for (auto& [key, fn] : copy)
            if (fn) fn();
    }

private:
    std::vector<std::pair<const void*, std::function<void()>>> listeners_;
};
