#include "writing/WritingClasses.h"

#include "writing/ContentPage.h"
#include "writing/SectionChain.h"
#include "writing/SectionPlayer.h"

namespace writing {

namespace {

// The page class whose screens hold each kind of section clip.
constexpr std::string_view kSectionPlayerPage = "shu1/11";
constexpr std::string_view kSectionChainPage = "shu1/28";

}  // namespace

void registerClasses(rt::Registry& registry) {
    for (const ContentPageRow& row : kContentPages) {
        registry.addScreen(
            std::string(row.className), [&row](rt::Clip& c) { return std::make_unique<ContentPage>(c, row); },
            ContentPage::needs(row));
    }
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
