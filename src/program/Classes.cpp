/*
 * Fills one registry with the classes of four modules, handing it to host, pages, narrated and
 * writing in turn.
 */
#include "program/Classes.h"

#include "host/HostClasses.h"
#include "narrated/NarratedClasses.h"
#include "pages/PageClasses.h"
#include "writing/WritingClasses.h"

namespace program {

void registerClasses(rt::Registry& registry) {
    host::registerClasses(registry);
    pages::registerClasses(registry);
    narrated::registerClasses(registry);
    writing::registerClasses(registry);
}

}  // namespace program
