#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Clip.h"
#include "ScreenNeeds.h"

namespace rt {

// Binds a class name from a screen file to the program's code for that screen or clip. The binder
// runs when the clip starts, before it enters frame 1, and usually attaches frame actions.
using Binder = std::function<std::unique_ptr<ClipCode>(Clip& clip)>;

struct ScreenClass {
    Binder binder;
    ScreenNeeds needs;
};

// Screen classes and clip classes are separate: a library clip whose class name equals a screen
// class gets no screen code. A clip class is bound within the screens of one screen class.
class Registry {
public:
    void addScreen(std::string className, Binder binder, ScreenNeeds needs = {}) {
        screens_[std::move(className)] = {std::move(binder), std::move(needs)};
    }
    void addClip(std::string screenClass, std::string clipClass, Binder binder) {
        clips_[{std::move(screenClass), std::move(clipClass)}] = std::move(binder);
    }

    const ScreenClass* screen(std::string_view className) const {
        auto it = screens_.find(className);
        return it == screens_.end() ? nullptr : &it->second;
    }
    bool hasScreen(std::string_view className) const { return screen(className) != nullptr; }
    const Binder* clip(std::string_view screenClass, std::string_view clipClass) const {
        auto it = clips_.find(std::pair<std::string, std::string>(screenClass, clipClass));
        return it == clips_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, ScreenClass, std::less<>>& screens() const { return screens_; }

private:
    std::map<std::string, ScreenClass, std::less<>> screens_;
    std::map<std::pair<std::string, std::string>, Binder> clips_;
};

}  // namespace rt
