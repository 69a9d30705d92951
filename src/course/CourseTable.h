#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The course table: for each of the thirty lessons, what kind of lesson it is, what it teaches and
// which screens it has, each with the class that binds its screen file. The sample course generator
// writes one screen file per entry and the registry binds the screen classes under these names.
//
// A class is named after the screen and the first lesson that has the form ("jy1/5", "si/13"); a
// later lesson that shows the same form binds the same class with its own screen file. The
// navigation screens outside the lessons are "start", "face" and "menu"; every lesson menu is bound
// by the one class "caidan".
namespace course {

enum class LessonKind { Ordinary, ActivityOnly };

enum class ScreenKind { Caidan, Kuai, Si, Activity, WritingEntry, WritingPage, Pin };

// An authored clip with code of its own that a screen file holds: its instance name on the screen
// and the clip class bound within the screen's class.
struct SectionClip {
    std::string_view instance;   // "section_mc", "as2"
    std::string_view clipClass;  // "SectionPlayer/25", "as2/28"
};

struct ScreenEntry {
    std::string_view name;       // file name in the lesson folder: "caidan", "kuai", "si", "jy3", "shu", "shu2", "pin"
    ScreenKind kind;
    std::string_view className;  // class bound to the screen file: "jy1/5", "si/13", "caidan"
    std::string_view form;       // what the screen is, in a few words: "ring page", "pairing, 4 pairs"
    std::span<const SectionClip> sectionClips{};  // the section clips its file holds
};

struct Lesson {
    int number;                  // 1..30
    LessonKind kind;
    std::string_view title;      // pinyin on the lesson's button in the lesson list
    std::string_view teaches;
    std::vector<std::string_view> samples;  // syllables and words with tone marks, UTF-8
    std::vector<ScreenEntry> screens;       // caidan (ordinary lessons), kuai, si, jy1.., shu, shu1.., pin

    int activityPages() const;   // number of jy pages
    int writingPages() const;    // number of shu1..shu3 pages; 0 for an activity-only lesson
    const ScreenEntry* screen(std::string_view name) const;  // nullptr if the lesson has no such screen
    // Path of a screen of this lesson in the install folder, without the file extension:
    // "Menu/lession5/jy1". It is built for any name, also one the lesson lacks (such as the lesson
    // menu of an activity-only lesson, whose failed load opens the first activity page).
    std::string path(std::string_view name) const;
};

const std::vector<Lesson>& lessons();  // all thirty; index 0 is lesson 1
const Lesson* lesson(int number);      // nullptr outside 1..30

}  // namespace course
