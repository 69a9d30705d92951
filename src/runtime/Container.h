#pragma once
#include <vector>

#include "Element.h"

namespace rt {

// An element that holds other elements, drawn bottom first.
class Container : public Element {
public:
    const std::vector<ElementPtr>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // The child under an instance name, or null.
    ElementPtr child(std::string_view name) const;
    template <typename T>
    std::shared_ptr<T> childAs(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(child(name));
    }
    int indexOf(const Element& e) const;  // -1 when not a child
    bool contains(const Element& e) const;  // e is this or lies anywhere inside

    // Display order. Each takes the element from wherever it was first.
    void addChild(const ElementPtr& e);                         // on top
    void addChildAt(const ElementPtr& e, std::size_t index);
    void addChildBelow(const ElementPtr& e, const Element& other);  // just below other
    void raiseToTop(const Element& e);
    void raiseAbove(const Element& e, const Element& other);   // just above other
    // Removes and returns the child (null if it was none).
    ElementPtr removeChild(const Element& e);

    // How many buttons, shapes, pictures and texts lie inside: picking passes over a subtree
    // without any (a drawing layer of stroke layers) without entering it.
    std::size_t hitContent() const { return hitContent_; }

    // The children whose subtree changed lately, oldest first: one entry per run of changes of one
    // child, with the stamp of its latest change. Entries older than changesKeptFrom() were let
    // go, so a reader that last looked before then must look at every child.
    struct ChildChange {
        std::uint64_t stamp;
        const Element* child;  // an identity to compare, not to follow
    };
    const std::vector<ChildChange>& recentChanges() const { return changes_; }
    std::uint64_t changesKeptFrom() const { return changesKeptFrom_; }

    Box localBounds() const override;
    bool hitsDrawn(Point local) const override;
    void dispose() override;
    ~Container() override;

protected:
    explicit Container(ElementKind kind) : Element(kind) {}

private:
    friend class Element;
    static constexpr std::size_t kKeptChanges = 16;
    void addHitContent(std::size_t n, bool more);
    void noteChildChange(const Element& child, std::uint64_t stamp);
    std::vector<ElementPtr> children_;
    std::size_t hitContent_ = 0;
    std::vector<ChildChange> changes_;
    std::uint64_t changesKeptFrom_ = 0;
};

// How many elements the subtree holds, the element itself included; tests and the soak run use it
// to see that a screen does not grow.
std::size_t subtreeSize(const Element& e);

}  // namespace rt
