#pragma once

#include "platform/canvas.hpp"

namespace wavora {

/// Draws with the graphics card. Masked things go to a layer, which the mask thins before it is shown.
class AcceleratedCanvas : public Canvas {
public:
    static bool canUse(SDL_Renderer& renderer);

    using Canvas::Canvas;

    void clear() override;
    void clip(const SDL_Rect& within) override;
    void draw(const Quad& quad) override;
    void beginMasked(const Quad& mask) override;
    void endMasked(const Quad& mask) override;

private:
    void shrink(const Texture& texture, Texture& smaller) override;
    SDL_Texture* upload(Texture& texture);

    Owned<SDL_Texture, SDL_DestroyTexture> layer_;
    SDL_Rect layerArea_{};
    bool isLayerInUse_ = false;
};

} // namespace wavora
