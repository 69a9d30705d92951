#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "runtime/Layer.h"
#include "Reach.h"
#include "runtime/Leaves.h"

namespace render {

// Finds the parts of the stage whose picture changed since the last frame, so that a frame
// redraws only those. It keeps a record of what each drawn element drew last time (where, and the
// properties its pixels follow from) in a tree beside the display tree, and enters only the
// subtrees whose tree revision moved since it last looked; a container's list of recently changed
// children leads it to the changed ones among many. A drawing layer that only gained lines reports
// just the new lines.
class DamageTracker {
public:
    struct Damage {
        bool everything = false;
        std::vector<rt::Box> boxes;  // device pixels, whole numbers, inside the stage
    };
    using TextExtent = render::TextExtent;

    DamageTracker();
    ~DamageTracker();
    DamageTracker(const DamageTracker&) = delete;
    DamageTracker& operator=(const DamageTracker&) = delete;

    // Compares what the tree draws now with the last survey. The first survey, and the first
    // after forget(), reports everything.
    Damage survey(const rt::Element& root, const rt::Box& stage, const TextExtent& textExtent);
    void forget();
    // Joins overlapping boxes and keeps their number small; a damage over most of the stage
    // becomes everything.
    static void tidy(Damage& damage, const rt::Box& stage);

    struct Node;

private:
    void visit(Node& n, const rt::Element& e, const rt::Matrix& parentDevice);
    void rebuild(Node& n, const rt::Element& e, const rt::Matrix& device, std::uint64_t sig);
    void update(Node& n, const rt::Element& e);
    void updateChildren(Node& n, const rt::Container& c);
    void rematch(Node& n, const rt::Container& c);
    void visitKid(Node& n, std::size_t i, const rt::Element& child);
    void content(Node& n, const rt::Element& e);
    void drop(Node& n);
    void damage(const rt::Box& box);
    void checkMasks();

    std::unique_ptr<Node> root_;
    std::unordered_set<Node*> masked_;  // records of elements with a mask, to follow the mask
    bool known_ = false;
    rt::Box stage_;
    const TextExtent* textExtent_ = nullptr;
    Damage found_;
};

}  // namespace render
