#include "host/ScreenConventions.h"

#include <charconv>

#include "host/Host.h"

namespace host {

int instanceNumber(std::string_view name) {
    const bool twoLetters = name.starts_with("mc") || name.starts_with("nc") || name.starts_with("sc") || name.starts_with("se");
    const std::string_view rest = name.substr(std::min<std::size_t>(name.size(), twoLetters ? 2 : 1));
    if (rest.empty()) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || end != rest.data() + rest.size() || value < 0) return 0;
    return value;
}

rt::ElementPtr find(rt::Clip& screen, std::string_view name) {
    rt::ElementPtr e = screen.child(name);
    if (!e) {
        if (rt::Stage* s = screen.stage())
            s->log().line(screen.className() + ": no element \"" + std::string(name) + "\" on frame " +
                          std::to_string(screen.currentFrame()));
    }
    return e;
}

void named(rt::Clip& screen, std::string_view name, const std::function<void(rt::Element&)>& use) {
    if (rt::ElementPtr e = find(screen, name)) use(*e);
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
    named(screen, "_back", [&screen, target](rt::Element& back) {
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
    if (page <= 1) return {1, 2};
    return {page - 1, std::min(page + 1, std::max(page, sectionLength))};
}

void TabBar::wire(rt::Clip& page, int pageNumber, int sectionLength) {
    wire(page, tabWindow(pageNumber, sectionLength));
}

void TabBar::wire(rt::Clip& page, TabWindow w) {
    for (int k = w.first; k <= w.last; ++k) {
        named(page, "g" + std::to_string(k), [this, &page](rt::Element& tab) {
            onClickOf(tab, "gFun", [this, &page](rt::Element& clicked) { gFun(page, clicked); });
        });
    }
}

void TabBar::gFun(rt::Clip& page, rt::Element& tab) {
    youxiID = instanceNumber(tab.name());
    Host* host = Host::of(page);
    if (!host) return;
    host->youxiID = youxiID;
    host->qinziLoader();
}

}  // namespace host
