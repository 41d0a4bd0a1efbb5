/*
 * Works out the sizes, mappings and colours that canvases share, and picks the canvas by asking
 * whether the renderer can do what the accelerated one needs. The halvings hang off their texture
 * as a chain that grows on demand.
 */
#include "platform/canvas.hpp"

#include "platform/accelerated_canvas.hpp"
#include "platform/software_canvas.hpp"

#include <cmath>

namespace wavora {

SDL_Rect Canvas::area() const {
    SDL_Rect pixels{};
    SDL_GetRendererOutputSize(renderer_, &pixels.w, &pixels.h);
    return pixels;
}

Texture& Canvas::reduced(Texture& texture, Size shown) {
    constexpr int smallestSide = 8;
    constexpr double mostTexelsPerPixel = 2.1;
    // Stops as soon as one side is small enough: 800 by 800 shown at 100 by 100 goes to 400, then
    // to 200, which is below 210.
    if (texture.width <= shown.width * mostTexelsPerPixel ||
        texture.height <= shown.height * mostTexelsPerPixel ||
        std::min(texture.width, texture.height) < 2 * smallestSide) {
        return texture;
    }
    if (!texture.half) {
        // Rounded up, so a side of 17 becomes 9.
        texture.half = std::make_unique<Texture>((texture.width + 1) / 2, (texture.height + 1) / 2);
        shrink(texture, *texture.half);
    }
    return reduced(*texture.half, shown);
}

void Canvas::shrink(const Texture& texture, Texture& smaller) {
    smaller.pixels = makeSurface(smaller.width, smaller.height);
    if (texture.pixels) {
        SDL_SoftStretchLinear(texture.pixels.get(), nullptr, smaller.pixels.get(), nullptr);
    }
}

Affine stretching(const Box& from, const Box& to) {
    const double across = to.width() / from.width();
    const double down = to.height() / from.height();
    return {across, 0, 0, down, to.left - across * from.left, to.top - down * from.top};
}

SDL_Rect pixelsUnder(const Box& box) {
    static constexpr double farOff = 1 << 20;
    // Clamped first, because converting a double beyond the range of int is undefined.
    const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -farOff, farOff)); };
    const int left = whole(std::floor(box.left));
    const int top = whole(std::floor(box.top));
    // A left of 1.2 and a right of 3.5 give 1 and a width of 3.
    return {left, top, whole(std::ceil(box.right)) - left, whole(std::ceil(box.bottom)) - top};
}

SDL_Color premultiplied(const Colour& tint) {
    const double alpha = std::clamp(tint.alpha, 0.0, 1.0);
    const auto byte = [alpha](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
    };
    // Red 0.5 at alpha 0.5 gives 63.75, rounded to 64.
    return {byte(tint.red), byte(tint.green), byte(tint.blue), byte(1)};
}

std::unique_ptr<Canvas> makeCanvas(SDL_Renderer& renderer) {
    if (AcceleratedCanvas::canUse(renderer)) {
        return std::make_unique<AcceleratedCanvas>(renderer);
    }
    return std::make_unique<SoftwareCanvas>(renderer);
}

} // namespace wavora
