/*
 * Makes surfaces in this layer's pixel format, converts ordinary pictures to it with their colours
 * multiplied by alpha, and adds up the memory of a texture and its halvings.
 */
#include "platform/texture.hpp"

namespace wavora {

Surface makeSurface(int width, int height) {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat)};
    if (!surface) {
        throw SdlError("Cannot make a picture");
    }
    return surface;
}

Surface premultiplied(Surface straight) {
    Surface surface{straight ? SDL_ConvertSurfaceFormat(straight.get(), pixelFormat, 0) : nullptr};
    // Three bytes a pixel leave no room for alpha, so multiplying would change nothing, unless a
    // colour key makes some pixels clear.
    const bool hasAlpha =
        straight && (straight->format->BytesPerPixel != 3 || SDL_HasColorKey(straight.get()) == SDL_TRUE);
    if (surface && hasAlpha &&
        SDL_PremultiplyAlpha(surface->w, surface->h, pixelFormat, surface->pixels, surface->pitch, pixelFormat,
                             surface->pixels, surface->pitch) != 0) {
        return nullptr;
    }
    return surface;
}

std::size_t Texture::bytes() const {
    const auto own = sizeof(Uint32) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return half ? own + half->bytes() : own;
}

} // namespace wavora
