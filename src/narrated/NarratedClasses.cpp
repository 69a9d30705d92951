#include "narrated/NarratedClasses.h"

#include <memory>

#include "narrated/ClipSwitch.h"
#include "narrated/PlayerControls.h"
#include "narrated/SyllableBoard.h"
#include "narrated/SyllableIntro.h"

namespace narrated {

namespace {

// Binds one class per table row; the row outlives every screen, being part of a static table.
template <typename Screen, typename Row>
void bindRows(rt::Registry& registry, std::span<const Row> rows) {
    for (const Row& row : rows) {
        registry.addScreen(
            std::string(row.className), [&row](rt::Clip& c) { return std::make_unique<Screen>(c, row); },
            Screen::needs(row));
    }
}

}  // namespace

void registerClasses(rt::Registry& registry) {
    bindRows<PlayerControls>(registry, pinRows());
    bindRows<SyllableIntro>(registry, syllableIntroRows());
    bindRows<SyllableBoard>(registry, syllableBoardRows());
    bindRows<ClipSwitch>(registry, clipSwitchRows());
}

}  // namespace narrated
