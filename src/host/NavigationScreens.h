#pragma once
// The three screens that lead the child from the start to a lesson part.
#include <string>

#include "runtime/Clip.h"

namespace host {

// The cover screen `face`: `_menu` opens the lesson list.
class CoverScreen : public rt::ClipCode {
public:
    explicit CoverScreen(rt::Clip& self);

private:
    void aFun();
    rt::Clip& self_;
};

// The lesson list `menu`: thirty lesson buttons and a quit button.
class LessonList : public rt::ClipCode {
public:
    explicit LessonList(rt::Clip& self);
    std::string lessionNum;  // the lesson last chosen, as text

private:
    void aFun(rt::Element& button);
    rt::Clip& self_;
};

// The lesson menu `caidan` of an ordinary lesson: five lesson parts and a back button.
class LessonMenu : public rt::ClipCode {
public:
    explicit LessonMenu(rt::Clip& self);
    int neirongIndex = 0;  // the lesson part last chosen

private:
    void aFun(rt::Element& part);
    rt::Clip& self_;
};

}  // namespace host
