/*
 * Draws quads on the processor into `picture_`, whose premultiplied pixels `finish` uploads and
 * copies to the renderer. `clear` comes first in a frame, because it makes the surfaces fit and
 * points `target_` at the picture. Between `beginMasked` and `endMasked` the target is `layer_`
 * instead, which is then laid over the picture through the mask. There is one layer, so masks
 * can't be nested.
 */
#include "platform/software_canvas.hpp"

#include <cmath>

namespace wavora {

namespace {

constexpr Uint32 opaqueBlack = 0xff000000;
constexpr Uint32 whole = 256; ///< Weights count in 256ths.

/// A pixel with eight spare bits above each channel, so that one multiplication weighs all four.
using Wide = Uint64;
constexpr Wide channels = 0x00ff00ff00ff00ff;
constexpr Wide halves = 0x0080008000800080;

// Spreads the channels out: 0x11223344 becomes 0x0011003300220044.
Wide widen(Uint32 pixel) {
    return (pixel | (Wide{pixel} << 24)) & channels;
}

Uint32 narrow(Wide pixel) {
    return static_cast<Uint32>(pixel | (pixel >> 24));
}

// The weight runs from 0 to 256. A channel reaches at most 255 * 256 + 128 = 65408, which fits its
// 16 bits, so nothing carries into its neighbour.
Wide mix(Wide from, Wide to, Uint32 weight) {
    return ((from * (whole - weight) + to * weight + halves) >> 8) & channels;
}

// Stretches 0 to 255 onto 0 to 256, so that a full byte leaves a channel unchanged: 255 * 256 >> 8
// is 255.
Uint32 weightOf(Uint32 byte) {
    return byte + (byte >> 7);
}

Uint32 faded(Uint32 pixel, Uint32 alpha) {
    return narrow(((widen(pixel) * weightOf(alpha)) >> 8) & channels);
}

Uint32 tinted(Uint32 pixel, SDL_Color tint) {
    const auto channel = [pixel](int shift, Uint8 by) {
        return ((pixel >> shift & 0xff) * weightOf(by)) >> 8 << shift;
    };
    return channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

// Plain addition works because no channel of a premultiplied pixel exceeds its alpha. At alpha 64,
// a target channel of 255 fades to 255 * 192 >> 8 = 191, and 64 + 191 is just 255.
void paintOver(Uint32& target, Uint32 pixel) {
    const Uint32 alpha = pixel >> 24;
    if (alpha != 0) {
        target = alpha == 255 ? pixel : pixel + faded(target, 255 - alpha);
    }
}

/// The colour at a point between the texels, which go on unchanged beyond the edges.
Uint32 sample(const SDL_Surface& texture, Point at) {
    // Texel centres lie at halves: 0.5 gives 0, texel 0 alone, and 1.0 gives 128, an even mix of
    // texels 0 and 1. Adding 255 before the shift reaches the next texel only when there is a
    // fraction, so the last one never reads past the edge.
    constexpr int toCentre = whole / 2;
    const int x = std::clamp(static_cast<int>(at.x * whole) - toCentre, 0, (texture.w - 1) << 8);
    const int y = std::clamp(static_cast<int>(at.y * whole) - toCentre, 0, (texture.h - 1) << 8);
    const auto inRow = [&](int row) {
        const Uint32* texels = rowOf(texture, row).data();
        return mix(widen(texels[x >> 8]), widen(texels[(x + 255) >> 8]), x & 0xff);
    };
    return narrow(mix(inRow(y >> 8), inRow((y + 255) >> 8), y & 0xff));
}

/// Takes the canvas's pixels to the quad's texels.
Affine toTexels(const Quad& quad) {
    const Affine& m = quad.toPixels;
    const double det = m.a * m.d - m.b * m.c;
    const Affine toBox =
        Affine{m.d / det, -m.b / det, -m.c / det, m.a / det} * Affine{.dx = -m.dx, .dy = -m.dy};
    return stretching(quad.box, quad.texels) * toBox;
}

/// Calls `visit(x, y, colour)` for each pixel of `within` whose centre the quad covers.
template <class Visit>
void forEachPixel(const Quad& quad, const SDL_Rect& within, Visit visit) {
    // Slightly off centre, so that a pixel on the edge between two quads belongs to exactly one.
    constexpr double centre = 0.5003;
    SDL_Rect area = pixelsUnder(quad.toPixels(quad.box));
    if (!quad.texture->pixels || SDL_IntersectRect(&area, &within, &area) == SDL_FALSE) {
        return;
    }
    const SDL_Surface texture = *quad.texture->pixels;
    const Affine toTexel = toTexels(quad);
    const Box texels = quad.texels;
    for (int y = area.y; y < area.y + area.h; ++y) {
        // One pixel to the right is a fixed step in texels, so the full transform is needed only
        // once a row.
        Point at = toTexel(Point{area.x + centre, y + centre});
        for (int x = area.x; x < area.x + area.w; ++x, at = at + Point{toTexel.a, toTexel.b}) {
            if (texels.contains(at)) {
                visit(static_cast<std::size_t>(x), y, sample(texture, at));
            }
        }
    }
}

} // namespace

void SoftwareCanvas::clear() {
    const auto [x, y, width, height] = area();
    if (!picture_ || picture_->w != width || picture_->h != height) {
        picture_ = makeSurface(width, height);
        // A layer of the old size would no longer match; `beginMasked` makes a new one when it is
        // needed.
        layer_.reset();
        shown_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height));
    }
    target_ = picture_.get();
    SDL_SetClipRect(target_, nullptr);
    SDL_FillRect(target_, nullptr, opaqueBlack);
}

void SoftwareCanvas::clip(const SDL_Rect& within) {
    SDL_SetClipRect(target_, &within);
}

void SoftwareCanvas::draw(const Quad& quad) {
    const SDL_Color tint = premultiplied(quad.tint);
    const bool isTinted = quad.tint != Colour::white();
    // Copies the surface's fields but not its pixels, so writing through it still changes the
    // target.
    const SDL_Surface target = *target_;
    forEachPixel(quad, target.clip_rect, [&](std::size_t x, int y, Uint32 colour) {
        paintOver(rowOf(target, y)[x], isTinted ? tinted(colour, tint) : colour);
    });
}

void SoftwareCanvas::beginMasked(const Quad& mask) {
    if (!layer_) {
        layer_ = makeSurface(picture_->w, picture_->h);
    }
    target_ = layer_.get();
    // The fill keeps to this clip, so only the part under the mask is emptied. Older pixels may
    // remain elsewhere, but `endMasked` reads none outside the mask.
    clip(pixelsUnder(mask.toPixels(mask.box)));
    SDL_FillRect(target_, nullptr, 0);
}

void SoftwareCanvas::endMasked(const Quad& mask) {
    target_ = picture_.get();
    SDL_SetClipRect(target_, nullptr);
    // Only the mask's alpha counts here, not its colours or its tint.
    forEachPixel(mask, target_->clip_rect, [this](std::size_t x, int y, Uint32 colour) {
        paintOver(rowOf(*picture_, y)[x], faded(rowOf(*layer_, y)[x], colour >> 24));
    });
}

void SoftwareCanvas::finish() {
    SDL_UpdateTexture(shown_.get(), nullptr, picture_->pixels, picture_->pitch);
    SDL_RenderCopy(renderer_, shown_.get(), nullptr, nullptr);
}

} // namespace wavora
