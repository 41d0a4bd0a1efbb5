/*
 * Checks the animation helpers on one image against a clock that the tests move by hand, and then
 * checks the word lists against the packaged assets. Times are exact because nothing waits for
 * real time: the clock jumps from one pending event to the next. The image starts at scale 0.5, so
 * that a helper that resets the scale to 1 instead of restoring it is noticed.
 */
#include "support/bare_engine.hpp"

namespace wavora {
namespace {

using testing::ElementsAre;

class Helpers : public BareEngine {
protected:
    // Func is given the Global, so the order of these two members matters.
    Global global{engine};
    Func func{engine, global};
    Ref<Image> object = top.addImage("a", 0.5);

    /// Runs the animation out and returns how long it took.
    Millis lengthOf(const Action& animation) {
        // This is meant for animations that end. A bob, which goes on by itself, would keep the
        // loop running.
        const Millis start = clock.now();
        while (animation.isRunning()) {
            clock.fireNext(forever);
        }
        return clock.now() - start;
    }
};

// The row number is cast to both Show and Hide, so the table must keep the order of those enums.
// The last two rows last about 95.2 and 190.5 ms.
TEST_F(Helpers, EveryEntranceAndExitTakesItsTimeAndEndsInPlace) {
    const struct {
        Point from;
        Millis time;
    } kinds[] = {{{0, 0}, 300ms},  {{0, -50}, 300ms},           {{0, 50}, 300ms},           {{-50, 0}, 300ms},
                 {{50, 0}, 300ms}, {{0, 0}, 200.0ms * 10 / 21}, {{0, 0}, 400.0ms * 10 / 21}};
    int name = 0;
    for (const auto& [from, time] : kinds) {
        SCOPED_TRACE(name);
        const Action showing = func.AnimationShow(object, {.name = static_cast<Show>(name)});
        EXPECT_EQ(object->position(), from);
        EXPECT_TIME(lengthOf(showing), time);
        EXPECT_EQ(object->alpha, 1);

        // The number is advanced here, after both halves have used it. The exit must leave the
        // image invisible but back at its place and scale, ready for the next entrance.
        EXPECT_TIME(lengthOf(func.AnimationHide(object, {.name = static_cast<Hide>(name++)})), time);
        EXPECT_EQ(object->alpha, 0);
        EXPECT_EQ(object->position(), Point{});
        EXPECT_EQ(object->xScale, 0.5);
    }
}

// Starting the effect twice must not give two bobs: each event fired is then one full leg, 4, 0,
// 4. The entrance stops it at 4, where the third leg ended, and leaves nothing pending on the
// clock.
TEST_F(Helpers, TheBobGoesOnUntilAnEntranceStopsItWhereItIs) {
    func.effect(object);
    func.effect(object);
    std::vector<double> turns;
    for (int leg = 0; leg < 3; ++leg) {
        clock.fireNext(forever);
        turns.push_back(object->y);
    }
    EXPECT_THAT(turns, ElementsAre(4, 0, 4));

    func.AnimationShow(object);
    clock.advance(5s);
    EXPECT_EQ(object->y, 4);
    EXPECT_EQ(clock.pendingCount(), 0U);
}

// Both corrections act on the same image. 1600 by 480 halves x from 0.5 to 0.25, and 800 by 1920
// then quarters y from 0.5 to 0.125 without touching x.
TEST_F(Helpers, AspectCorrectionShrinksTheAxisThatIsStretchedMore) {
    pixels = {1600, 480};
    func.ScalseObj(object);
    pixels = {800, 1920};
    func.ScalseObj(object);
    EXPECT_DOUBLE_EQ(object->xScale, 0.25);
    EXPECT_DOUBLE_EQ(object->yScale, 0.125);
}

TEST_F(Helpers, EveryWordAndSentenceHasItsPictureAndClipInBothFormats) {
    HeadlessMachine machine({});
    // Sets are used because a word may stand in several lists and needs checking once.
    std::set<std::string> pictured;
    const auto add = [](std::set<std::string>& to, const std::string& folder, const Names& names) {
        for (const std::string& name : names) {
            to.insert(folder + name);
        }
    };
    add(pictured, "number/", global.number);
    add(pictured, "alphabet/", global.alphabet);
    for (const Names* words : {&global.fruit, &global.animal, &global.spell}) {
        add(pictured, "vocabulary/", *words);
    }
    for (const auto& [letter, words] : global.vocabulary) {
        add(pictured, "vocabulary/", words);
    }
    // Everything with a picture needs a clip too, so the spoken names start as a copy. Shapes,
    // colours, questions and the praise lists are added for their clips alone.
    std::set<std::string> spoken = pictured;
    add(spoken, "shape/", global.shape);
    add(spoken, "true/", global.audioTrue);
    add(spoken, "false/", global.audioFalse);
    for (const NamedColour& colour : global.color) {
        spoken.insert("color/" + colour.name);
    }
    for (const TitleRow& row : global.title) {
        spoken.insert("question/" + row.id);
    }

    for (const std::string& name : pictured) {
        EXPECT_TRUE(machine.pictures.loadPicture("images/" + name + ".png")) << name;
    }
    for (const std::string& name : spoken) {
        EXPECT_TRUE(machine.speaker.loadClip("audio/common/" + name + ".mp3")) << name;
        EXPECT_TRUE(machine.speaker.loadClip("audio/winphone/" + name + ".ogg")) << name;
    }
}

} // namespace
} // namespace wavora
