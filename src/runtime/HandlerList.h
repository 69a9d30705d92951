#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Handlers under stable names. Adding a name that is already there changes nothing, so code that
// wires a control again (a frame entered anew) still runs its handler once.
template <typename... Args>
class HandlerList {
public:
    using Fn = std::function<void(Args...)>;

    // Returns false when a handler of that name was already there.
    bool add(std::string name, Fn fn) {
        if (has(name)) return false;
        entries_.push_back({std::move(name), std::move(fn)});
        return true;
    }
    bool remove(std::string_view name) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    bool has(std::string_view name) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : entries_) out.push_back(e.name);
        return out;
    }

    // Runs a copy of the list: a handler may add or remove handlers, or unload the whole screen,
    // while the others still run safely from their copies. A handler removed by an earlier one in
    // the same call does not run.
    void run(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (!has(e.name)) continue;
            e.fn(args...);
        }
    }

    // Runs the one handler of that name, from a copy that stays valid whatever it does.
    void runOne(std::string_view name, Args... args) const {
        for (const auto& e : entries_) {
            if (e.name != name) continue;
            const Fn fn = e.fn;
            fn(args...);
            return;
        }
    }

private:
    struct Entry {
        std::string name;
        Fn fn;
    };
    std::vector<Entry> entries_;
};

}  // namespace rt
