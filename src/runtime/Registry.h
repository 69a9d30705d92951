#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Clip.h"

namespace rt {

// Binds a class name from a screen file to the program's code for that screen or clip. The binder
// runs when the clip starts, before it enters frame 1, and usually attaches frame actions.
using Binder = std::function<std::unique_ptr<ClipCode>(Clip& clip)>;

class Registry {
public:
    void add(std::string className, Binder binder) { binders_[std::move(className)] = std::move(binder); }
    const Binder* find(std::string_view className) const {
        auto it = binders_.find(className);
        return it == binders_.end() ? nullptr : &it->second;
    }
    bool has(std::string_view className) const { return find(className) != nullptr; }

private:
    std::map<std::string, Binder, std::less<>> binders_;
};

}  // namespace rt
