#include "CourseTable.h"

#include <algorithm>

namespace course {

namespace {

// The screen's file name is its class name up to the slash: "jy2/1" is a jy2 page.
constexpr std::string_view screenOf(std::string_view className) {
    return className.substr(0, className.find('/'));
}

constexpr ScreenEntry kuai(std::string_view className, std::string_view form) {
    return {screenOf(className), ScreenKind::Kuai, className, form};
}
constexpr ScreenEntry si(std::string_view className, std::string_view form) {
    return {screenOf(className), ScreenKind::Si, className, form};
}
constexpr ScreenEntry jy(std::string_view className, std::string_view form) {
    return {screenOf(className), ScreenKind::Activity, className, form};
}
constexpr ScreenEntry shu(std::string_view className, std::string_view form) {
    const auto name = screenOf(className);
    return {name, name == "shu" ? ScreenKind::WritingEntry : ScreenKind::WritingPage, className, form};
}
// A writing page 1 whose content is held in section clips with code of their own.
constexpr ScreenEntry shuWith(std::string_view className, std::string_view form, std::span<const SectionClip> clips) {
    ScreenEntry e = shu(className, form);
    e.sectionClips = clips;
    return e;
}
constexpr ScreenEntry pin(std::string_view className, std::string_view form) {
    return {screenOf(className), ScreenKind::Pin, className, form};
}

// Screens that several lessons show, each named after its class. A later lesson that shows one of
// them has its own screen file with its own syllables and pictures, bound by the same class.
constexpr ScreenEntry caidan{"caidan", ScreenKind::Caidan, "caidan", "lesson menu, five lesson parts"};

constexpr ScreenEntry kuai_2 = kuai("kuai/2", "syllable intro with start button, the button stays for another play");

constexpr ScreenEntry jy2_1 = jy("jy2/1", "choice, 6 items, a3..a6 right, marks");
constexpr ScreenEntry jy2_9 = jy("jy2/9", "judged dragging, 6 items on 6 hidden slots, by number");
constexpr ScreenEntry jy1_13 = jy("jy1/13", "pairing, 4 pairs");
constexpr ScreenEntry jy2_27 = jy("jy2/27", "pairing, 4 pairs");
constexpr ScreenEntry jy1_28 = jy("jy1/28", "choice, 16 cells, a10 right, mark");
constexpr ScreenEntry jy4_4 = jy("jy4/4", "drawing, width 3, red");
constexpr ScreenEntry jy6_4 = jy("jy6/4", "pairing, 5 pairs");

constexpr ScreenEntry shu_1 = shu("shu/1", "writing entry page, buttons a1 a2 a3");
constexpr ScreenEntry shu_11 = shu("shu/11", "writing entry page, buttons a1 a2");
constexpr ScreenEntry shu1_1 = shu("shu1/1", "authored writing page, buttons a1 a2 a3");
constexpr ScreenEntry shu1_13 = shu("shu1/13", "authored writing page, buttons a1 a2 a3");
constexpr ScreenEntry shu2_2 = shu("shu2/2", "drawing canvas, width 10, buttons a1 a2 a3");
constexpr ScreenEntry shu2_11 = shu("shu2/11", "drawing canvas, width 10, buttons a1 a2");
constexpr ScreenEntry shu3_14 = shu("shu3/14", "drawing canvas and colouring, 6 targets in 2 colours");
constexpr ScreenEntry shu3_17 = shu("shu3/17", "drawing canvas, width 5");

constexpr SectionClip kSectionPlayer25[] = {{"section_mc", "SectionPlayer/25"}};
constexpr SectionClip kSectionPlayer26[] = {{"section_mc", "SectionPlayer/26"}};
constexpr SectionClip kSectionPlayer27[] = {{"section_mc", "SectionPlayer/27"}};
constexpr SectionClip kSectionChain28[] = {{"as1", "as1/28"}, {"as2", "as2/28"}, {"as3", "as3/28"}};
constexpr SectionClip kSectionChain29[] = {{"as1", "as1/29"}, {"as2", "as2/29"}, {"as3", "as3/29"}};

constexpr ScreenEntry pin_13 = pin("pin/13", "narrated animation, stop frame 681");
constexpr ScreenEntry pin_15 = pin("pin/15", "narrated animation, stop frame 679");
constexpr ScreenEntry pin_21 = pin("pin/21", "narrated animation, stop frame 488");
constexpr ScreenEntry pin_29 = pin("pin/29", "narrated animation, stop frame 786");

std::vector<Lesson> buildLessons() {
    using enum LessonKind;
    return {
        {1, Ordinary, "a o e", "single finals a o e, the four tones",
         {"ā", "á", "ǎ", "à", "ō", "ó", "ǒ", "ò", "ē", "é", "ě", "è"},
         {caidan,
          kuai("kuai/1", "syllable intro with start button, the button hides when clicked"),
          si("si/1", "scene screen layout A, 3 choice scenes of 4 answers"),
          jy("jy1/1", "free arranging, 9 items, hand pointer"),
          jy2_1,
          shu_1,
          shu1_1,
          shu("shu2/1", "drawing canvas, width 10, buttons a1 a2 a3"),
          shu("shu3/1", "drawing canvas and choice, 6 buttons"),
          pin("pin/1", "narrated animation, stop frame 432")}},

        {2, Ordinary, "i u ü", "single finals i u ü",
         {"yī", "wū", "yú", "ī", "í", "ǐ", "ì", "ū", "ú", "ǔ", "ù", "ǖ", "ǘ", "ǚ", "ǜ"},
         {caidan,
          kuai_2,
          si("si/2", "scene screen layout A, 3 choice scenes of 4 answers"),
          jy("jy1/2", "judged dragging, 4 items on 4 hidden slots, by slot lists"),
          jy("jy2/2", "free arranging, 7 items, hand pointer"),
          shu_1,  // Entry and writing page 1 as in lesson 1: three writing pages.
          shu1_1,
          shu2_2,
          shu("shu3/2", "drawing canvas and choice, 7 buttons"),
          pin("pin/2", "narrated animation, stop frame 432")}},

        {3, Ordinary, "b p m f", "initials b p m f",
         {"bā", "pó", "mǎ", "fó"},
         {caidan,
          kuai_2,  // The intro of lesson 2, whose start button stays so the child can play it again.
          si("si/3", "scene screen layout A, 3 choice scenes of 3 answers"),
          jy("jy1/3", "drawing, width 5, red"),
          jy2_1,  // After the drawing page, lesson 1's choice page: find the syllables with b p m f.
          shu_1,  // Entry and pages 1 and 2 as in lessons 1 and 2, so that page 3's buttons all lead somewhere.
          shu1_1,
          shu2_2,
          shu("shu3/3", "drawing canvas and 4 reveal buttons"),
          pin("pin/3", "narrated animation, stop frame 346")}},

        {4, ActivityOnly, "fù xí 1", "review of lessons 1–3",
         {"bà ba", "mā ma", "pó po"},
         {jy("jy1/4", "free arranging, 8 items, hand pointer"),
          jy("jy2/4", "judged dragging, 6 items on 6 hidden slots, by category"),
          jy("jy3/4", "judged dragging, 3 items on 3 hidden slots, by number"),
          jy4_4,
          jy("jy5/4", "drawing, width 3, red"),
          jy6_4,
          jy("jy7/4", "static page, a rhyme")}},

        {5, Ordinary, "d t n l", "initials d t n l",
         {"dà", "tǔ", "nǚ", "lù"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/5", "scene screen layout A, 3 choice scenes of 2 answers"),
          jy("jy1/5", "ring page"),
          jy2_1,  // After the ring page, lesson 1's choice page: find the syllables with d t n l.
          shu_1,  // Writing section as in lessons 1 and 2: three pages.
          shu1_1,
          shu2_2,
          shu("shu3/5", "drawing canvas and choice with reveal clips, 6 buttons"),
          pin("pin/5", "narrated animation, stop frame 417")}},

        {6, Ordinary, "g k h", "initials g k h",
         {"gē", "kě", "hé"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/6", "scene screen layout A, 3 choice scenes of 3 answers, with a sound button"),
          jy("jy1/6", "free arranging, 17 items, hand pointer"),
          jy2_1,  // Free arranging judges nothing, so page 2 is lesson 1's choice page, which does.
          shu_1,  // Writing section as in lessons 1 and 2: three pages.
          shu1_1,
          shu2_2,
          shu("shu3/6", "drawing canvas and choice, 7 clips"),
          pin("pin/6", "narrated animation, stop frame 332")}},

        {7, Ordinary, "j q x", "initials j q x (and ü after them)",
         {"jī", "qí", "xǐ", "jú", "qù", "xū"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/7", "scene screen layout A, 3 choice scenes of 3 answers"),
          jy("jy1/7", "drawing, width 3, red"),
          jy2_1,  // After the drawing page, lesson 1's choice page: find where ü loses its dots.
          shu_1,  // Writing section as in lessons 1 and 2: three pages.
          shu1_1,
          shu2_2,
          shu("shu3/7", "drawing canvas and step path"),
          pin("pin/7", "narrated animation, stop frame 446")}},

        {8, ActivityOnly, "fù xí 2", "review of lessons 5–7",
         {"dà mǎ", "hé huā", "xǐ yī"},
         {jy("jy1/8", "drawing, width 3, blue"),
          jy("jy2/8", "drawing, width 3, black"),
          jy("jy3/8", "drawing, width 3, red"),
          jy4_4,  // Page 4 is lesson 4's page 4, the only earlier page of its place: writing over syllables.
          jy("jy5/8", "drawing, width 3, red"),
          jy("jy6/8", "free arranging, 14 items")}},

        {9, Ordinary, "z c s", "initials z c s",
         {"zì", "cí", "sì"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/9", "scene screen layout A, 3 choice scenes of 3 answers"),
          jy("jy1/9", "free arranging, 10 items, hand pointer"),
          jy2_9,
          shu_1,  // Writing section as in lessons 1 and 2: three pages.
          shu1_1,
          shu2_2,
          shu("shu3/9", "drawing canvas and choice, 6 clips"),
          pin("pin/9", "narrated animation, stop frame 339")}},

        {10, Ordinary, "zh ch sh r", "initials zh ch sh r",
         {"zhī", "chī", "shī", "rì"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/10", "scene screen layout A, 3 choice scenes of 3 answers"),
          jy("jy1/10", "pairing, 3 pairs"),
          jy2_9,  // Lesson 9's dragging page: drop zh ch sh r into the blanks before their finals.
          shu_1,  // Writing section as in lessons 1 and 2: three pages.
          shu1_1,
          shu2_2,
          shu("shu3/10", "drawing canvas and 4 reveal buttons"),
          pin("pin/10", "narrated animation, stop frame 430")}},

        {11, Ordinary, "y w", "y and w",
         {"yā", "wǎ", "yú"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/11", "scene screen layout A, 2 choice scenes of 3 answers, answer marks"),
          jy("jy1/11", "free arranging, 9 items, hand pointer"),
          jy("jy2/11", "drawing, width 6, red"),
          shu_11,
          shu("shu1/11", "authored writing page, buttons a1 a2"),
          shu2_11,
          pin("pin/11", "narrated animation, stop frame 477")}},

        {12, ActivityOnly, "fù xí 3", "review of lessons 9–11",
         {"zhǐ chǐ", "shù yè"},
         {jy("jy1/12", "drawing, width 3, red"),
          jy("jy2/12", "dragging and pairing, 8 items, 4 pairs"),
          jy("jy3/12", "drawing, width 3, red"),
          jy("jy4/12", "colouring, 2 colours, 5 tiles"),
          jy("jy5/12", "pairing, 4 pairs"),
          jy("jy6/12", "drawing, width 3, black")}},

        {13, Ordinary, "ai ei ui", "compound finals ai ei ui",
         {"bái", "fēi", "huí"},
         {caidan,
          kuai("kuai/13", "syllable intro with start button, the button hides when clicked"),
          si("si/13", "scene screen layout A, single-layer pairing scene and 3 choice scenes"),
          jy1_13,
          jy2_9,  // Lesson 9's dragging page: build syllables by dropping ai ei ui into the blanks.
          shu_1,  // Entry and page 2 as in lessons 1 and 2: three pages.
          shu("shu1/13", "authored writing page, buttons a1 a2 a3"),
          shu2_2,
          shu("shu3/13", "drawing canvas and colouring, 6 targets in 2 colours"),
          pin_13}},

        {14, Ordinary, "ao ou iu", "compound finals ao ou iu",
         {"hǎo", "dōu", "liú"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/14", "scene screen layout A, 3 drag scenes of 4 items on 5 slots"),
          jy1_13,  // Both pages are free to choose; page 1 pairs finals and pictures as in lesson 13.
          jy2_1,   // Page 2 is lesson 1's choice page: find the syllables with ao ou iu.
          shu_1,   // Entry and pages 1 and 2 as in lesson 13: three pages.
          shu1_13,
          shu2_2,
          shu("shu3/14", "drawing canvas and colouring, 6 targets in 2 colours"),
          pin_13}},  // The narrated animation of lesson 13, the first lesson of the compound finals.

        {15, Ordinary, "ie üe er", "finals ie üe er",
         {"xiě", "yuè", "ěr"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/15", "scene screen layout A, 3 choice scenes of 3 answers"),
          jy("jy1/15", "free arranging, 10 items"),
          jy2_9,   // Free arranging judges nothing, so page 2 is lesson 9's judged dragging page.
          shu_1,   // Three writing pages like the compound-final lessons 13 and 14 before it.
          shu1_13,
          shu2_2,
          shu3_14,  // Page 3 is lesson 14's: sort the written syllables by colour.
          pin("pin/15", "narrated animation, stop frame 679")}},

        {16, ActivityOnly, "fù xí 4", "review of lessons 13–15",
         {"bái yún", "xiǎo niǎo"},
         {jy("jy1/16", "free arranging, 8 items, hand pointer"),
          jy("jy2/16", "judged dragging, 6 items on 6 hidden slots, by number"),
          jy("jy3/16", "judged dragging, 6 items, right on slots 1 to 3, wrong goes home"),
          jy("jy4/16", "judged dragging, 8 items, right on every slot but 8, wrong goes home"),
          jy("jy5/16", "judged dragging, 14 items on 12 hidden slots, by category, first hit only"),
          jy("jy6/16", "drawing, width 3, red")}},

        {17, Ordinary, "an en in", "front nasal finals an en in",
         {"bān", "mén", "lín"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/17", "scene screen layout A, 3 choice scenes of 4 answers"),
          jy("jy1/17", "judged dragging, 4 items on 4 hidden slots, by number"),
          jy("jy2/17", "free arranging, 9 items, hand pointer"),
          shu_1,   // Entry and pages 1 and 2 as in lesson 13: three pages.
          shu1_13,
          shu2_2,
          shu3_17,
          pin_15}},  // The narrated animation of lesson 15, the nearest earlier one.

        {18, Ordinary, "un ün", "front nasal finals un ün",
         {"chūn", "yún"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/18", "scene screen layout A, one pairing scene of 3 pairs"),
          jy("jy1/18", "pairing, 5 pairs"),
          jy2_1,   // After the pairing page, lesson 1's choice page: find the syllables with un ün.
          shu_1,   // Three writing pages like lesson 17, the other lesson of the front nasal finals.
          shu1_13,
          shu2_2,
          shu3_17,  // Page 3 is lesson 17's: writing un ün on the canvas.
          pin("pin/18", "narrated animation, stop frame 677")}},

        {19, ActivityOnly, "fù xí 5", "review of lessons 17–18",
         {"chūn tiān", "yún duǒ"},
         {jy("jy1/19", "static page"),
          jy("jy2/19", "static page, six syllables and an arrow"),
          jy("jy3/19", "judged dragging, 6 items on 6 hidden slots, by category"),
          jy("jy4/19", "pairing, 5 pairs"),
          jy("jy5/19", "choice, 8 items, 4 right, marks"),
          jy("jy6/19", "pairing, 4 pairs"),
          jy("jy7/19", "choice, 6 items, 3 right, marks")}},

        {20, Ordinary, "ang eng", "back nasal finals ang eng",
         {"fāng", "fēng"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/20", "scene screen layout A, 3 choice scenes of 2 answers and a colouring scene"),
          jy("jy1/20", "drawing, width 3, red, no feedback clips"),
          jy2_9,   // The drawing page judges nothing, so page 2 is lesson 9's judged dragging page.
          shu_1,   // Entry and pages 1 and 2 as in lesson 13: three pages.
          shu1_13,
          shu2_2,
          shu("shu3/20", "drawing canvas and one reveal button"),
          pin("pin/20", "narrated animation, stop frame 456")}},

        {21, Ordinary, "ing ong", "back nasal finals ing ong",
         {"xīng", "hóng"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/21", "scene screen layout A, 3 drag scenes of 4 items on 5 slots"),
          jy("jy1/21", "drawing, width 10, red, round area, no feedback clips"),
          jy2_1,   // After the drawing page, lesson 1's choice page: find the syllables with ing ong.
          shu_1,   // Entry and pages 1 and 2 as in lesson 13: three pages.
          shu1_13,
          shu2_2,
          shu("shu3/21", "drawing canvas and choice with marks, 6 clips"),
          pin("pin/21", "narrated animation, stop frame 488")}},

        {22, Ordinary, "zhi chi shi ri zi ci si", "whole syllables zhi chi shi ri zi ci si",
         {"zhī", "chī", "shī", "rì", "zǐ", "cí", "sì"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/22", "scene screen layout A, 3 choice scenes of 4 answers"),
          jy("jy1/22", "choice, 6 items, 4 right, companion clips"),
          jy2_9,   // Lesson 9's dragging page: drop each whole syllable on the picture it names.
          shu_1,   // Entry and pages 1 and 2 as in lesson 13: three pages.
          shu1_13,
          shu2_2,
          shu("shu3/22", "dragging, 8 items on 5 transparent slots"),
          pin_21}},  // The narrated animation of lesson 21, the nearest earlier one.

        {23, Ordinary, "yi wu yu ye yue yuan yin yun ying",
         "whole syllables yi wu yu ye yue yuan yin yun ying",
         {"yī", "wǔ", "yǔ", "yè", "yuè", "yuán"},
         {caidan,
          kuai_2,  // The replayable intro of lesson 2.
          si("si/23", "scene screen layout A, one pairing scene of 4 pairs"),
          jy("jy1/23", "free arranging, 9 items, hand pointer"),
          jy("jy2/23", "free arranging, 8 items, hand pointer"),
          shu_1,   // Entry and pages 1 and 2 as in lesson 13: three pages.
          shu1_13,
          shu2_2,
          shu("shu3/23", "colouring, 6 targets in 2 colours, brush"),
          pin("pin/23", "narrated animation, stop frame 445")}},

        {24, ActivityOnly, "fù xí 6", "review of lessons 20–23",
         {"xīng xing", "hóng huā"},
         {jy("jy1/24", "drawing, width 3, red, no feedback clips"),
          jy("jy2/24", "colouring, 7 colours, 4 targets, no verdict"),
          jy("jy3/24", "judged dragging, 8 items on 8 hidden slots, by number"),
          jy("jy4/24", "pairing, 3 pairs"),
          jy("jy5/24", "judged dragging, 4 items on 4 hidden slots, by number"),
          jy6_4,  // Page 6 is lesson 4's pairing page of 5 pairs, between this lesson's boards of 3 and 4.
          jy("jy7/24", "pairing, 4 pairs"),
          jy("jy8/24", "drawing, width 3, red")}},

        {25, Ordinary, "sì shēng",
         "the four tones: one syllable in four tones (seven syllables on the board)",
         {"mā", "má", "mǎ", "mà"},
         {caidan,
          kuai("kuai/25", "syllable board, 7 syllables"),
          si("si/25", "scene screen layout B, 4 learning scenes, 16 items sorted into 4 bins"),
          jy("jy1/25", "choice, 11 buttons, 2 right, companion clips"),
          jy2_9,   // Lesson 9's dragging page: drop each syllable on the tone mark it carries.
          shu_11,  // Two writing pages, as in lesson 11: the sections of page 1, then writing on page 2.
          shuWith("shu1/11", "section player, 4 sections, buttons a1 a2", kSectionPlayer25),
          shu2_11,
          pin("pin/25", "narrated animation, stop frame 523")}},

        {26, Ordinary, "liǎng pīn", "spelling two-part syllables (initial + final)",
         {"b-ā → bā"},
         {caidan,
          kuai("kuai/26", "syllable board, 3 syllables, stop frame 9"),
          si("si/26", "scene screen layout B, 3 learning scenes, 12 items sorted into 4 bins"),
          jy("jy1/26", "judged dragging, 5 items on 7 shown slots, right on slots 1 to 4"),
          jy("jy2/26", "choice, 8 buttons, 2 right, companion clips"),
          shu_11,  // Two writing pages, as in lesson 11: the sections of page 1, then writing on page 2.
          shuWith("shu1/11", "section player, 3 sections and a recap, buttons a1 a2", kSectionPlayer26),
          shu2_11,
          pin("pin/26", "narrated animation, stop frame 600")}},

        {27, Ordinary, "sān pīn", "spelling three-part syllables (initial + medial + final)",
         {"g-u-ā → guā"},
         {caidan,
          kuai("kuai/27", "syllable board, 3 syllables, stop frame 5"),
          si("si/27", "scene screen layout B, 3 learning scenes, free arranging of 12 items"),
          jy("jy1/27", "judged dragging, 4 items, right on every slot but 4, wrong goes home"),
          jy2_27,
          shu_11,  // Two writing pages, as in lesson 11: the sections of page 1, then writing on page 2.
          shuWith("shu1/11", "section player, 3 sections, buttons a1 a2", kSectionPlayer27),
          shu2_11,
          pin("pin/27", "narrated animation, stop frame 466")}},

        {28, Ordinary, "cí yǔ", "reading words in pinyin",
         {"xué xiào", "péng you"},
         {caidan,
          kuai("kuai/28", "syllable board, 3 syllables, 3 reveal buttons"),
          si("si/28", "scene screen layout B, 3 learning scenes, pairing of 4 pairs"),
          jy1_28,
          jy2_27,  // Lesson 27's pairing page: join each word in pinyin to its picture.
          shu_11,  // Page 1's buttons a1 a2 lead to a page 2, as in lesson 11: two writing pages.
          shuWith("shu1/28", "section chain of 3 clips, buttons a1 a2", kSectionChain28),
          shu2_11,
          pin("pin/28", "narrated animation, stop frame 468")}},

        {29, Ordinary, "jù zi", "reading short sentences in pinyin",
         {"wǒ ài xué xí"},
         {caidan,
          kuai("kuai/29", "two-page syllable board, 3 syllables a page"),
          si("si/29", "scene screen layout B, 3 learning scenes, 12 items sorted into 4 bins"),
          jy("jy1/29", "chain, 3 chains of 3 items"),
          jy2_27,  // Lesson 27's pairing page: join each sentence to its picture.
          shu_11,  // Page 1's buttons a1 a2 lead to a page 2, as in lesson 11: two writing pages.
          shuWith("shu1/28", "section chain of 3 clips, buttons a1 a2", kSectionChain29),
          shu2_11,
          pin_29}},

        {30, Ordinary, "zì mǔ biǎo", "the alphabet and writing review",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
          "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"},
         {caidan,
          kuai("kuai/30", "two-clip switch"),
          si("si/30", "animation only, no scenes"),
          jy1_28,  // Lesson 28's grid of 16 cells: find the letter that stands between its neighbours.
          jy("jy2/30", "dragging and pairing, 10 items, 5 pairs"),
          shu("shu/30", "writing entry page with drawing canvas, width 10, button a1"),
          shu("shu1/30", "drawing canvas, width 10, button a2 and btn"),
          shu2_2,  // Pages 1 and 3 lead only to page 2, whose a1 a2 a3 join the three pages.
          shu("shu3/30", "drawing canvas, width 10, button a2"),
          pin_29}},  // The narrated animation of lesson 29, the nearest earlier one.
    };
}

int countOf(const Lesson& l, ScreenKind kind) {
    return static_cast<int>(std::count_if(l.screens.begin(), l.screens.end(),
                                          [kind](const ScreenEntry& s) { return s.kind == kind; }));
}

}  // namespace

int Lesson::activityPages() const { return countOf(*this, ScreenKind::Activity); }

int Lesson::writingPages() const { return countOf(*this, ScreenKind::WritingPage); }

const ScreenEntry* Lesson::screen(std::string_view name) const {
    auto it = std::find_if(screens.begin(), screens.end(),
                           [name](const ScreenEntry& s) { return s.name == name; });
    return it == screens.end() ? nullptr : &*it;
}

std::string Lesson::path(std::string_view name) const {
    std::string p = "Menu/lession" + std::to_string(number) + "/";
    p += name;
    return p;
}

const std::vector<Lesson>& lessons() {
    static const std::vector<Lesson> all = buildLessons();
    return all;
}

const Lesson* lesson(int number) {
    if (number < 1 || number > 30) return nullptr;
    return &lessons()[static_cast<std::size_t>(number - 1)];
}

}  // namespace course
