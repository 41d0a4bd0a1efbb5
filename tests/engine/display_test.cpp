/*
 * Tests the stage on a bare engine, without a game: bounds, tints, sprites, outside pictures and
 * the path of a touch. Time moves when a test advances the clock, and callbacks note their names
 * in the shared events list, so comparing that list checks both what ran and in which order. The
 * expected numbers rest on picture "a" being 100 by 50 and placed by its centre.
 */
#include "support/bare_engine.hpp"

namespace wavora {
namespace {

using enum TouchPhase;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Display = BareEngine;

auto isBox(double left, double top, double right, double bottom) {
    // The tolerance is needed because a rotation by 90 degrees goes through sines and cosines that
    // are not exact in floating point.
    return FieldsAre(DoubleNear(left, 1e-9), DoubleNear(top, 1e-9), DoubleNear(right, 1e-9),
                     DoubleNear(bottom, 1e-9));
}

TEST_F(Display, AGroupsBoundsAreThoseOfItsTransformedChildren) {
    const auto group = top.addGroup();
    // An empty group has no bounds of its own, so even at (-500, -500) it must not stretch its
    // parent's.
    group->addGroup()->moveTo(-500, -500);
    EXPECT_EQ(group->contentWidth(), 0);

    group->addImage("a")->x = 100;
    const auto turned = group->addImage("a");
    turned->rotation = 90;
    turned->alpha = 0;
    group->setScale(2);
    group->moveTo(10, 20);
    // The first picture spans 50 to 150 across and the turned one -25 to 25 across and -50 to 50
    // down; being transparent does not exclude it. Together that is -25 to 150 by -50 to 50.
    // Doubled and moved by (10, 20) it becomes -40 to 310 by -80 to 120.
    EXPECT_THAT(group->contentBounds(), isBox(-40, -80, 310, 120));

    group->centreOnChildren();
    const auto late = group->addImage("a");
    late->x = 1000;
    late.remove();
    // The children's middle was at x 62.5 and now lies on the group's own position, so the box
    // runs 175 to either side of 10. The removed picture at 1000 leaves no trace.
    EXPECT_THAT(group->contentBounds(), isBox(-165, -80, 185, 120));
}

TEST_F(Display, RemovingIsHarmlessWheneverItHappens) {
    const auto group = top.addGroup();
    const auto button = group->add<Button>("a", "b");
    button->onRelease = [&] {
        // The handler removes the group that holds its own button, twice, and still has to run on
        // to its last line.
        group.remove();
        group.remove();
        events.emplace_back("released");
    };
    button->animate({.x = 1}).then(note("animated"));
    tap({0, 0});

    EXPECT_FALSE(button);
    // A reference to a removed node tests false but can still be written to and called. Adding to
    // a removed group gives an empty reference, and the animation's follow-up does not run.
    button->alpha = 0;
    button->toFront();
    EXPECT_FALSE(group->addImage("a"));
    clock.advance(1s);
    EXPECT_THAT(events, ElementsAre("released"));
}

TEST_F(Display, TintAndAlphaMultiplyDownTheTree) {
    const auto group = top.addGroup();
    group->alpha = 0.5;
    group->tint = {1, 0.5, 0, 1};
    group->addImage("a")->tint = {0.5, 0.5, 0.5, 0.5};
    // Lies wholly off the screen, so it must not reach the draw list, which ends up with one item.
    group->addImage("a")->x = -1000;
    DrawList list;
    engine.stage.draw(list);
    ASSERT_EQ(list.items.size(), 1U);
    // Channel by channel: 1 x 0.5, 0.5 x 0.5 and 0 x 0.5, and for alpha the group's 0.5 times the
    // picture's 0.5.
    EXPECT_EQ(list.items[0].tint, (Colour{0.5, 0.25, 0, 0.25}));
}

TEST_F(Display, ASpriteLoopsOrStopsOnItsLastFrame) {
    const auto sprite = top.addSprite("a", {50, 25}, {{"loop", {1, 4, 2}, 300ms}, {"once", {2, 3}, 100ms, 1}});
    clock.advance(150ms);
    // A sprite stands on its first frame until play() is called, however much time passes.
    EXPECT_EQ(sprite->frame(), 1);
    sprite->play();
    clock.advance(450ms);
    sprite->play();
    // Three frames in 300 ms make 100 ms each, and 450 ms is one loop and a half, which lands on
    // the second entry, frame 4. With two 50 by 25 frames to a row that is the lower right one. A
    // second play() must not start the loop again.
    EXPECT_THAT(std::get<PictureLook>(sprite->look().value_or(Look{})).source, isBox(50, 25, 100, 50));

    sprite->setSequence("once");
    EXPECT_EQ(sprite->frame(), 2);
    sprite->play();
    clock.advance(1010ms);
    EXPECT_EQ(sprite->frame(), 3);
}

/// A picture from outside is decoded with the detail that its box needs, so a larger box must never be
/// shown one decoded for a smaller: only the same box, while the picture is held, shares it.
TEST_F(Display, APictureFromOutsideIsSharedOnlyWithTheSameBox) {
    // The order matters. The second to last ask is for the small box again and needs a new
    // decoding although the test still holds the first one: only the latest picture of a path is
    // shared.
    const Size small{100, 50};
    const Size large{400, 200};
    const struct {
        std::optional<Size> box;
        bool isShared;
    } asks[] = {{small, false},        {small, true},  {large, false}, {large, true},
                {std::nullopt, false}, {small, false}, {small, true}};
    std::vector<std::shared_ptr<const Picture>> decoded;
    for (const auto& [box, isShared] : asks) {
        const std::size_t requests = foreignRequests.size();
        std::shared_ptr<const Picture> shown;
        engine.stage.decodeForeign("/outside/banner.png", box,
                                   [&shown](const ForeignPicture& picture) { shown = picture.picture; });
        ASSERT_EQ(foreignRequests.size(), requests + (isShared ? 0 : 1));
        if (!isShared) {
            EXPECT_EQ(foreignRequests.back().shownWithin, box);
            foreignRequests.back().onDecoded({decoded.emplace_back(std::make_shared<Picture>())});
        }
        // Lets callbacks that are due at once run before the result is read, as an answer need not
        // come inside the call.
        clock.advance(0ms);
        EXPECT_EQ(shown, decoded.back());
    }
    const auto image = top.addImage("/outside/banner.png");
    EXPECT_EQ(std::get<PictureLook>(image->look().value_or(Look{})).picture, decoded.back().get())
        << "images of its path show it";

    image.remove();
    // The test's own list is the last holder, since the image has just been removed. Without
    // clearing it the picture would stay alive and be shared.
    decoded.clear();
    const std::size_t requests = foreignRequests.size();
    engine.stage.decodeForeign("/outside/banner.png", small, [](const ForeignPicture&) {});
    EXPECT_EQ(foreignRequests.size(), requests + 1) << "once nobody holds it, it is decoded again";
}

class Touch : public BareEngine {
protected:
    bool isOpen = true;

    Ref<Node> tappable(const Ref<Node>& node, const std::string& name) {
        // The condition reads isOpen at the time of the touch, so a test can lock input between a
        // press and its lift.
        onTap(node, [this] { return isOpen; }, note(name));
        return node;
    }
};

TEST_F(Touch, APressReachesTheFrontMostShowingPictureAndPassesUpToItsGroups) {
    const auto group = top.addGroup();
    group->addImage("a");
    group->addImage("a")->x = 200;
    tappable(group, "group");
    tappable(top.addImage("a"), "transparent")->alpha = 0;
    tappable(top.addImage("a"), "hidden")->isVisible = false;
    top.addImage("without a handler");

    tap({100, 0}); // Between the group's pictures.
    // The pictures in front are transparent, hidden or without a handler, so the press falls
    // through to the group's picture and on up to the group, which has the handler.
    tap({0, 0});
    tappable(top.addImage("a"), "front");
    tap({0, 0});
    EXPECT_THAT(events, ElementsAre("group", "front"));
}

TEST_F(Touch, ATapIsALiftInsideTheBoxOfWhatWasPressed) {
    const auto target = tappable(top.addImage("a"), "tap");
    const struct {
        TouchPhase phase;
        Point at;
        // The box reaches 50 across and 25 down from its centre and includes its edge: (50, 25) is
        // a tap and 50.5 is not. A cancelled touch is no tap even in the middle.
        bool isTap;
    } lifts[] = {{ended, {50, 25}, true}, {ended, {50.5, 0}, false}, {cancelled, {0, 0}, false}};
    for (const auto& [phase, at, isTap] : lifts) {
        events.clear();
        target->alpha = 1;
        touch(began, {0, 0});
        // Once pressed, the target keeps the touch even though it turns transparent and the finger
        // wanders off. A new press would miss it, so alpha is set back for each round.
        target->alpha = 0;
        touch(moved, {300, 300});
        touch(phase, at);
        EXPECT_EQ(events.size(), isTap ? 1U : 0U);
        EXPECT_FALSE(target->isFocus(0));
    }
}

TEST_F(Touch, ALiftWhileInputIsLockedIsNoTapButFreesTheFinger) {
    const auto first = tappable(top.addImage("a"), "first");
    tappable(top.addImage("a"), "second")->x = 200;
    touch(began, {0, 0});
    isOpen = false;
    touch(ended, {0, 0});
    EXPECT_FALSE(first->isFocus(0));

    // This press begins under the lock, so opening the input before the lift does not make it a
    // tap. The tap that follows on the second picture shows that the finger is free again.
    touch(began, {0, 0});
    isOpen = true;
    touch(ended, {0, 0});
    tap({200, 0});
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(Touch, EachFingerHasItsOwnFocusIfThereIsMultitouch) {
    tappable(top.addImage("a"), "first");
    tappable(top.addImage("a"), "second")->x = 200;
    for (const bool isMultitouch : {false, true}) {
        engine.stage.isMultitouch = isMultitouch;
        touch(began, {0, 0}, 1);
        touch(began, {200, 0}, 2);
        // The second finger lifts first. Without multitouch its press is ignored and just "first"
        // is noted; with it both count, in the order of their lifts.
        touch(ended, {200, 0}, 2);
        touch(ended, {0, 0}, 1);
    }
    EXPECT_THAT(events, ElementsAre("first", "second", "first"));
}

TEST_F(Touch, AnAlertTakesAllInputAndPausesNothing) {
    tappable(top.addImage("a"), "behind");
    const Subscription keys = engine.keys.listen([this](const KeyEvent&) { events.emplace_back("key"); });
    touch(began, {0, 0});
    std::optional<std::size_t> choice;
    engine.alerts.show({"Title", "Message", {"Yes", "No"}, [&](auto button) { choice = button; }});

    // The press began before the alert opened, but its lift must no longer count as a tap on the
    // picture behind.
    touch(ended, {0, 0});
    tap({0, 0});
    engine.handle(AxisEvent{"x", -1});
    EXPECT_THAT(events, IsEmpty());

    clock.after(1ms, note("timer"));
    clock.advance(1ms);
    // The key answers the alert with its first button and does not reach the listener, so no "key"
    // is noted. With the alert gone, the next tap gets through to the picture.
    engine.handle(KeyEvent{KeyPhase::up, "buttonA"});
    tap({0, 0});
    EXPECT_EQ(choice, 0U);
    EXPECT_THAT(events, ElementsAre("timer", "behind"));
}

} // namespace
} // namespace wavora
