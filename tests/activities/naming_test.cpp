// What the naming boards have of their own. The play-through test covers what all activities share.

#include "support/play.hpp"
#include "support/step_times.hpp"

#include <array>
#include <set>

namespace wavora {
namespace {

using testing::ElementsAreArray;

constexpr std::array builds{Build::touch, Build::tv};

/// Lets the first item that is left play its step.
void playOne(Play& play) {
    // Needs an item to be left, as at(0) throws on an empty list. The list is read afresh, so
    // repeated calls work through the items in order.
    play.choose(play.targets().at(0));
    play.ready();
}

// Looks at the newest clip alone, so it holds from the start of the praise until another clip
// sounds. At least one clip must have been traced, since back() has no meaning on an empty list.
bool isPraising(const Play& play) {
    return play.clips().back().starts_with("true/");
}

/// Taps one item after the other, each when the last one's step is over, until the praise begins.
void tapToPraise(Play& play) {
    // Stops with one item left. The last tap leads to the praise and not to open input, so it is
    // made below without the ready() that playOne() would add.
    while (play.targets().size() > 1) {
        playOne(play);
        play.wait(1s);
    }
    play.choose(play.targets().at(0));
    play.waitUntil([&play] { return isPraising(play); }, "the praise starts");
}

/// The clips that have named items, with their lengths.
std::vector<TraceEvent> namings(const Play& play) {
    // Works by exclusion: what is neither a question, a click nor praise counts as a name. From
    // question/, click1, color/, click1, color/, true/ the two color/ events remain, in the order
    // they sounded.
    std::vector<TraceEvent> events = play.clipEvents();
    std::erase_if(events, [](const TraceEvent& event) {
        const auto has = [&](const char* part) { return event.name.find(part) != std::string::npos; };
        return has("question/") || has("click") || has("true/");
    });
    return events;
}

/// In milliseconds.
struct Timing {
    int activity;
    Build build;
    double exit;        ///< From the end of a name to the end of its step.
    // May be negative: activity 23 by touch has 300 - 5, so the praise starts 295 ms after the
    // name, plus the name's length.
    double praise;      ///< From the end of the last step...
    // With a last name of 600 ms, activity 8 by touch praises 200 + 100 + 600 = 900 ms after that
    // name ends. On TV the length is left out, which makes 200 + 500 = 700 ms.
    bool plusName;      ///< ...with the last name's length on top.
    // Checked at the instant the praise starts. Activities 42 to 46 by touch have false, so the
    // mascot must not be showing then.
    bool cheers;        ///< By the time of the praise, after taps.
    double gap;         ///< Of the demonstration.
    double shownCheer;  ///< From the end of its schedule...
    double shownPraise; ///< ...and likewise.
};

// clang-format off
constexpr std::array timings{
    Timing{ 1, Build::touch, popLength(1000),      300, false, true,  800, -300, 200},
    Timing{ 2, Build::tv,    popLength(1000),      500, false, true,  800,    0, 300},
    Timing{ 5, Build::touch, popLength(300),       500, false, true,  800, -400, 200},
    Timing{ 5, Build::tv,    popLength(300),       500, false, true,  800,    0, 200},
    Timing{ 8, Build::touch, 200,                  100, true,  true,  500, -500, 300},
    Timing{ 8, Build::tv,    200,                  500, false, true,  800, -500, 100},
    Timing{12, Build::touch, 0,                    500, false, true,  500, -100, 200},
    Timing{12, Build::tv,    0,                    500, false, true,  500, -300, 200},
    Timing{23, Build::touch, 300,                   -5, true,  true,  600, -300, 100},
    Timing{24, Build::touch, 300,                  -10, true,  true,  500, -300, 100},
    Timing{24, Build::tv,    200,                  500, false, true,  600, -300, 100},
    Timing{27, Build::touch, 300,                  500, false, true,  800,    0, 300},
    Timing{27, Build::tv,    300,                  500, false, true,  800,    0, 300},
    // A square's step counts from the start of its name, which makes up for the name's length.
    Timing{32, Build::touch, 200 + popLength(400),   0, false, true,  500,    0, 300},
    Timing{32, Build::tv,    200 + popLength(400),   0, false, true,  500,    0, 300},
    Timing{41, Build::touch, 0,                    200, true,  true,  800, -300, 100},
    Timing{41, Build::tv,    0,                    700, false, true,  500, -300, 100},
    Timing{43, Build::touch, 0,                    100, true,  false, 800, -300, 100},
    Timing{42, Build::touch, 0,                    200, true,  false, 800, -300, 100},
    Timing{42, Build::tv,    0,                    700, false, true,  600, -300, 100},
    Timing{43, Build::tv,    0,                    500, false, true,  600, -300, 200},
    Timing{44, Build::touch, 0,                    100, true,  false, 800, -100, 100},
    Timing{44, Build::tv,    0,                    500, false, true,  600, -100, 200},
    Timing{45, Build::touch, 0,                    100, true,  false, 800, -100, 100},
    Timing{45, Build::tv,    0,                    500, false, true,  800, -100, 100},
    Timing{46, Build::touch, 0,                    100, true,  false, 800, -100, 100},
    Timing{46, Build::tv,    0,                    700, false, true,  800, -100, 100},
    Timing{54, Build::touch, popLength(500),       500, false, true,  500, -300, 300},
    Timing{55, Build::tv,    popLength(500),       500, false, true,  800, -300, 200},
    Timing{57, Build::touch, popLength(500),       500, false, true,  800, -300, 300},
    Timing{58, Build::tv,    popLength(500),       500, false, true,  800, -300, 100},
    Timing{61, Build::tv,    popLength(500),       500, false, true,  600, -300, 200},
};
// clang-format on

TEST(Naming, PraisesOnTimeAfterTheLastTap) {
    for (const Timing& row : timings) {
        SCOPED_TRACE(screenLabel(row.activity, row.build));
        Play play(row.build);
        play.enter(row.activity);
        play.wait(1s);
        tapToPraise(play);

        const TraceEvent last = namings(play).back();
        EXPECT_TIME(play.startOf("true/") - endOf(last),
                    row.exit + row.praise + (row.plusName ? last.value : 0));
        EXPECT_EQ(play.game.Wavora.MRight->isShowing(), row.cheers);
    }
}

TEST(Naming, DemonstratesWhatIsLeftOnSchedule) {
    for (const Timing& row : timings) {
        SCOPED_TRACE(screenLabel(row.activity, row.build));
        Play play(row.build);
        play.enter(row.activity);
        play.wait(1s);
        // One item is tapped first to show that the demonstration leaves out what has already been
        // done.
        playOne(play);
        const std::size_t left = play.targets().size();
        // Drops the first item's click and name, so that the click and the namings checked below
        // belong to the demonstration.
        play.trace.clear();
        // The schedule counts from the call of autoplay(), so the clock is read just before it.
        // This is when the first click is due.
        Millis due = play.now() + (row.build == Build::tv ? 700ms : 600ms);
        play.autoplay();
        play.waitUntil([&play] { return play.game.Wavora.MRight->isVisible; }, "the mascot cheers");
        const Millis cheer = play.now();
        // The cheer can come before the praise, so the play goes on until the praise is in the
        // trace as well.
        play.waitForNextScene();

        EXPECT_TIME(play.startOf("click1"), due);
        EXPECT_EQ(namings(play).size(), left);
        // Activity 1 by touch has a gap of 800. With names of 500 and 700 ms left, the first click
        // is due at 600 and the schedule ends at 600 + 1300 + 1500 = 3400. The cheer is then due
        // at 3100 and the praise at 3600.
        for (const TraceEvent& name : namings(play)) {
            due += Millis(name.value + row.gap);
        }
        EXPECT_TIME(cheer, due + Millis(row.shownCheer));
        EXPECT_TIME(play.startOf("true/"), due + Millis(row.shownPraise));
    }
}

// After the child's last tap some boards go as the praise begins; a demonstrated one always waits for its end.
TEST(Naming, TheBoardLeavesAsThePraiseBeginsOrOnceItEnds) {
    struct Case {
        int activity;
        const char* board; ///< A picture that goes with it.
        bool goesAtOnce;   ///< After taps.
    };
    for (const Case& row : {Case{5, "images/vat/cucda", false}, Case{12, "images/vat/banggo2", false},
                            Case{23, "images/vat/gocda", true}, Case{32, "images/vat/banggo2", true},
                            Case{41, "images/vat/sodong", true}}) {
        for (const Build build : builds) {
            for (const bool isDemonstrated : {false, true}) {
                SCOPED_TRACE(screenLabel(row.activity, build) + (isDemonstrated ? ", demonstrated" : ""));
                Play play(build);
                play.enter(row.activity);
                play.wait(1s);
                if (isDemonstrated) {
                    play.autoplay();
                    play.waitUntil([&play] { return isPraising(play); }, "the praise starts");
                } else {
                    tapToPraise(play);
                }
                // A board counts as going when its picture is no longer drawn or is less than
                // opaque, which covers both a removal and a fade.
                const auto isGoing = [&play, &row] {
                    const std::vector<DrawItem> board = play.drawn(row.board);
                    return board.empty() || board.front().tint.alpha < 1;
                };
                play.wait(100ms);
                EXPECT_EQ(isGoing(), row.goesAtOnce && !isDemonstrated);
                // The newest clip is the praise, and its value is its length. As 100 ms have
                // passed already, this stops 100 ms after the praise ends.
                play.wait(Millis(play.clipEvents().back().value));
                EXPECT_TRUE(isGoing());
            }
        }
    }
}

/// The clip that names the front-most picture or colour at the centre of an item.
std::string whatShows(const Play& play, const Box& item) {
    // Items are walked in drawing order and a later match overwrites an earlier one, so the one on
    // top wins. The result stays empty if nothing recognised lies at the centre.
    std::string clip;
    for (const DrawItem& drawn : play.drawList().items) {
        const std::string path = picturePath(drawn);
        const auto* square = std::get_if<RectLook>(&drawn.look);
        // Transparent rectangles are skipped, or an unseen one would overwrite the colour or
        // picture beneath it.
        if (!item.contains(drawn.screenBounds().centre()) || (square != nullptr && square->fill.alpha == 0)) {
            continue;
        }
        if (square != nullptr || path.starts_with("images/color/")) {
            const Colour colour = square != nullptr ? square->fill : drawn.tint;
            // The colour has to equal one in the list exactly, since the result of the search is
            // used as it is.
            clip = "color/" + std::ranges::find(play.global.color, colour, &NamedColour::tint)->name;
        }
        for (const std::string folder : {"number/", "alphabet/", "vocabulary/", "shape/"}) {
            if (path.starts_with("images/" + folder)) {
                // Cuts off the images/ folder and the ending: images/number/3.png gives number/3.
                // Shape pictures have a 2 before the ending that their clips lack, so it goes too.
                const std::size_t start = path.find('/') + 1;
                clip = path.substr(start, path.find(folder == "shape/" ? "2.png" : ".png") - start);
            }
        }
    }
    return clip;
}

TEST(Naming, SaysWhatItShowsAndNothingTwice) {
    for (const int activity :
         {1, 2, 3, 5, 8, 12, 23, 24, 27, 32, 41, 42, 43, 44, 45, 46, 55, 57, 58, 59, 60, 61, 62}) {
        for (const Build build : builds) {
            SCOPED_TRACE(screenLabel(activity, build));
            Play play(build, static_cast<std::uint64_t>(activity));
            play.enter(activity);
            play.wait(1s);
            std::vector<Ref<Node>> targets = play.targets();
            // Tapping from the last item to the first shows that the names follow the items and
            // not the order of the taps.
            std::ranges::reverse(targets);
            Names expected{play.clips()};
            std::set<std::string> names;
            for (const Ref<Node>& target : targets) {
                // Read before the tap, because a step can move its picture or take it away.
                const std::string name = whatShows(play, target->contentBounds());
                EXPECT_TRUE(names.insert(name).second) << name;
                expected.insert(expected.end(), {"click1", name});
                play.ready();
                play.wait(1s);
                play.choose(target);
                // Long enough for the click and the name to start, and short enough that the
                // praise after the last tap, which the expected list lacks, has not begun.
                play.wait(300ms);
            }
            EXPECT_THAT(play.clips(), ElementsAreArray(expected));
        }
    }
}

TEST(Naming, TilesShowSixConsonantsOrAllFiveVowels) {
    std::set<std::size_t> kinds;
    Play play;
    for (int visit = 0; visit < 30; ++visit) {
        play.enter(54);
        std::set<std::string> letters;
        std::size_t vowels = 0;
        for (const DrawItem& item : play.drawn("images/alphabet/")) {
            const std::string letter = picturePath(item).substr(std::string_view("images/alphabet/").size(), 1);
            letters.insert(letter);
            vowels += Func::isVowel(play.global.vowel, letter) ? 1 : 0;
        }
        // Vowel tiles first, then different letters. Six different consonants give (0, 6); five
        // vowels spread over six tiles, one of them twice, give (6, 5).
        EXPECT_THAT(std::pair(vowels, letters.size()),
                    testing::AnyOf(testing::Pair(0, 6), testing::Pair(6, 5)));
        kinds.insert(vowels);
    }
    // Both kinds must turn up within the 30 visits, or one of the two pairs would have gone
    // unchecked.
    EXPECT_EQ(kinds.size(), 2U);
}

TEST(Naming, OnlyShapesInShellsMayBeWhite) {
    Play play;
    // The check works in both directions: 5 and 61 must not show white in 40 visits, while 45 must
    // show it at least once.
    for (const auto& [activity, mayBeWhite] : {std::pair{5, false}, {61, false}, {45, true}}) {
        bool wasWhite = false;
        for (int visit = 0; visit < 40; ++visit) {
            play.enter(activity);
            wasWhite = wasWhite || play.drawn("images/shape/").back().tint == Colour::white();
        }
        EXPECT_EQ(wasWhite, mayBeWhite) << activity;
    }
}

// Input opens while the items still pop or slide in.
TEST(Naming, AnItemTappedAsItEntersLooksLikeOneTappedLater) {
    struct Case {
        int activity;
        Build build;
        Millis look; ///< After the tap.
    };
    for (const Case& row :
         {Case{27, Build::touch, 450ms}, Case{57, Build::touch, 450ms}, Case{62, Build::touch, 450ms},
          Case{32, Build::touch, 110ms}, Case{12, Build::touch, 450ms}, Case{12, Build::tv, 2s}}) {
        SCOPED_TRACE(screenLabel(row.activity, row.build));
        // Plays the board from the start with the given pause before the tap. Both calls use the
        // default seed, so they get the same item and differ just in the moment of the tap.
        const auto boxAfter = [&row](Millis pause) {
            Play play(row.build);
            play.enter(row.activity);
            play.wait(pause);
            const Ref<Node> target = play.targets().at(0);
            play.choose(target);
            play.wait(row.look);
            std::vector<double> edges;
            // A group is measured part by part, so a part left in the wrong place is noticed even
            // when the outer box is right.
            const auto* group = dynamic_cast<const Group*>(target.get());
            for (const Ref<Node>& part : group != nullptr ? group->children() : std::vector{target}) {
                const Box box = part->contentBounds();
                edges.insert(edges.end(), {box.left, box.top, box.right, box.bottom});
            }
            return edges;
        };
        EXPECT_THAT(boxAfter(2ms), testing::Pointwise(testing::DoubleNear(0.01), boxAfter(2s)));
    }
}

TEST(Naming, TheFocusLeavesAShellOnceItsPictureHasGone) {
    // With 41 the focus is on the next shell as soon as input opens. With 42 it is still on the
    // tapped one then, and has moved on 600 ms later.
    for (const auto& [activity, hurries] : {std::pair{41, true}, {42, false}}) {
        SCOPED_TRACE(activity);
        Play play(Build::tv);
        play.enter(activity);
        const std::vector<Ref<Node>> shells = play.targets();
        playOne(play);
        EXPECT_TRUE(play.game.presetControls.focused() == shells.at(hurries ? 1 : 0));
        play.wait(600ms);
        EXPECT_TRUE(play.game.presetControls.focused() == shells.at(1));
        EXPECT_EQ(play.drawn("images/vat/somo").size(), 2U);
        EXPECT_EQ(play.drawn("images/vat/sodong").size(), 1U);
    }
}

// Shells 42 to 46 wait for the picture to have gone, above.
TEST(Naming, TheFocusMovesOnByTheTimeInputOpensAndADemonstrationStartsAtTheFirst) {
    for (const int activity : {5, 12, 23, 24, 32, 54, 55}) {
        SCOPED_TRACE(activity);
        Play play(Build::tv);
        play.enter(activity);
        play.wait(1s);
        const std::vector<Ref<Node>> items = play.targets();
        // Tapping the second item leaves the first undone. The focus must go forward to the third,
        // and the demonstration must then go back to the first.
        play.choose(items.at(1));
        play.ready();
        EXPECT_TRUE(play.game.presetControls.focused() == items.at(2));
        play.autoplay();
        play.wait(150ms);
        EXPECT_TRUE(play.game.presetControls.focused() == items.at(0));
    }
}

TEST(Naming, EachNumberTakesTheLastOnesPlaceOnTheStarfish) {
    Play play;
    play.enter(8);
    const Box starfish = play.drawn("images/vat/saobien").at(0).screenBounds();
    for (std::size_t crabs = 2; crabs > 0; --crabs) {
        playOne(play);
        play.wait(450ms);
        const std::vector<DrawItem> numbers = play.drawn("images/number/");
        // One number on the starfish and one for each crab left: 3 after the first step, 2 after
        // the second. If the earlier number stayed on the starfish, the second count would be one
        // too high.
        ASSERT_EQ(numbers.size(), crabs + 1);
        const Point landed = numbers.front().screenBounds().centre();
        EXPECT_NEAR(landed.x, starfish.centre().x, 0.01);
        EXPECT_NEAR(landed.y, starfish.centre().y - 24, 0.01);
        EXPECT_EQ(play.drawn("images/vat/concua").size(), crabs);
    }
}

// The two crabs stay raised until the praise is over, and then they are gone at once; the starfish
// sinks away with its number only then.
TEST(Naming, TheNumberBoardsClearUpAfterThePraise) {
    for (const Build build : builds) {
        for (const int activity : {27, 8}) {
            SCOPED_TRACE(screenLabel(activity, build));
            const char* kept = activity == 27 ? "images/vat/cuabang" : "images/vat/saobien";
            Play play(build);
            play.enter(activity);
            play.wait(2s);
            const auto tops = [&play, kept] {
                std::vector<double> edges;
                for (const DrawItem& item : play.drawn(kept)) {
                    edges.push_back(item.screenBounds().top);
                }
                return edges;
            };
            const std::vector<double> atRest = tops();
            while (play.isInputOpen()) {
                wordFor(play, play.targets().at(0));
            }
            std::vector<double> raised = atRest;
            // As y grows downwards, 100 less means raised. The starfish of activity 8 must still
            // be where it was at rest.
            if (activity == 27) {
                std::ranges::for_each(raised, [](double& top) { top -= 100; });
            }
            EXPECT_THAT(tops(), testing::Pointwise(testing::DoubleNear(0.01), raised));

            // Waits for a fixed moment, 150 ms after the praise ends, however much of it has
            // passed. A praise that started at 5000 and lasts 1200, seen at 5100, leaves 1250 to
            // wait.
            play.wait(play.startOf("true/") + play.duration(play.clips().back()) + 150ms - play.now());
            if (activity == 27) {
                EXPECT_THAT(tops(), testing::IsEmpty());
            } else {
                EXPECT_NEAR(tops().at(0), atRest.at(0) + 25, 0.01) << "halfway down";
            }
        }
    }
}

TEST(Naming, ASquareIsDoneBeforeItsNameIs) {
    Play play;
    play.enter(32);
    playOne(play);
    // Counts from the start of the name and has no part for its length. The same sum stands in the
    // timing rows for activity 32.
    EXPECT_TIME(play.now() - play.startOf("color/"), 200 + popLength(400));
}

} // namespace
} // namespace wavora
