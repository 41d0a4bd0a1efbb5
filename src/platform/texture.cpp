#include "platform/texture.hpp"

#include <algorithm>

namespace wavora {

namespace {

constexpr int smallestLevel = 8;
constexpr double mostTexelsPerPixel = 2.1;

} // namespace

Surface makeSurface(int width, int height) {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat)};
    if (!surface) {
        throw SdlError("Cannot make a picture");
    }
    return surface;
}

Surface premultiplied(Surface straight) {
    Surface surface{straight ? SDL_ConvertSurfaceFormat(straight.get(), pixelFormat, 0) : nullptr};
    if (surface && (straight->format->BytesPerPixel != 3 || SDL_HasColorKey(straight.get()) == SDL_TRUE)) {
        SDL_PremultiplyAlpha(surface->w, surface->h, pixelFormat, surface->pixels, surface->pitch, pixelFormat,
                             surface->pixels, surface->pitch);
    }
    return surface;
}

TextureLevels::TextureLevels(Surface full) {
    levels_.emplace_back(std::move(full));
    while (std::min(levels_.back().width, levels_.back().height) >= 2 * smallestLevel) {
        const Texture& larger = levels_.back();
        Surface half = makeSurface((larger.width + 1) / 2, (larger.height + 1) / 2);
        SDL_SoftStretchLinear(larger.pixels.get(), nullptr, half.get(), nullptr);
        levels_.emplace_back(std::move(half));
    }
}

Texture& TextureLevels::shownAt(double width, double height) {
    const auto isSmooth = [=](const Texture& level) {
        return level.width <= width * mostTexelsPerPixel || level.height <= height * mostTexelsPerPixel;
    };
    return *std::find_if(levels_.begin(), levels_.end() - 1, isSmooth);
}

std::size_t TextureLevels::bytes() const {
    std::size_t total = 0;
    for (const Texture& level : levels_) {
        total +=
            sizeof(Uint32) * static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    }
    return total;
}

} // namespace wavora
