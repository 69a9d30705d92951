#include "writing/WritingClasses.h"

#include "writing/CanvasPage.h"
#include "writing/ChoicePage.h"
#include "writing/ColouringPage.h"
#include "writing/ContentPage.h"
#include "writing/DraggingPage.h"
#include "writing/SectionChain.h"
#include "writing/SectionPlayer.h"
#include "writing/StepPathPage.h"

namespace writing {

namespace {

// The page class whose screens hold each kind of section clip.
constexpr std::string_view kSectionPlayerPage = "shu1/11";
constexpr std::string_view kSectionChainPage = "shu1/28";

}  // namespace

// Each row of a page kind's table is one screen class, bound to that kind with its row.
template <typename Page, typename Rows>
void addPages(rt::Registry& registry, const Rows& rows) {
    for (const auto& row : rows) {
        registry.addScreen(
            std::string(row.className), [&row](rt::Clip& c) { return std::make_unique<Page>(c, row); }, Page::needs(row));
    }
}

void registerClasses(rt::Registry& registry) {
    addPages<ContentPage>(registry, kContentPages);
    addPages<CanvasPage>(registry, kCanvasPages);
    addPages<ChoicePage>(registry, choicePages());
    addPages<ColouringPage>(registry, colouringPages());
    addPages<StepPathPage>(registry, stepPathPages());
    addPages<DraggingPage>(registry, draggingPages());
    for (const SectionPlayerRow& row : kSectionPlayers) {
        registry.addClip(std::string(kSectionPlayerPage), std::string(row.clipClass),
                         [&row](rt::Clip& c) { return std::make_unique<SectionPlayer>(c, row); });
    }
    for (const SectionChainRow& row : kSectionChains) {
        registry.addClip(std::string(kSectionChainPage), std::string(row.clipClass),
                         [&row](rt::Clip& c) { return std::make_unique<SectionChain>(c, row); });
    }
}

}  // namespace writing
