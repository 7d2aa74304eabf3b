// Operations a component lets others call by name: delayed calls (Invoke),
// animation events and SendMessage. A component lists them in
// RegisterMessages; an unknown name is logged by the caller and calls nothing.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class MessageTable {
public:
    void On(std::string name, std::function<void()> fn) { entries_.push_back({std::move(name), std::move(fn), {}}); }
    void OnInt(std::string name, std::function<void(int)> fn) {
        entries_.push_back({std::move(name), {}, std::move(fn)});
    }
    // Calls the operation; an int handler given no argument receives 0, a plain
    // handler ignores the argument. Returns false when the name is unknown.
    bool Call(const std::string& name, std::optional<int> arg) const {
        for (auto& e : entries_) {
            if (e.name != name) continue;
            if (e.withInt) e.withInt(arg.value_or(0));
            else
                e.plain();
            return true;
        }
        return false;
    }
    bool Has(const std::string& name) const {
        for (auto& e : entries_)
            if (e.name == name) return true;
        return false;
    }

private:
    struct Entry {
        std::string name;
        std::function<void()> plain;
        std::function<void(int)> withInt;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
