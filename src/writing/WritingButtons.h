#pragma once
// The navigation every writing page carries: its page buttons a<k>, the previous button `_prev`
// (and on one page `btn` beside it) and the back button.
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace writing {

// Whether a page carries `_prev`, and whether a button `btn` does the same.
enum class Prev { None, Prev, PrevAndBtn };

// The writing-page buttons of one page form: page buttons a<first> to a<last>.
struct PageButtons {
    int first = 1;
    int last = 3;
    Prev prev = Prev::Prev;
};

// The page side of the Host calls shuxieLoader and shuxie_first, and the back button to the lesson
// menu. Handlers go by name, so wiring again (a page that plays through frame 1 once more) still
// makes one Host call per click.
class WritingButtons {
public:
    // In this order: `_back` to backF; a<first>..a<last> to aFun; `btn` and `_prev` to prevF. Each
    // is looked up among the page's own children; a missing one is logged and skipped.
    void wire(rt::Clip& page, const PageButtons& row);
    int shuxieIndex = 0;  // the page's own copy of the last page number it wrote

    // The buttons of the row, as a page of that form needs them.
    static void declare(rt::ScreenNeeds& needs, const PageButtons& row);

private:
    void aFun(rt::Clip& page, rt::Element& button);
};

}  // namespace writing
