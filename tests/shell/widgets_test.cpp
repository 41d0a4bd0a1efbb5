/*
 * Tries the small widgets on a bare engine, where pictures are 100 by 50 and time moves by hand,
 * and the memory overlay on a full game. Taps go in at fixed points, and callbacks note their
 * calls in events, so a test can tell a change that was reported from one that was silent.
 */
#include "shell/memory_overlay.hpp"
#include "shell/widgets.hpp"
#include "support/bare_engine.hpp"

namespace wavora {
namespace {

using testing::ElementsAre;
using Widgets = BareEngine;

TEST_F(Widgets, ARadioGroupTellsOfChangesAndTakesItsOptionsWithIt) {
    // Compared at the end, to show that removing the group leaves none of its options on the
    // stage.
    const std::size_t objectsBefore = engine.stage.objectCount();
    const auto tabs =
        cdisplay::newRadioButton(top, [this](const auto& option) { events.push_back(option.index); });
    // exchange returns the old y and stores the next, so the options stand at 100, 200 and 300,
    // and position times 100 hits the one with that idx.
    for (double y = 100; const char* id : {"a", "b", "c"}) {
        const auto option = tabs->add({"off", "on", id});
        top.insert(option);
        option->moveTo(100, std::exchange(y, y + 100));
    }
    // The first option starts out chosen, so the first tap reports nothing, and neither does the
    // second tap on 3.
    for (const int position : {1, 3, 3, 1}) {
        tap({100, 100.0 * position});
        for (const auto& option : tabs->radio) {
            EXPECT_EQ(option.images2->isVisible, option.idx == position);
            EXPECT_NE(option.images1->isVisible, option.images2->isVisible);
        }
    }
    EXPECT_THAT(events, ElementsAre("c", "a"));
    cdisplay::remove(tabs);
    EXPECT_EQ(engine.stage.objectCount(), objectsBefore);
}

TEST_F(Widgets, TapsTickACheckBoxAndTurnAClickPicture) {
    const auto box = cdisplay::newCheckBox(top, {"on", "off", false, note("box")});
    // Setting the state from code must not call the listener: the one "box" noted comes from the
    // tap.
    box->setChecked(true);
    tap({40, 20});
    EXPECT_FALSE(box->isOn());
    EXPECT_THAT(events, ElementsAre("box"));

    const auto picture = cdisplay::newClickImage(top, {.images = {"a", "b", "c"}});
    picture->moveTo(screenCentre);
    for (const int expected : {2, 3, 1, 2, 3}) {
        // Five units inside the left and upper edges of the centred picture.
        tap(screenCentre - Point{45, 20});
        EXPECT_EQ(picture->imageCurrent, expected);
    }
}

TEST_F(Widgets, TheBarsMaskSlidesOffAndTextIsOutlined) {
    const auto bar = cdisplay::newBarView(top);
    bar->start(1s);
    clock.advance(250ms);
    // The paused second doesn't count: 250 + 250 ms of 1 s is half the way, so the 100 wide mask
    // stands at -50.
    bar->pause();
    clock.advance(1s);
    bar->resume();
    clock.advance(250ms);
    EXPECT_DOUBLE_EQ(bar->view1->mask.x, -50);
    bar->start(1s);
    clock.advance(100ms);
    bar->stop();
    clock.advance(1s);
    EXPECT_DOUBLE_EQ(bar->view1->mask.x, -10);

    EXPECT_EQ(cdisplay::newTextStroke(top, "Hi", {.width = 2})->children().size(), 25U);
    EXPECT_FALSE(cdisplay::newTextStroke(top, std::nullopt, {}));
}

TEST(MemoryOverlay, ShowsOnlyWhenDebugging) {
    Play play;
    const MemoryOverlay off(play.game.engine);
    EXPECT_FALSE(play.showsText("MemUsage: "));
    const MemoryOverlay on(play.game.engine, true);
    EXPECT_TRUE(play.showsText("MemUsage: "));
    // The time shown is in whole seconds, so 2.9 s still reads 2.
    play.wait(2900ms);
    EXPECT_TRUE(play.showsText("MEMORY= 0.0000 KB") && play.showsText("ON TIME= 2"));
    // Items run from back to front, so the last is on top of the game.
    EXPECT_EQ(play.drawList().items.back().screenBounds().left, 10);
}

} // namespace
} // namespace wavora
