/*
 * Fills the one registry it is given by calling the register function of each page family in turn.
 */
#include "pages/PageClasses.h"

#include "pages/CanvasPages.h"
#include "pages/ChainPage.h"
#include "pages/ChoicePages.h"
#include "pages/ColouringPages.h"
#include "pages/DragPairPages.h"
#include "pages/FreeArrangingPages.h"
#include "pages/JudgedDragPages.h"
#include "pages/PairingPages.h"
#include "pages/RingPage.h"
#include "pages/StaticPages.h"

namespace pages {

// Nothing here finds page families by itself: a new one needs both its header above and a call in
// this list.
void registerClasses(rt::Registry& registry) {
    registerStaticPages(registry);
    registerRingPages(registry);
    registerFreeArrangingPages(registry);
    registerJudgedDragPages(registry);
    registerColouringPages(registry);
    registerPairingPages(registry);
    registerChainPages(registry);
    registerChoicePages(registry);
    registerDragPairPages(registry);
    registerCanvasPages(registry);
}

}  // namespace pages
