#pragma once
#include "Element.h"

namespace rt {

// An authored button: up, over and down looks, and a hit look that decides where it takes the pointer.
class Button : public Element {
public:
    enum class Look { Up, Over, Down };
    static std::shared_ptr<Button> create(ElementPtr up, ElementPtr over, ElementPtr down, ElementPtr hit);

    Look look() const { return look_; }
    void setLook(Look l);
    const Element* shownLook() const;
    const Element* hitLook() const { return hit_.get(); }

    // Starts looks that are clips, when the button's clip starts.
    void start();

    Box localBounds() const override;
    bool hitsDrawn(Point local) const override;
    void dispose() override;
    ~Button() override;

private:
    Button() : Element(ElementKind::Button) {}
    void adopt(const ElementPtr& look);
    ElementPtr up_, over_, down_, hit_;
    Look look_ = Look::Up;
};

}  // namespace rt
