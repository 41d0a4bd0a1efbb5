/*
 * Paints a draw list with a software renderer into a surface in memory, then writes that as a PNG.
 */
#include "platform/screenshot.hpp"

#include "platform/painter.hpp"

#include <SDL_image.h>

namespace wavora {

bool saveScreenshot(Pictures& pictures, const DrawList& list, const std::string& file) {
    const Size size = pictures.screenPixels();
    const Surface screen = makeSurface(static_cast<int>(size.width), static_cast<int>(size.height));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
    if (!renderer) {
        return false;
    }
    // The painter is a temporary, so it is gone before the renderer it draws with.
    Painter{*renderer, pictures.fonts()}.paint(list);
    SDL_RenderPresent(renderer.get());
    return IMG_SavePNG(screen.get(), file.c_str()) == 0;
}

} // namespace wavora
