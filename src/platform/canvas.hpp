#pragma once

#include "engine/geometry.hpp"
#include "platform/texture.hpp"

namespace wavora {

/// A part of a texture, laid over `box`, which `toPixels` puts on the canvas.
struct Quad {
    Texture* texture = nullptr;
    Box texels;
    Box box;
    Affine toPixels;
    Colour tint;
};

/// The few things that drawing comes down to. The graphics card does them where there is one, and
/// the processor otherwise, to the same effect.
class Canvas {
public:
    explicit Canvas(SDL_Renderer& renderer) : renderer_(&renderer) {}
    virtual ~Canvas() = default;

    /// In pixels.
    SDL_Rect area() const;
    /// The halving of a texture to draw with when all of it would take that many pixels. Filtering is
    /// smooth only down to half size, and pictures are often shown much smaller than they are.
    Texture& reduced(Texture& texture, Size shown);

    /// Starts a picture: all black, and not clipped.
    virtual void clear() = 0;
    /// Nothing is drawn outside `within` from now on.
    virtual void clip(const SDL_Rect& within) = 0;
    /// Filtered, and at any fraction of a pixel.
    virtual void draw(const Quad& quad) = 0;

    /// What is drawn between these two shows only as far as the mask's alpha lets it.
    virtual void beginMasked(const Quad& mask) = 0;
    virtual void endMasked(const Quad& mask) = 0;

    /// Leaves the picture with the renderer, to be presented or read.
    virtual void finish() {}

protected:
    /// Fills `smaller` with what `texture` shows.
    virtual void shrink(const Texture& texture, Texture& smaller);

    SDL_Renderer* renderer_;
};

/// The mapping that lays `from` over `to`.
Affine stretching(const Box& from, const Box& to);
/// The whole pixels that `box` touches.
SDL_Rect pixelsUnder(const Box& box);
/// The tint as it multiplies premultiplied pixels.
SDL_Color premultiplied(const Colour& tint);

/// The canvas that suits the renderer, which must outlive it and every texture drawn on it.
std::unique_ptr<Canvas> makeCanvas(SDL_Renderer& renderer);

} // namespace wavora
