#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Events.h"
#include "Geometry.h"
#include "HandlerList.h"
#include "ScreenDocument.h"

namespace rt {

class Container;
class Clip;
class Stage;

enum class ElementKind { Clip, Button, Layer, Picture, Shape, Text, Slot };

struct Glow {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    friend bool operator==(const Glow&, const Glow&) = default;
};

// One thing on the display tree. Its parent owns it; everything else holds a weak reference.
class Element : public std::enable_shared_from_this<Element> {
public:
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    ElementKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The class name of the library symbol it was made from; empty for elements made by code.
    const std::string& className() const { return className_; }
    void setClassName(std::string c) { className_ = std::move(c); }

    // Place in the parent's coordinates.
    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setPosition(Point p);
    void setX(double v) { setPosition({v, y_}); }
    void setY(double v) { setPosition({x_, v}); }
    void setScale(double sx, double sy);
    void setRotation(double degrees);
    void setAlpha(double a);
    void setVisible(bool v);
    // Placement keys move an element only until code moves it.
    bool movedByCode() const { return movedByCode_; }
    void setAuthoredTransform(const Key& key);

    // Pointer hits: when off, the element and everything inside it pass the pointer through; a
    // hovered or pressed button inside drops at once (up look, no hand, no click).
    bool pointerHits() const { return pointerHits_; }
    void setPointerHits(bool on);

    // Glow is the only filter an element can carry.
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(const Glow& g);
    void clearFilters();

    // The element shows only inside the drawn shape of `mask`, which is then not drawn itself.
    std::shared_ptr<Element> mask() const { return mask_.lock(); }
    void setMask(const std::shared_ptr<Element>& m);
    bool isMask() const { return maskUsers_ > 0; }

    Element* parent() const { return parent_; }
    Container* parentContainer() const;
    // The stage whose tree holds this element, or null while detached.
    Stage* stage() const;
    // The nearest enclosing screen (this element itself if it is one).
    Clip* screen();

    Matrix localMatrix() const;
    Matrix matrixToStage() const;  // up to the tree's root
    Point localToStage(Point p) const { return matrixToStage().apply(p); }
    Point stageToLocal(Point p) const { return matrixToStage().inverted().apply(p); }

    // Bounding box of everything the element holds, hidden and transparent parts included, in the
    // coordinates of `space` (null: the stage).
    Box bounds(const Element* space = nullptr) const;
    // The same in the element's own coordinates.
    virtual Box localBounds() const = 0;
    // True when a point (own coordinates) falls on drawn content, for point hit tests.
    virtual bool hitsDrawn(Point local) const = 0;
    // A point against the element's box in stage coordinates.
    bool boxContainsStagePoint(Point stagePoint) const { return bounds().contains(stagePoint); }

    // Pointer handlers under stable names; adding a name twice changes nothing. A handler belongs
    // to the screen whose code attached it (or else to this element's screen) and never runs once
    // that screen is unloaded.
    bool on(PointerEventType type, std::string handler, PointerHandler fn);
    bool off(PointerEventType type, std::string_view handler);
    bool hasHandler(PointerEventType type, std::string_view handler) const;
    void dispatch(const PointerEvent& e) const;
    // Per-frame handlers run once every tick while the element is on the stage.
    bool onFrame(std::string handler, std::function<void()> fn);
    bool offFrame(std::string_view handler);
    bool hasFrameHandlers() const { return !frameHandlers_.empty(); }
    void runFrameHandlers() const;

    // Stamps of one counter for the whole program, for caches in the renderer: `revision` moves
    // with every visible change of this element itself, `treeRevision` with every change of it or
    // of anything inside it. A reader that kept the stamp it saw skips a subtree that did not move.
    std::uint64_t revision() const { return revision_; }
    std::uint64_t treeRevision() const { return treeRevision_; }
    // Moves with every change of what the element draws in its own coordinates, inside it
    // included: not with its own place, scale, turn, alpha or visibility.
    std::uint64_t contentRevision() const { return contentRevision_; }

    // Marks the screen that made this element (and whose sounds it plays).
    std::shared_ptr<const ScreenDocument> document() const { return document_; }
    void setDocument(DocumentPtr doc) { document_ = std::move(doc); }
    int placement() const { return placement_; }  // index into the parent's placements, -1: by code
    void setPlacement(int index) { placement_ = index; }

    // Drops every handler of this element and of everything inside it, so nothing of it runs
    // again; used when a screen is unloaded.
    virtual void dispose();
    bool disposed() const { return disposed_; }

protected:
    explicit Element(ElementKind kind);
    // A visible change: bumps the revision and tells the stage that the picture changed. A change of
    // the element's own place (or alpha, or visibility) leaves what it draws inside as it was.
    enum class Change { Content, Place };
    void touch(Change change = Change::Content);
    // The scope a handler attached now belongs to: the running screen code's, else this element's screen's.
    ScopePtr attachScope();

private:
    friend class Container;
    friend class Button;
    friend class Stage;
    friend class TickList;

    ElementKind kind_;
    std::string name_;
    std::string className_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool movedByCode_ = false;
    bool pointerHits_ = true;
    bool disposed_ = false;
    std::optional<Glow> glow_;
    std::weak_ptr<Element> mask_;
    int maskUsers_ = 0;
    Element* parent_ = nullptr;  // set and cleared by the owning parent
    Stage* stage_ = nullptr;     // set on the tree's root only
    DocumentPtr document_;
    int placement_ = -1;
    std::uint8_t tickLists_ = 0;  // the stage's per-tick lists that hold it
    std::uint64_t revision_ = 1;
    std::uint64_t treeRevision_ = 1;
    std::uint64_t contentRevision_ = 1;
    HandlerList<const PointerEvent&> press_, release_, move_, click_;
    HandlerList<> frameHandlers_;

    HandlerList<const PointerEvent&>& handlers(PointerEventType t);
    const HandlerList<const PointerEvent&>& handlers(PointerEventType t) const;
};

using ElementPtr = std::shared_ptr<Element>;

}  // namespace rt
