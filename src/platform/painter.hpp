#pragma once

#include "engine/draw_list.hpp"
#include "platform/canvas.hpp"

#include <map>

namespace wavora {

class Fonts;

/// Turns a draw list into textured quads on a canvas, stretched over all of it. The textures that it
/// makes for texts and rectangles are kept for as long as they are drawn.
class Painter {
public:
    /// The pictures it draws must come from `Pictures`, and be gone before the renderer is.
    Painter(SDL_Renderer& renderer, Fonts& fonts) : canvas_(makeCanvas(renderer)), fonts_(fonts) {}

    void paint(const DrawList& list);

private:
    struct TextTexture {
        Texture texture;
        Box line;
        Box ink;
        double pixelsPerUnit = 0;
        long lastFrame = 0;
    };
    struct CornersTexture {
        Texture texture;
        long lastFrame = 0;
    };

    void paintMasked(std::span<const DrawItem> items, const DrawItem& mask);
    void paint(const DrawItem& item);
    void paint(const DrawItem& item, const PictureLook& look);
    void paint(const DrawItem& item, const TextLook& look);
    void paint(const DrawItem& item, const RectLook& look);
    /// A rounded box or, given a thickness, only its rim.
    void paintRounded(Quad quad, double radius, std::optional<double> rim);

    TextTexture& textureFor(const TextLook& look, double pixelsPerUnit);

    std::unique_ptr<Canvas> canvas_;
    Fonts& fonts_;
    Affine toPixels_;
    long frame_ = 0;
    std::map<std::tuple<std::string, Font, double>, TextTexture> texts_;
    std::map<std::pair<double, std::optional<double>>, CornersTexture> corners_;
};

} // namespace wavora
