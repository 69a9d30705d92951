#pragma once
// The three screens that lead the child from the start to a lesson part.
#include <string>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace host {

// The cover screen `face`: `_menu` opens the lesson list.
class CoverScreen : public rt::ClipCode {
public:
    static constexpr const char* kClass = "face";
    static constexpr const char* kMenu = "_menu";  // a clip that takes clicks
    static rt::ScreenNeeds needs();

    explicit CoverScreen(rt::Clip& self);

private:
    void aFun();
    rt::Clip& self_;
};

// The lesson list `menu`: thirty lesson buttons and a quit button.
class LessonList : public rt::ClipCode {
public:
    static constexpr const char* kClass = "menu";
    static constexpr const char* kLessonPrefix = "a";  // a1..a30, one button per lesson
    static constexpr int kLessons = 30;
    static constexpr const char* kExit = "_exit";
    static rt::ScreenNeeds needs();

    explicit LessonList(rt::Clip& self);
    std::string lessionNum;  // the lesson last chosen, as text

private:
    void aFun(rt::Element& button);
    rt::Clip& self_;
};

// The lesson menu `caidan` of an ordinary lesson: five lesson parts and a back button, all clips
// that take clicks.
class LessonMenu : public rt::ClipCode {
public:
    static constexpr const char* kClass = "caidan";
    static constexpr const char* kPartPrefix = "a";  // a1..a5, one clip per lesson part
    static constexpr int kLessonParts = 5;
    static rt::ScreenNeeds needs();

    explicit LessonMenu(rt::Clip& self);
    int neirongIndex = 0;  // the lesson part last chosen

private:
    void aFun(rt::Element& part);
    rt::Clip& self_;
};

}  // namespace host
