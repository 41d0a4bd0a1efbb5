/*
 * Draws lists of items with the real painter, reads the pixels back and checks single points or
 * the box around everything drawn. The painter's tests run once for each renderer, in an offscreen
 * window where a unit is a pixel. A test makes its pictures first, paints once or more, and then
 * looks at the pixels, which hold the latest painting only. Pictures go through a PNG file and the
 * ordinary decoder, so loading is exercised too. The last test needs no window: it follows when
 * pictures take up texture memory and when they give it back.
 */
#include "drive/driver.hpp"
#include "platform/painter.hpp"
#include "platform/pictures.hpp"
#include "platform/screenshot.hpp"
#include "platform/window.hpp"
#include "support.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

/// Keeps the graphics driver loaded. What it holds for good would look like a leak once it had gone.
extern "C" int dlclose(void* /*library*/) {
    // Zero means success to dlclose's callers, so they carry on as if the library had been
    // unloaded.
    return 0;
}

namespace wavora {
namespace {

// Colours are written as alpha, red, green, blue, two digits each.
constexpr Uint32 black = 0xff000000;
constexpr Uint32 white = 0xffffffff;
constexpr Uint32 red = 0xffff0000;
constexpr Uint32 blue = 0xff0000ff;
constexpr Uint32 grey = 0xff808080;

/// Draws with the renderer that the parameter names, at one pixel a unit.
class PainterTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Both hints must be set before the window is made. The override priority lets them win
        // over environment variables of the same name.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
        window.emplace("test", Size{screenWidth, screenHeight});
        SDL_RendererInfo renderer;
        SDL_GetRendererInfo(&window->renderer(), &renderer);
        // SDL may settle for another renderer when it can't have the one asked for, so the name of
        // the one in use decides.
        if (std::string_view{renderer.name} != GetParam()) {
            GTEST_SKIP() << "This machine has no such renderer";
        }
    }

    /// A square picture, whole.
    PictureLook picture(int side, const std::function<Uint32(int x, int y)>& colourAt) {
        const Surface surface = makeSurface(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                rowOf(*surface, y)[x] = colourAt(x, y);
            }
        }
        const std::string file = scratch.path() + "/picture.png";
        IMG_SavePNG(surface.get(), file.c_str());
        // A PictureLook holds a bare pointer, so held keeps the picture alive for the rest of the
        // test. The reference is to the picture itself and stays good when the vector grows.
        const Picture& loaded = *held.emplace_back(decodeNow(pictures, file));
        return {&loaded, {0, 0, loaded.size.width, loaded.size.height}};
    }

    PictureLook redAndBlue() {
        return picture(64, [](int x, int) { return x < 32 ? red : blue; });
    }

    void paint(const DrawList& list) {
        Painter{window->renderer(), pictures.fonts()}.paint(list);
        // Copies the window into screen, which is what shows() and inked() read.
        SDL_RenderReadPixels(&window->renderer(), nullptr, pixelFormat, screen->pixels, screen->pitch);
    }

    // Compares red, green and blue and leaves alpha out. Each may be off by 4, so 0x80 accepts
    // 0x7c to 0x84, which allows for the renderers' rounding.
    testing::AssertionResult shows(int x, int y, Uint32 expected) const {
        const Uint32 seen = rowOf(*screen, y)[x];
        for (const int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(seen >> shift & 0xff) - static_cast<int>(expected >> shift & 0xff)) >
                4) {
                return testing::AssertionFailure() << "it shows " << (testing::Message() << std::hex << seen);
            }
        }
        return testing::AssertionSuccess();
    }

    /// The box around the pixels that aren't black.
    Box inked() const {
        // Starts inside out, so that the first pixel found sets all four sides. On a black screen
        // it comes back that way, with its left beyond its right.
        Box box{screenWidth, screenHeight, 0, 0};
        for (int y = 0; y < screen->h; ++y) {
            for (int x = 0; x < screen->w; ++x) {
                if ((rowOf(*screen, y)[x] & ~black) != 0) {
                    // A pixel covers the unit from x to x + 1, so the right and bottom sides lie
                    // just past the last inked pixel.
                    box = box.united({x + 0.0, y + 0.0, x + 1.0, y + 1.0});
                }
            }
        }
        return box;
    }

    TemporaryDirectory scratch;
    // Empty until SetUp has set the hints. Declared before the pictures, so it is destroyed after
    // them.
    std::optional<Window> window;
    Pictures pictures{builtAssets(), {screenWidth, screenHeight}};
    std::vector<std::shared_ptr<const Picture>> held;
    Surface screen = makeSurface(800, 480);
};

TEST_P(PainterTest, MirrorsTurnsTintsAndClipsPictures) {
    const PictureLook look = redAndBlue();
    const Box box{-40, -40, 40, 40};
    // In turn: mirrored, given a quarter turn, tinted, clipped, and squeezed to no width at all.
    // The turn sends the picture's left side, the red one, to the top.
    paint({.items = {{look, box, {-1, 0, 0, 1, 100, 100}},
                     {look, box, {0, 1, -1, 0, 200, 100}},
                     {look, box, {.dx = 300, .dy = 100}, Colour{0.5, 1, 1, 0.5}},
                     {look, box, {.dx = 400, .dy = 100}, {}, Box{380, 0, 410, 100}},
                     {look, box, {0, 0, 0, 1, 500, 100}}}});

    EXPECT_TRUE(shows(80, 100, blue));
    EXPECT_TRUE(shows(120, 100, red));
    EXPECT_TRUE(shows(200, 80, red));
    EXPECT_TRUE(shows(200, 120, blue));
    // The tint halves red and its alpha halves it again over black, so 255 becomes 64, or 0x40.
    // Blue is only halved by the alpha, to 0x80.
    EXPECT_TRUE(shows(280, 100, 0xff400000));
    EXPECT_TRUE(shows(320, 100, 0xff000080));
    EXPECT_TRUE(shows(380, 99, red));
    EXPECT_TRUE(shows(379, 99, black));
    EXPECT_TRUE(shows(380, 100, black));
    // The clip ends at 410, so the last item, at 500, has left no trace.
    EXPECT_EQ(inked().right, 410);
}

TEST_P(PainterTest, FiltersShrunkAndMovingPicturesButNotAcrossFrames) {
    PictureLook frame = redAndBlue();
    const PictureLook whole = frame;
    // Keeps only the red half, as one frame of a sprite. The blue half is now the neighbour that
    // mustn't bleed in.
    frame.source.right = 32;
    const PictureLook stripes = picture(256, [](int x, int) { return x % 4 == 0 ? white : black; });
    // One column in four is white, so shrinking 256 columns to 27 must give an even quarter, 0x40,
    // with no stripes left. At 100.5 the border between red and blue falls at 132.5, so pixel 132
    // is half of each.
    paint({.items = {{stripes, {400, 200, 656, 456}},
                     {stripes, {0, 0, 27, 27}, {}, {}, Box{0, 0, 27, 20}},
                     {whole, {100.5, 0, 164.5, 64}},
                     {frame, {200, 0, 400, 100}},
                     {frame, {0, 200, 5.7, 211}}}});

    for (int x = 2; x < 25; ++x) {
        EXPECT_TRUE(shows(x, 10, 0xff404040)) << x;
    }
    EXPECT_TRUE(shows(10, 22, black));
    EXPECT_TRUE(shows(132, 10, 0xff800080));
    // The frame is enlarged in the first row and shrunk in the second. In neither may any pixel
    // have blue in it.
    for (const auto& [y, from] : {std::pair{50, 200}, {205, 0}}) {
        EXPECT_TRUE(shows(from + 1, y, red));
        EXPECT_TRUE(std::ranges::none_of(rowOf(*screen, y).subspan(from, 300),
                                         [](Uint32 seen) { return (seen & 0xff) > 0; }));
    }
}

TEST_P(PainterTest, AMaskCutsOutItsOwnItemsOnly) {
    // The mask is opaque, half clear and clear in three bands of 20. It is black throughout, yet
    // the items show in their own colours, as only its alpha counts.
    const PictureLook mask = picture(60, [](int x, int) -> Uint32 {
        return x < 20 ? black : x < 40 ? 0x80000000 : 0;
    });
    const double diagonal = std::sqrt(0.5);
    paint({.items = {{RectLook{.fill = {0, 0, 1}}, screenBox},
                     {.look = RectLook{}, .box = screenBox, .mask = 0},
                     {.look = RectLook{.fill = {1, 0, 0}}, .box = {0, 0, 800, 130}, .mask = 0},
                     {.look = RectLook{}, .box = screenBox, .mask = 1},
                     {RectLook{}, {700, 0, 720, 20}}},
           .masks = {{mask, {-10, 100, 50, 160}},
                     {mask, {-60, -60, 60, 60}, {diagonal, diagonal, -diagonal, diagonal, 400, 240}}}});

    EXPECT_TRUE(shows(5, 110, red));
    EXPECT_TRUE(shows(5, 150, white));
    // The items under a mask are put together first and cut out once. Red hides the white below it
    // and then lies half over the blue, which gives 0x800080. Cutting each item by itself would
    // let the white show through.
    EXPECT_TRUE(shows(20, 110, 0xff800080));
    EXPECT_TRUE(shows(40, 110, blue));
    EXPECT_TRUE(shows(5, 170, blue));
    // The turned mask reaches 60 along its own axes and about 85 along the screen's. This point
    // lies 42 from the centre on the mask's axis, in its opaque band; the next lies 106 out,
    // beyond its edge.
    EXPECT_TRUE(shows(370, 210, white));
    EXPECT_TRUE(shows(325, 165, blue)); // In the turned mask's upright box, but not in the mask.
    EXPECT_TRUE(shows(710, 10, white));
}

TEST_P(PainterTest, RectanglesHaveSmoothEdgesAndNoSeams) {
    // The border of 4 is centred on the edge, so at the top it covers the rows 98 to 101. The
    // corner at 101,101 stays black because the rounding of 20 cuts it away.
    paint({.items = {{RectLook{{1, 0, 0}, Colour::white(), 4, 20}, {100, 100, 300, 200}},
                     {RectLook{.fill = {1, 1, 1, 0.5}}, {400, 100, 500, 200}},
                     {RectLook{}, {600.5, 100, 700, 200}}}});

    EXPECT_TRUE(shows(200, 97, black));
    EXPECT_TRUE(shows(200, 98, white));
    EXPECT_TRUE(shows(200, 101, white));
    EXPECT_TRUE(shows(200, 102, red));
    EXPECT_TRUE(shows(101, 101, black));
    // Follows the diagonal of the half-clear square, where two triangles that overlapped or left a
    // gap would show as a brighter or darker pixel.
    for (int x = 400; x < 500; ++x) {
        EXPECT_TRUE(shows(x, x - 300, grey)) << x;
    }
    // The left edge is at 600.5, so half of pixel 600 is covered.
    EXPECT_TRUE(shows(600, 150, grey));
}

TEST_P(PainterTest, TextFillsItsMeasuredBox) {
    const std::string text = "Help the jelly";
    for (const Font font : {Font::system, Font::bold, Font::play2}) {
        const TextStyle style{font, 40};
        const Size size = pictures.measureText(text, style);
        const Box box{100, 100, 100 + size.width, 100 + size.height};
        // The look points at the text, which must live until the list is painted.
        paint({.items = {{TextLook{&text, style}, box}}});

        const Box ink = inked();
        // Glyphs don't fill their box to the edge, so each side has a small allowance. The left
        // one, for example, may lie between 99 and 105.
        EXPECT_NEAR(ink.left, box.left + 2, 3);
        EXPECT_NEAR(ink.right, box.right - 2, 3);
        EXPECT_NEAR(ink.top, box.top + 4, 4);
        EXPECT_NEAR(ink.bottom, box.bottom - 3, 4);
    }
}

TEST_P(PainterTest, TheFocusFrameOfEveryGiftAndOfTheChestIsDrawnWholeOnTheScreen) {
    Driver driver(DriverOptions{.platformName = "tvos"});
    driver.gotoScene("script.tvos.achivement");
    driver.ready();
    // Drawn at half its size about the centre, so that the screen's edges cut nothing off it.
    const Affine halved{0.5, 0, 0, 0.5, screenWidth / 4.0, screenHeight / 4.0};
    // The whole screen shrunk in the same way: 200 to 600 across and 120 to 360 down.
    const Box whole = halved(screenBox);
    for (int focus = 0; focus < 13; ++focus) {
        driver.wait(1ms);
        const DrawList list = driver.drawList();
        const auto frame = std::ranges::find_if(list.items, [](const DrawItem& item) {
            const auto* look = std::get_if<PictureLook>(&item.look);
            return look != nullptr && look->picture->path.starts_with("control/view_choice2");
        });
        ASSERT_NE(frame, list.items.end());
        const auto& path = std::get<PictureLook>(frame->look).picture->path;
        // Loaded again by path, so that it is drawn with this test's own pictures and renderer and
        // not with the driver's.
        const Picture& picture = *held.emplace_back(pictures.loadPicture(path));
        paint({.items = {{PictureLook{&picture, {0, 0, picture.size.width, picture.size.height}}, frame->box,
                          halved * frame->transform}}});
        const Box ink = inked();
        // Joining the ink to the shrunk screen leaves the size as it was only if the ink lies
        // wholly inside.
        EXPECT_EQ(ink.united(whole).width(), whole.width()) << "focus " << focus;
        EXPECT_EQ(ink.united(whole).height(), whole.height()) << "focus " << focus;
        // Moves the focus on for the next round.
        driver.key("right");
    }
}

// Each renderer's name also becomes the name of its run.
INSTANTIATE_TEST_SUITE_P(Renderers, PainterTest, testing::Values("software", "opengl"),
                         [](const auto& test) { return test.param; });

TEST(Pictures, AreDecodedOnlyWhenDrawnAndFreedWithTheirLastHolder) {
    const TemporaryDirectory scratch;
    Pictures pictures{builtAssets(), {320, 200}};
    EXPECT_EQ(pictures.loadPicture("images/none.png"), nullptr);
    // A file that exists but isn't a picture gives null, just as a missing one does.
    EXPECT_EQ(pictures.loadPicture(builtAssets() + "/pictures.json"), nullptr);

    auto background = pictures.loadPicture("images/bg_1.jpg");
    EXPECT_EQ(background->size.width, screenWidth);
    // The size is already known here, though no pixels have been turned into a texture.
    EXPECT_EQ(pictures.textureBytes(), 0);

    const DrawList list{.items = {{PictureLook{background.get(), screenBox}, screenBox}}};
    EXPECT_FALSE(saveScreenshot(pictures, list, scratch.path() + "/none/shot.png"));
    ASSERT_TRUE(saveScreenshot(pictures, list, scratch.path() + "/shot.png"));
    // The shot is as wide as the 320 that pictures was made with, not as the screen's own units.
    EXPECT_EQ(decodeNow(pictures, scratch.path() + "/shot.png")->size.width, 320);
    EXPECT_GT(pictures.textureBytes(), 0);

    // This was the last holder. The list still has its bare pointer, so it mustn't be drawn after
    // this.
    background.reset();
    EXPECT_EQ(pictures.textureBytes(), 0);
}

} // namespace
} // namespace wavora
