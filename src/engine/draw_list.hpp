#pragma once

#include "engine/devices.hpp"

namespace wavora {

struct PictureLook {
    const Picture* picture = nullptr;
    Box source; ///< The part that is shown, in the picture's content units.
};

struct TextLook {
    const std::string* text = nullptr;
    TextStyle style;
};

/// The stroke is centred on the edge.
struct RectLook {
    Colour fill;
    Colour stroke;
    double strokeWidth = 0;
    double cornerRadius = 0;
};

using Look = std::variant<PictureLook, TextLook, RectLook>;

/// One thing to draw: its look fills `box`, which `transform` takes to content units on the screen.
struct DrawItem {
    Look look;
    Box box;
    Affine transform;
    Colour tint;                     ///< Multiplies all four channels.
    std::optional<Box> clip;         ///< On the screen; nothing shows outside it.
    std::optional<std::size_t> mask; ///< Its place in `DrawList::masks`.

    Box screenBounds() const { return transform(box); }
};

/// What shows, from back to front. It points into the display objects, so draw it before time passes.
struct DrawList {
    std::vector<DrawItem> items;
    /// Pictures whose alpha cuts out the items that name them. The items of one mask follow each other.
    std::vector<DrawItem> masks;
};

} // namespace wavora
