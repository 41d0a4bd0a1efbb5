// Every activity, in both builds and for several seeds, is solved by real input, demonstrated and skipped.

#include "support/play.hpp"

#include <array>
#include <set>

namespace wavora {
namespace {

using testing::Each;
using testing::Field;
using testing::Ne;
using testing::StartsWith;

// Plays each activity in the table to its end in three ways: solved, left alone until the
// demonstration runs, and skipped. Every way goes through forSeveralSeeds, which starts a fresh
// game for each seed, counts what is alive at home, enters the activity, checks the waiting
// screen, lets the given step finish it, checks the ending and counts at home again. The rows run
// on both builds, and a separate test holds the table itself against the game's own list of
// activities.
struct Row {
    int number;
    const char* question; ///< The clip that it opens with.
    // False where the demonstration on TV is expected to leave countScreen at 0 and play no
    // praise; on touch the row is still expected to count 1.
    bool tvDemonstrationCounts = true;
};

// clang-format off
constexpr std::array rows{
    // Naming
    Row{1, "play1"}, Row{2, "play2"}, Row{3, "play3"}, Row{5, "play5"}, Row{8, "play8"}, Row{12, "play12"},
    Row{23, "play23"}, Row{24, "play24"}, Row{27, "play23"}, Row{32, "play32"}, Row{41, "play24"},
    Row{42, "play23"}, Row{43, "play43"}, Row{44, "play44"}, Row{45, "play45"}, Row{46, "play16"},
    Row{54, "play54"}, Row{55, "play8"}, Row{57, "play8"}, Row{58, "play58"}, Row{59, "play59"},
    Row{60, "play12"}, Row{61, "play45"}, Row{62, "play16"},

    // Colours
    Row{10, "play10"}, Row{30, "play10"}, Row{38, "play32"},

    // Counting
    Row{4, "play4"}, Row{6, "play6"}, Row{7, "play7"}, Row{17, "play17"}, Row{28, "play28"}, Row{34, "play34"},
    Row{40, "play40"}, Row{47, "play6"}, Row{50, "play50"}, Row{53, "play53"}, Row{56, "play4"},
    Row{.number = 11, .question = "play11", .tvDemonstrationCounts = false},

    // Finding
    Row{18, "play18"}, Row{19, "play19"}, Row{20, "play20"}, Row{21, "play21"}, Row{22, "play22"},
    Row{51, "play51"}, Row{52, "play52"}, Row{67, "play67"}, Row{68, "play68"}, Row{69, "play69"},

    // Ordering
    Row{9, "play9"}, Row{13, "play13"}, Row{14, "play14"}, Row{15, "play15"}, Row{16, "play16"},
    Row{31, "play31"}, Row{63, "play15"}, Row{64, "play5"},

    // Comparing
    Row{29, "play29"}, Row{33, "play33"}, Row{35, "play33"}, Row{36, "play33"}, Row{37, "play33"},
    Row{39, "play39"}, Row{48, "play39"}, Row{49, "play49"}, Row{65, "play65"}, Row{66, "play33"},

    // Tracing
    Row{25, "play25"}, Row{26, "play26"},
};
// clang-format on

class PlayThrough : public testing::TestWithParam<std::tuple<Row, Build>> {
protected:
    const Row row = std::get<Row>(GetParam());
    const Build build = std::get<Build>(GetParam());

    /// Each seed comes with another screen, and one of them with room for the banner.
    template <typename Finish>
    void forSeveralSeeds(int expectedCount, Finish finish) {
        constexpr std::array screens{Size{800, 480}, Size{1920, 1080}, Size{1024, 768}};
        // Seeds start at 1 and the array at 0, so seed 3 plays on 1024 by 768. A size added to the
        // array adds a seed.
        for (std::uint64_t seed = 1; seed <= screens.size(); ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            DriverOptions options = optionsFor(build, seed);
            options.screenPixels = screens.at(seed - 1);
            options.isOnline = seed == 2;
            Play play(options);
            const Leftovers before = leftoversAtHome(play);

            play.enter(row.number);
            checkWaitingScreen(play);
            finish(play);
            // Has to come before the second count, which goes home and so changes the scene name
            // that is checked here.
            checkEnding(play, expectedCount);
            // Equality works both ways: one timer or clip too many fails, and so does one too few.
            EXPECT_EQ(leftoversAtHome(play), before);
        }
    }

private:
    /// Objects, timers and animations, pictures and clips.
    using Leftovers = std::array<std::size_t, 4>;

    /// The pause menu stays once it has been built, so it is built before the first count.
    static Leftovers leftoversAtHome(Play& play) {
        if (play.global.isTv()) {
            play.game.gbView.init_Menu();
        }
        play.gotoScene(play.global.scene("home"));
        // Gives what the change of scene set going time to end, as a timer still pending would be
        // counted.
        play.wait(2s);
        const Engine& engine = play.game.engine;
        return {engine.stage.objectCount(), engine.clock.pendingCount(), engine.stage.pictureCount(),
                engine.audio.loadedCount()};
    }

    void checkWaitingScreen(Play& play) const {
        // The question must be the very first clip; activity 63, for one, has to open with
        // "question/play15".
        EXPECT_EQ(play.clips().at(0), std::string("question/") + row.question);

        const Box title = play.game.gbView.title->contentBounds();
        const auto& toggle = play.game.gbView.dropDownMenu.menu;
        // The title may reach as far as the menu's toggle, or to 10 units from the right edge
        // where there is no toggle.
        EXPECT_LE(title.right, toggle ? toggle->contentBounds().left : screenWidth - 10)
            << "the title doesn't fit";

        play.wait(4s); // The last items have entered by now.
        const std::vector<Ref<Node>> targets = play.targets();
        EXPECT_FALSE(targets.empty());
        for (const Ref<Node>& target : targets) {
            const Box box = target->contentBounds();
            // Only the centre has to be on the screen, so a target may hang over the edge.
            EXPECT_TRUE(screenBox.contains(box.centre()))
                << "off the screen at " << box.left << ", " << box.top;
            EXPECT_TRUE(play.reach(target)) << "covered at " << box.left << ", " << box.top;
        }
        if (build == Build::tv) {
            const Ref<Node> focused = play.game.presetControls.focused();
            EXPECT_TRUE(focused && focused->isShowing() && focused->touch) << "nothing has the focus";
        }
    }

    void checkEnding(const Play& play, int expectedCount) const {
        EXPECT_EQ(play.global.countScreen, expectedCount);
        EXPECT_THAT(play.sceneName(), StartsWith(play.global.scene("play")));
        // Together with the line above, this wants a different activity next: going home fails,
        // and so does a repeat of the same one.
        EXPECT_NE(play.sceneName(), play.global.scene("play" + std::to_string(row.number)));
        EXPECT_TRUE(play.global.isTouch);
        EXPECT_THAT(play.trace, Each(Field(&TraceEvent::kind, Ne(TraceEvent::Kind::missing))));
        const auto isPraise = [](const std::string& clip) { return clip.starts_with("true/"); };
        // Praise and count go together: one clip under "true/" when the screen counts, none after
        // a skip.
        EXPECT_EQ(std::ranges::count_if(play.clips(), isPraise), expectedCount);
        // Every channel must be free again, so no clip may still hold one at the end.
        EXPECT_EQ(play.game.engine.audio.freeChannels().size(), std::size_t{Speaker::channelCount});
    }
};

TEST_P(PlayThrough, IsSolvedDemonstratedAndSkipped) {
    forSeveralSeeds(1, [](Play& play) { solve(play); });
    // Activity 11 gives 1 on touch and 0 on TV; the other rows give 1 on both.
    forSeveralSeeds(build == Build::touch || row.tvDemonstrationCounts ? 1 : 0, [](Play& play) {
        play.waitUntil([&play] { return play.global.isTouch; }, "the idle timer fires", 40s);
        // The visit is noted while the demonstration runs. Once input is open again it must be
        // another visit, which shows that the game moved on by itself first.
        const int visit = play.visit();
        play.ready();
        EXPECT_NE(play.visit(), visit) << "input opened during the demonstration";
    });
    forSeveralSeeds(0, [](Play& play) {
        play.skip();
        play.waitForNextScene();
    });
}

TEST(Rotation, DrawsFromEveryActivityOfBothBuilds) {
    std::set<int> numbers;
    std::ranges::transform(rows, std::inserter(numbers, numbers.end()), &Row::number);
    ASSERT_EQ(numbers.size(), std::size_t{activityCount});
    for (const Build build : {Build::touch, Build::tv}) {
        const Play play(build);
        // Compared as sets, so a number may repeat in the game's list, but one absent from either
        // side fails.
        EXPECT_EQ(std::set(play.global.sceneName.begin(), play.global.sceneName.end()), numbers);
        for (const int number : numbers) {
            EXPECT_TRUE(play.game.engine.scenes.has(play.global.scene("play" + std::to_string(number))))
                << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Activities, PlayThrough,
                         testing::Combine(testing::ValuesIn(rows), testing::Values(Build::touch, Build::tv)),
                         [](const auto& named) {
                             // Gives names such as "play11_tv". GoogleTest needs them unique, so a
                             // number may stand in the table only once.
                             return "play" + std::to_string(std::get<Row>(named.param).number) +
                                    (std::get<Build>(named.param) == Build::tv ? "_tv" : "_touch");
                         });

} // namespace
} // namespace wavora
