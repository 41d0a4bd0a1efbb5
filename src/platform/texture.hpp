#pragma once

#include "platform/sdl.hpp"

#include <span>
#include <vector>

namespace wavora {

/// Every pixel in this layer has this format, with its colour already multiplied by its alpha: only
/// such pixels can be filtered, and drawn in layers, without fringes.
inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

/// Clear pixels.
Surface makeSurface(int width, int height);
/// The pixels of an ordinary surface in this layer's format; null for null.
Surface premultiplied(Surface straight);

inline std::span<Uint32> rowOf(const SDL_Surface& surface, int y) {
    return {static_cast<Uint32*>(surface.pixels) + (std::ptrdiff_t{y} * surface.pitch / 4),
            static_cast<std::size_t>(surface.w)};
}

/// Pixels to draw with. They stay in memory until the graphics card takes them over.
struct Texture {
    explicit Texture(Surface surface) : width(surface->w), height(surface->h), pixels(std::move(surface)) {}

    int width;
    int height;
    Surface pixels;
    Owned<SDL_Texture, SDL_DestroyTexture> uploaded;
};

/// A texture and its halvings. Bilinear filtering is smooth only down to half size, and the pictures
/// are often shown much smaller than they are.
class TextureLevels {
public:
    explicit TextureLevels(Surface full);

    const Texture& full() const { return levels_.front(); }
    /// The level to draw when the whole texture would be this many pixels wide and high.
    Texture& shownAt(double width, double height);
    std::size_t bytes() const;

private:
    std::vector<Texture> levels_;
};

} // namespace wavora
