#pragma once
#include <string>

#include "Clip.h"

namespace rt {

// A place in the tree that loads one screen file at a time. A load completes on a later tick
// (or fails); until then the slot is empty. Unloading stops everything of its screen.
class LoaderSlot : public Container {
public:
    static std::shared_ptr<LoaderSlot> create(std::string name);

    // Starts loading `path` (without extension). Whatever the slot held or was loading goes.
    void load(std::string path);
    // Removes the screen the slot holds and stops everything in it, and cancels a load under way:
    // the screen it would bring is never built or started.
    void unload();

    ClipPtr content() const { return content_; }
    bool empty() const { return content_ == nullptr; }
    bool loading() const { return ticket_ != 0; }
    const std::string& requestPath() const { return path_; }

    // The handlers belong to the screen that holds the slot, whichever screen's call started the load.
    bool onComplete(std::string handler, std::function<void()> fn) {
        return complete_.add(std::move(handler), std::move(fn), holderScope());
    }
    bool onError(std::string handler, std::function<void()> fn) {
        return error_.add(std::move(handler), std::move(fn), holderScope());
    }
    bool hasCompleteHandler(std::string_view h) const { return complete_.has(h); }
    bool hasErrorHandler(std::string_view h) const { return error_.has(h); }

    void dispose() override;

private:
    friend class Loader;
    LoaderSlot() : Container(ElementKind::Slot) {}
    void deliver(std::uint64_t ticket, ClipPtr screen);
    void fail(std::uint64_t ticket);
    ScopePtr holderScope();

    ClipPtr content_;
    std::string path_;
    std::uint64_t ticket_ = 0;  // the pending load, 0 when none
    HandlerList<> complete_, error_;
};

using SlotPtr = std::shared_ptr<LoaderSlot>;

// Carries out the loads that slots request, one tick later.
class Loader {
public:
    explicit Loader(class Stage& stage) : stage_(stage) {}
    std::uint64_t request(LoaderSlot& slot, std::string path);
    // Tests hold loads pending to make them overlap.
    void hold(bool on) { hold_ = on; }
    bool holding() const { return hold_; }
    std::size_t pendingCount() const { return pending_.size(); }
    // Completes or fails every load requested before the current tick.
    void deliverDue(std::uint64_t tick);
    // Reads and builds a screen, not yet started; null with `why` set on failure.
    ClipPtr build(std::string_view path, std::string& why);

private:
    struct Pending {
        std::weak_ptr<LoaderSlot> slot;
        std::string path;
        std::uint64_t ticket;
        std::uint64_t tick;
    };
    Stage& stage_;
    std::vector<Pending> pending_;
    std::uint64_t nextTicket_ = 1;
    bool hold_ = false;
};

}  // namespace rt
