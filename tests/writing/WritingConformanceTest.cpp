// The writing screens of the sample course against what their classes and their section clips need.
#include <gtest/gtest.h>

#include <string>

#include "course/CourseTable.h"
#include "program/Classes.h"
#include "runtime/NeedsCheck.h"
#include "runtime/ScreenFileReader.h"
#include "writing/SectionChain.h"
#include "writing/SectionPlayer.h"

namespace {

// What a page needs of the section clips its course table entry names.
rt::ScreenNeeds sectionClipNeeds(const course::ScreenEntry& entry) {
    // Needs from every clip pile up in one ScreenNeeds, so a page with three section clips is
    // checked in a single pass.
    rt::ScreenNeeds needs;
    for (const course::SectionClip& c : entry.sectionClips) {
        // Both tables are searched by class. A player row is declared under the clip's own
        // instance name, while a chain row is declared without one. A class found in neither table
        // adds no needs.
        for (const auto& row : writing::kSectionPlayers)
            if (row.clipClass == c.clipClass) writing::SectionPlayer::declare(needs, std::string(c.instance), row);
        for (const auto& row : writing::kSectionChains)
            if (row.clipClass == c.clipClass) writing::SectionChain::declare(needs, row);
    }
    return needs;
}

// One fault a line, and "" when the document meets every need, so a failed comparison prints the
// whole list at once.
std::string faults(const rt::ScreenDocument& doc, const rt::ScreenNeeds& needs) {
    std::string out;
    for (const std::string& line : rt::checkNeeds(doc, needs)) out += line + "\n";
    return out;
}

TEST(WritingConformance, EverySectionClipHoldsWhatItsClassNeeds) {
    int clips = 0;
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            if (entry.sectionClips.empty()) continue;
            const std::string path = lesson.path(entry.name);
            SCOPED_TRACE(path);
            // The test stops at the first file that can't be read, because the document is
            // dereferenced just below.
            const rt::ReadResult read = rt::readScreenFile(PLAYROOM_INSTALL_DIR, path);
            ASSERT_TRUE(read) << read.error;
            const rt::ScreenNeeds needs = sectionClipNeeds(entry);
            EXPECT_EQ(faults(*read.document, needs), "");
            clips += static_cast<int>(entry.sectionClips.size());
        }
    }
    // Guards against a pass with nothing checked: an emptied table would skip every screen above
    // without a single failure.
    EXPECT_EQ(clips, 3 + 3 + 3);  // lessons 25 to 27 one each, 28 and 29 three each
}

TEST(WritingConformance, ASectionClipWithOtherLabelsIsCaught) {
    const rt::ReadResult read = rt::readScreenFile(std::string(PLAYROOM_FIXTURES) + "/writing", "sections");
    ASSERT_TRUE(read) << read.error;
    rt::ScreenNeeds needs;
    writing::SectionPlayer::declare(needs, "section_mc", writing::kSectionPlayers[0]);
    // The whole text is compared, so this also holds that nothing else is reported and that labels
    // come in the order f2, f3, f4.
    EXPECT_EQ(faults(*read.document, needs),
              "label f2 of section_mc is missing\n"
              "label f3 of section_mc is missing\n"
              "label f4 of section_mc is missing\n");
}

}  // namespace
