// What is shown agrees with what is said, for every value that can be drawn, and comes on time.

#include "support/play.hpp"

#include <array>
#include <set>

namespace wavora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Picks the numerals out of everything that is drawn, when handed to drawn() as the start of a
// picture's path.
constexpr auto numerals = "images/number/";

/// "images/number/7.png" is "7".
std::string stem(const DrawItem& item) {
    const std::string path = picturePath(item);
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so a bare file name is taken
    // from its start.
    const std::size_t begin = path.rfind('/') + 1;
    return path.substr(begin, path.rfind('.') - begin);
}

// Keeps the order of drawing, so that callers can compare the result with a sequence and not just
// with a set.
Names stems(const std::vector<DrawItem>& items) {
    Names names(items.size());
    std::ranges::transform(items, names.begin(), stem);
    return names;
}

/// Those that lie in the same column as the box.
std::vector<DrawItem> inLineWith(const Box& box, std::vector<DrawItem> items) {
    // The tested point joins the picture's own x to the top of the box, so height plays no part.
    // With a box from 100 to 200 across, a picture centred at 150 stays, however far above or
    // below it lies.
    std::erase_if(
        items, [&](const DrawItem& item) { return !box.contains({item.screenBounds().centre().x, box.top}); });
    return items;
}

Names countTo(std::size_t last) {
    Names numbers;
    for (std::size_t number = 1; number <= last; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

/// What has been said from a folder of clips, such as "number/".
Names said(const Play& play, const std::string& folder) {
    // Clips come in the order in which they were said, and repeats are kept. With "number/" as the
    // folder, "number/3" gives "3".
    Names names;
    for (const std::string& clip : play.clips()) {
        if (clip.starts_with(folder)) {
            names.push_back(clip.substr(folder.size()));
        }
    }
    return names;
}

// The count is a total over the clips in the trace, not a number of new ones, so a caller in a
// loop has to pass a running count.
void waitUntilSaid(Play& play, const std::string& folder, std::size_t count = 1) {
    play.waitUntil([&] { return said(play, folder).size() >= count; }, folder + " is said");
}

/// On TV, the focused item; else the front-most that a finger can reach.
void chooseOne(Play& play) {
    // Gives an empty reference while nothing fits, so the same lambda serves as the condition to
    // wait for and then as the choice itself.
    const auto candidate = [&play] {
        if (play.global.isTv()) {
            const Ref<Node> focused = play.game.presetControls.focused();
            return focused && focused->touch ? focused : Ref<Node>{};
        }
        // Targets run from back to front, so the last is the front-most. If a finger can't reach
        // that one, the wait goes on; no other target is taken in its place.
        const std::vector<Ref<Node>> targets = play.targets();
        return !targets.empty() && play.reach(targets.back()) ? targets.back() : Ref<Node>{};
    };
    play.waitUntil([&] { return play.isInputOpen() && candidate(); }, "something can be chosen");
    play.choose(candidate());
}

// Runs every test once per build. One Play serves all visits within a test, so the draws go on
// from visit to visit instead of starting over from the seed.
class Counting : public testing::TestWithParam<Build> {
protected:
    // Also serves as an index into the pairs of times further down: false is 0 for touch, true is
    // 1 for TV.
    const bool isTv = GetParam() == Build::tv;
    Play play{GetParam()};

    /// Visits the activity until `check` has returned that many different values.
    template <typename Check>
    void forEveryDraw(int activity, std::size_t valueCount, Check check) {
        SCOPED_TRACE("play" + std::to_string(activity));
        std::set<std::string> seen;
        // Ends as soon as enough values have come up. The cap of 600 visits keeps a value that is
        // never drawn from looping for ever, and HasFailure stops a broken screen from reporting
        // the same failure on visit after visit.
        for (int visit = 0; visit < 600 && seen.size() < valueCount && !HasFailure(); ++visit) {
            play.enter(activity);
            play.wait(1s);
            // The check does its own expectations and returns the values that this visit covered,
            // which may be several at once, as with the three amounts of the clams.
            const Names values = check();
            seen.insert(values.begin(), values.end());
        }
        EXPECT_EQ(seen.size(), valueCount);
    }
};

TEST_P(Counting, EachTapShowsAndSaysTheCountAndADemonstrationCarriesItOn) {
    for (const auto& [activity, amounts] : {std::pair{6, 3U}, {28, 10U}, {47, 3U}, {53, 10U}}) {
        forEveryDraw(activity, amounts, [this] {
            const std::vector<Ref<Node>> items = play.targets();
            // The first half is tapped and the rest left to the demonstration: of 7 items, 3 are
            // tapped and the demonstration has to say 4 to 7.
            const std::size_t tapped = items.size() / 2;
            for (std::size_t count = 1; count <= tapped; ++count) {
                // Goes from the end of the list, so the front-most item is tapped first and none
                // is hidden by one that is still to come.
                play.choose(items[items.size() - count]);
                waitUntilSaid(play, "number/", count);
                play.wait(250ms);
                // Exactly one numeral may be drawn by now, so the one for the count before has to
                // be gone as well.
                EXPECT_THAT(stems(play.drawn(numerals)), ElementsAre(std::to_string(count)));
                play.ready();
            }
            play.autoplay();
            waitUntilSaid(play, "true/");
            // One unbroken run from 1 shows that the demonstration neither started again nor
            // counted a tapped item twice.
            EXPECT_EQ(said(play, "number/"), countTo(items.size()));
            return Names{std::to_string(items.size())};
        });
    }
}

TEST_P(Counting, EachPoppedBubbleShowsAndSaysTheCountSoFarUntilTheTenthEndsTheScreen) {
    play.enter(11);
    for (std::size_t count = 1; count <= 10; ++count) {
        if (isTv) {
            chooseOne(play);
        } else { // A bubble popped as it comes in shows its count below the edge.
            const auto inView = [this] {
                for (const Ref<Node>& bubble : play.targets()) {
                    if (screenBox.contains(bubble->contentBounds().centre())) {
                        return bubble;
                    }
                }
                return Ref<Node>{};
            };
            play.waitUntil([&] { return play.isInputOpen() && inView(); }, "a bubble is in view");
            play.choose(inView());
        }
        // Waits only until the number starts, not until it ends. The next round does its own
        // waiting for open input.
        waitUntilSaid(play, "number/", count);
        EXPECT_THAT(stems(play.drawn(numerals)), ElementsAre(std::to_string(count)));
    }
    play.waitForNextScene();
    EXPECT_EQ(said(play, "number/"), countTo(10));
    EXPECT_EQ(play.global.countScreen, 1);
}

TEST_P(Counting, ABigNumberIsCountedOutWithThatManyThings) {
    for (const auto& [activity, numbers] : {std::pair{4, 11U}, {56, 9U}}) {
        // A structured binding is turned into a plain flag here: activity 4 shows the counted
        // things as pictures, activity 56 as further numerals.
        forEveryDraw(activity, numbers, [this, hasPictures = activity == 4] {
            // Read before the choice, while the big number is the first numeral drawn; counting
            // may add others.
            const std::string number = stems(play.drawn(numerals)).at(0);
            Names expected = countTo(std::stoul(number));
            // The number itself is said first and then counted out, so for 3 the clips have to be
            // 3, 1, 2, 3.
            expected.insert(expected.begin(), number);
            chooseOne(play);
            waitUntilSaid(play, "true/");

            EXPECT_EQ(said(play, "number/"), expected);
            if (hasPictures) {
                EXPECT_EQ(play.drawn("images/vocabulary/").size(), std::stoul(number));
            } else {
                EXPECT_EQ(stems(play.drawn(numerals)), expected);
            }
            return Names{number};
        });
    }
}

TEST_P(Counting, ALetterIsFollowedByAWordThatBeginsWithIt) {
    std::size_t wordCount = 0;
    // Adds up the words of all letters, so the visits go on until every word in the vocabulary has
    // come up, not just every letter.
    for (const auto& [letter, words] : play.global.vocabulary) {
        wordCount += words.size();
    }
    forEveryDraw(50, wordCount, [this] {
        const std::string letter = stems(play.drawn("images/alphabet/")).at(0);
        // The picture is named by the small letter and the text shows the capital, so 'b' - 'a' +
        // 'A' gives 'B'.
        EXPECT_TRUE(
            play.showsText(std::string("Let's learn letter ") + static_cast<char>(letter[0] - 'a' + 'A')));
        chooseOne(play);
        waitUntilSaid(play, "true/");

        const std::string word = stems(play.drawn("images/vocabulary/")).at(0);
        EXPECT_TRUE(word.starts_with(letter)) << word;
        // The whole sequence is fixed, so an extra or missing clip fails. Only the last one, the
        // praise, is left open, as any clip from its folder will do.
        EXPECT_THAT(play.clips(),
                    ElementsAre("question/play50", "alphabet/" + letter, "click1", "alphabet/" + letter,
                                "other/for", "vocabulary/" + word, testing::_));
        return Names{word};
    });
}

TEST_P(Counting, AWordIsSpelledByItsOwnLettersAndItsPictureSpellsTheRest) {
    forEveryDraw(7, 18, [this] {
        const std::string word = stems(play.drawn("images/vocabulary/")).at(0);
        Names letters;
        // A letter that occurs twice in the word is listed twice, as it has to be drawn and said
        // twice.
        for (const char letter : word) {
            letters.emplace_back(1, letter);
        }
        EXPECT_EQ(stems(play.drawn("images/alphabet/")), letters);

        play.choose(play.targets().at(1)); // The first letter: the picture lies behind it.
        play.ready();
        // One letter has been said by now, and the tap on the picture has to bring the others.
        // Since all letters of the visit are compared below, saying the first one again would
        // fail.
        play.tapPicture("images/vocabulary/");
        waitUntilSaid(play, "true/");
        EXPECT_EQ(said(play, "alphabet/"), letters);
        EXPECT_THAT(said(play, "vocabulary/"), ElementsAre(word, word));
        return Names{word};
    });
}

TEST_P(Counting, AClamHoldsAsManyPearlsAsItSaysAndEitherHalfCountsItOnce) {
    forEveryDraw(34, 10, [this] {
        // Read before the first tap and kept, because the clams are answered one after the other
        // and their numerals have to be compared with what was said at the end.
        const Names amounts = stems(play.drawn(numerals));
        for (std::size_t clam = 0; clam < amounts.size(); ++clam) {
            const std::vector<Ref<Node>> halves = play.targets();
            // Each open clam offers two targets and an answered one offers none, so three clams
            // give 6, then 4, then 2.
            EXPECT_EQ(halves.size(), 2 * (amounts.size() - clam));
            EXPECT_EQ(inLineWith(halves.at(0)->contentBounds(), play.drawn("images/vat/nut.png")).size(),
                      std::stoul(amounts[clam]));
            // Takes the first half for clams 0 and 2 and the second half for clam 1, so both kinds
            // of half get tapped. The number is still expected only once per clam.
            play.choose(halves.at(clam % 2));
            play.ready();
        }
        EXPECT_EQ(said(play, "number/"), amounts);
        EXPECT_EQ(std::set(amounts.begin(), amounts.end()).size(), 3U);
        return amounts;
    });
}

TEST_P(Counting, APlateStandsUnderAPictureOfItsAmount) {
    forEveryDraw(40, 10, [this] {
        Names amounts;
        for (const DrawItem& plate : play.drawn("images/vat/bangso_")) {
            // The size of the literal includes its closing null, which makes 7 and so covers the
            // underscore too: "bangso_4" gives "4".
            const std::string amount = amounts.emplace_back(stem(plate).substr(std::size("bangso")));
            // The pattern has to match the whole name, so with amount 1 a picture called "C10" in
            // the same column isn't taken for "C1".
            EXPECT_THAT(stems(inLineWith(plate.screenBounds(), play.drawn("images/vat/"))),
                        Contains(testing::MatchesRegex("[CHVD]" + amount)));
            play.tap(plate.screenBounds().centre());
            play.ready();
        }
        EXPECT_EQ(said(play, "number/"), amounts);
        return amounts;
    });
}

TEST_P(Counting, EachNumeralFliesOntoItsOwnPearlsFromRightToLeft) {
    forEveryDraw(17, 11, [this] {
        std::vector<DrawItem> pearls = play.drawn("images/vat/dot");
        // Turned round so that the list runs in the order in which the numerals are chosen, which
        // is the opposite of the order of drawing.
        std::ranges::reverse(pearls);
        Names amounts;
        for (const DrawItem& picture : pearls) {
            // Drops the three letters of "dot", so "dot7" gives "7".
            amounts.push_back(stem(picture).substr(3));
            chooseOne(play);
        }
        waitUntilSaid(play, "true/");

        EXPECT_EQ(said(play, "number/"), amounts);
        // The pearls' places were saved before the first flight. Each column has to hold exactly
        // its own numeral, so one that landed a column too far would fail twice.
        for (std::size_t i = 0; i < pearls.size(); ++i) {
            EXPECT_THAT(stems(inLineWith(pearls[i].screenBounds(), play.drawn(numerals))),
                        ElementsAre(amounts[i]));
        }
        return amounts;
    });
}

TEST_P(Counting, ATapWhileTheItemsStillEnterLeavesNothingOutOfPlace) {
    const auto boardAfterTap = [](int activity, Millis delay) {
        // Both calls make a new Play from the same build and the default seed, so they get the
        // same board and differ only in how long they wait before the tap.
        Play visit(GetParam());
        visit.enter(activity);
        visit.wait(delay);
        visit.tap(*visit.reach(visit.targets().back()));
        visit.ready();
        visit.wait(1s);
        EXPECT_TRUE(!visit.global.isTv() || visit.game.presetControls.focused());

        std::vector<std::array<long, 3>> places;
        for (const char* folder : {"images/vat/", numerals}) {
            for (const DrawItem& item : visit.drawn(folder)) {
                const Box box = item.screenBounds();
                // What pulses changes its size with the moment, and the two runs tap at different
                // moments, so on TV the lower half of activity 17 is left out of the comparison.
                const bool pulses = visit.global.isTv() && activity == 17 && box.top > screenCentre.y;
                if (!pulses && stem(item) != "anhsanglaplanh") {
                    // Rounded to whole units, so that tiny differences from adding up animation
                    // steps don't count as out of place.
                    places.push_back({std::lround(box.left), std::lround(box.top), std::lround(box.bottom)});
                }
            }
        }
        return places;
    };
    for (const int activity : {17, 28, 34, 40}) {
        EXPECT_EQ(boardAfterTap(activity, 0ms), boardAfterTap(activity, 1s)) << "play" << activity;
    }
}

TEST_P(Counting, QuickTapsOverlapTheNumbersAndTheFirstToEndAfterTheLastTapIsCheered) {
    for (const int activity : {6, 47}) {
        // Visits again until six items are drawn, because the check below names the sixth number
        // as that of the last tap.
        do {
            play.enter(activity);
        } while (play.targets().size() != 6);
        while (!play.targets().empty()) {
            chooseOne(play);
            play.wait(2ms); // The remote's press arrives.
        }
        play.waitUntil([this] { return play.game.Wavora.MRight->isVisible; }, "the mascot cheers");
        const Millis cheer = play.now();
        waitUntilSaid(play, "true/");
        // The cheer comes more than 100 ms before the last number is over, so a number that began
        // earlier and ended sooner must have set it off.
        EXPECT_LT(cheer, play.startOf("number/6") + play.duration("number/6") - 100ms) << "play" << activity;
    }
}

/// In ms, for the touch and the TV build. A pause runs from the end of the last number or word to the praise.
struct Timing {
    int activity;
    std::array<double, 2> pauseAfterTaps;
    std::array<double, 2> firstClick; ///< From the call for a demonstration.
    std::array<double, 2> gap; ///< Its first two clicks are the first clip and this apart; 0 for one click.
    bool touchPausesForClip = false; ///< The touch build's pause is longer by that last clip.
};

// About 142.9 + 333.3, so 476.2 ms; the row for activity 47 adds 100 to that.
constexpr double popTime = 1000.0 / 7 + 1000.0 / 3;

constexpr std::array timings{
    Timing{4, {500, 500}, {500, 100}, {0, 0}},
    Timing{6, {800, 600}, {600, 700}, {500, 500}},
    Timing{7, {500, 500}, {600, 700}, {300, 500}},
    Timing{17, {300, 800}, {700, 700}, {700, 700}, true},
    Timing{28, {800, 500}, {600, 700}, {500, 800}},
    Timing{34, {300, 500}, {600, 700}, {500, 500}},
    Timing{40, {700, 700}, {600, 700}, {500, 800}},
    Timing{47, {popTime + 100, popTime + 100}, {600, 700}, {500, 600}},
    Timing{50, {500, 500}, {500, 500}, {0, 0}},
    Timing{53, {popTime, popTime}, {600, 700}, {300, 600}},
    Timing{56, {600, 400}, {500, 500}, {0, 0}},
};

std::vector<TraceEvent> clipsSince(const Play& play, Millis time) {
    std::vector<TraceEvent> clips = play.trace;
    std::erase_if(clips, [time](const TraceEvent& event) {
        return event.kind != TraceEvent::Kind::clip || event.time < time;
    });
    return clips;
}

TEST_P(Counting, StepsAndPraiseComeOnTime) {
    for (const Timing& timing : timings) {
        SCOPED_TRACE("play" + std::to_string(timing.activity));
        play.enter(timing.activity);
        play.wait(1s);
        while (said(play, "true/").empty()) {
            chooseOne(play);
            // The step that ends the screen brings the praise and may not open input again, so
            // either of the two has to end the wait.
            play.waitUntil([this] { return play.isInputOpen() || !said(play, "true/").empty(); },
                           "the step ends");
        }
        // The praise is the newest clip, so the one before it is the last number or word. It is
        // copied, as the list it comes from is gone after this line.
        const TraceEvent last = *(clipsSince(play, 0ms).end() - 2);
        // The time is taken from the start of the last clip, so its length counts once, and once
        // more for activity 17 on touch. A clip of 400 ms gives 2 * 400 + 300 = 1100 ms there, but
        // 400 + 800 = 1200 on TV.
        const double lastClips = timing.touchPausesForClip && !isTv ? 2 : 1;
        EXPECT_TIME(play.startOf("true/") - last.time,
                    Millis(lastClips * last.value + timing.pauseAfterTaps.at(isTv)));

        // A gap needs two clicks, so a draw with a single item is skipped. Where the table has 0
        // for the gap, one visit is enough.
        do {
            play.enter(timing.activity);
            play.wait(1s);
        } while (timing.gap[0] > 0 && play.targets().size() < 2);
        const Millis called = play.now();
        play.autoplay();
        waitUntilSaid(play, "true/");
        const std::vector<TraceEvent> clips = clipsSince(play, called);
        EXPECT_TIME(clips.at(0).time - called, Millis(timing.firstClick.at(isTv)));
        if (timing.gap[0] > 0) {
            // The clips are a click, a number and the next click. With a number of 400 ms and a
            // gap of 500, the clicks lie 900 ms apart.
            EXPECT_TIME(clips.at(2).time - clips[0].time, Millis(clips[1].value + timing.gap.at(isTv)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, Counting, testing::Values(Build::touch, Build::tv),
                         [](const auto& named) { return named.param == Build::tv ? "tv" : "touch"; });

/// The remote walks the amounts in one row and their numerals in the row below.
TEST(Amounts, OnTvUpAndDownMoveBetweenTheTwoPartsOfOneColumnAndNoFurther) {
    for (const int activity : {34, 40}) {
        SCOPED_TRACE("play" + std::to_string(activity));
        Play play(Build::tv);
        play.enter(activity);
        const auto focused = [&play] { return play.game.presetControls.focused(); };
        play.waitUntil([&] { return static_cast<bool>(focused()); }, "the focus is handed over");
        const Ref<Node> amount = focused();

        play.key("down");
        const Ref<Node> numeral = focused();
        EXPECT_NEAR(numeral->contentBounds().centre().x, amount->contentBounds().centre().x, 1);
        // Together with the equal x above, this shows that the focus went to the lower part of the
        // same column and not to a neighbour.
        EXPECT_GT(numeral->contentBounds().top, amount->contentBounds().centre().y);
        play.key("down");
        EXPECT_EQ(focused(), numeral);
        // From the numeral, the first press goes back to the amount and the second has nowhere to
        // go, so the focus has to end on the amount.
        play.key("up");
        play.key("up");
        EXPECT_EQ(focused(), amount);
    }
}

TEST(RisingBubbles, ADemonstrationPopsTheRestOfTheTenAndNoneThatHasBurstAlready) {
    Play play(Build::touch);
    play.enter(11);
    // Four are popped by hand, so the demonstration has six left and its first number has to be 5.
    // A burst bubble popped again would upset the run from 1 to 10 checked at the end.
    for (int pop = 0; pop < 4; ++pop) {
        chooseOne(play);
        play.ready();
    }
    play.autoplay();
    for (std::size_t count = 5; count <= 10; ++count) {
        waitUntilSaid(play, "number/", count);
        EXPECT_THAT(stems(play.drawn(numerals)), ElementsAre(std::to_string(count)));
    }
    play.waitForNextScene();
    EXPECT_EQ(said(play, "number/"), countTo(10));
}

bool isInView(const Box& box) {
    // Two opposite corners are enough, as a box has upright sides: if both lie on the screen, the
    // whole of it does.
    return screenBox.contains({box.left, box.top}) && screenBox.contains({box.right, box.bottom});
}

/// Bubbles rise away behind the menu; whenever it closes, the fire is for one that the child can see.
TEST(RisingBubbles, OnTvThePauseMenuHoldsTheFocusAndGivesItBackToABubbleInView) {
    struct Case {
        Millis beforeMenu; ///< After input opens; the first bubble comes 1 s later.
        Millis menuOpen;
    };
    // With 0 ms the menu opens before there is a bubble; with 3 s one may already hold the focus.
    // The long stay of 9 s gives bubbles time to rise out of view behind the menu.
    for (const auto [beforeMenu, menuOpen] : {Case{0ms, 500ms}, {0ms, 3s}, {3s, 500ms}, {3s, 3s}, {3s, 9s}}) {
        SCOPED_TRACE(testing::Message()
                     << beforeMenu.count() << " ms, then the menu for " << menuOpen.count() << " ms");
        Play play(Build::tv);
        play.enter(11);
        const auto focused = [&play] { return play.game.presetControls.focused(); };
        play.wait(beforeMenu);

        play.key("start");
        play.wait(menuOpen);
        ASSERT_TRUE(play.game.gbView.pauseMenu.isShow());
        // While the menu is open, no bubble may hold the focus, or a fire meant for the menu would
        // pop it.
        EXPECT_THAT(play.targets(), Not(Contains(focused())));

        play.key("start"); // With no bubble to take it yet, the focus waits for the next to rise in.
        play.waitUntil([&] { return static_cast<bool>(focused()); }, "a bubble has the focus");
        EXPECT_THAT(play.targets(), Contains(focused()));
        EXPECT_TRUE(isInView(focused()->contentBounds()));

        play.key("fire");
        waitUntilSaid(play, "number/");
        const std::vector<DrawItem> numeral = play.drawn(numerals);
        ASSERT_THAT(stems(numeral), ElementsAre("1"));
        EXPECT_TRUE(isInView(numeral[0].screenBounds()));
        play.ready();
        // One press of fire has to pop one bubble, so after the step has ended there must still be
        // just the one number.
        EXPECT_THAT(said(play, "number/"), ElementsAre("1"));
    }
}

TEST(RisingBubbles, TheIdleTimeStandsStillBehindAPauseMenuOpenedBeforeTheFirstBubble) {
    Play play(Build::tv);
    play.enter(11);
    const int visit = play.visit();
    play.key("start");
    // Twice the idle time goes by behind the menu. If it counted, the game would have acted by
    // itself and the visit could have changed.
    play.wait(2 * play.global.autoTimer);
    EXPECT_EQ(play.visit(), visit);
    ASSERT_TRUE(play.game.gbView.pauseMenu.isShow());

    play.key("start");
    // Probes both sides of the limit: one second short of the idle time input is still open, and
    // one second past it the game has taken over. Time spent in the menu would make the first
    // check fail.
    play.wait(play.global.autoTimer - 1s);
    EXPECT_TRUE(play.isInputOpen());
    play.wait(2s);
    EXPECT_FALSE(play.isInputOpen());
}

} // namespace
} // namespace wavora
