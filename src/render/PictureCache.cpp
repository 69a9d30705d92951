/*
 * Loads PNG and SVG files on first use and paints them stretched into their box. draw() gets the
 * file's entry from load(), takes the PNG surface as it is or asks svgAt() for a rendering near
 * the size on screen, then scales that image into the box. A failure is stored in the entry, so
 * later frames neither read the file nor log again. sweep() drops entries by the frame number that
 * draw() stamps on them.
 */
#include "PictureCache.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <system_error>

namespace render {

namespace {

enum class PictureType { Png, Svg, Unknown };

// The extension alone decides, in any letter case; the content is not looked at.
PictureType typeOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".png") return PictureType::Png;
    if (ext == ".svg") return PictureType::Svg;
    return PictureType::Unknown;
}

constexpr int kMaxPixels = 4096;  // one side of a drawn SVG

// The drawn size in device pixels of a box of w×h user units.
std::pair<double, double> deviceSize(cairo_t* cr, double w, double h) {
    // The box's two edges are sent through the transform as vectors and measured by length, so a
    // turn does not distort the result: an edge of 100 under a quarter turn and a scale of 2
    // becomes (0, 200) or (0, -200), length 200 either way.
    double ax = w, ay = 0, bx = 0, by = h;
    cairo_user_to_device_distance(cr, &ax, &ay);
    cairo_user_to_device_distance(cr, &bx, &by);
    return {std::hypot(ax, ay), std::hypot(bx, by)};
}

}  // namespace

PictureCache::Source& PictureCache::load(const rt::PictureDef& def, const LogSink& log) {
    // A path the reader could not resolve is told apart by its written name.
    const std::string key = def.resolved.empty() ? "\n" + def.file : def.resolved.string();
    // The entry is made before the file is read, so a failed read is remembered as well.
    // Definitions that resolve to the same path share one entry.
    auto [it, fresh] = sources_.try_emplace(key);
    Source& s = it->second;
    if (!fresh) return s;

    const auto fail = [&](const std::string& why) -> Source& {
        s.failed = true;
        if (log) log("render: picture " + def.file + " " + why);
        return s;
    };
    std::error_code ec;
    // The overload with an error code reports an unreadable path as false instead of throwing.
    if (def.resolved.empty() || !std::filesystem::is_regular_file(def.resolved, ec)) return fail("is missing");
    switch (typeOf(def.resolved)) {
        case PictureType::Png: {
            SurfacePtr png(cairo_image_surface_create_from_png(def.resolved.c_str()));
            // Cairo returns a surface in an error state rather than null, so the status has to be
            // asked.
            if (const cairo_status_t st = cairo_surface_status(png.get()); st != CAIRO_STATUS_SUCCESS)
                return fail(std::string("could not be read as PNG: ") + cairo_status_to_string(st));
            s.png = std::move(png);
            return s;
        }
        case PictureType::Svg: {
            GError* error = nullptr;
            GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_file(def.resolved.c_str(), &error));
            if (!handle) {
                const std::string why = error ? error->message : "unknown error";
                if (error) g_error_free(error);
                return fail("could not be read as SVG: " + why);
            }
            gdouble w = 0, h = 0;
            // Without a usable size in pixels the viewBox gives the proportions. If that is
            // missing too, svgAt() does not stretch the document itself.
            if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h) || w <= 0 || h <= 0) {
                gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
                RsvgLength lw, lh;
                RsvgRectangle box{0, 0, 0, 0};
                rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &lw, &hasHeight, &lh, &hasViewBox, &box);
                if (hasViewBox) {
                    w = box.width;
                    h = box.height;
                }
            }
            s.svgWidth = w;
            s.svgHeight = h;
            s.svg = std::move(handle);
            return s;
        }
        case PictureType::Unknown: break;
    }
    return fail("is neither PNG nor SVG");
}

cairo_surface_t* PictureCache::svgAt(Source& s, const rt::PictureDef& def, int width, int height, const LogSink& log) {
    // A reference into the map, so that the finished surface lands in its slot; it is no longer
    // valid once the map is cleared on failure below.
    auto& slot = s.drawn[{width, height}];
    if (slot) return slot.get();
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    ContextPtr cr(cairo_create(surface.get()));
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (s.svgWidth > 0 && s.svgHeight > 0) {
        // The box stretches the picture; librsvg alone would keep its proportions.
        cairo_scale(cr.get(), width / s.svgWidth, height / s.svgHeight);
        // The viewport is now in the document's units: a 200 by 100 document on a 400 by 400
        // surface is scaled by 2 and 4 and fills it.
        viewport = {0, 0, s.svgWidth, s.svgHeight};
    }
    GError* error = nullptr;
    if (!rsvg_handle_render_document(s.svg.get(), cr.get(), &viewport, &error)) {
        const std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        // One failed rendering gives up the whole file: every size drawn so far is released, and
        // draw() returns early from then on.
        s.failed = true;
        s.drawn.clear();
        s.svg.reset();
        if (log) log("render: picture " + def.file + " could not be drawn: " + why);
        return nullptr;
    }
    cairo_surface_flush(surface.get());
    slot = std::move(surface);
    return slot.get();
}

void PictureCache::draw(cairo_t* cr, const rt::PictureDef& def, double alpha, const LogSink& log, std::uint64_t frame) {
    if (def.width <= 0 || def.height <= 0 || alpha <= 0) return;
    Source& s = load(def, log);
    if (s.failed) return;
    s.lastUsed = frame;
    const auto [deviceW, deviceH] = deviceSize(cr, def.width, def.height);

    cairo_surface_t* image = nullptr;
    if (s.png) {
        image = s.png.get();
    } else {
        // Drawn at the box's size, or sharper when scaled up, in half steps so a zoom reuses surfaces.
        const double scale = std::max(deviceW / def.width, deviceH / def.height);
        // A box of 100 by 50 shown at scale 1.2 gives ceil(2.4) / 2 = 1.5 and a surface of 150 by
        // 75, which serves every scale above 1 up to 1.5. Smaller scales use the box's own size,
        // and above 4 the surface is enlarged while painting.
        const double step = scale <= 1 ? 1 : std::min(4.0, std::ceil(scale * 2) / 2);
        const int w = std::clamp(static_cast<int>(std::ceil(def.width * step)), 1, kMaxPixels);
        const int h = std::clamp(static_cast<int>(std::ceil(def.height * step)), 1, kMaxPixels);
        image = svgAt(s, def, w, h, log);
        if (!image) return;
    }
    const int iw = cairo_image_surface_get_width(image), ih = cairo_image_surface_get_height(image);
    if (iw <= 0 || ih <= 0) return;

    cairo_save(cr);
    // From here one unit is one image pixel. Each axis has its own factor, so a side that was
    // rounded up or clamped still fills the box exactly.
    cairo_scale(cr, def.width / iw, def.height / ih);
    // Padding the edge pixels outwards, cut at the box, keeps a stretched picture's edges sharp.
    cairo_rectangle(cr, 0, 0, iw, ih);
    cairo_clip(cr);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Strong shrinking needs the better filter; near the picture's own size bilinear is sharp and fast.
    const bool shrinking = deviceW < 0.6 * iw || deviceH < 0.6 * ih;
    cairo_pattern_set_filter(cairo_get_source(cr), shrinking ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    if (alpha >= 1) cairo_paint(cr); else cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void PictureCache::sweep(std::uint64_t before) {
    for (auto it = sources_.begin(); it != sources_.end();) {
        // Failed entries never get a frame stamp, so without this test they would be swept, read
        // again and reported again.
        if (!it->second.failed && it->second.lastUsed < before) it = sources_.erase(it); else ++it;
    }
}

}  // namespace render
