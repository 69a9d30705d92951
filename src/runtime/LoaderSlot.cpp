/*
 * Slots ask the stage's loader for a screen file and get a ticket; a later tick builds the screen
 * and hands it to the slot, or reports failure. The ticket ties the two together: a slot accepts
 * only the result whose ticket it still holds, so changing or zeroing its ticket is enough to
 * cancel a load. The loader's entry for a cancelled load stays queued until it falls due and is
 * then skipped.
 */
#include "LoaderSlot.h"

#include "ScreenFileReader.h"
#include "Stage.h"
#include "TakeIf.h"

namespace rt {

std::shared_ptr<LoaderSlot> LoaderSlot::create(std::string name) {
    std::shared_ptr<LoaderSlot> s(new LoaderSlot());
    s->setName(std::move(name));
    return s;
}

void LoaderSlot::load(std::string path) {
    // Must come before path_ changes, since the trace lines in unload() name the old path.
    unload();
    path_ = std::move(path);
    Stage* s = stage();
    if (!s) return;  // a slot off the stage loads nothing
    ticket_ = s->loader().request(*this, path_);
    s->trace("load " + path_ + " into " + name());
}

void LoaderSlot::unload() {
    if (ticket_ != 0) {
        ticket_ = 0;
        if (Stage* s = stage()) s->trace("cancelled load of " + path_ + " into " + name());
    }
    if (!content_) return;
    // The slot lets go of the screen before tearing it down, so code that runs meanwhile sees an
    // empty slot, and a nested unload() returns early. The local pointer keeps the screen alive
    // until the end.
    ClipPtr old = std::move(content_);
    content_.reset();
    if (Stage* s = stage()) {
        // Sounds and a drag are ended while the screen is still whole, because both are looked up
        // through it.
        s->sounds().stopOwnedBy(old.get());
        if (auto d = s->dragged(); d && old->contains(*d)) s->stopDrag();
    }
    old->dispose();
    removeChild(*old);
    if (Stage* s = stage()) {
        s->dropEnded();
        s->trace("unloaded " + path_ + " from " + name());
    }
}

void LoaderSlot::deliver(std::uint64_t ticket, ClipPtr screen) {
    if (ticket != ticket_) return;
    ticket_ = 0;
    // The content is set and the screen is in the tree before it starts, so its first code can
    // already reach the slot and the stage. The complete handlers run last, on a started screen.
    content_ = screen;
    addChild(screen);
    screen->start();
    Stage* s = stage();
    complete_.run(s ? &s->scopes() : nullptr);
}

void LoaderSlot::fail(std::uint64_t ticket) {
    if (ticket != ticket_) return;
    ticket_ = 0;
    Stage* s = stage();
    error_.run(s ? &s->scopes() : nullptr);
}

// Without a surrounding screen the scope is null, and handlers added under it count as program
// code that never ends.
ScopePtr LoaderSlot::holderScope() {
    Clip* holder = screen();
    return holder ? holder->scope() : nullptr;
}

void LoaderSlot::dispose() {
    // Zeroed first so that unload() does not trace a cancelled load while the slot itself is going
    // away.
    ticket_ = 0;
    unload();
    Container::dispose();
    complete_.clear();
    error_.clear();
}

std::uint64_t Loader::request(LoaderSlot& slot, std::string path) {
    // Tickets start at 1 and count up, which leaves 0 free to mean that no load is pending.
    const std::uint64_t ticket = nextTicket_++;
    // The queue holds the slot only weakly, so a pending load does not keep it alive. The slot
    // must itself be owned by a shared_ptr for shared_from_this() to work.
    pending_.push_back({std::static_pointer_cast<LoaderSlot>(slot.shared_from_this()), std::move(path), ticket,
                        stage_.tickCount()});
    return ticket;
}

ClipPtr Loader::build(std::string_view path, std::string& why) {
    ReadResult read = readScreenFile(stage_.installDir(), path);
    if (!read) {
        why = read.error;
        return nullptr;
    }
    if (!stage_.registry().hasScreen(read.document->className)) {
        why = std::string(path) + ": unknown screen class \"" + read.document->className + "\"";
        return nullptr;
    }
    const DocumentPtr doc = read.document;
    ClipPtr screen = Clip::create(doc, doc->timeline, doc->className, &stage_.registry());
    screen->markScreen();
    return screen;
}

void Loader::deliverDue(std::uint64_t tick) {
    // While held, loads stay queued, and the first call after the hold is lifted takes them all if
    // they are due. A load asked for on tick 7 is due from tick 8 on.
    if (hold_) return;
    // Newest first: a completion unloads the other slots and cancels what they load, so of two
    // loads into different slots that fall due together the one asked for last is shown.
    auto due = takeIf(pending_, [tick](const Pending& p) { return p.tick < tick; });
    for (auto it = due.rbegin(); it != due.rend(); ++it) {
        Pending& p = *it;
        auto slot = p.slot.lock();
        // Checked for each load just before building, since the handlers of one delivered a moment
        // ago may have unloaded or reused this slot.
        if (!slot || slot->ticket_ != p.ticket || slot->stage() != &stage_) continue;  // replaced or gone
        std::string why;
        ClipPtr screen = build(p.path, why);
        if (screen) {
            stage_.trace("loaded " + p.path + " into " + slot->name());
            slot->deliver(p.ticket, screen);
        } else {
            stage_.log().line("load failed: " + why);
            slot->fail(p.ticket);
        }
    }
}

}  // namespace rt
