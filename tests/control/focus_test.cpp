/*
 * Moves the focus over six tiles by key, stick and direct call, and checks where it goes, what it
 * taps and how it looks. Tiles and positions are numbered from 1, and position 0 means that
 * nothing has the focus. handOver() passes the tiles to the controls, and walk() gives the
 * position after each key. The Styles tests share moveOn(), which stops the clock at the peak of a
 * pulse, where the effect is easiest to measure.
 */
#include "support.hpp"

namespace wavora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Focus = TilesTest;

// Tiles 2, 3 and 5 remain: invisibility, a missing handler and removal rule a tile out, but an
// alpha of 0 doesn't. Right from 5 wraps to 2, and left from 2 wraps to 5.
TEST_F(Focus, WrapsRoundAndPassesByWhatIsHiddenOrUsedUp) {
    tile(1)->isVisible = false;
    tile(4)->touch = nullptr;
    tile(5)->alpha = 0;
    tile(6).remove();
    handOver({});
    EXPECT_THAT(walk({"start", "right", "down", "right", "left", "up"}), ElementsAre(2, 3, 5, 2, 5, 3));
}

// The rows are 1 2 3 and 4 5 6, and 6 can't be chosen. Down from 2 gives 5, and another down stays
// there. Left from 1 does go round, to 5, while down from 3 stays because 6 is ruled out.
TEST_F(Focus, JumpsBetweenAGridsRowsWithoutWrapping) {
    tile(6)->touch = nullptr;
    handOver({.row = 2, .minLengthRow = 3});
    EXPECT_THAT(walk({"up", "right", "down", "down", "left", "up", "left", "up", "right", "down"}),
                ElementsAre(1, 2, 5, 5, 4, 1, 5, 2, 3, 3));
}

// While all tiles are hidden, fire and the arrows do nothing. Once they show, the first arrow
// picks an end instead of moving on: right gives 1 and left gives 6.
TEST_F(Focus, FindsItsFirstObjectLateWhenNoneWasEligible) {
    for (const auto& [key, position] : {std::pair{"right", 1}, std::pair{"left", 6}}) {
        std::ranges::for_each(tiles, [](const Ref<Node>& one) { one->isVisible = false; });
        handOver({});
        EXPECT_THAT(walk({"fire", key}), ElementsAre(0, 0));
        std::ranges::for_each(tiles, [](const Ref<Node>& one) { one->isVisible = true; });
        EXPECT_THAT(walk({key}), ElementsAre(position));
    }
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Focus, AStickMovesItBeyondTheThresholdAndThenPauses) {
    handOver({});
    // A push of 0.6 is not yet enough, but 0.61 is. The next push, 295 ms later, falls into the
    // pause and leaves the focus on 2.
    push(play, gamepad, "x", 0.6);
    EXPECT_EQ(positionOf(focused()), 1);
    push(play, gamepad, "x", 0.61);
    play.wait(295ms);
    push(play, gamepad, "x", 1);
    EXPECT_EQ(positionOf(focused()), 2);
    EXPECT_THAT(walk({"right"}), ElementsAre(3)) << "keys don't pause";
    push(play, gamepad, "y", -1);
    press(play, gamepad, "buttonA");
    // The push on y took the focus from 3 back to 2 before the button tapped it.
    EXPECT_THAT(taps, ElementsAre(2));
}

TEST_F(Focus, FireTapsWhateverHasItAndPressesButtonsWithoutAHandler) {
    handOver({});
    // The tile is hidden after it got the focus, and fire still taps it.
    tile(1)->isVisible = false;
    play.key("fire");

    const auto holder = board->addGroup();
    holder->button = holder->add<Button>("images/yes.png", "images/no.png");
    holder->button->onPress = [this] { taps.push_back(7); };
    controls.addControlsByElement(holder);
    play.key("fire");
    // With both handlers set, fire calls onRelease and not onPress, so 8 is added and no second 7.
    holder->button->onRelease = [this] { taps.push_back(8); };
    play.key("fire");
    holder->button = {};
    play.key("fire");
    // The last two fires meet a group without a button and then a removed one. Neither taps
    // anything, and just one of them writes to the log.
    holder.remove();
    play.key("fire");

    EXPECT_THAT(taps, ElementsAre(1, 7, 8));
    EXPECT_THAT(play.log, Contains("unkown event").Times(1));
}

TEST_F(Focus, IsResetAndRestoredAsTheSceneAsks) {
    handOver({.row = 2, .minLengthRow = 3});
    // Tiles 1 and 3 drop out while 1 has the focus. The next one is therefore 2, then 4, and the
    // first is 2 again.
    tile(1)->touch = tile(3)->touch = nullptr;
    std::vector<int> positions;
    for (const Reset mode : {Reset::next, Reset::next, Reset::first}) {
        controls.resetSelectControls(mode);
        positions.push_back(positionOf(focused()));
    }
    EXPECT_THAT(positions, ElementsAre(2, 4, 2));

    controls.saveControls();
    // A direct choice by number isn't held back by the missing handler: 3 gets the focus although
    // a reset passes it by.
    controls.resetSelectByOne(3);
    EXPECT_EQ(positionOf(focused()), 3);
    controls.resetSelectControls(Reset::drop);
    EXPECT_THAT(walk({"right"}), ElementsAre(0));
    // Down leads to 5, one row of three below the saved 2, so the grid's shape comes back with the
    // list. The second round shows that loading doesn't use up what was saved.
    for (int load = 0; load < 2; ++load) {
        controls.loadControls();
        EXPECT_THAT(walk({"down"}), ElementsAre(5));
    }
}

TEST_F(Focus, TheLockStopsEverythingAndStopListenerSparesKeyFunctions) {
    int calls = 0;
    KeyFunction bound = controls.addKeyFunction("start", [&calls] { ++calls; });
    handOver({});
    // This flag blocks keys, sticks and key functions alike.
    play.global.isTouch = true;
    push(play, gamepad, "x", 1);
    press(play, oldStick, "button0");
    EXPECT_THAT(walk({"right", "fire", "start"}), ElementsAre(1, 1, 1));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(play.sceneName(), "script.tvos.home");

    play.global.isTouch = false;
    // Now the focus alone stops: start still reaches its function, which accounts for the one call
    // counted at the end.
    controls.stopListener();
    EXPECT_THAT(walk({"right", "fire", "start"}), ElementsAre(1, 1, 1));
    bound.removeKeyFunction();
    controls.startListener();
    // A second start must not listen twice, or one press of right would move the focus by two.
    controls.startListener();
    EXPECT_THAT(walk({"right", "start"}), ElementsAre(2, 2));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(taps, IsEmpty());
}

class Styles : public TilesTest {
protected:
    static constexpr const char* frame = "control/view_choice2.png";

    /// Moves the focus from the first tile to the second, and waits for the peak of a pulse.
    void moveOn(FocusStyle style, const std::vector<Ref<Node>>& companions = {}) {
        handOver({.typeView = style, .dataView = companions});
        play.wait(250ms);
        play.key("right");
        play.wait(498ms);
    }
};

TEST_F(Styles, ZoomPulsesInsideOneFrameAndRestsForTheTap) {
    // An unusual scale shows that the pulse is relative: the peak is 0.5 * 1.1 = 0.55, and the tap
    // finds the tile back at 0.5.
    tile(2)->setScale(0.5);
    moveOn(FocusStyle::zoom);
    EXPECT_EQ(tile(1)->xScale, 1);
    EXPECT_NEAR(tile(2)->yScale, 0.55, 1e-6);
    ASSERT_EQ(play.drawn(frame).size(), 1);
    const Box box = play.drawn(frame)[0].screenBounds();
    EXPECT_NEAR(box.width(), 44, 1e-6);
    EXPECT_EQ(box.centre(), tile(2)->position());

    play.key("fire");
    EXPECT_EQ(tile(2)->xScale, 0.5);
    EXPECT_TRUE(play.shows(frame));
    // Choosing 0 takes the focus away from all tiles, and the frame goes with it.
    controls.resetSelectByOne(0);
    EXPECT_FALSE(play.shows(frame));
}

TEST_F(Styles, TheFrameSurroundsItsObjectOnABoardThatIsAspectCorrected) {
    board->yScale = 0.8;
    handOver({.typeView = FocusStyle::zoom});
    // Both heights must carry the board's 0.8. If just one did, the ratio would be 0.88 or 1.375
    // instead of 1.1.
    EXPECT_NEAR(play.drawn(frame).at(0).screenBounds().height() / tile(1)->contentHeight(), 1.1, 0.01);
}

// Unlike zoom, this style has no frame and doesn't rest for the tap. It ends when a reset finds no
// tile with a handler, and the scale then returns to 1.
TEST_F(Styles, Zoom2PulsesOnThroughATapUntilNothingIsLeftToChoose) {
    moveOn(FocusStyle::zoom2);
    EXPECT_FALSE(play.shows(frame));
    play.key("fire");
    play.wait(997ms);
    EXPECT_NEAR(tile(2)->xScale, 1.1, 1e-6);

    std::ranges::for_each(tiles, [](const Ref<Node>& one) { one->touch = nullptr; });
    controls.resetSelectControls();
    play.wait(200ms);
    EXPECT_EQ(tile(2)->xScale, 1);
}

TEST_F(Styles, BorderHasTheGroupsSizeAndItsPicturesPlace) {
    const auto item = board->addGroup();
    item->image = item->addRect({50, 50}, {});
    item->image->moveTo(300, 100);
    item->addRect({50, 50}, {})->moveTo(300, 150);
    // The handler is borrowed before the group takes the tile's place, as tile(2) is the group
    // itself from the next line on.
    item->touch = tile(2)->touch;
    tiles[1] = item;
    const std::size_t before = board->children().size();
    moveOn(FocusStyle::border);

    ASSERT_EQ(board->children().size(), before + 1);
    // The two squares span y from 75 to 175, so the outline is 100 high. Its centre is the
    // picture's y of 100, not the group's 125.
    const Box outline = board->children().back()->contentBounds();
    EXPECT_EQ(outline.centre(), (Point{300, 100}));
    EXPECT_EQ(outline.height(), 100);
    controls.resetSelectByOne(0);
    EXPECT_EQ(board->children().size(), before);
}

// Tile 2 stays orange after losing the focus, whereas tile 1, which had it first, is white.
TEST_F(Styles, OverlayTintsOneOrangeAndLeavesItSo) {
    moveOn(FocusStyle::overlay);
    controls.resetSelectByOne(0);
    for (const Ref<Node>& one : tiles) {
        EXPECT_EQ(one->tint, one == tile(2) ? Colour::bytes(255, 174, 0) : Colour::white());
    }
}

// Starting from 0.8 shows that the earlier alpha is restored, not simply set to 1.
TEST_F(Styles, FadePulsesTheAlphaAndGivesItBack) {
    tile(1)->alpha = tile(2)->alpha = 0.8;
    moveOn(FocusStyle::fade);
    EXPECT_EQ(tile(1)->alpha, 0.8);
    EXPECT_NEAR(tile(2)->alpha, 0.5, 1e-6);
    controls.resetSelectByOne(0);
    EXPECT_EQ(tile(2)->alpha, 0.8);
}

// Companions are matched to tiles by index, so the second group rises by 20 together with tile 2.
// Tile 1 had the focus before and is already back at 200.
TEST_F(Styles, MoveUpLiftsTheObjectWithItsCompanion) {
    const std::vector<Ref<Node>> companions{board->addGroup(), board->addGroup()};
    const auto heights = [&] {
        return std::vector{tile(1)->y, tile(2)->y, companions[0]->y, companions[1]->y};
    };
    moveOn(FocusStyle::moveUp, companions);
    EXPECT_THAT(heights(), ElementsAre(200, 180, 0, -20));
    controls.resetSelectByOne(0);
    EXPECT_THAT(heights(), ElementsAre(200, 200, 0, 0));
}

TEST_F(Styles, TheCursorStandsOnTheObjectUntilTheListIsDropped) {
    board->moveTo(30, 40); // The cursor lies above every group, and the object in one of them.
    moveOn(FocusStyle::cursor);
    // The cursor is measured on the screen, because its parent differs from the tile's. The tile
    // stands at 200 + 40 = 240 there, and the cursor's centre is 20 higher, at 220.
    const Point place = play.drawn("control/cursor.png").at(0).screenBounds().centre();
    EXPECT_NEAR(place.x, 230, 1e-6);
    EXPECT_NEAR(place.y, 220, 1e-6);
    controls.removeControls();
    EXPECT_FALSE(play.shows("control/cursor.png"));
}

} // namespace
} // namespace wavora
