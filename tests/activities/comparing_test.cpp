/*
 * Plays the comparing screens in a simulated game and checks how long the steps take, which word
 * goes with which target and how the board leaves. A test makes a Play, enters a screen by its
 * number and then taps targets or starts the demonstration; the helpers turn what happened into
 * words, counts and motions that tables can state. The helpers also move the game's clock on, so
 * measurements have to be taken before the taps that change the board. Checks on drawn pairs run
 * over several seeds, since one board may hide a fault that shows when the sides are swapped.
 */
#include "support/step_times.hpp"

#include <array>

namespace wavora {
namespace {

using enum Build;
using testing::IsEmpty;
using testing::SizeIs;

/// Both builds, with enough seeds for every pair of pictures to come up on either side.
template <typename Check>
void forManyBoards(int number, Check check) {
    // Two builds and eight seeds make 16 boards. Each gets a Play of its own, so nothing that one
    // board left behind can reach the next.
    for (const Build build : {touch, tv}) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("play" + std::to_string(number) + ", seed " + std::to_string(seed));
            Play play(build, seed);
            play.enter(number);
            play.wait(1s);
            check(play);
        }
    }
}

/// Taps everything from back to front, pausing for the TV's focus to follow.
Names wordsSaid(Play& play) {
    // The list of targets is fetched once, before the first tap, so it stays whole even if an
    // answered target stops being one. The words therefore come in the order of that list, which
    // callers rely on.
    Names words;
    for (const Ref<Node>& target : play.targets()) {
        words.push_back(wordFor(play, target));
        play.wait(500ms);
    }
    return words;
}

/// Of two targets, the one that measures more has to be called by the first word.
template <typename Measure>
void expectWordsFit(int number, const std::string& more, const std::string& less, Measure measure) {
    // Records on which side the larger target stood. Without it, a game that put the larger one on
    // the same side every time would pass, and so would one that named by side alone.
    std::set<bool> sides;
    forManyBoards(number, [&](Play& play) {
        const std::vector<Ref<Node>> targets = play.targets();
        // Both targets are measured before wordsSaid taps them, because the taps play the screen
        // on.
        const auto left = measure(play, targets.at(0)->contentBounds());
        const auto right = measure(play, targets.at(1)->contentBounds());
        // A tie has no right answer, yet the line below would still treat the second target as the
        // larger one, so equal measures have to fail here.
        EXPECT_NE(left, right);
        EXPECT_EQ(wordsSaid(play), (left > right ? Names{more, less} : Names{less, more}));
        sides.insert(left > right);
    });
    EXPECT_THAT(sides, SizeIs(2)) << more << " is always on the same side";
}

// Goes by the centre of each picture, so one that sticks out over the edge of the box still counts
// once, and one that merely touches the box doesn't count.
auto countIn(const std::vector<DrawItem>& items, const Box& box) {
    return std::ranges::count_if(
        items, [&box](const DrawItem& item) { return box.contains(item.screenBounds().centre()); });
}

/// What the board does in a moment.
enum class Motion { stays, sinks, goesLeft, rises, vanishes, isGone };

std::ostream& operator<<(std::ostream& out, Motion motion) {
    // The value of the enumerator is the index, so the names must stand in the same order as in
    // Motion. A motion added there without a name here makes at() throw.
    constexpr std::array names{"stays", "sinks", "goes left", "rises", "vanishes", "is gone"};
    return out << names.at(static_cast<std::size_t>(motion));
}

/// The group that holds the targets, straight inside the scene.
Ref<Node> boardOf(const Play& play) {
    // Climbs from the first target until the parent is the scene's own view. That needs at least
    // one target left on the screen, so it has to run before the last one is answered.
    Node* node = play.targets().at(0).get();
    while (node->parent() != play.game.engine.scenes.current()->view.get()) {
        node = node->parent();
    }
    return Ref<Node>(node->shared_from_this());
}

/// Watches the board for a sixth of a second.
Motion motionOf(Play& play, const Ref<Node>& board) {
    const Point from = board->position();
    // The alpha from before the wait tells a board that was hidden all along, which is gone, from
    // one that fades out during the watch, which vanishes.
    const double alpha = board->alpha;
    play.wait(150ms);
    const Point by = board->position() - from;
    if (alpha == 0) {
        return Motion::isGone;
    }
    // Shifts of up to one unit count as standing still. The vertical is tested first, so a move by
    // (-5, 3) is sinks and not goesLeft; y grows downwards, hence a positive value sinks.
    if (by.y > 1 || by.y < -1) {
        return by.y > 0 ? Motion::sinks : Motion::rises;
    }
    if (by.x < -1) {
        return Motion::goesLeft;
    }
    return board->alpha == 0 ? Motion::vanishes : Motion::stays;
}

/// What the board does as the praise starts, and as it ends.
using Exit = std::pair<Motion, Motion>;

/// Plays the screen by taps or by the demonstration, and watches the board as the praise starts and as
/// it ends.
Exit exitOf(Play& play, bool isDemonstrated) {
    // Looked up before any answer and kept, because boardOf needs a target and there may be none
    // by the time of the praise.
    const Ref<Node> board = boardOf(play);
    play.trace.clear();
    if (isDemonstrated) {
        play.autoplay();
    } else {
        for (const Ref<Node>& target : play.targets()) {
            play.wait(500ms); // For the TV's focus to follow.
            wordFor(play, target);
        }
    }
    play.waitUntil([&play] { return !play.clips().empty() && play.clips().back().starts_with("true/"); },
                   "the praise starts");
    // Worked out at the start of the praise, because motionOf lets 150 ms go by before it returns.
    const Millis praiseEnds = play.now() + play.duration(play.clips().back());
    const Motion asPraiseStarts = motionOf(play, board);
    // Leaves 1 ms of the praise, so the second watch spans its end. With a praise of 1000 ms the
    // first watch takes 0 to 150, this wait takes 849, and the second watch runs from 999 to 1149.
    play.wait(praiseEnds - play.now() - 1ms);
    return {asPraiseStarts, motionOf(play, board)};
}

TEST(Comparing, KeepsItsPace) {
    // Comes to 200 - 66.7 - 28.6, about 104.8, and is handed over only in the rows for screens 37
    // and 66.
    constexpr double poppedSooner = 200 - 200.0 / 3 - 200.0 / 7; // The middle picture pops; the others slide.
    // clang-format off
    constexpr std::array table{
        StepTimes{29, touch, {1}, {1, 0, 400}, {1, 1},      {1, 1, 400}, 600, 800, -300, 0},
        StepTimes{29, tv,    {1}, {1, 1, 400}, {1, 1, 400}, {1, 1, 900}, 700, 500, -300, 300},
        StepTimes{33, touch, {1, 0, 200}, {1, 1, 200}, {1, 1, 200}, {1, 1, 1000}, 600, 900, -300, 100},
        StepTimes{33, tv,    {1, 0, 200}, {1, 1, 200}, {1, 1, 200}, {1, 1, 1000}, 700, 900, -300, 100},
        StepTimes{35, touch, {1}, {1, 1},      {1, 1},      {1, 1, 700}, 600, 900, -100, 200},
        StepTimes{35, tv,    {1}, {1, 1},      {1, 1},      {1, 1, 700}, 700, 900, -100, 200},
        StepTimes{36, touch, {1}, {1, 1, 400}, {1, 1, 400}, {1, 1, 600}, 600, 800, -400, 200},
        StepTimes{36, tv,    {1}, {1, 1, 400}, {1, 1, 400}, {1, 1, 900}, 700, 800, 0, 200},
        StepTimes{39, touch, {1}, {1, 1},      {1, 1},      {1, 1, 500}, 600, 800, -300, 0},
        StepTimes{39, tv,    {1}, {1, 1},      {1, 1},      {1, 1, 700}, 700, 300, -300, 0},
        StepTimes{48, touch, {0}, {1, 1, 200}, {0, 1},      {1, 1, 300}, 600, 500, -300, 100},
        StepTimes{48, tv,    {1}, {1, 1, 200}, {1, 1},      {1, 1, 300}, 700, 500, -300, 100},
        StepTimes{49, touch, {0}, {1, 1, 200}, {0, 1},      {1, 1, 400}, 600, 500, -300, 100},
        StepTimes{49, tv,    {1}, {1, 1, 200}, {1, 1},      {1, 1, 400}, 700, 600, -300, 100},
        StepTimes{65, touch, {0}, {1, 1},      {0, 1},      {1, 1, 500}, 600, 500, -300, 200},
        StepTimes{65, tv,    {1}, {1, 1},      {1, 1},      {1, 1, 500}, 700, 800, -300, 200},
        StepTimes{37, touch, {1}, {1, 1, 400}, {1, 1, 400}, {1, 1, 900},  600, 500, -500, 200, poppedSooner},
        StepTimes{37, tv,    {1}, {1, 1, 400}, {1, 1, 400}, {1, 1, 900},  700, 600, -500, 200, poppedSooner},
        StepTimes{66, touch, {1}, {1, 1, 500}, {1, 1, 500}, {1, 1, 1000}, 600, 1200, -500, 100, poppedSooner},
        StepTimes{66, tv,    {1}, {1, 1, 200}, {1, 1, 200}, {1, 1, 700},  700, 800, -500, 100, poppedSooner},
    };
    // clang-format on
    std::ranges::for_each(table, expectStepTimes);
}

TEST(Comparing, TheWordFitsThePicture) {
    const auto height = [](const Play&, const Box& box) { return box.height(); };
    const auto width = [](const Play&, const Box& box) { return box.width(); };
    expectWordsFit(39, "compare/taller", "compare/shorter", height);
    expectWordsFit(48, "compare/taller", "compare/shorter", height);
    expectWordsFit(49, "compare/bigger", "compare/smaller", height);
    expectWordsFit(65, "compare/longer", "compare/shorter", width);
    // A bubble is measured by how many pictures have their centre in it, added up over two
    // folders, since either may supply what it holds.
    expectWordsFit(29, "compare/groupmore", "compare/groupless", [](const Play& play, const Box& box) {
        return countIn(play.drawn("images/vocabulary/"), box) + countIn(play.drawn("images/vat/dem_"), box);
    });

    // Makes a measure that counts the pictures from one folder lying over a target. The folder is
    // captured by value because the measure outlives the string that is made for this call.
    const auto covered = [](const std::string& front) {
        return [front](const Play& play, const Box& box) { return countIn(play.drawn(front), box); };
    };
    expectWordsFit(33, "position/insideseashells", "position/outsideseashells", covered("images/vat/manhghep"));
    expectWordsFit(35, "position/insidechest", "position/outsidechest", covered("images/vat/mattruoc"));
}

TEST(Comparing, TheWordFitsThePlace) {
    const auto expectInOrder = [](int number, double Box::* edge, const Names& words) {
        forManyBoards(number, [&](Play& play) {
            // The targets must already come sorted by the given edge. Only then does the order of
            // wordsSaid, which follows the targets, stand for places from left to right or from
            // top to bottom.
            EXPECT_TRUE(std::ranges::is_sorted(
                play.targets(), {}, [edge](const Ref<Node>& target) { return target->contentBounds().*edge; }));
            EXPECT_EQ(wordsSaid(play), words);
        });
    };
    expectInOrder(36, &Box::left, {"position/ontheleft", "position/ontheright"});
    expectInOrder(37, &Box::left, {"position/ontheleft", "position/onthemiddle", "position/ontheright"});
    expectInOrder(66, &Box::top, {"position/onthetop", "position/onthemiddle", "position/onthebottom"});
}

TEST(Comparing, HeightsAreComparedFromOneLine) {
    for (const int number : {39, 48}) {
        Play play(touch);
        play.enter(number);
        const std::vector<Ref<Node>> pair = play.targets();
        // Comparing heights by eye works only if both pictures stand on the same line, so their
        // lower edges may differ by one unit at most.
        EXPECT_NEAR(pair.at(0)->contentBounds().bottom, pair.at(1)->contentBounds().bottom, 1);
    }
}

TEST(Comparing, TwoArrowsPointAtTheMiddleThoughItsNeighboursHaveGone) {
    Play play(touch);
    play.enter(37);
    play.wait(1s);
    const std::vector<Ref<Node>> row = play.targets();
    // The outer two are answered first, which leaves the middle one without neighbours. The row
    // was saved beforehand, so its indices still mean left, middle and right.
    wordFor(play, row.at(2));
    wordFor(play, row.at(0));
    EXPECT_THAT(play.drawn("images/vat/arrow"), IsEmpty());

    play.choose(row.at(1));
    play.wait(play.duration("click1") + 300ms);
    const std::vector<DrawItem> arrows = play.drawn("images/vat/arrow");
    EXPECT_THAT(arrows, SizeIs(2));
    for (const DrawItem& arrow : arrows) {
        // A positive horizontal scale means that the arrow is drawn unflipped, pointing right.
        // With the middle picture's centre at 400, an arrow at 300 has to point right and one at
        // 500 left.
        const bool pointsRight = arrow.transform.a > 0;
        EXPECT_EQ(pointsRight, arrow.screenBounds().centre().x < row.at(1)->contentBounds().centre().x);
    }
}

TEST(Comparing, ABubbleTappedAsItFadesInIsNamedInFullView) {
    Play play(touch);
    play.enter(29);
    const Ref<Node> bubble = play.targets().at(0);
    // The test is worth something only if the tap comes while the bubble is still almost
    // invisible, so no time is let pass after entering, and this stops the test if the bubble is
    // already there.
    ASSERT_LT(bubble->alpha, 0.1);
    wordFor(play, bubble);
    EXPECT_EQ(bubble->alpha, 1);
}

TEST(Comparing, WhenTwoWordsOverlapOnlyTheSecondEndsTheScreen) {
    Play play(touch);
    play.enter(29);
    play.wait(1s);
    const std::vector<Ref<Node>> bubbles = play.targets();
    const std::string first = wordFor(play, bubbles.at(0));
    const Millis firstEnds = play.startOf(first) + play.duration(first);
    // Makes sure that the first word is still being said when the second bubble is chosen;
    // otherwise the two wouldn't overlap and the test would prove nothing.
    ASSERT_LT(play.now(), firstEnds);

    play.trace.clear();
    play.choose(bubbles.at(1));
    play.waitUntil([&play] { return play.game.Wavora.MRight->isVisible; }, "the mascot cheers");
    const std::string second = play.clips().back();
    // The cheer has to fall on the end of the second word. Had the first word ended the screen, it
    // would have come at firstEnds.
    EXPECT_TIME(play.now(), play.startOf(second) + play.duration(second));
    play.waitForNextScene();
    EXPECT_EQ(play.global.countScreen, 1);
}

TEST(Comparing, TheBoardGoesAsTheScreenEnds) {
    using enum Motion;
    // The first motion belongs to the start of the praise and the second to its end. After taps
    // these boards sink along with the praise and are hidden by its end; after a demonstration
    // they stay until it is over.
    constexpr Exit sinksWithPraise{sinks, isGone};
    constexpr Exit sinksAfterPraise{stays, sinks};
    struct Case {
        int number;
        Exit tapped;
        Exit demonstrated;
    };
    // clang-format off
    constexpr std::array cases{
        Case{29, {stays, vanishes}, {stays, vanishes}},
        Case{33, {stays, stays},    {stays, stays}},
        Case{35, {stays, stays},    {stays, stays}},
        Case{36, sinksWithPraise,   sinksAfterPraise},
        Case{37, sinksWithPraise,   sinksAfterPraise},
        Case{66, sinksWithPraise,   sinksAfterPraise},
        Case{39, sinksWithPraise,   sinksAfterPraise},
        Case{48, sinksWithPraise,   sinksAfterPraise},
        Case{49, {goesLeft, isGone}, {stays, goesLeft}},
        Case{65, {goesLeft, isGone}, {rises, isGone}},
    };
    // clang-format on
    for (const Case& expected : cases) {
        // Ten screens, two builds and two ways of playing make 40 runs. The builds share one
        // expectation, while taps and demonstration have their own.
        for (const Build build : {touch, tv}) {
            for (const bool isDemonstrated : {false, true}) {
                SCOPED_TRACE(screenLabel(expected.number, build) + (isDemonstrated ? ", demonstrated" : ""));
                Play play(build);
                play.enter(expected.number);
                play.wait(1s);
                EXPECT_EQ(exitOf(play, isDemonstrated),
                          isDemonstrated ? expected.demonstrated : expected.tapped);
            }
        }
    }
}

} // namespace
} // namespace wavora
