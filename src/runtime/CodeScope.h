#pragma once
#include <memory>
#include <vector>

namespace rt {

// The code of one screen. Every handler keeps the scope of the code that attached it, wherever it
// was attached (on the root, the start screen, another screen's elements); the scope ends when
// its screen is unloaded, and from then on none of those handlers runs again.
struct CodeScope {
    bool ended = false;
};
using ScopePtr = std::shared_ptr<CodeScope>;

inline bool ended(const ScopePtr& scope) { return scope && scope->ended; }

// Whose code runs now. A handler's scope is entered for as long as the handler runs, so what it
// attaches in turn belongs to the same screen.
class RunningScopes {
public:
    ScopePtr current() const { return stack_.empty() ? nullptr : stack_.back(); }

    class Enter {
    public:
        Enter(RunningScopes* running, const ScopePtr& scope) : running_(running && scope ? running : nullptr) {
            if (running_) running_->stack_.push_back(scope);
        }
        ~Enter() {
            if (running_) running_->stack_.pop_back();
        }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        RunningScopes* running_;
    };

private:
    std::vector<ScopePtr> stack_;
};

}  // namespace rt
