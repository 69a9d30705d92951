#pragma once
// Three section clips `as1`, `as2`, `as3` on a writing page 1, one section each. Only one is active;
// buttons inside them hand over to the next or the previous clip, found through the page.
#include <string>
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace writing {

struct SectionChainRow {
    std::string_view clipClass;  // "as2/28"
    int position;                // 1, 2 or 3: which clip of the chain
    int stopFrame;
};

inline constexpr SectionChainRow kSectionChains[] = {
    {"as1/28", 1, 335}, {"as2/28", 2, 463}, {"as3/28", 3, 539},
    {"as1/29", 1, 404}, {"as2/29", 2, 391}, {"as3/29", 3, 614},
};

class SectionChain : public rt::ClipCode {
public:
    SectionChain(rt::Clip& self, const SectionChainRow& row);

    // What a page needs of the chain clip placed on it: its class, its frames, its buttons on the
    // frames of its section (frame 2 to the stop frame).
    static void declare(rt::ScreenNeeds& needs, const SectionChainRow& row);
    static std::string instanceOf(const SectionChainRow& row) { return "as" + std::to_string(row.position); }

private:
    void wire();
    // This clip parks at its rest frame, then clip `to` of the page plays its section from frame 2.
    void handOver(int to);

    rt::Clip& self_;
    SectionChainRow row_;
};

}  // namespace writing
