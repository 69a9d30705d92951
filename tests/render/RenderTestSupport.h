/*
 * Builds small element trees without loading a screen file and reads back the drawn pixels as
 * plain colour values. TestDocument enters each definition in a shared document and creates the
 * element from that stored entry, while pixel and the colour predicates judge the result.
 */
#pragma once
// Small trees built in code, and pixel reads of what the renderer drew.
#include <cairo.h>

#include <memory>
#include <string>

#include "runtime/Button.h"
#include "runtime/Layer.h"
#include "runtime/Leaves.h"
#include "runtime/ScreenDocument.h"

namespace rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// The pixel at (x, y), not premultiplied.
inline Rgba pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    // Cairo's 32-bit ARGB format is a native-endian word with alpha in the top byte, so the shifts
    // work on either byte order. The position is not checked and must lie inside the surface.
    const auto v = reinterpret_cast<const std::uint32_t*>(row)[x];
    Rgba p{int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF), int(v >> 24)};
    // Alpha 0 would divide by zero and 255 needs no change. A stored red of 64 at alpha 128
    // becomes 127, as the division drops the fraction.
    if (p.a > 0 && p.a < 255) {
        p.r = p.r * 255 / p.a;
        p.g = p.g * 255 / p.a;
        p.b = p.b * 255 / p.a;
    }
    return p;
}

// These tests leave slack for blending and ignore alpha; green is the loosest, accepting anything
// above 100.
inline bool isWhite(Rgba p) { return p.r > 250 && p.g > 250 && p.b > 250; }
inline bool isRed(Rgba p) { return p.r > 230 && p.g < 30 && p.b < 30; }
inline bool isBlue(Rgba p) { return p.b > 230 && p.r < 30 && p.g < 30; }
inline bool isGreen(Rgba p) { return p.g > 100 && p.r < 30 && p.b < 30; }
inline std::string describe(Rgba p) {
    return "rgba(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + ")";
}

// The offset is inside the shape's own coordinates and is separate from the position set on the
// element.
inline rt::ShapeItem rectItem(double x, double y, double w, double h, std::uint32_t fill) {
    rt::ShapeItem item;
    item.type = rt::ShapeItem::Type::Rect;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.fill = rt::Rgb{fill, 1};
    return item;
}

// A screen document filled in code; the elements made from it share it, as loaded ones do.
class TestDocument {
public:
    std::shared_ptr<rt::ScreenDocument> doc = std::make_shared<rt::ScreenDocument>();

    template <typename Def>
    const Def& add(const std::string& name, rt::SymbolKind kind, Def def) {
        // A name used twice overwrites the earlier definition, so names must be unique within one
        // document.
        rt::SymbolDef& s = doc->library[name];
        s.name = name;
        s.kind = kind;
        s.def = std::move(def);
        // Refers to the stored entry, not to the argument, which has been moved from.
        return std::get<Def>(s.def);
    }
    std::shared_ptr<rt::Shape> shape(const std::string& name, std::vector<rt::ShapeItem> items) {
        rt::ShapeDef def;
        def.items = std::move(items);
        for (const auto& i : def.items) def.bounds.add(rt::Box::of(i.x, i.y, i.w, i.h));
        return rt::Shape::create(doc, add(name, rt::SymbolKind::Shape, std::move(def)));
    }
    std::shared_ptr<rt::Shape> rect(const std::string& name, double x, double y, double w, double h, std::uint32_t fill) {
        return shape(name, {rectItem(x, y, w, h, fill)});
    }
    std::shared_ptr<rt::Picture> picture(const std::string& name, const std::filesystem::path& file, double w, double h) {
        rt::PictureDef def;
        def.file = file.filename().string();
        def.resolved = file;
        def.width = w;
        def.height = h;
        return rt::Picture::create(doc, add(name, rt::SymbolKind::Picture, std::move(def)));
    }
    std::shared_ptr<rt::StaticText> text(const std::string& name, rt::TextDef def) {
        return rt::StaticText::create(doc, add(name, rt::SymbolKind::Text, std::move(def)));
    }
};

}  // namespace rendertest
