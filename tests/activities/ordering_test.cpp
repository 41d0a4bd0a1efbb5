/*
 * Plays the activities that fill places, pair cards or join letters, and checks the clips, their
 * times, the pictures and the TV focus. Targets are split by height into places on the board and
 * pieces below it, sorted from the left so that tests can pick by index. step() makes one tap and
 * returns what was said. The timing tests instead turn the trace into start times and lengths, run
 * the clock to the cheer and then the praise with playToPraise(), and hand the last clips to
 * checkFinale(). A stretch measured on its own needs the trace cleared first.
 */
#include "support/play.hpp"

#include <array>
#include <cstring>
#include <span>

namespace wavora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::SizeIs;
using testing::StartsWith;

using Targets = std::vector<Ref<Node>>;

// Also indexed with seed % 2, so odd seeds play on TV and even ones by touch.
constexpr std::array builds{Build::touch, Build::tv};
constexpr double boardBottom = 250; ///< What has its centre above this lies on the wooden board.

Point centreOf(const Ref<Node>& node) {
    return node->contentBounds().centre();
}

/// What can be tapped on the wooden board or below it, from left to right.
Targets targetsWhere(const Play& play, bool isOnBoard) {
    Targets targets = play.targets();
    // Drops what lies on the wrong side. A centre at y 200 is kept for the board and dropped for
    // the pieces; exactly 250 counts as below the board.
    std::erase_if(targets, [&](const Ref<Node>& one) { return (centreOf(one).y < boardBottom) != isOnBoard; });
    std::ranges::sort(targets, {}, [](const Ref<Node>& one) { return centreOf(one).x; });
    return targets;
}

// Reads the targets afresh, so indexes shift once a step takes something out. Tests that follow
// one item keep the list from before.
Targets places(const Play& play) {
    return targetsWhere(play, true);
}

Targets pieces(const Play& play) {
    return targetsWhere(play, false);
}

/// The names of the pictures in that folder that show, from left to right: "number/3".
Names shown(const Play& play, const std::string& folder) {
    std::vector<DrawItem> items = play.drawn("images/" + folder);
    std::ranges::sort(items, {}, [](const DrawItem& item) { return item.screenBounds().centre().x; });
    Names names;
    for (const DrawItem& item : items) {
        // images/number/3.png loses its first folder and then everything from the first dot, which
        // leaves number/3.
        const std::string path = picturePath(item).substr(std::strlen("images/"));
        names.push_back(path.substr(0, path.find('.')));
    }
    return names;
}

void enterAndLook(Play& play, int activity) {
    play.enter(activity);
    // Gives the items time to enter. A test that taps during the entrance calls enter() itself.
    play.wait(300ms);
}

/// Plays one step, until all has come to rest, and returns what was said after the click.
Names step(Play& play, const Ref<Node>& target) {
    play.trace.clear();
    play.choose(target);
    play.ready();
    play.wait(500ms);
    const Names clips = play.clips();
    // Leaves out the first clip, the click. An empty list is returned as it is, since begin() + 1
    // would step past its end.
    return clips.empty() ? clips : Names(clips.begin() + 1, clips.end());
}

bool isCheering(const Play& play) {
    return play.game.Wavora.MRight->isVisible;
}

// Timings.

struct Heard {
    Millis start;
    Millis length;
    bool isClick;

    Millis end() const { return start + length; }
};

std::vector<Heard> heard(const Play& play) {
    std::vector<Heard> clips;
    for (const TraceEvent& event : play.trace) {
        if (event.kind == TraceEvent::Kind::clip) {
            // The event's value is the clip's length, and its time is on the same clock as
            // play.now(), so the two can be compared.
            clips.push_back({event.time, Millis(event.value), event.name.ends_with("click1.mp3")});
        }
    }
    return clips;
}

/// In milliseconds.
struct Finale {
    // Zero means no read-back: lead and pause then have no effect, and the praise counts straight
    // from the end of the steps.
    int readBackClips;
    int lead;   ///< To the first of them.
    int pause;  ///< Between them.
    int praise; ///< From the end of the last, or in place of `lead` when there are none.
    int cheer;  ///< Before the praise.
};

/// Plays on until the praise has begun, and returns when the mascot cheered.
Millis playToPraise(Play& play) {
    // The cheer comes ahead of the praise, and the clock cannot go back, so the two have to be
    // waited for in this order.
    play.waitUntil([&] { return isCheering(play); }, "the mascot cheers");
    const Millis cheer = play.now();
    play.waitUntil([&] { return play.clips().back().starts_with("true/"); }, "the praise starts");
    return cheer;
}

// The last of the clips is the praise, and the first silence counts from `from`. With {3, 700,
// 200, 500, 300}, a start at 10000 and clips of 600 ms, the read-back starts at 10700, 11500 and
// 12300, the praise at 13400 and the cheer at 13100.
void checkFinale(const Finale& expected, std::span<const Heard> clips, Millis from, Millis cheer) {
    ASSERT_EQ(std::ssize(clips), expected.readBackClips + 1);
    Millis silence(expected.lead);
    for (const Heard& clip : clips.first(clips.size() - 1)) {
        // exchange() hands out the lead for the first clip and leaves the pause for those after
        // it.
        EXPECT_TIME(clip.start, from + std::exchange(silence, Millis(expected.pause)));
        // Goes on from the clip as it was heard, so one late clip does not make the later checks
        // fail too.
        from = clip.end();
    }
    EXPECT_TIME(clips.back().start, from + Millis(expected.praise));
    EXPECT_TIME(clips.back().start - cheer, Millis(expected.cheer));
}

std::string describe(int number, Build build) {
    return "play" + std::to_string(number) + (build == Build::tv ? " on TV" : " by touch");
}

TEST(Ordering, StepsAndFinalesKeepTheirTimes) {
    struct Row {
        int number;
        Build build;
        // Tapping the piece and tapping its place can take different times, as the two rows for 15
        // on TV show.
        Targets (*tapped)(const Play&);
        int steps;
        // Negative when input opens before the name is over, as with 31.
        int reopens; ///< From the end of a step's name.
        Finale finale;
        // With 1, a last name of 600 ms that ends at 2600 moves the start of the finale to 3200.
        int namesLater = 0; ///< The finale waits this many times the last name's length too.
    };
    // clang-format off
    const std::array rows{
        Row{14, Build::touch, pieces, 3, 300, {3, 700, 200, 500, 300}},
        Row{15, Build::touch, places, 3, 300, {3, 700, 200, 500, 300}},
        Row{14, Build::tv,    pieces, 3,   0, {3, 400, 200, 500, 300}, 1},
        Row{15, Build::tv,    pieces, 3,   0, {3, 400,   0, 300, 300}, 1},
        Row{15, Build::tv,    places, 3, 500, {3, 900, 200, 500, 300}, 1},
        Row{16, Build::touch, pieces, 3, 400, {3, 700, 200, 700, 600}},
        Row{16, Build::touch, places, 3, 400, {3, 700, 200, 500, 400}},
        Row{16, Build::tv,    pieces, 3, 400, {3, 700, 200, 500, 400}, 1},
        Row{16, Build::tv,    places, 3, 300, {3, 700, 200, 500, 400}, 1},
        Row{63, Build::touch, pieces, 2,   0, {4, 600,   0, 500, 600}},
        Row{63, Build::tv,    pieces, 2, 300, {4, 600,   0, 300, 400}, 1},
        Row{64, Build::touch, places, 3,   0, {0,   0,   0, 800, 800}},
        Row{64, Build::tv,    pieces, 3, 300, {0,   0,   0, 800, 500}},
        Row{ 9, Build::touch, places, 2, 200, {0,   0,   0, 1000, 800}},
        Row{ 9, Build::tv,    pieces, 2, 200, {0,   0,   0, 1000, 800}},
        Row{31, Build::touch, pieces, 2, -100, {0,  0,   0, 500, 500}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.number, row.build));
        Play play(row.build);
        enterAndLook(play, row.number);
        // Leaves the last step for after the loop, because the finale follows it and there is no
        // reopening to measure.
        for (int done = 1; done < row.steps; ++done) {
            play.choose(row.tapped(play).at(0));
            play.ready();
            EXPECT_TIME(play.now() - heard(play).back().end(), Millis(row.reopens));
            play.wait(300ms);
        }
        play.choose(row.tapped(play).at(0));
        const Millis cheer = playToPraise(play);

        const std::vector<Heard> clips = heard(play);
        // Found from the back: the praise, the read-back clips before it, and just ahead of those
        // the name said by the last step.
        const auto finale = clips.end() - row.finale.readBackClips - 1;
        const Heard& lastName = *std::prev(finale);
        checkFinale(row.finale, {finale, clips.end()}, lastName.end() + row.namesLater * lastName.length,
                    cheer);
    }
}

TEST(Ordering, DemonstrationsKeepTheirSchedules) {
    struct Row {
        int number;
        Build build;
        int steps;
        int firstClick; ///< From the hook.
        int gap;        ///< A step's share is what it says and this.
        Finale finale;  ///< From the end of the last share.
    };
    // clang-format off
    constexpr std::array rows{
        Row{ 9, Build::touch, 2,  600, 800, {0,   0,   0,   0, 100}},
        Row{ 9, Build::tv,    2,  700, 800, {0,   0,   0,   0, 100}},
        Row{13, Build::touch, 2, 1300, 400, {0,   0,   0,   0, 400}},
        Row{13, Build::tv,    2, 1300, 400, {0,   0,   0,   0, 400}},
        Row{14, Build::touch, 3,  700, 700, {3, 100, 200, 500, 400}},
        Row{14, Build::tv,    3,  700, 500, {3, 100, 200, 500, 400}},
        Row{15, Build::touch, 3,  700, 500, {3, 100, 200, 500, 400}},
        Row{15, Build::tv,    3,  700, 500, {3, 100, 200, 500, 400}},
        Row{16, Build::touch, 3,  700, 500, {3, 300, 300, 600, 600}},
        Row{16, Build::tv,    3,  700, 500, {3, 300, 300, 600, 600}},
        Row{31, Build::touch, 2,  600, 800, {0,   0,   0, 200, 200}},
        Row{31, Build::tv,    2,  700, 500, {0,   0,   0, 100, 100}},
        Row{63, Build::touch, 2,  600, 500, {4, 400, 300, 600, 400}},
        Row{63, Build::tv,    2,  700, 800, {4, 200,   0, 500, 600}},
        Row{64, Build::touch, 3,  600, 500, {0,   0,   0, 300, 400}},
        Row{64, Build::tv,    3,  700, 700, {0,   0,   0, 100, 200}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(describe(row.number, row.build));
        Play play(row.build);
        play.enter(row.number);
        play.trace.clear();
        Millis shareEnds = play.now() + Millis(row.firstClick);
        play.autoplay();
        // The trace is empty at this point and playToPraise() reads the newest clip, so there has
        // to be one first.
        play.waitUntil([&] { return !play.clips().empty(); }, "the first step starts");
        const Millis cheer = playToPraise(play);

        const std::vector<Heard> clips = heard(play);
        const auto finale = clips.end() - row.finale.readBackClips - 1;
        for (const Heard& clip : std::span(clips.begin(), finale)) {
            if (clip.isClick) {
                EXPECT_TIME(clip.start, shareEnds);
            }
            // A click adds the gap and any other clip its length, so a step that says two clips
            // fits too. With a first click at 700, a gap of 700 and a name of 500 ms, the next
            // click is due at 1900. After the last name this is where the finale counts from.
            shareEnds += clip.isClick ? Millis(row.gap) : clip.length;
        }
        // Without this, a demonstration that left out a step could still pass the checks on its
        // clicks.
        EXPECT_EQ(std::ranges::count_if(clips, &Heard::isClick), row.steps);
        checkFinale(row.finale, {finale, clips.end()}, shareEnds, cheer);
    }
}

TEST(Ordering, AClipTooShortToWaitForStillEndsTheStep) {
    for (const auto& [number, stepTime] : {std::pair{31, 200ms}, {63, 500ms}, {64, 500ms}}) {
        Play play;
        // With this folder no clip length can be counted on, so the step has to end at a fixed
        // time after the tap.
        play.global.audioFolder = "nowhere/";
        enterAndLook(play, number);
        const Millis tapped = play.now();
        play.choose(pieces(play).at(0));
        play.ready();
        EXPECT_TIME(play.now() - tapped, stepTime) << "play" << number;
        solve(play);
        EXPECT_EQ(play.global.countScreen, 1);
    }
}

// Shells.

TEST(ShellRun, RunsSpanThePoolButNeverReachZ) {
    // Replaces the pool, enters the activity 20 times by way of the home scene and collects the
    // leftmost symbols. The set drops repeats and sorts, which the comparisons below rely on.
    const auto firstSymbols = [](int number, const std::string& folder, Names Content::* pool, Names symbols) {
        Play play;
        play.global.*pool = std::move(symbols);
        std::set<std::string> firsts;
        for (int visit = 0; visit < 20; ++visit) {
            play.gotoScene(play.global.scene("home"));
            play.wait(1s);
            play.enter(number);
            firsts.insert(shown(play, folder).at(0));
        }
        return firsts;
    };
    // A run has three symbols: v w x and w x y are possible, while one from x would contain z.
    // Numbers have no such limit, so 8 9 10 may use the pool's last entry.
    EXPECT_THAT(firstSymbols(14, "alphabet/", &Content::alphabet, {"v", "w", "x", "y", "z"}),
                ElementsAre("alphabet/v", "alphabet/w"));
    EXPECT_THAT(firstSymbols(15, "number/", &Content::number, {"7", "8", "9", "10"}),
                ElementsAre("number/7", "number/8"));
}

TEST(ShellRun, AShellOutOfTurnIsWrongAndCanBeTappedAgain) {
    for (const Build build : builds) {
        Play play(build);
        enterAndLook(play, 14);
        const Targets shells = places(play);
        const std::string third = shown(play, "alphabet/").back();
        // The second round shows that a wrong tap changes nothing: the shell keeps its alpha, and
        // the same places can still be tapped.
        for (int again = 0; again < 2; ++again) {
            EXPECT_THAT(step(play, shells.at(2)), ElementsAre(third, StartsWith("false/")));
            EXPECT_EQ(shells[2]->alpha, 0.7);
            EXPECT_EQ(places(play), shells);
        }
        EXPECT_THAT(step(play, shells[0]), SizeIs(1));
        EXPECT_EQ(shells[0]->alpha, 1);
        EXPECT_THAT(places(play), ElementsAre(shells[1], shells[2]));
        // Tapping the loose piece must fill its shell just as tapping the shell does, so the
        // second shell leaves the places.
        EXPECT_THAT(step(play, pieces(play).at(0)), SizeIs(1));
        EXPECT_THAT(places(play), ElementsAre(shells[2]));
        EXPECT_TRUE(build == Build::touch || play.game.presetControls.focused() == shells[2]);

        // The run is read back from the left once its last symbol is home.
        const auto before = [&](int by) {
            // Steps back by character code: if the third is alphabet/e, before(2) is alphabet/c
            // and before(1) is alphabet/d.
            return "alphabet/" + std::string(1, static_cast<char>(third.back() - by));
        };
        const Names last = step(play, shells[2]);
        ASSERT_THAT(last, SizeIs(testing::Ge(5)));
        // The first name belongs to the step itself and the next three are the read-back. More
        // clips may follow, as step() plays on for a while.
        EXPECT_THAT(std::span(last).first(5),
                    ElementsAre(third, before(2), before(1), third, StartsWith("true/")));
    }
}

TEST(ShellRun, ADemonstrationFliesWhatIsLeftAndReadsTheWholeRun) {
    for (const Build build : builds) {
        Play play(build);
        enterAndLook(play, 15);
        step(play, pieces(play).at(0));
        play.trace.clear();
        play.autoplay();
        play.wait(1s);
        playToPraise(play);
        const Names run = shown(play, "number/");
        ASSERT_THAT(run, SizeIs(3));
        // The first number is home already, so two clicks remain, yet the read-back covers all
        // three.
        EXPECT_THAT(play.clips(), ElementsAre("click1", run[1], "click1", run[2], run[0], run[1], run[2],
                                              StartsWith("true/")));
    }
}

// Colours.

TEST(ColourSlots, TheRightmostLoosePieceWaitsAndEachIsNamedByItsColour) {
    for (const Build build : builds) {
        Play play(build);
        enterAndLook(play, 16);
        const Targets slots = places(play);
        const auto nameOf = [&](const Ref<Node>& figure) {
            return "color/" + std::ranges::find(play.global.color, figure->tint, &NamedColour::tint)->name;
        };
        // Takes the slot whose colour the one loose piece must have, then the slot that must have
        // the focus, which is checked on TV alone.
        const auto expectWaiting = [&](std::size_t waiting, std::size_t focused) {
            ASSERT_THAT(pieces(play), SizeIs(1));
            EXPECT_EQ(pieces(play)[0]->tint, slots.at(waiting)->tint);
            EXPECT_TRUE(build == Build::touch || play.game.presetControls.focused() == slots.at(focused));
        };

        // The third slot's piece waits first. Filling the second slot by tapping it leaves that
        // piece waiting, and once it is home the first slot's piece takes its turn.
        expectWaiting(2, 0);
        EXPECT_THAT(step(play, slots[1]), ElementsAre(nameOf(slots[1])));
        expectWaiting(2, 2);
        EXPECT_THAT(step(play, pieces(play).at(0)), ElementsAre(nameOf(slots[2])));
        expectWaiting(0, 0);
        // Filled in the order 2, 3, 1, the row is still read back from the left.
        const Names last = step(play, slots[0]);
        ASSERT_THAT(last, SizeIs(testing::Ge(5)));
        EXPECT_THAT(std::span(last).first(5), ElementsAre(nameOf(slots[0]), nameOf(slots[0]), nameOf(slots[1]),
                                                          nameOf(slots[2]), StartsWith("true/")));
    }
}

// Cards.

TEST(MemoryCards, AMismatchCoversBothCardsAndThePairEndsTheScreen) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Play play(builds.at(seed % 2), seed);
        enterAndLook(play, 13);
        const Targets crabs = play.targets();
        const Names words = shown(play, "vocabulary/");
        ASSERT_THAT(words, SizeIs(3));
        // Finds which of the first two crabs matches the third, as those two never match each
        // other. Words a, b, a give crab 0, and a, b, b give crab 1.
        const std::size_t partner = words[0] == words[2] ? 0 : 1;
        ASSERT_EQ(words[partner], words[2]);
        const auto covers = [&] { return play.drawn("images/vat/the2").size(); };

        EXPECT_THAT(step(play, crabs[0]), ElementsAre(words[0]));
        EXPECT_EQ(covers(), 2);
        EXPECT_THAT(play.targets(), ElementsAre(crabs[1], crabs[2]));
        EXPECT_THAT(step(play, crabs[1]), ElementsAre(words[1], StartsWith("false/")));
        EXPECT_EQ(covers(), 3);
        EXPECT_EQ(play.targets(), crabs);

        step(play, crabs[2]);
        // Chosen without ready(), because the pair ends the screen. The one cover left is that of
        // the card without a partner.
        play.choose(crabs[partner]);
        playToPraise(play);
        EXPECT_EQ(covers(), 1);
    }
}

TEST(MemoryCards, ACardOpensAfterAPauseAndAMismatchCoversUpOnlyAfterTheRetry) {
    for (const Build build : builds) {
        SCOPED_TRACE(describe(13, build));
        Play play(build);
        enterAndLook(play, 13);
        const Targets crabs = play.targets();
        play.trace.clear();
        play.choose(crabs.at(0));
        play.ready();
        play.choose(crabs.at(1)); // Crabs 1 and 2 never match.
        play.ready();

        const std::vector<Heard> clips = heard(play);
        // In order: click, word, click, word and the retry clip.
        ASSERT_THAT(clips, SizeIs(5));
        EXPECT_TIME(clips[1].start, clips[0].end() + 500ms);
        EXPECT_TIME(clips[3].start, clips[2].end() + 500ms);
        EXPECT_TIME(clips[4].start, clips[3].end() + 300ms);
        EXPECT_TIME(play.now(), clips[4].end());
        // Input opens as the retry clip ends, but the two mismatched cards are not yet targets.
        // They are again 200 ms later.
        EXPECT_THAT(play.targets(), ElementsAre(crabs[2])) << "while the covers close";
        play.wait(200ms);
        EXPECT_EQ(play.targets(), crabs);
    }
}

// Bubbles.

TEST(BubbleSlots, NumbersFillTheirOwnGapsInAnyOrderAndAreReadBack) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const Build build = builds.at(seed % 2);
        Play play(build, seed);
        enterAndLook(play, 63);
        const Targets standing = places(play);
        ASSERT_THAT(standing, SizeIs(2));
        // A number that stands from the start just says its name and stays tappable, however often
        // it is tapped.
        for (int again = 0; again < 2; ++again) {
            EXPECT_THAT(step(play, standing[0]), ElementsAre(StartsWith("number/")));
        }

        step(play, pieces(play).at(1));
        // By touch, the number just placed can be tapped in the row as well; on TV it cannot.
        EXPECT_THAT(places(play), SizeIs(build == Build::tv ? 2 : 3));
        play.choose(pieces(play).at(0));
        // Stops at the cheer, when the last read-back clip has started but the praise has not, so
        // the four newest clips are the read-back.
        play.waitUntil([&] { return isCheering(play); }, "the mascot cheers");

        const Names run = shown(play, "number/");
        ASSERT_THAT(run, SizeIs(4));
        const auto valueOf = [](const std::string& name) { return std::stoi(name.substr(name.find('/') + 1)); };
        // Compared as numbers, since 11 would sort before 8 as text. Four in a row differ by 3
        // from end to end, as 8 and 11 do.
        EXPECT_EQ(valueOf(run[3]) - valueOf(run[0]), 3);
        const Names clips = play.clips();
        EXPECT_THAT(std::span(clips).last(4), ElementsAreArray(run));
    }
}

TEST(BubbleSlots, AnOutlineStandsInForItsBubble) {
    for (const Build build : builds) {
        Play play(build);
        enterAndLook(play, 64);
        const Targets bubbles = pieces(play);
        const Ref<Node> outline = places(play).at(1);
        const std::string name = step(play, outline).at(0);
        EXPECT_THAT(pieces(play), ElementsAre(bubbles[0], bubbles[2]));
        // The picture whose name ends in 3 must be gone, and the one ending in 2 must be centred
        // on the outline.
        EXPECT_FALSE(play.shows("images/" + name + "3"));
        const Point landed = play.drawn("images/" + name + "2").at(0).screenBounds().centre();
        EXPECT_NEAR(landed.x, centreOf(outline).x, 0.01);
        EXPECT_NEAR(landed.y, centreOf(outline).y, 0.01);
    }
}

TEST(BubbleSlots, ABubbleTappedWhileItRisesBurstsInItsPlace) {
    Play play;
    play.enter(63);
    const Targets bubbles = pieces(play);
    // Makes sure that the tap comes during the entrance; for this reason there is no wait after
    // enter().
    ASSERT_LT(bubbles.at(0)->alpha, 1);
    play.choose(bubbles[0]);
    EXPECT_EQ(bubbles[0]->alpha, 1);
    play.wait(200ms);
    // The tap must not leave the bubble at the height it had reached: it ends level with its
    // untouched neighbour.
    EXPECT_NEAR(bubbles[0]->y, bubbles.at(1)->y, 0.01);
}

TEST(BubbleSlots, TheTvMarksTheNumberThatShowsInTheBubble) {
    Play play(Build::tv);
    enterAndLook(play, 63);
    EXPECT_EQ(play.game.presetControls.focused(), pieces(play).at(0));
}

// Letter cases.

TEST(LetterCases, EitherLetterSaysItsOwnCaseAndJoinsThePair) {
    for (const Build build : builds) {
        for (const bool tapsCapital : {true, false}) {
            Play play(build);
            enterAndLook(play, 9);
            const Ref<Node> capital = places(play).at(0);
            const Ref<Node> small = pieces(play).at(0);
            // The picture's name ends in the letter, which is also the name of its clip in
            // alphabet/.
            const std::string letter(1, shown(play, "alphabet/hoa/").at(0).back());

            EXPECT_THAT(step(play, tapsCapital ? capital : small),
                        ElementsAre(tapsCapital ? "other/uppercase" : "other/lowercase", "alphabet/" + letter));
            // Whichever letter was tapped, the small one's left edge must meet the capital's right
            // edge, with both on the same base line.
            EXPECT_NEAR(small->contentBounds().left, capital->contentBounds().right, 0.01);
            EXPECT_NEAR(small->contentBounds().bottom, capital->contentBounds().bottom, 0.01);
            EXPECT_EQ(small->alpha * capital->alpha, 1);
            EXPECT_THAT(play.targets(), SizeIs(2));
        }
    }
}

TEST(LetterCases, AQuickSecondTapDoesNotBringTheCheerForward) {
    for (const Build build : builds) {
        Play play(build);
        enterAndLook(play, 31);
        play.choose(pieces(play).at(0));
        play.ready();
        // The case depends on input opening before the first name is over. Otherwise the second
        // tap would not be a quick one.
        ASSERT_LT(play.now(), heard(play).back().end()) << "the first name is still being said";
        play.wait(1ms);
        play.choose(pieces(play).at(0));
        const Millis cheer = playToPraise(play);

        const std::vector<Heard> clips = heard(play);
        const Heard& lastName = clips.at(clips.size() - 2);
        // On TV the mascot cheers as the last name starts, by touch as it ends. A cheer timed from
        // the first name would come too early for either.
        EXPECT_TIME(cheer, build == Build::tv ? lastName.start : lastName.end());
        EXPECT_TIME(clips.back().start, lastName.end() + 500ms);
    }
}

} // namespace
} // namespace wavora
