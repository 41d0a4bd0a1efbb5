#pragma once

#include "engine/devices.hpp"
#include "platform/sdl.hpp"

#include <SDL_ttf.h>
#include <map>

namespace wavora {

/// A line of text as pixels.
struct Lettering {
    Surface pixels;
    Box line; ///< The text's measured box, in content units from its centre.
    Box ink;  ///< Where the pixels go, likewise.
};

/// Measures and draws lines of text. A line's box is the same on every screen: it is measured once at
/// a large size, and is little higher than its letters, which look centred in it.
class Fonts {
public:
    explicit Fonts(std::string directory);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    Size measure(const std::string& text, const TextStyle& style);
    /// With enough detail for `pixelsPerUnit`. White, to be tinted.
    Lettering draw(const std::string& text, const TextStyle& style, double pixelsPerUnit);

private:
    /// Changing a font's size or outline empties its cache of glyphs, so each use has its own.
    enum class Use { measuring, letters, outlines };

    TTF_Font* open(Font font, Use use);

    std::string directory_;
    std::map<std::pair<bool, Use>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

} // namespace wavora
