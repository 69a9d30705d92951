/*
 * Draws an element's outer glow as a blurred copy of its shape with the shape itself cut out, and
 * keeps the blurred mask between frames. A draw reuses a mask that still fits, or renders the
 * content into an A8 surface, blurs it with pixman along each axis and stores the result. Either
 * way the mask is then painted in the glow color. Frame numbers noted by the draws tell the sweep
 * which masks went unused.
 */
#include "GlowCache.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Color.h"

namespace render {

namespace {

constexpr int kMaxSide = 2048;  // a larger glow is cut to the stage

struct PixmanImageRelease {
    void operator()(pixman_image_t* i) const { pixman_image_unref(i); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageRelease>;

// Parameters of a one-dimensional Gaussian for pixman's separable convolution: `taps` along one
// axis and a single tap along the other.
std::vector<pixman_fixed_t> gaussianPass(double sigma, int radius, bool horizontal) {
    const int n = 2 * radius + 1;
    std::vector<double> k(static_cast<std::size_t>(n));
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double x = i - radius;
        k[static_cast<std::size_t>(i)] = std::exp(-x * x / (2 * sigma * sigma));
        sum += k[static_cast<std::size_t>(i)];
    }
    // Pixman reads the two kernel sizes, two phase bit counts (0 means a single phase), then the x
    // taps before the y taps. The lone tap of 1 therefore goes first in a vertical pass and last
    // in a horizontal one.
    std::vector<pixman_fixed_t> p{pixman_int_to_fixed(horizontal ? n : 1), pixman_int_to_fixed(horizontal ? 1 : n),
                                  pixman_int_to_fixed(0), pixman_int_to_fixed(0)};
    if (!horizontal) p.push_back(pixman_fixed_1);
    for (double v : k) p.push_back(pixman_double_to_fixed(v / sum));
    if (horizontal) p.push_back(pixman_fixed_1);
    return p;
}

void blurPass(pixman_image_t* from, pixman_image_t* to, int w, int h, double sigma, bool horizontal) {
    // Three sigmas to each side hold nearly the whole curve: sigma 4 gives radius 12 and 25 taps.
    const int radius = static_cast<int>(std::ceil(3 * sigma));
    const auto params = gaussianPass(sigma, radius, horizontal);
    pixman_image_set_filter(from, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params.data(), static_cast<int>(params.size()));
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_set_filter(from, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

// Blurs an A8 surface's shape, multiplies by the strength and cuts the shape itself out.
SurfacePtr glowMask(cairo_surface_t* shape, double sigmaX, double sigmaY, double strength) {
    cairo_surface_flush(shape);
    const int w = cairo_image_surface_get_width(shape), h = cairo_image_surface_get_height(shape);
    const int stride = cairo_image_surface_get_stride(shape);
    SurfacePtr a(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    SurfacePtr b(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    unsigned char* src = cairo_image_surface_get_data(shape);
    unsigned char* pa = cairo_image_surface_get_data(a.get());
    unsigned char* pb = cairo_image_surface_get_data(b.get());
    // The blur works on a copy, because the untouched shape is needed again below to cut itself
    // out.
    std::copy(src, src + static_cast<std::ptrdiff_t>(stride) * h, pa);
    PixmanImage ia(pixman_image_create_bits(PIXMAN_a8, w, h, reinterpret_cast<uint32_t*>(pa), stride));
    PixmanImage ib(pixman_image_create_bits(PIXMAN_a8, w, h, reinterpret_cast<uint32_t*>(pb), stride));
    unsigned char* out = pa;
    // Each pass reads one buffer and writes the other, and `out` follows the latest result. A tiny
    // sigma skips its pass; a sigma of 0 would divide 0 by 0 in the kernel.
    if (sigmaX > 0.01) {
        blurPass(ia.get(), ib.get(), w, h, sigmaX, true);
        out = pb;
    }
    if (sigmaY > 0.01) {
        pixman_image_t* from = out == pa ? ia.get() : ib.get();
        pixman_image_t* to = out == pa ? ib.get() : ia.get();
        blurPass(from, to, w, h, sigmaY, false);
        out = out == pa ? pb : pa;
    }
    for (int y = 0; y < h; ++y) {
        unsigned char* row = out + static_cast<std::ptrdiff_t>(y) * stride;
        const unsigned char* inside = src + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            // A blurred 100 at strength 2 becomes 200. It stays 200 where the shape is empty,
            // drops to 160 where the shape covers 51 of 255, and to 0 where it is opaque.
            const double v = std::min(255.0, row[x] * strength);
            row[x] = static_cast<unsigned char>(v * (255 - inside[x]) / 255.0 + 0.5);
        }
    }
    SurfacePtr& result = out == pa ? a : b;
    cairo_surface_mark_dirty(result.get());
    return std::move(result);
}

// Higher quality means more blur passes; passes of a Gaussian add up as one wider Gaussian.
std::pair<double, double> sigmas(const rt::Glow& glow) {
    // Blur 8 gives sigma 4 at quality 1 and about 6.93 at quality 3.
    const double passes = std::sqrt(std::clamp(glow.quality, 1, 3));
    return {std::clamp(glow.blurX, 0.0, 255.0) / 2 * passes, std::clamp(glow.blurY, 0.0, 255.0) / 2 * passes};
}

}  // namespace

// How far the glow extends past the shape on each side, as the kernel radius plus 2 spare pixels:
// sigma 4 gives 14.
std::pair<int, int> GlowCache::reach(const rt::Glow& glow) {
    const auto [sx, sy] = sigmas(glow);
    return {static_cast<int>(std::ceil(3 * sx)) + 2, static_cast<int>(std::ceil(3 * sy)) + 2};
}

void GlowCache::draw(cairo_t* cr, const rt::Element& element, const rt::Glow& glow, double alpha, std::uint64_t look,
                     const rt::Box& stage, std::uint64_t frame, const DrawContent& content) {
    const double strength = std::clamp(glow.strength, 0.0, 255.0);
    if (alpha * glow.alpha <= 0 || strength <= 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double originX = std::round(m.x0), originY = std::round(m.y0);

    Entry& e = entries_[&element];
    e.lastUsed = frame;
    // The map is keyed by address, so the weak pointer tells this element from a newer one at the
    // same address. The translation is compared only for pinned masks: others are stored relative
    // to the rounded origin, so a moved element reuses its mask.
    const bool valid = e.mask && e.element.lock().get() == &element && e.look == look && e.glow == glow &&
                       e.xx == m.xx && e.yx == m.yx && e.xy == m.xy && e.yy == m.yy &&
                       (!e.pinned || (e.pinX == originX && e.pinY == originY));
    if (!valid) {
        e = Entry{};
        e.element = element.weak_from_this();
        e.look = look;
        e.glow = glow;
        e.xx = m.xx; e.yx = m.yx; e.xy = m.xy; e.yy = m.yy;
        e.lastUsed = frame;

        const auto [sigmaX, sigmaY] = sigmas(glow);
        const auto [padX, padY] = reach(glow);
        const rt::Matrix linear{m.xx, m.yx, m.xy, m.yy, 0, 0};
        rt::Box box = linear.apply(element.localBounds());
        if (!box.valid) return;
        box = rt::Box{box.minX - padX, box.minY - padY, box.maxX + padX, box.maxY + padY, true};
        if (box.width() > kMaxSide || box.height() > kMaxSide) {
            // The stage relative to the origin, widened by the padding so that shape just outside
            // still blurs into view: stage 0 to 800, origin 100 and padding 14 give -114 to 714.
            // Such a cut depends on the origin, hence the pin.
            const rt::Box visible{stage.minX - originX - padX, stage.minY - originY - padY, stage.maxX - originX + padX,
                                  stage.maxY - originY + padY, true};
            if (!box.intersects(visible)) return;
            box = {std::max(box.minX, visible.minX), std::max(box.minY, visible.minY), std::min(box.maxX, visible.maxX),
                   std::min(box.maxY, visible.maxY), true};
            e.pinned = true;
            e.pinX = originX;
            e.pinY = originY;
        }
        e.dx = static_cast<int>(std::floor(box.minX));
        e.dy = static_cast<int>(std::floor(box.minY));
        const int w = std::clamp(static_cast<int>(std::ceil(box.maxX)) - e.dx, 1, kMaxSide + 2 * padX);
        const int h = std::clamp(static_cast<int>(std::ceil(box.maxY)) - e.dy, 1, kMaxSide + 2 * padY);

        SurfacePtr shape(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
        {
            ContextPtr mcr(cairo_create(shape.get()));
            cairo_matrix_t shifted = m;
            // Puts the box's corner at pixel 0,0 of the mask while keeping the fraction that
            // rounding took off the origin.
            shifted.x0 = m.x0 - originX - e.dx;
            shifted.y0 = m.y0 - originY - e.dy;
            cairo_set_matrix(mcr.get(), &shifted);
            content(mcr.get(), shifted.x0 - m.x0, shifted.y0 - m.y0);
        }
        e.mask = glowMask(shape.get(), sigmaX, sigmaY, strength);
        ++blurs_;
    }

    cairo_save(cr);
    cairo_identity_matrix(cr);
    setSourceColor(cr, glow.color, std::clamp(glow.alpha, 0.0, 1.0) * alpha);
    cairo_mask_surface(cr, e.mask.get(), originX + e.dx, originY + e.dy);
    cairo_restore(cr);
}

void GlowCache::sweep(std::uint64_t before) {
    // An entry last used in frame `before` itself is kept; one whose element is gone is dropped
    // however recent.
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < before || kv.second.element.expired(); });
}

}  // namespace render
