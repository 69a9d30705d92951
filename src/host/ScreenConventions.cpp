/*
 * Holds the helpers that screens use to find elements, attach clicks and reach the Host. Lookups
 * go through one path walker, and the wiring helpers build on it, so a missing control costs a log
 * line and not the rest of the wiring. The back button and the tabs look up the Host at the moment
 * of the click, not when they are wired.
 */
#include "host/ScreenConventions.h"

#include <charconv>

#include "host/Host.h"

namespace host {

int instanceNumber(std::string_view name) {
    const bool twoLetters = name.starts_with("mc") || name.starts_with("nc") || name.starts_with("sc") || name.starts_with("se");
    // The min covers names shorter than their prefix, so an empty name leaves an empty rest and
    // gives 0.
    const std::string_view rest = name.substr(std::min<std::size_t>(name.size(), twoLetters ? 2 : 1));
    if (rest.empty()) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Trailing characters, overflow and negative numbers all count as no number: "a3b" and "a-3"
    // both give 0.
    if (ec != std::errc() || end != rest.data() + rest.size() || value < 0) return 0;
    return value;
}

namespace {

// Walks the path one name at a time; on a miss, `missing` says which name was not found where.
rt::ElementPtr lookUp(rt::Clip& clip, std::string_view path, std::string* missing) {
    constexpr auto npos = std::string_view::npos;
    rt::ElementPtr at = clip.shared_from_this();
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        const std::string_view name = path.substr(begin, slash == npos ? npos : slash - begin);
        // An element that cannot hold children ends the walk as a miss, and so does an empty name,
        // as in "a//b".
        auto* holder = dynamic_cast<rt::Container*>(at.get());
        at = holder && !name.empty() ? holder->child(name) : nullptr;
        if (!at) {
            // Only a miss below the first level needs this detail. For "penmc/color_mc" without
            // the child, begin is 6, so the first 5 characters name "penmc" as the holder.
            if (missing && begin > 0)
                *missing = " (\"" + std::string(path.substr(0, begin - 1)) + "\" has no \"" + std::string(name) + "\")";
            return nullptr;
        }
        if (slash == npos) return at;
        begin = slash + 1;
    }
}

}  // namespace

rt::ElementPtr find(rt::Clip& clip, std::string_view path) {
    std::string missing;
    rt::ElementPtr e = lookUp(clip, path, &missing);
    if (!e) {
        if (rt::Stage* s = clip.stage()) {
            // A clip inside a screen is named with its screen, so the line says which file lacks it.
            std::string where = clip.className();
            if (!clip.isScreen()) {
                const rt::Clip* screen = clip.screen();
                where = (screen ? screen->className() + " " : std::string{}) + "clip \"" + clip.name() + "\" (" +
                        clip.className() + ")";
            }
            // The current frame is logged because the lookup sees only the children the clip has
            // at this moment.
            s->log().line(where + ": no element \"" + std::string(path) + "\" on frame " +
                          std::to_string(clip.currentFrame()) + missing);
        }
    }
    return e;
}

rt::ElementPtr findQuiet(rt::Clip& clip, std::string_view path) { return lookUp(clip, path, nullptr); }

void named(rt::Clip& clip, std::string_view path, const std::function<void(rt::Element&)>& use) {
    if (rt::ElementPtr e = find(clip, path)) use(*e);
}

void onClick(rt::Element& e, std::string handler, std::function<void()> fn) {
    e.on(rt::PointerEventType::Click, std::move(handler), [fn = std::move(fn)](const rt::PointerEvent&) { fn(); });
}

void onClickOf(rt::Element& e, std::string handler, std::function<void(rt::Element&)> fn) {
    // The element is reached through the event, so the handler holds no reference to it.
    e.on(rt::PointerEventType::Click, std::move(handler), [fn = std::move(fn)](const rt::PointerEvent& ev) {
        if (ev.current) fn(*ev.current);
    });
}

void wireBack(rt::Clip& screen, BackTarget target) {
    // The handler keeps a reference to the screen, which must therefore outlive the button's
    // handler; the target is copied.
    named(screen, kBack, [&screen, target](rt::Element& back) {
        onClick(back, "backF", [&screen, target] {
            Host* host = Host::of(screen);
            if (!host) return;
            if (target == BackTarget::LessonList) {
                host->ldF();
            } else {
                host->caidanLoader();
            }
        });
    });
}

TabWindow tabWindow(int page, int sectionLength) {
    // The first page gets tabs 1 and 2 whatever the section length.
    if (page <= 1) return {1, 2};
    // Page 3 of 5 gives 2 to 4, and page 5 of 5 gives 4 to 5. The inner max keeps the page's own
    // tab in the window even when the length given is smaller than the page number.
    return {page - 1, std::min(page + 1, std::max(page, sectionLength))};
}

void TabBar::declare(rt::ScreenNeeds& needs, int pageNumber, int sectionLength) {
    const TabWindow w = tabWindow(pageNumber, sectionLength);
    needs.numbered(kTabPrefix, w.first, w.last, {.kind = rt::NeedKind::Button});
}

void TabBar::wire(rt::Clip& page, int pageNumber, int sectionLength) {
    wire(page, tabWindow(pageNumber, sectionLength));
}

void TabBar::wire(rt::Clip& page, TabWindow w) {
    for (int k = w.first; k <= w.last; ++k) {
        // The handlers hold this tab bar and the page by address, so both must stay in place for
        // as long as the tabs can be clicked.
        named(page, kTabPrefix + std::to_string(k), [this, &page](rt::Element& tab) {
            onClickOf(tab, "gFun", [this, &page](rt::Element& clicked) { gFun(page, clicked); });
        });
    }
}

void TabBar::gFun(rt::Clip& page, rt::Element& tab) {
    youxiID = instanceNumber(tab.name());
    Host* host = Host::of(page);
    if (!host) return;
    // Must be written before qinziLoader(), which builds the path from it: tab "g3" loads "jy3" of
    // the current lesson.
    host->youxiID = youxiID;
    host->qinziLoader();
}

}  // namespace host
