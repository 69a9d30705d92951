#pragma once
// A section clip on a writing page 1: the page's content in sections "f1", "f2", ..., each played
// once to its stop frame, with `_next` and `_prev` inside the clip to step between them. The clip
// starts by itself and never addresses its page.
#include <span>
#include <string>
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace writing {

enum class SectionButtons { Next, NextAndPrev, Prev };

struct Section {
    int actionFrame;  // the frame action that wires the section's buttons
    SectionButtons buttons;
    int stopFrame;
};

struct SectionPlayerRow {
    std::string_view clipClass;
    std::span<const Section> sections;
    int frames;  // at least this many: the last stop, or an authored part after it
};

inline constexpr Section kSections25[] = {
    {1, SectionButtons::Next, 317},
    {319, SectionButtons::NextAndPrev, 629},
    {630, SectionButtons::NextAndPrev, 946},
    {947, SectionButtons::Prev, 1125},
};
inline constexpr Section kSections26[] = {
    {1, SectionButtons::Next, 207},
    {208, SectionButtons::NextAndPrev, 406},
    {407, SectionButtons::Prev, 605},
};
inline constexpr Section kSections27[] = {
    {1, SectionButtons::Next, 209},
    {210, SectionButtons::NextAndPrev, 582},
    {583, SectionButtons::Prev, 891},
};

// Lesson 26's frames 606 to 763 follow its third section with no frame action; they stop by an
// authored stop of their own.
inline constexpr SectionPlayerRow kSectionPlayers[] = {
    {"SectionPlayer/25", kSections25, 1125},
    {"SectionPlayer/26", kSections26, 763},
    {"SectionPlayer/27", kSections27, 891},
};

class SectionPlayer : public rt::ClipCode {
public:
    SectionPlayer(rt::Clip& self, const SectionPlayerRow& row);

    int lableNum = 0;  // the section number read by the last click

    // What a page needs of the clip placed on it under `instance`: its class, its frames, the
    // section labels on their action frames and the buttons inside it.
    static void declare(rt::ScreenNeeds& needs, const std::string& instance, const SectionPlayerRow& row);

private:
    void wire(SectionButtons buttons);
    void nextF() { step(+1, "nextF"); }
    void prevF() { step(-1, "prevF"); }
    void step(int by, std::string_view handler);

    rt::Clip& self_;
};

// The section a label names: "f3" gives 3; anything else (no label, "f", "go", "g3") gives 0.
int sectionOf(std::string_view label);

}  // namespace writing
