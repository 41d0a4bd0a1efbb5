/*
 * Plays the screens on which a thought bubble shows what is wanted and the child picks the
 * matching item, and checks answers, sizes, focus, the demonstration and timing. Seeker extends
 * the simulated game with a view of the screen: it splits the targets by whether they lie in the
 * bubble, and tells a match by the drawn picture and its tint alone. A thought has to show before
 * thought() or item() is used, and answer() clears the trace, so what it returns belongs to that
 * one choice. Several tests run a second Seeker with the same seed as a yardstick for the same
 * board.
 */
#include "activities/subject.hpp"
#include "support/play.hpp"

#include <array>
#include <set>

namespace wavora {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Both pops are lengths that popLength works out, so the table of times can name an animation and
// add the pause that follows it.
constexpr Millis popOut{popLength(300)};
constexpr Millis popIn{popLength(800)};
// The screens fall into two groups that time their draws differently, so some tests run on one
// group alone. Both lists have five entries because onBothBuilds takes an array of that size.
constexpr std::array wishes{18, 19, 20, 21, 22};
constexpr std::array crabs{51, 52, 67, 68, 69};
constexpr Millis keyTime{3}; ///< By then the game has answered a key.

/// A child who knows only what the screen shows.
class Seeker : public Play {
public:
    using Play::Play;

    /// What can be tapped in the thought bubble.
    Ref<Node> thought() const {
        // One target at most may lie in the bubble. With none, at() throws, so callers wait for
        // the thought first.
        const auto found = targetsWhere(true);
        EXPECT_EQ(found.size(), 1U);
        return found.at(0);
    }
    std::vector<Ref<Node>> items() const { return targetsWhere(false); }
    bool showsThought() const { return !targetsWhere(true).empty(); }

    void waitForThought() {
        // Both conditions are needed, as on some screens input opens well before the first thought
        // shows.
        waitUntil([this] { return isInputOpen() && showsThought(); }, "a thought shows");
    }

    /// An item that looks like the thought, or one that doesn't.
    Ref<Node> item(bool isMatch) const {
        // Looks the thought up afresh on each call, so the answer changes with every new draw. A
        // test that needs the same item again has to keep the reference.
        const DrawItem wanted = picture(thought());
        for (const Ref<Node>& one : items()) {
            const DrawItem shown = picture(one);
            // Picture and tint must both agree, so the same shape in another colour is a wrong
            // item. Comparing the result with isMatch lets one loop look for either kind.
            if ((picturePath(shown) == picturePath(wanted) && shown.tint == wanted.tint) == isMatch) {
                return one;
            }
        }
        // Happens, for instance, when a wrong item is asked for while only the wanted one is left.
        throw DriverError("no such item shows");
    }

    /// The front-most picture of a target.
    DrawItem picture(const Ref<Node>& target) const {
        // Of the pictures whose centre lies in the target, the last drawn is in front. If there is
        // none, size() - 1 wraps to the largest index and at() throws.
        std::vector<DrawItem> pictures = drawn("images/");
        std::erase_if(pictures, [&](const DrawItem& one) {
            return !target->contentBounds().contains(one.screenBounds().centre());
        });
        return pictures.at(pictures.size() - 1);
    }
    // Measures what is drawn, so it follows an item that is growing, shrinking or pulsing.
    double width(const Ref<Node>& target) const { return picture(target).screenBounds().width(); }

    /// The clips that follow a choice, up to the moment at which input opens again or the scene changes.
    Names answer(const Ref<Node>& target) {
        trace.clear();
        choose(target);
        ready();
        return clips();
    }

    /// Clips that can't be loaded are over at once, which is as short as they come.
    void cutClipsShort() { global.audioFileType = ".none"; }

private:
    std::vector<Ref<Node>> targetsWhere(bool isInBubble) const {
        // The bubble is looked up on each call, so the split stays right while it moves or grows.
        // It has to be drawn already, or at() throws.
        const Box bubble = drawn("images/vat/think").at(0).screenBounds();
        std::vector<Ref<Node>> found = targets();
        std::erase_if(found, [&](const Ref<Node>& target) {
            return bubble.contains(target->contentBounds().centre()) != isInBubble;
        });
        return found;
    }
};

template <typename Check>
void onBothBuilds(const std::array<int, 5>& activities, Check check) {
    for (const int number : activities) {
        for (const Build build : {Build::touch, Build::tv}) {
            SCOPED_TRACE(screenLabel(number, build));
            // The number of the screen is also the seed. A test can therefore make a second Seeker
            // with the same build and number and get the same board.
            Seeker play(build, static_cast<std::uint64_t>(number));
            check(play, number);
        }
    }
}

template <typename Check>
void onEveryScreen(Check check) {
    onBothBuilds(wishes, check);
    onBothBuilds(crabs, check);
}

void expectDepicts(const Seeker& play, const DrawItem& picture, const std::string& clip) {
    const std::string name = clip.substr(clip.find('/') + 1);
    // A colour has no picture of its own and is recognised by its tint; any other clip has to
    // share its path with the picture. "color/red" is looked up as "red".
    if (clip.starts_with("color/")) {
        EXPECT_EQ(picture.tint, tintOf(play.global, name));
    } else {
        EXPECT_THAT(picturePath(picture), StartsWith("images/" + clip));
    }
}

TEST(Finding, TheThoughtIsNamedAndOnlyItsMatchIsRight) {
    onEveryScreen([](Seeker& play, int number) {
        play.enter(number);
        play.waitForThought();
        // Each round names the thought, gives a wrong answer and then the right one, which takes
        // one item away, so the rounds count down to the last item.
        for (std::size_t left = play.items().size(); left > 0; --left) {
            play.waitForThought();
            play.wait(1s);
            ASSERT_EQ(play.items().size(), left);
            const Names said = play.answer(play.thought());
            ASSERT_EQ(said.size(), 2U);
            expectDepicts(play, play.picture(play.thought()), said[1]);

            if (left > 1) {
                // A wrong item is called by its own name, so the middle clip must differ from the
                // name of the thought.
                EXPECT_THAT(play.answer(play.item(false)),
                            ElementsAre("click1", Not(said[1]), StartsWith("false/")));
                // While items are left, a right answer sounds just like a tap on the thought:
                // click and name, with no praise.
                EXPECT_EQ(play.answer(play.item(true)), said);
            } else {
                EXPECT_THAT(play.answer(play.item(true)), ElementsAre("click1", said[1], StartsWith("true/")));
            }
        }
        EXPECT_EQ(play.global.countScreen, 1);
    });
}

TEST(Finding, QuickWrongAnswersLeaveTheItemAtItsRestingSize) {
    onEveryScreen([](Seeker& play, int number) {
        play.enter(number);
        play.wait(2s);
        const Ref<Node> wrong = play.item(false);
        // On TV the item with the focus pulses.
        play.answer(play.thought());
        // Measured after the tap on the thought, when the wrong item no longer pulses; a width
        // taken in mid-pulse would be no yardstick.
        const double resting = play.width(wrong);
        // Each answer follows as soon as input is open again, perhaps while the item is still
        // shrinking from the one before. A size taken from a half-shrunk item would drift further
        // with each try.
        for (int tries = 0; tries < 4; ++tries) {
            play.answer(wrong);
        }
        play.wait(1s);
        EXPECT_NEAR(play.width(wrong), resting, 0.01);
    });
}

TEST(Finding, TheMarkFitsAWrongItemThatWasStillShrinking) {
    Seeker play(Build::tv);
    play.enter(18);
    play.wait(2s);
    const Ref<Node> wrong = play.item(false);
    play.answer(wrong);
    // Leaves the item and comes straight back, so that the focus returns while the item is still
    // shrinking from the wrong answer.
    play.key("left");
    play.key("right");
    play.wait(1s);
    // Compares the mark with the item's own width, which leaves some room for the frame. A mark
    // measured from the enlarged item would stay too wide.
    EXPECT_LT(play.drawn("control/view_choice2").at(0).screenBounds().width(), 1.25 * wrong->contentWidth());
}

TEST(Finding, AThoughtTappedWhileItComesEndsAtItsRestingSize) {
    onEveryScreen([](Seeker& play, int number) {
        Seeker patient(play.global.isTv() ? Build::tv : Build::touch, static_cast<std::uint64_t>(number));
        patient.enter(number);
        patient.wait(2s);

        play.enter(number);
        play.waitForThought();
        // Long enough for the thought to have begun to grow and too short for it to be done, so
        // the taps catch it at a size between.
        play.wait(20ms);
        play.answer(play.thought());
        play.answer(play.thought());
        const double resting = patient.thought()->contentWidth();
        EXPECT_NEAR(play.thought()->contentWidth(), resting, 0.01);
    });
}

TEST(Finding, TheFocusReachesNoThoughtButTheWantedOne) {
    onEveryScreen([](Seeker& play, int number) {
        play.enter(number);
        // The touch build has no focus to move, so the loop ends at once there. On TV, 100 presses
        // at least 15 ms apart cover the first second and a half and more, in which thoughts come
        // in.
        for (int presses = 0; play.global.isTv() && presses < 100; ++presses) {
            play.wait(15ms);
            play.key("right");
            // Having no focus for a moment is allowed; what must not happen is a focus on
            // something that can't be tapped.
            if (const Ref<Node> focused = play.game.presetControls.focused()) {
                ASSERT_THAT(play.targets(), Contains(focused));
            }
        }
    });
}

// Until the first thought shows, nothing has been asked: choosing an item is no answer, and the screen
// goes on as it does for a child who waits.
TEST(Finding, AChoiceBeforeTheFirstThoughtIsNoAnswer) {
    onEveryScreen([](Seeker& play, int number) {
        Seeker patient(play.global.isTv() ? Build::tv : Build::touch, static_cast<std::uint64_t>(number));
        patient.enter(number);
        patient.waitForThought();
        // Both Seekers start alike and get the same board, so this moment on the patient one's
        // clock is also when the thought is due on the other's.
        const Millis asked = patient.now();

        play.enter(number);
        play.trace.clear();
        // One round of keys may take two key times, so the loop stops while there is still room
        // for it and never runs past the moment of the first thought.
        while (play.now() + 2 * keyTime < asked) {
            if (play.global.isTv()) {
                play.key("fire");
                play.key("right");
            } else {
                for (const Ref<Node>& item : play.items()) {
                    play.choose(item);
                }
                play.wait(keyTime);
            }
            ASSERT_TRUE(play.isInputOpen());
        }
        // Brings both games to the same moment, which is why the widths below can be compared
        // exactly.
        play.wait(asked - play.now());
        EXPECT_THAT(play.clips(), IsEmpty());
        if (!play.global.isTv()) { // On TV the item with the focus pulses.
            for (std::size_t i = 0; i < play.items().size(); ++i) {
                EXPECT_EQ(play.width(play.items()[i]), patient.width(patient.items().at(i)));
            }
        }
        // The early choices must leave no trace: the same right answer has to bring the same clips
        // as for the child who waited.
        EXPECT_EQ(play.answer(play.item(true)), patient.answer(patient.item(true)));
    });
}

// After a right answer input may open before the next item is wanted.
TEST(Finding, AVerdictAfterARightAnswerWaitsForTheNextDraw) {
    onBothBuilds(crabs, [](Seeker& play, int number) {
        // With clips that are over at once, input opens as early as it can after the right answer,
        // which leaves the most time before the next item is drawn.
        play.cutClipsShort();
        play.enter(number);
        play.waitForThought();
        play.answer(play.item(true));
        ASSERT_EQ(play.items().size(), 1U);
        play.answer(play.items().at(0));
        // The last item was chosen before it was asked for, yet it has to be judged against the
        // coming draw, and the screen has to be counted once.
        EXPECT_EQ(play.global.countScreen, 1);
    });
}

TEST(Finding, ADemonstrationWaitsForTheDraw) {
    for (const bool isOneFound : {false, true}) {
        onBothBuilds(crabs, [isOneFound](Seeker& play, int number) {
            play.enter(number);
            Names found;
            if (isOneFound) {
                play.waitForThought();
                found = play.answer(play.item(true));
            }
            play.trace.clear();
            play.autoplay();
            // The first clip is the click and the second the name, so at this point the thought on
            // show can be compared with what was just said.
            play.waitUntil([&play] { return play.clips().size() == 2; }, "an item is named");
            const std::string first = play.clips().back();
            expectDepicts(play, play.picture(play.thought()), first);
            // The demonstration must not go back to the item that the child has found. If none was
            // found, the list is empty and this holds by itself.
            EXPECT_THAT(found, Not(Contains(first)));

            play.waitForNextScene();
            // There are two items, so the demonstration has to click twice, or once if the child
            // has already found one.
            EXPECT_EQ(std::ranges::count(play.clips(), "click1"), isOneFound ? 1 : 2);
            EXPECT_EQ(play.global.countScreen, 1);
        });
    }
}

TEST(Finding, TheThoughtOfAFoundItemTakesNoTap) {
    Seeker play(Build::touch);
    play.enter(69);
    play.wait(2s);
    // The place is noted while the thought is still there, since it stops being a target once its
    // item is found.
    const Point bubble = play.thought()->contentBounds().centre();
    play.answer(play.item(true));
    play.wait(350ms); // It is shrinking away.
    play.tap(bubble);
    // A tap that was taken as a choice would have closed input.
    EXPECT_TRUE(play.isInputOpen());
    play.waitForThought();
    EXPECT_THAT(play.answer(play.item(true)), Contains(StartsWith("true/")));
}

TEST(Finding, TheZigzagHasNoWhiteOrBlackAndTheCrabNoWhiteShape) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Seeker play(Build::touch, seed);
        for (const int number : {21, 22, 69}) {
            play.enter(number);
            play.wait(1s);
            for (const Ref<Node>& item : play.items()) {
                const Colour tint = play.picture(item).tint;
                EXPECT_NE(tint, tintOf(play.global, "white"));
                // Black is ruled out on 21 and 22 only; on 69 it may come up.
                EXPECT_TRUE(number == 69 || tint != tintOf(play.global, "black"));
            }
        }
    }
}

// Room for a banner lowers what stands on the ground: the jellyfish, the wooden board and the row that it
// carries. The thought stays by the mascot's head, and the crab's board never moves.
TEST(Finding, RoomForTheBannerLowersOnlyWhatStandsOnTheGround) {
    constexpr double offset = 30;
    const auto shift = [](const Ref<Node>& low, const Ref<Node>& high) {
        // A positive shift means that the first target lies lower, as y grows downwards.
        return low->contentBounds().centre().y - high->contentBounds().centre().y;
    };
    std::set<bool> middleRows; // Whether the middle item stands on the wooden board's row.
    for (const int number : {18, 21, 22, 51}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(screenLabel(number, Build::touch) + ", seed " + std::to_string(seed));
            // Both games get the same seed and differ in isOnline alone, so item i of one is item
            // i of the other and any shift comes from the banner.
            DriverOptions options = optionsFor(Build::touch, seed);
            Seeker without(options);
            options.isOnline = true;
            Seeker with(options);
            for (Seeker* play : {&without, &with}) {
                play->enter(number);
                play->wait(2s);
            }
            EXPECT_NEAR(with.drawn("images/vat/think").at(0).screenBounds().top,
                        without.drawn("images/vat/think").at(0).screenBounds().top, 1e-6);
            EXPECT_NEAR(shift(with.thought(), without.thought()), 0, 1e-6);

            const std::vector<Ref<Node>> items = without.items();
            std::vector<double> shifts;
            for (std::size_t i = 0; i < items.size(); ++i) {
                shifts.push_back(shift(with.items().at(i), items[i]));
            }
            if (number == 18) {
                EXPECT_THAT(shifts, Each(DoubleNear(offset, 1e-6)));
            } else if (number == 51) {
                EXPECT_THAT(shifts, Each(DoubleNear(0, 1e-6)));
            } else {
                EXPECT_NEAR(with.drawn("images/vat/banggo2").at(0).screenBounds().top -
                                without.drawn("images/vat/banggo2").at(0).screenBounds().top,
                            offset, 1e-6);
                // Items 1 and 3 share a row, and item 2 stands on the other.
                EXPECT_NEAR(shift(items[0], items[2]), 0, 1e-6);
                // The rows lie well apart, so the items can be told to stand on two rows and not
                // merely a little unevenly on one.
                EXPECT_GT(std::abs(shift(items[0], items[1])), 50);
                EXPECT_NEAR(shifts[0], shifts[2], 1e-6);
                // Only one of the two rows is on the wooden board and moves. If the outer items
                // stand there, the shifts are 30 and 0; if the middle one does, they are 0 and 30.
                // Either way they add up to the offset.
                EXPECT_NEAR(shifts[0] + shifts[1], offset, 1e-6);
                middleRows.insert(shifts[1] > 0);
            }
        }
    }
    // Both arrangements have to come up among the seeds, or the sums above would have been tried
    // on one of them only.
    EXPECT_EQ(middleRows.size(), 2U);
}

// The pauses leave out the lengths of the clips between them, so a longer recording doesn't change
// the table.
struct Timing {
    int number;
    Build build;
    Millis thought; ///< From the opening of input until the first thought takes a tap.
    Millis retry;   ///< From a wrong verdict.
    Millis reopens; ///< From a right one.
    Millis praise;  ///< From the last.
    // The demonstration.
    Millis start;      ///< From the hook to the first click.
    Millis secondStep; ///< From the end of the first name to the second click.
    Millis finale;     ///< From the last click to the praise, less the last name.
};

// clang-format off
constexpr std::array timings{
    Timing{18, Build::touch, 0ms,           100ms, 1000ms, 500ms, 500ms, 300ms + 500ms,  800ms},
    Timing{19, Build::touch, 0ms,           100ms, 1000ms, 800ms, 500ms, 300ms + 500ms,  800ms},
    Timing{22, Build::touch, 0ms,           100ms, 1000ms, 500ms, 500ms, 300ms + 100ms,  800ms},
    Timing{67, Build::touch, 800ms,         300ms, 0ms,    800ms, 500ms, popOut + 500ms, 800ms},
    Timing{69, Build::touch, 800ms,         300ms, 0ms,    500ms, 500ms, popOut + 500ms, 800ms},
    Timing{20, Build::tv,    popIn - 100ms, 100ms, 1000ms, 500ms, 600ms, 700ms,          800ms},
    Timing{21, Build::tv,    0ms,           100ms, 1000ms, 500ms, 600ms, 700ms,          800ms},
    Timing{51, Build::tv,    800ms,         300ms, 0ms,    800ms, 600ms, popOut + 100ms, 800ms},
    Timing{52, Build::tv,    800ms,         300ms, 0ms,    600ms, 600ms, popOut + 100ms, 800ms},
    Timing{67, Build::tv,    800ms,         300ms, 500ms,  700ms, 600ms, popOut + 500ms, 900ms},
    Timing{68, Build::tv,    800ms,         300ms, 500ms,  700ms, 600ms, popOut + 500ms, 600ms},
};
// clang-format on

TEST(Finding, KeepsItsTimes) {
    for (const Timing& timing : timings) {
        SCOPED_TRACE(screenLabel(timing.number, timing.build));
        Seeker play(timing.build);
        // The second clip since the last choice is the name that follows the click, and its end is
        // what the verdict is timed from. As answer() clears the trace, this refers to the newest
        // choice.
        const auto verdict = [&play] { return endOf(play.clipEvents().at(1)); };
        play.enter(timing.number);
        const Millis opened = play.now();
        play.waitForThought();
        EXPECT_TIME(play.now() - opened, timing.thought);
        play.wait(2s);
        play.answer(play.item(false));
        EXPECT_TIME(play.startOf("false/") - verdict(), timing.retry);
        play.answer(play.item(true));
        EXPECT_TIME(play.now() - verdict(), timing.reopens);
        // Finds the remaining items until the screen is counted. The trace then holds the last
        // answer alone, so the praise is timed from the right name.
        while (play.global.countScreen == 0) {
            play.waitForThought();
            play.answer(play.item(true));
        }
        EXPECT_TIME(play.startOf("true/") - verdict(), timing.praise);

        // The demonstration is timed in a fresh game, since the first one has already played its
        // screen to the end.
        Seeker watching(timing.build);
        watching.enter(timing.number);
        watching.wait(2s);
        watching.trace.clear();
        const Millis asked = watching.now();
        watching.autoplay();
        watching.waitForNextScene();
        const std::vector<TraceEvent> clips = watching.clipEvents();
        EXPECT_TIME(clips.at(0).time - asked, timing.start);
        // The clips alternate between click and name, so index 1 is the first name and index 2 the
        // second click.
        EXPECT_TIME(clips.at(2).time - endOf(clips.at(1)), timing.secondStep);
        const auto last = clips.rbegin(); // The praise, the last name, its click.
        // Counted from the end, so the number of items doesn't matter. With the last click at
        // 5000, a name of 600 ms and the praise at 6400, the finale is 800 ms.
        EXPECT_TIME(last[0].time - last[2].time - Millis(last[1].value), timing.finale);
    }
}

} // namespace
} // namespace wavora
