// Every generated activity page file against what its class declares it needs, and against the
// counts of its page table.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrameAndDragClasses.h"
#include "course/CourseTable.h"
#include "pages/FreeArrangingPages.h"
#include "pages/JudgedDragPages.h"
#include "pages/PageClasses.h"
#include "pages/RingPage.h"
#include "pages/StaticPages.h"
#include "runtime/NeedsCheck.h"
#include "runtime/ScreenFileReader.h"

namespace {

namespace fs = std::filesystem;
const fs::path kCourse = PLAYROOM_INSTALL_DIR;

// Gives the placement of that name that starts earliest, or null when the timeline has none. On
// equal start frames the one listed first wins, since only a smaller `from` replaces it. Names
// inside nested clips are not searched.
const rt::PlacementDef* placed(const rt::TimelineDef& t, const std::string& name) {
    const rt::PlacementDef* found = nullptr;
    for (const rt::PlacementDef& p : t.placements)
        if (p.name == name && (!found || p.from < found->from)) found = &p;
    return found;
}

// A stop on a later frame does not count: a clip with its only stop on frame 5 gives false here.
bool stopsOnFrame1(const rt::TimelineDef& t) {
    for (const rt::CommandDef& c : t.commands)
        if (c.frame == 1 && c.kind == rt::CommandDef::Kind::Stop) return true;
    return false;
}

// What the file lacks of what the class needs, and every clip of more than one frame that does not
// rest on frame 1 until code plays it; one line each.
std::string faults(const rt::ScreenDocument& doc, const rt::ScreenNeeds& needs) {
    std::string out;
    // Faults are gathered rather than returned at the first, so one failed comparison prints them
    // all; an empty string means the file passes.
    for (const std::string& f : rt::checkNeeds(doc, needs)) out += f + "\n";
    for (const auto& [name, symbol] : doc.library) {
        const auto* clip = std::get_if<rt::ClipDef>(&symbol.def);
        // The whole library is checked, whether or not a symbol is placed. Symbols that are not
        // clips give null and are skipped, and a clip of one frame needs no stop because it has no
        // other frame to run to.
        if (clip && clip->timeline.frames > 1 && !stopsOnFrame1(clip->timeline)) out += name + " does not rest on frame 1\n";
    }
    return out;
}

// Counts placements, not symbols: one text symbol placed twice adds 2. Texts inside clips add
// nothing, nor does a placement whose symbol is not found.
int placedTexts(const rt::ScreenDocument& doc) {
    int n = 0;
    for (const rt::PlacementDef& p : doc.timeline.placements) {
        const rt::SymbolDef* s = doc.symbol(p.symbol);
        n += s && s->kind == rt::SymbolKind::Text;
    }
    return n;
}

}  // namespace

TEST(PageFiles, EveryPageFileHoldsWhatItsClassNeedsAndEveryClipRestsOnFrame1) {
    rt::Registry registry;
    pages::registerClasses(registry);
    const auto own = fixture::frameAndDragClasses();
    int files = 0;
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            const rt::ScreenClass* cls = registry.screen(entry.className);
            if (!cls || !own.contains(entry.className)) continue;
            const std::string path = lesson.path(entry.name);
            SCOPED_TRACE(path);
            const rt::ReadResult read = rt::readScreenFile(kCourse, path);
            // Must be fatal, because the document is dereferenced just below.
            ASSERT_TRUE(read) << read.error;
            ++files;
            EXPECT_EQ(faults(*read.document, cls->needs), "");
        }
    }
    // Guards against the loop passing because it skipped pages. It counts course entries, not
    // classes, so a class shown in seven lessons adds seven.
    EXPECT_EQ(files, 38);
}

TEST(PageFiles, FeedbackClipsOnlyWhereTheyArePlaced) {
    // The colouring page of lesson 24 judges nothing and places no feedback clips; every other
    // page of these kinds places both.
    rt::Registry registry;
    pages::registerClasses(registry);
    const auto own = fixture::frameAndDragClasses();
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            if (!registry.hasScreen(entry.className) || !own.contains(entry.className)) continue;
            const rt::ReadResult read = rt::readScreenFile(kCourse, lesson.path(entry.name));
            ASSERT_TRUE(read);
            const bool expected = entry.className != "jy2/24";
            // Compared as a truth value, so a clip placed on the lesson 24 page fails just as one
            // absent elsewhere does.
            EXPECT_EQ(placed(read.document->timeline, "duimc") != nullptr, expected) << entry.className;
            EXPECT_EQ(placed(read.document->timeline, "cuomc") != nullptr, expected) << entry.className;
        }
    }
}

TEST(PageFiles, StaticTextCountsFollowThePageTables) {
    // The colouring table is not among the rows, so those pages' texts are not counted here.
    std::vector<std::pair<std::string_view, int>> rows;
    for (const auto& r : pages::staticPages()) rows.emplace_back(r.className, r.editorTexts);
    for (const auto& r : pages::ringPages()) rows.emplace_back(r.className, r.editorTexts);
    for (const auto& r : pages::freeArrangingPages()) rows.emplace_back(r.className, r.editorTexts);
    for (const auto& r : pages::judgedDragPages()) rows.emplace_back(r.className, r.editorTexts);
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            for (const auto& [className, texts] : rows) {
                if (entry.className != className) continue;
                const rt::ReadResult read = rt::readScreenFile(kCourse, lesson.path(entry.name));
                ASSERT_TRUE(read);
                // A class used by several lessons has one row, so each of its files must place the
                // same number of texts.
                EXPECT_EQ(placedTexts(*read.document), texts) << lesson.path(entry.name);
            }
        }
    }
}
