/*
 * Draws textured quads through SDL's renderer, with premultiplied colours throughout. A texture
 * goes to the graphics card at its first draw and gives up its pixels there. Between `beginMasked`
 * and `endMasked` drawing lands on a screen-sized layer, which the mask's alpha then multiplies
 * before the masked part is copied to the screen. There is one layer, and the target returns to
 * the screen afterwards, so masked stretches can't nest.
 */
#include "platform/accelerated_canvas.hpp"

#include <array>
#include <utility>

namespace wavora {

namespace {

using Corners = std::array<SDL_Vertex, 4>;

SDL_BlendMode blending(SDL_BlendFactor ofSource, SDL_BlendFactor ofTarget) {
    return SDL_ComposeCustomBlendMode(ofSource, ofTarget, SDL_BLENDOPERATION_ADD, ofSource, ofTarget,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode paintOver() {
    return blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode keepUnderAlpha() {
    return blending(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

Corners cornersOf(const Quad& quad) {
    const SDL_Color colour = premultiplied(quad.tint);
    const auto fraction = [](double texel, int of) {
        return static_cast<float>(std::clamp(texel / of, 0.0, 1.0));
    };
    const auto corner = [&](double Box::* x, double Box::* y) {
        const Point at = quad.toPixels(Point{quad.box.*x, quad.box.*y});
        return SDL_Vertex{
            {static_cast<float>(at.x), static_cast<float>(at.y)},
            colour,
            {fraction(quad.texels.*x, quad.texture->width), fraction(quad.texels.*y, quad.texture->height)}};
    };
    // Clockwise from the top left, which the triangles 0, 1, 2 and 0, 2, 3 in `render` rely on to
    // cover the whole quad.
    return {corner(&Box::left, &Box::top), corner(&Box::right, &Box::top), corner(&Box::right, &Box::bottom),
            corner(&Box::left, &Box::bottom)};
}

void render(SDL_Renderer* renderer, SDL_Texture* texture, const Corners& corners) {
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners.data(), corners.size(), triangles.data(), triangles.size());
}

void fill(SDL_Renderer* renderer, const Corners& corners, SDL_Texture* texture, SDL_BlendMode mode) {
    if (SDL_SetTextureBlendMode(texture, mode) == 0) {
        render(renderer, texture, corners);
    }
}

/// Clears what lies beside a quad, far enough to take in its upright box however it is turned.
void wipeAround(SDL_Renderer* renderer, Quad quad) {
    const Box box = quad.box;
    // A 30 by 40 box reaches 70 further on each side, while its diagonal, the widest its upright
    // box can get, is 50.
    const double reach = box.width() + box.height();
    const Box far{box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
    quad.tint = Colour::clear();
    for (const Box& side :
         {Box{far.left, far.top, far.right, box.top}, Box{far.left, box.bottom, far.right, far.bottom},
          Box{far.left, far.top, box.left, far.bottom}, Box{box.right, far.top, far.right, far.bottom}}) {
        quad.box = side;
        // With no texture SDL uses the renderer's own blend mode, which `canUse` left at none, so
        // the clear colour replaces what is there. The quad keeps its texture because `cornersOf`
        // divides by its size.
        render(renderer, nullptr, cornersOf(quad));
    }
}

} // namespace

bool AcceleratedCanvas::canUse(SDL_Renderer& renderer) {
    const bool canBlend = SDL_SetRenderDrawBlendMode(&renderer, keepUnderAlpha()) == 0;
    // The clearing in `beginMasked` and `wipeAround` needs this mode, as blending transparent
    // black over the layer would change nothing.
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    return canBlend && SDL_RenderTargetSupported(&renderer) == SDL_TRUE;
}

void AcceleratedCanvas::clear() {
    if (!std::exchange(isLayerInUse_, false)) {
        layer_.reset(); // As large as the screen, and few scenes need it.
        layerArea_ = {};
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
}

void AcceleratedCanvas::clip(const SDL_Rect& within) {
    SDL_RenderSetClipRect(renderer_, &within);
}

void AcceleratedCanvas::draw(const Quad& quad) {
    fill(renderer_, cornersOf(quad), upload(*quad.texture), paintOver());
}

void AcceleratedCanvas::beginMasked(const Quad& mask) {
    isLayerInUse_ = true;
    if (const SDL_Rect screen = area(); screen.w != layerArea_.w || screen.h != layerArea_.h) {
        layerArea_ = screen;
        layer_.reset(SDL_CreateTexture(renderer_, pixelFormat, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
        SDL_SetTextureBlendMode(layer_.get(), paintOver());
    }
    const SDL_Rect masked = pixelsUnder(mask.toPixels(mask.box));
    SDL_SetRenderTarget(renderer_, layer_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderFillRect(renderer_, &masked);
}

void AcceleratedCanvas::endMasked(const Quad& mask) {
    SDL_Rect masked = pixelsUnder(mask.toPixels(mask.box));
    clip(masked);
    fill(renderer_, cornersOf({mask.texture, mask.texels, mask.box, mask.toPixels}), upload(*mask.texture),
         keepUnderAlpha());
    // The mask thins just the pixels its quad covers. Beside a turned mask, the rest of the
    // upright rectangle would otherwise show unmasked.
    wipeAround(renderer_, mask);

    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL trims a source rectangle that leaves the texture but not the target one, which would
    // stretch a mask that hangs off the screen.
    if (SDL_IntersectRect(&masked, &layerArea_, &masked) == SDL_TRUE) {
        SDL_RenderCopy(renderer_, layer_.get(), &masked, &masked);
    }
}

void AcceleratedCanvas::shrink(const Texture& texture, Texture& smaller) {
    if (!texture.uploaded) {
        Canvas::shrink(texture, smaller);
        return;
    }
    // A texture may be halved in the middle of a picture, so the target and the clip are put back
    // afterwards.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clipped{};
    SDL_RenderGetClipRect(renderer_, &clipped);

    smaller.uploaded.reset(
        SDL_CreateTexture(renderer_, pixelFormat, SDL_TEXTUREACCESS_TARGET, smaller.width, smaller.height));
    SDL_SetTextureScaleMode(smaller.uploaded.get(), SDL_ScaleModeLinear);
    // Makes a plain copy, alpha included. The next `fill` sets the mode for drawing again.
    SDL_SetTextureBlendMode(texture.uploaded.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, smaller.uploaded.get());
    SDL_RenderCopy(renderer_, texture.uploaded.get(), nullptr, nullptr);

    SDL_SetRenderTarget(renderer_, target);
    // SDL reports an empty rectangle when there is no clip.
    SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clipped) == SDL_TRUE ? nullptr : &clipped);
}

SDL_Texture* AcceleratedCanvas::upload(Texture& texture) {
    // Taking the pixels out makes the upload happen once: later calls find none and return the
    // stored texture.
    if (const Surface pixels = std::move(texture.pixels)) {
        texture.uploaded.reset(
            SDL_CreateTexture(renderer_, pixelFormat, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height));
        SDL_UpdateTexture(texture.uploaded.get(), nullptr, pixels->pixels, pixels->pitch);
        SDL_SetTextureScaleMode(texture.uploaded.get(), SDL_ScaleModeLinear);
    }
    return texture.uploaded.get();
}

} // namespace wavora
