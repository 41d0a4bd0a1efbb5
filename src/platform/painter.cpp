/*
 * Paints a frame's draw list onto the canvas, turning every item into textured quads. Items are
 * taken in the list's order, in runs that share a mask, and each is clipped and then sent to the
 * `paint` for its look. Pictures bring their own textures, while texts and rounded corners are
 * made on demand and kept in two caches, stamped with the frame that last used them. `toPixels_`
 * is set at the start of each frame, and all the sizes and densities below follow from it.
 */
#include "platform/painter.hpp"

#include "platform/fonts.hpp"
#include "platform/picture_file.hpp"

#include <array>
#include <cmath>

namespace wavora {

namespace {

// An entry last used in frame 10 is dropped at the end of frame 71, the first where the difference
// exceeds 60.
constexpr long framesKeptUnused = 60;
constexpr double smallTextPixels = 40;

/// How many pixels long a unit is, along the object's own two axes.
Size scaleOf(const Affine& toPixels) {
    return {std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
}

double densityOf(const Affine& toPixels) {
    const Size scale = scaleOf(toPixels);
    // The more stretched axis decides, so that neither lacks detail.
    return std::max(scale.width, scale.height);
}

Box grown(const Box& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

Box wholeOf(const Texture& texture) {
    return {0, 0, static_cast<double>(texture.width), static_cast<double>(texture.height)};
}

/// Draws a frame's inner edges in until filtering can't reach the frames beside it.
void keepInsideFrame(Quad& quad) {
    constexpr double slack = 0.01;
    // The slack forgives rounding: an edge at 32.005 counts as 32 and moves to 32.5, not to 33.5.
    // An edge on the sheet's own border has no neighbour and stays.
    const auto inner = [](double edge) { return edge > slack ? std::ceil(edge - slack) + 0.5 : edge; };
    const Box sheet = wholeOf(*quad.texture);
    const Box frame = quad.texels;
    quad.texels = {inner(frame.left), inner(frame.top), sheet.right - inner(sheet.right - frame.right),
                   sheet.bottom - inner(sheet.bottom - frame.bottom)};
    // The box shrinks by the same mapping, so the artwork neither shifts nor stretches. In a sheet
    // 128 wide, a frame from 32 to 64 becomes 32.5 to 63.5, and the box loses half a texel's worth
    // on both sides.
    quad.box = stretching(frame, quad.box)(quad.texels);
}

/// None when there is nothing to see. A picture that waits off the screen needn't be decoded yet.
std::optional<Quad> pictureQuad(Canvas& canvas, const DrawItem& item, const PictureLook& look,
                                const Affine& toPixels) {
    const auto& picture = dynamic_cast<const PictureFile&>(*look.picture);
    if (!item.screenBounds().overlaps(screenBox) || picture.texture() == nullptr) {
        return std::nullopt;
    }
    const Box whole{0, 0, picture.size.width, picture.size.height};
    // Pixels per unit of the picture, not of the item. If a source 100 wide fills 50 pixels, the
    // scale is 0.5, and a picture 400 wide is asked for at 200 pixels, however little of it the
    // source shows.
    const Size scale = scaleOf(toPixels * stretching(look.source, item.box));
    Texture& texture =
        canvas.reduced(*picture.texture(), {whole.right * scale.width, whole.bottom * scale.height});
    Quad quad{&texture, stretching(whole, wholeOf(texture))(look.source), item.box, toPixels, item.tint};
    keepInsideFrame(quad);
    return quad;
}

/// The smallest white rounded square, or its rim, that has a straight middle to stretch, with a clear
/// border for the edges to fade into. All in texels.
Texture makeCorners(double radius, std::optional<double> rim) {
    // The two spare texels leave a clear one at the border and at least one of straight edge on
    // either side of the centre. Radius 4 gives a half of 6, so a texture of 12 by 12.
    const int half = static_cast<int>(std::ceil(std::max(radius, rim.value_or(0)))) + 2;
    const auto cover = [half](int x, int y, double inset, double rounding) {
        const double straight = half - 1 - inset - rounding;
        const double across = std::abs(x + 0.5 - half) - straight;
        const double down = std::abs(y + 0.5 - half) - straight;
        // The signed distance from the rounded outline, negative inside. A texel whose centre lies
        // on the outline is half covered, and the cover fades over one texel.
        const double outside = std::hypot(std::max(across, 0.0), std::max(down, 0.0)) +
                               std::min(std::max(across, down), 0.0) - rounding;
        return std::clamp(0.5 - outside, 0.0, 1.0);
    };
    Surface surface = makeSurface(2 * half, 2 * half);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; Uint32 & texel : rowOf(*surface, y)) {
            const double hole = rim ? cover(x, y, *rim, std::max(radius - *rim, 0.0)) : 0;
            // The same value in all four bytes is white with its alpha already multiplied in,
            // whatever the order of the channels.
            texel = static_cast<Uint32>(std::lround(255 * std::max(cover(x, y, 0, radius) - hole, 0.0))) *
                    0x01010101;
            ++x;
        }
    }
    return Texture{std::move(surface)};
}

/// Where one axis of a box is cut so that only its middle is stretched: in units, and in texels.
struct Slices {
    Slices(double from, double to, int texelCount, double density) {
        // At most half a texel short of the middle, so the stretched part runs between the centres
        // of two equal texels. With 12 texels at density 2, a box of 100 units is cut 2.75 units
        // from its ends. One of 4 units is cut at its centre: its ends meet there and the middle
        // is empty.
        const double end = std::min(texelCount / 2.0 - 0.5, (to - from) * density / 2);
        units = {from, from + end / density, to - end / density, to};
        texels = {0, end, texelCount - end, static_cast<double>(texelCount)};
    }

    std::array<double, 4> units{};
    std::array<double, 4> texels{};
};

bool hasArea(const DrawItem& item) {
    // A flattened, infinite or NaN transform is turned away here, before anything divides by a
    // size or takes the logarithm of a scale. A mirrored one passes.
    const Affine& m = item.transform;
    return std::isnormal(m.a * m.d - m.b * m.c) && item.box.width() > 0 && item.box.height() > 0;
}

} // namespace

void Painter::paint(const DrawList& list) {
    const SDL_Rect screen = canvas_->area();
    toPixels_ = {.a = screen.w / screenWidth, .d = screen.h / screenHeight};
    canvas_->clear();
    // Only neighbours are grouped, to keep the painting order: masks none, 0, 0, none make three
    // runs.
    for (auto first = list.items.begin(); first != list.items.end();) {
        const auto mask = first->mask;
        const auto last =
            std::find_if(first, list.items.end(), [&](const DrawItem& item) { return item.mask != mask; });
        if (mask) {
            paintMasked({first, last}, list.masks.at(*mask));
        } else {
            std::for_each(first, last, [this](const DrawItem& item) { paint(item); });
        }
        first = last;
    }
    canvas_->finish();

    const auto isStale = [this](const auto& entry) {
        return frame_ - entry.second.lastFrame > framesKeptUnused;
    };
    std::erase_if(texts_, isStale);
    std::erase_if(corners_, isStale);
    ++frame_;
}

void Painter::paintMasked(std::span<const DrawItem> items, const DrawItem& mask) {
    const auto* look = std::get_if<PictureLook>(&mask.look);
    const auto quad = look != nullptr && hasArea(mask)
                          ? pictureQuad(*canvas_, mask, *look, toPixels_ * mask.transform)
                          : std::nullopt;
    // Without a mask to show through, its items aren't painted at all.
    if (!quad) {
        return;
    }
    canvas_->beginMasked(*quad);
    for (const DrawItem& item : items) {
        paint(item);
    }
    canvas_->endMasked(*quad);
}

void Painter::paint(const DrawItem& item) {
    // The clip is in screen units and doesn't follow the item's transform.
    const Box window = item.clip ? item.clip->intersected(screenBox) : screenBox;
    if (!hasArea(item) || window.width() <= 0 || window.height() <= 0) {
        return;
    }
    // Drawn in by half a pixel, the box touches just the pixels whose centres it holds.
    canvas_->clip(pixelsUnder(grown(toPixels_(window), -0.5)));
    std::visit([&](const auto& look) { paint(item, look); }, item.look);
}

void Painter::paint(const DrawItem& item, const PictureLook& look) {
    if (const auto quad = pictureQuad(*canvas_, item, look, toPixels_ * item.transform)) {
        canvas_->draw(*quad);
    }
}

void Painter::paint(const DrawItem& item, const TextLook& look) {
    if (look.text->empty() || !item.screenBounds().overlaps(screenBox)) {
        return;
    }
    TextTexture& text = textureFor(look, densityOf(toPixels_ * item.transform));
    // The measured line is fitted to the item's box, and the ink, which may reach beyond it, goes
    // through the same mapping.
    const Affine toPixels = toPixels_ * item.transform * stretching(text.line, item.box);
    const Size scale = scaleOf(toPixels);
    Texture& texture =
        canvas_->reduced(text.texture, {text.ink.width() * scale.width, text.ink.height() * scale.height});
    canvas_->draw({&texture, wholeOf(texture), text.ink, toPixels, item.tint});
}

Painter::TextTexture& Painter::textureFor(const TextLook& look, double pixelsPerUnit) {
    const std::tuple key{*look.text, look.style.font, look.style.size};
    auto found = texts_.find(key);
    if (found == texts_.end() || found->second.pixelsPerUnit < pixelsPerUnit) {
        // Spare detail keeps a text sharp between pixels, and lets it swell without being drawn anew.
        // A text that grows from nothing gets the detail of its full size at once.
        const double needed = std::max(pixelsPerUnit, densityOf(toPixels_));
        // At 1.5 pixels a unit, size 20 makes 30 pixels and is drawn at density 3; size 40 makes
        // 60 and is drawn at 1.875, which serves until the scale passes that.
        const double density = needed * (needed * look.style.size < smallTextPixels ? 2 : 1.25);
        Lettering lettering = fonts_.draw(*look.text, look.style, density);
        // Keeps the density asked for, not what `Fonts::draw` could give within its limits.
        // Otherwise a very long line would be drawn anew each frame.
        found = texts_
                    .insert_or_assign(key, TextTexture{Texture{std::move(lettering.pixels)}, lettering.line,
                                                       lettering.ink, density})
                    .first;
    }
    found->second.lastFrame = frame_;
    return found->second;
}

void Painter::paint(const DrawItem& item, const RectLook& look) {
    const Affine toPixels = toPixels_ * item.transform;
    const double radius = std::clamp(look.cornerRadius, 0.0, std::min(item.box.width(), item.box.height()) / 2);
    if (look.fill.alpha > 0) {
        paintRounded({.box = item.box, .toPixels = toPixels, .tint = look.fill * item.tint}, radius,
                     std::nullopt);
    }
    if (look.strokeWidth > 0 && look.stroke.alpha > 0) {
        // The stroke straddles the box's edge. With width 4 and radius 10, the outer edge lies 2
        // units out with radius 12, and the hole inside the rim gets radius 8. A square corner
        // stays square.
        const double beyond = look.strokeWidth / 2;
        paintRounded({.box = grown(item.box, beyond), .toPixels = toPixels, .tint = look.stroke * item.tint},
                     radius > 0 ? radius + beyond : 0, look.strokeWidth);
    }
}

void Painter::paintRounded(Quad quad, double radius, std::optional<double> rim) {
    // In steps, so that a box that grows or shrinks gets by with a few textures.
    constexpr double stepsPerDoubling = 4;
    constexpr double densest = 8;
    // Rounded up to the next quarter of a doubling: 3 pixels a unit becomes about 3.36. Beyond 8
    // the texture is enlarged instead.
    const double density = std::min(
        std::exp2(std::ceil(std::log2(densityOf(quad.toPixels)) * stepsPerDoubling) / stepsPerDoubling),
        densest);
    // In texels and without the box's size, so boxes of any size share a texture. No rim means a
    // filled shape, which is a different key from any rim.
    const std::pair key{radius * density, rim ? std::optional{*rim * density} : std::nullopt};
    auto found = corners_.find(key);
    if (found == corners_.end()) {
        found = corners_.emplace(key, CornersTexture{makeCorners(key.first, key.second)}).first;
    }
    found->second.lastFrame = frame_;
    quad.texture = &found->second.texture;

    // Makes room for the texture's clear border of one texel, so that the shape's edge falls on
    // the box's own.
    const Box bordered = grown(quad.box, 1 / density);
    const Slices across{bordered.left, bordered.right, quad.texture->width, density};
    const Slices down{bordered.top, bordered.bottom, quad.texture->height, density};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            quad.box = {across.units[x], down.units[y], across.units[x + 1], down.units[y + 1]};
            quad.texels = {across.texels[x], down.texels[y], across.texels[x + 1], down.texels[y + 1]};
            if (quad.box.width() > 0 && quad.box.height() > 0) {
                canvas_->draw(quad);
            }
        }
    }
}

} // namespace wavora
