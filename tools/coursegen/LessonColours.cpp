#include "LessonColours.h"

#include <iterator>

namespace coursegen {

// Lessons between two review lessons share a colour; a review lesson is gold.
Colour lessonColour(const course::Lesson& lesson) {
    static const Colour groups[] = {{0x3a86ff}, {0x2a9d5c}, {0xef476f}, {0x0096c7}, {0x8e6cef}, {0xf77f00}, {0xd63f8c}};
    if (lesson.kind == course::LessonKind::ActivityOnly) return {0xffc53d};
    int group = 0;
    for (const auto& l : course::lessons()) {
        if (l.number >= lesson.number) break;
        if (l.kind == course::LessonKind::ActivityOnly) ++group;
    }
    return groups[group % std::size(groups)];
}

Colour lessonInk(const course::Lesson& lesson) {
    return lesson.kind == course::LessonKind::ActivityOnly ? palette::navy : palette::white;
}

}  // namespace coursegen
