#pragma once

#include "platform/sdl.hpp"

#include <span>

namespace wavora {

/// Every pixel in this layer has this format, with its colour already multiplied by its alpha: only
/// such pixels can be filtered, and drawn in layers, without fringes.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Clear pixels.
Surface makeSurface(int width, int height);
/// The pixels of an ordinary surface in this layer's format; null for null, and where SDL fails, with its
/// error saying why.
Surface premultiplied(Surface straight);

inline std::span<Uint32> rowOf(const SDL_Surface& surface, int y) {
    return {static_cast<Uint32*>(surface.pixels) + (std::ptrdiff_t{y} * surface.pitch / 4),
            static_cast<std::size_t>(surface.w)};
}

/// Pixels to draw with. They stay in memory until the graphics card takes them over.
struct Texture {
    explicit Texture(Surface surface) : width(surface->w), height(surface->h), pixels(std::move(surface)) {}
    Texture(int pixelsAcross, int pixelsDown) : width(pixelsAcross), height(pixelsDown) {}

    /// Of it and its halvings.
    std::size_t bytes() const;

    int width;
    int height;
    Surface pixels;
    Owned<SDL_Texture, SDL_DestroyTexture> uploaded;
    std::unique_ptr<Texture> half; ///< Made when the texture is first shown that small.
};

} // namespace wavora
