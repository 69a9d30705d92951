// The lesson list: thirty lesson buttons in six columns, review lessons in gold, and a quit button.
#include <string>
#include <vector>

#include "Art.h"
#include "LessonColours.h"
#include "ScreenWriters.h"
#include "host/NavigationScreens.h"

namespace coursegen {

using host::LessonList;

// Builds the whole screen on one timeline. Lesson buttons and the quit button are placed under
// names from host::LessonList, the same header that gives the class name, so those constants tie
// this drawing to the host.
ScreenBuilder lessonList() {
    ScreenBuilder b(LessonList::kClass);
    Timeline& t = b.timeline();
    t.place(background(b, "ListBackground", palette::cream), 0, 0);
    Shape band;
    band.rect(0, 0, kStageWidth, 92, {.fill = palette::sun.hex()});
    band.rect(0, 92, kStageWidth, 6, {.fill = palette::orange.hex()});
    for (double x : {70, 160, 250, 774, 864}) star(band, x, 46, 10, 4.5, {.fill = "#ffffff", .fillAlpha = 0.6});
    t.place(b.shape("ListBand", band), 0, 0);
    for (const Content& c : shadowedText(b, "ListTitle", "选一课  xuǎn yí kè", 512, 46, 640,
                                         {.size = 40, .bold = true, .color = palette::navy.hex()}, palette::orange))
        t.place(c.symbol, c.place);

    // Six columns by five rows below the title.
    constexpr double w = 152, h = 106, left = 26, top = 104, dx = 164, dy = 118;
    // The cell comes from the lesson's number and not from its turn in the loop, so a gap in the
    // numbering would leave an empty cell. The fifth row ends at 104 + 4 * 118 + 106 = 682, and
    // the quit button starts at 698.
    for (const course::Lesson& lesson : course::lessons()) {
        const int i = lesson.number - 1;
        // The number is added to each symbol name below to keep the names of different lessons
        // apart.
        const std::string n = std::to_string(lesson.number);
        const Colour ink = lessonInk(lesson);
        std::vector<Content> content;
        // Positions in the content are measured from the middle of the button, so y = -28 is above
        // the centre.
        content.push_back(centredText(b, "LessonNumber" + n, n, 0, -28, w - 12, {.size = 30, .bold = true, .color = ink.hex()}));
        if (lesson.kind == course::LessonKind::ActivityOnly) {
            Shape stars;
            star(stars, -44, -28, 12, 5.5, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 1.5});
            star(stars, 44, -28, 12, 5.5, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 1.5});
            content.push_back({b.shape("ReviewStars" + n, stars), {}});
        }
        // The title's box is 58 high around y = 21, from -8 to 50, which stays inside the button's
        // lower edge at 53.
        const FittedText title = fitText(lesson.title, w - 16, 58, 24);
        content.push_back(centredText(b, "LessonTitle" + n, title.text, 0, 21, w - 8,
                                      {.size = title.size, .color = ink.hex()}));
        const std::string button =
            pushButton(b, "LessonButton" + n, {.width = w, .height = h, .radius = 18, .colour = lessonColour(lesson)}, content);
        // Adding half the width and height turns the cell's corner into its centre. Lesson 8 has i
        // = 7, column 1 and row 1, so it sits at 26 + 76 + 164 = 266 across and 104 + 53 + 118 =
        // 275 down.
        t.place(button, left + w / 2 + (i % 6) * dx, top + h / 2 + (i / 6) * dy, LessonList::kLessonPrefix + n);
    }

    const Content cross{b.shape("QuitGlyph", crossGlyph(26, palette::white)), {}};
    t.place(pushButton(b, "QuitButton", {.width = 64, .height = 56, .radius = 16, .colour = {0xe04848}}, {cross}), 968, 726,
            LessonList::kExit);
    return b;
}

}  // namespace coursegen
