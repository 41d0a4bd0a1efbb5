#include "platform/fonts.hpp"

#include "platform/texture.hpp"

#include <algorithm>
#include <cmath>

namespace wavora {

namespace {

// In ems.
constexpr double inkAboveBaseline = 1.1;
constexpr double inkBelowBaseline = 0.35;

constexpr int measuringEm = 500;
constexpr int largestEm = 400;
constexpr int widestLine = 3800; ///< In pixels. Some graphics cards take no texture beyond 4096.

constexpr SDL_Color white{255, 255, 255, 255};
constexpr SDL_Color outlineColour{0x33, 0x25, 0x4d, 255};

struct Metrics {
    double em = 0; ///< In content units. The rest is in ems.
    double lineHeight = 1.25;
    double baselineBelowCentre = 0.32;
    double outline = 0;
};

Metrics metricsOf(const TextStyle& style) {
    if (style.font != Font::play2) {
        return {.em = style.size};
    }
    // The longest titles ask for the smallest sizes, which are lifted as far as those titles still fit.
    const double em = 3.5 + 0.7 * style.size;
    return {.em = em,
            .lineHeight = 1.08, // Tight, to keep a title clear of the board below it.
            .baselineBelowCentre = 0.28,
            .outline = std::clamp(em / 320, 0.07, 0.1)}; // A thick one would clog small letters.
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

Surface render(TTF_Font* font, const std::string& text, int em, int outline, SDL_Color colour) {
    TTF_SetFontSize(font, em);
    TTF_SetFontOutline(font, outline);
    return Surface{TTF_RenderUTF8_Blended(font, text.c_str(), colour)};
}

} // namespace

Fonts::Fonts(std::string directory) : directory_(std::move(directory)) {
    if (TTF_Init() != 0) {
        throw SdlError("Cannot draw text");
    }
}

Fonts::~Fonts() {
    fonts_.clear();
    TTF_Quit();
}

TTF_Font* Fonts::open(Font font, Use use) {
    const bool isBold = font != Font::system;
    auto& opened = fonts_[{isBold, use}];
    if (!opened) {
        const std::string file = directory_ + (isBold ? "/Andika-Bold.ttf" : "/Andika-Regular.ttf");
        // Each font is read for as long as it is open.
        SDL_RWops* reading = readingOf(file);
        opened.reset(reading != nullptr ? TTF_OpenFontRW(reading, 1, measuringEm) : nullptr);
        if (!opened) {
            throw SdlError("Cannot load " + file);
        }
        // Hinting would make a line's shape depend on the size it is drawn at.
        TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
    }
    return opened.get();
}

Size Fonts::measure(const std::string& text, const TextStyle& style) {
    int width = 0;
    TTF_SizeUTF8(open(style.font, Use::measuring), text.c_str(), &width, nullptr);
    const Metrics metrics = metricsOf(style);
    const double outlines = 2 * metrics.outline;
    return {(static_cast<double>(width) / measuringEm + outlines) * metrics.em,
            (metrics.lineHeight + outlines) * metrics.em};
}

Lettering Fonts::draw(const std::string& text, const TextStyle& style, double pixelsPerUnit) {
    const Metrics metrics = metricsOf(style);
    const Size size = measure(text, style);
    const Box box{-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    const double density = std::min(pixelsPerUnit, widestLine / size.width);
    const int em = rounded(std::clamp(metrics.em * density, 4.0, double{largestEm}));
    const int outline = rounded(metrics.outline * em);
    TTF_Font* font = open(style.font, Use::letters);
    const Surface letters = render(font, text, em, 0, white);
    if (!letters) {
        return {makeSurface(1, 1), box, box};
    }

    // The font leaves room for stacked accents above and below, which is cut away here.
    const int margin = outline + 2;
    const int baseline = rounded(inkAboveBaseline * em) + margin;
    Surface line = makeSurface(letters->w + 2 * margin, baseline + rounded(inkBelowBaseline * em) + margin);
    const auto stamp = [&](const Surface& glyphs, int grownBy) {
        SDL_Rect at{margin - grownBy, baseline - TTF_FontAscent(font) - grownBy};
        SDL_BlitSurface(glyphs.get(), nullptr, line.get(), &at); // Blending onto nothing premultiplies.
    };
    if (outline > 0) {
        stamp(render(open(style.font, Use::outlines), text, em, outline, outlineColour), outline);
    }
    stamp(letters, 0);

    const double unit = metrics.em / em;
    const double halfWidth = line->w * unit / 2;
    const double top = metrics.baselineBelowCentre * metrics.em - baseline * unit;
    const Box ink{-halfWidth, top, halfWidth, top + line->h * unit};
    return {std::move(line), box, ink};
}

} // namespace wavora
