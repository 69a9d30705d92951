#include "pages/PageClasses.h"

#include "pages/StaticPages.h"

namespace pages {

void registerClasses(rt::Registry& registry) {
    registerStaticPages(registry);
}

}  // namespace pages
