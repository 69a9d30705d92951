#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class Element;
class Stage;

// The elements of one kind of per-tick work (clips that advance, elements with frame handlers),
// kept as they come and go, so a tick visits what plays rather than the whole tree. Members are
// visited in tree order, parents before children; the order is worked out again only after the
// tree changed.
class TickList {
public:
    using Wants = bool (*)(const Element&);
    // `bit` marks an element as a member; each list of a stage has its own.
    TickList(std::uint8_t bit, Wants wants) : bit_(bit), wants_(wants) {}

    // An element of the stage that may now need its turn on every tick. One that was on the stage
    // already joins a pass under way when it comes later in tree order than the element being
    // visited, as it would have in a walk of the whole tree; one that just came onto the stage waits
    // for the next pass.
    void add(Element& e, bool joinsPass);
    // The display order changed somewhere: the tree order is worked out again before the next pass.
    void orderChanged() { ordered_ = false; }

    // Visits every member that still wants its turn, holding a strong reference during the visit.
    // The visit may change the tree in any way.
    void pass(const Stage& stage, const std::function<void(Element&)>& visit);

private:
    struct Member {
        std::weak_ptr<Element> element;
        std::vector<int> path;  // child indices from the root, for tree order
    };
    void order(const Stage& stage);
    void prune();
    void letGo(Element& e) const;
    void takeJoiners(const Stage& stage, std::vector<std::size_t>& queue, std::size_t at);
    static bool pathOf(const Stage& stage, const Element& e, std::vector<int>& out);

    std::uint8_t bit_;
    Wants wants_;
    std::vector<Member> members_;
    bool ordered_ = true;
    bool passing_ = false;
    std::vector<std::size_t> joiners_;  // members that joined during the pass under way
};

}  // namespace rt
