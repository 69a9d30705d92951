/*
 * Holds weak references to the elements that want a turn each tick and visits them in tree order.
 * A bit on the element marks membership, so it has to be cleared whenever a live member is
 * dropped. A pass first sorts or prunes the members, then walks a queue of indices into them;
 * elements added by a visit are appended, and some are slotted into that queue.
 */
#include "TickList.h"

#include <algorithm>
#include <numeric>

#include "Container.h"
#include "Stage.h"

namespace rt {

void TickList::add(Element& e, bool joinsPass) {
    if (e.tickLists_ & bit_) return;
    e.tickLists_ |= bit_;
    members_.push_back({e.weak_from_this(), {}});
    ordered_ = false;
    // The index stays valid until the visits end, because members are sorted or removed only
    // before a pass starts visiting.
    if (passing_ && joinsPass) joiners_.push_back(members_.size() - 1);
}

void TickList::letGo(Element& e) const { e.tickLists_ &= static_cast<std::uint8_t>(~bit_); }

// Builds the path from the element upwards and then reverses it: the first child of the root's
// third child gives {2, 0}. Returns false for an element that is not reachable from this stage
// through containers' child lists.
bool TickList::pathOf(const Stage& stage, const Element& e, std::vector<int>& out) {
    out.clear();
    const Element* at = &e;
    while (const Element* up = at->parent()) {
        // The looks of a button are not children of anything: they take no turn.
        const auto* holder = dynamic_cast<const Container*>(up);
        if (!holder) return false;
        const auto& kids = holder->children();
        // From the top down: what code adds or raises sits there.
        std::size_t k = kids.size();
        while (k > 0 && kids[k - 1].get() != at) --k;
        if (k == 0) return false;
        out.push_back(static_cast<int>(k - 1));
        at = up;
    }
    if (at->stage() != &stage) return false;
    std::reverse(out.begin(), out.end());
    return true;
}

void TickList::order(const Stage& stage) {
    std::vector<Member> kept;
    kept.reserve(members_.size());
    for (auto& m : members_) {
        const ElementPtr e = m.element.lock();
        if (!e) continue;
        if (!wants_(*e) || !pathOf(stage, *e, m.path)) {
            // With the bit cleared, a later add can take the element in again.
            letGo(*e);
            continue;
        }
        kept.push_back(std::move(m));
    }
    // Comparing index by index puts a parent before its children, as a prefix sorts first: {2},
    // {2, 0}, {2, 1}, {3}.
    std::sort(kept.begin(), kept.end(), [](const Member& a, const Member& b) { return a.path < b.path; });
    members_ = std::move(kept);
    ordered_ = true;
}

void TickList::prune() {
    // With the tree unchanged since it was ordered, members only stop wanting their turn.
    std::erase_if(members_, [this](const Member& m) {
        const ElementPtr e = m.element.lock();
        if (e && wants_(*e)) return false;
        if (e) letGo(*e);
        return true;
    });
}

void TickList::takeJoiners(const Stage& stage, std::vector<std::size_t>& queue, std::size_t at) {
    const std::vector<int> here = members_[queue[at]].path;
    for (const std::size_t j : joiners_) {
        const ElementPtr e = members_[j].element.lock();
        // With {1, 2} being visited, a joiner at {1, 2, 0} or {1, 3} still gets its turn in this
        // pass; one at {1, 1} remains a member and waits for the next.
        if (!e || !pathOf(stage, *e, members_[j].path) || !(here < members_[j].path)) continue;
        const auto later = std::upper_bound(queue.begin() + static_cast<std::ptrdiff_t>(at) + 1, queue.end(), j,
                                            [this](std::size_t a, std::size_t b) { return members_[a].path < members_[b].path; });
        queue.insert(later, j);
    }
    joiners_.clear();
}

void TickList::pass(const Stage& stage, const std::function<void(Element&)>& visit) {
    // A visit that starts another pass gets nothing, which keeps the queued indices from being
    // shifted by a sort or a prune.
    if (passing_) return;
    if (ordered_) {
        prune();
    } else {
        order(stage);
    }
    if (members_.empty()) return;
    std::vector<std::size_t> queue(members_.size());
    std::iota(queue.begin(), queue.end(), std::size_t{0});
    passing_ = true;
    // The size is read again on each round, since joiners lengthen the queue.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // By index: a visit may add members, and the vector may move.
        if (const ElementPtr e = members_[queue[i]].element.lock()) visit(*e);
        if (!joiners_.empty()) takeJoiners(stage, queue, i);
    }
    passing_ = false;
    joiners_.clear();
}

}  // namespace rt
