#pragma once

#include "platform/canvas.hpp"

namespace wavora {

/// Draws with the processor. SDL's software renderer puts pictures on whole pixels only, doesn't filter
/// turned ones and has no blending for masks, so the pixels are worked out here and it just shows them.
class SoftwareCanvas : public Canvas {
public:
    using Canvas::Canvas;

    void clear() override;
    void clip(const SDL_Rect& within) override;
    void draw(const Quad& quad) override;
    void beginMasked(const Quad& mask) override;
    void endMasked(const Quad& mask) override;
    void finish() override;

private:
    Surface picture_;
    Surface layer_;
    SDL_Surface* target_ = nullptr;
    Owned<SDL_Texture, SDL_DestroyTexture> shown_;
};

} // namespace wavora
