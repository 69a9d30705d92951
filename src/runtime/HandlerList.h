#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CodeScope.h"

namespace rt {

// Handlers under stable names. Adding a name that is already there changes nothing, so code that
// wires a control again (a frame entered anew) still runs its handler once. Each handler keeps
// the scope of the screen code that attached it; once that screen is unloaded the handler is as
// good as removed: it never runs, and its name is free again.
template <typename... Args>
class HandlerList {
public:
    using Fn = std::function<void(Args...)>;

    // Returns false when a handler of that name was already there.
    bool add(std::string name, Fn fn, ScopePtr scope = nullptr) {
        std::erase_if(entries_, [](const Entry& e) { return ended(e.scope); });
        if (has(name)) return false;
        entries_.push_back({std::move(name), std::move(fn), std::move(scope)});
        return true;
    }
    bool remove(std::string_view name) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return live(e, name); });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    bool has(std::string_view name) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return live(e, name); });
    }
    bool empty() const {
        return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !ended(e.scope); });
    }
    void clear() { entries_.clear(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : entries_)
            if (!ended(e.scope)) out.push_back(e.name);
        return out;
    }

    // Runs a copy of the list: a handler may add or remove handlers, or unload the whole screen,
    // while the others still run safely from their copies. A handler removed by an earlier one in
    // the same call, or whose screen an earlier one unloaded, does not run. Each runs inside its
    // own scope (`running` may be null off the stage).
    void run(RunningScopes* running, Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (ended(e.scope) || !has(e.name)) continue;
            RunningScopes::Enter in(running, e.scope);
            e.fn(args...);
        }
    }

    // Runs the one handler of that name, from a copy that stays valid whatever it does.
    void runOne(std::string_view name, RunningScopes* running, Args... args) const {
        for (const auto& e : entries_) {
            if (!live(e, name)) continue;
            const Fn fn = e.fn;
            const ScopePtr scope = e.scope;
            RunningScopes::Enter in(running, scope);
            fn(args...);
            return;
        }
    }

private:
    struct Entry {
        std::string name;
        Fn fn;
        ScopePtr scope;  // null: program code, never ends
    };
    static bool live(const Entry& e, std::string_view name) { return e.name == name && !ended(e.scope); }
    std::vector<Entry> entries_;
};

}  // namespace rt
