#include "pages/PageClasses.h"

#include "pages/CanvasPages.h"
#include "pages/ChainPage.h"
#include "pages/ChoicePages.h"
#include "pages/DragPairPages.h"
#include "pages/PairingPages.h"
#include "pages/StaticPages.h"

namespace pages {

void registerClasses(rt::Registry& registry) {
    registerStaticPages(registry);
    registerPairingPages(registry);
    registerChainPages(registry);
    registerChoicePages(registry);
    registerDragPairPages(registry);
    registerCanvasPages(registry);
}

}  // namespace pages
