/*
 * Plays the gift scene, where choosing one of twelve gifts, or the chest, adds one to a count kept
 * on the device. openGifts() can plant a counts file before it enters the scene, gift() finds a
 * target by number, and stored() reads the counts back. The Gift tests run in both builds, the
 * GiftFile tests use damaged and unwritable files, and the TvGift tests cover the focus and how
 * often the scene comes round between activities.
 */
#include "support/play.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <numeric>

namespace wavora {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* countsFile = "achivement.txt";
constexpr const char* voice = "you_have_receive_a_new_gift";

void openGifts(Play& play, const std::string& file = "") {
    // Without a file argument the counts already on the device stay, so one visit can build on
    // another.
    if (!file.empty()) {
        ASSERT_TRUE(play.game.engine.documents.save(countsFile, file));
    }
    play.gotoScene(play.global.scene("achivement"));
    play.ready();
    play.wait(1ms);
}

/// 0 is the chest.
Ref<Node> gift(const Play& play, std::size_t number) {
    // Gift n has its count at entry n - 1 of the file: choosing 7 raises the entry with index 6.
    return play.targets().at(number);
}

std::vector<int> stored(const Play& play) {
    // A missing or unreadable file gives an empty list here, which differs from twelve zeros.
    const nlohmann::json counts = decodeJson(play.game.engine.documents.read(countsFile).value_or(""));
    return counts.is_null() ? std::vector<int>{} : counts.get<std::vector<int>>();
}

class Gift : public testing::TestWithParam<Build> {
protected:
    Play play{GetParam()};
};

TEST_P(Gift, TheChosenOneFliesHomeAndIsStoredAsItLands) {
    openGifts(play, "[0,0,0,0,0,0,5,0,0,0,0,9]");
    EXPECT_FALSE(play.shows("images/wavora") || play.game.gbView.title->isShowing());
    const Ref<Node> other = gift(play, 2);
    play.choose(gift(play, 7));
    const Millis clickEnd = play.startOf("click1") + play.duration("click1");
    // A second choice during the flight, by touch and by key, must change nothing but is easy to
    // let through; the stored list below shows one raised entry.
    play.tap(other->contentBounds().centre());
    play.key("fire");

    // The gift lands 2100 ms after the click ends. One millisecond before, the count still reads 5
    // and the two copies of the picture stand within 1 of each other; one millisecond after, it
    // reads 6 and is stored.
    play.wait(clickEnd + 2099ms - play.now());
    const auto copies = play.drawn("images/achivement/qua_7");
    ASSERT_EQ(copies.size(), 2);
    EXPECT_NEAR(copies[0].screenBounds().centre().x, copies[1].screenBounds().centre().x, 1);
    EXPECT_TRUE(play.shows("images/achivement/thungqua_2") && play.showsText("5"));
    play.wait(2ms);
    EXPECT_TRUE(play.showsText("6"));
    EXPECT_THAT(stored(play), ElementsAre(0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 9));

    play.waitForNextScene();
    EXPECT_TIME(play.startOf(voice), clickEnd + 500ms);
    EXPECT_TIME(play.now(), clickEnd + 8100ms);
    EXPECT_THAT(play.clips(), Contains(voice).Times(1));
    // Every channel is free again, so the scene has left no sound running.
    EXPECT_EQ(play.game.engine.audio.freeChannels().size(), std::size_t{Speaker::channelCount});
    const auto& toggle = play.game.gbView.dropDownMenu.menu;
    EXPECT_EQ(toggle && toggle->isVisible, GetParam() == Build::touch);
}

TEST_P(Gift, TheChestAndTheDemonstrationEachGiveOneByChance) {
    openGifts(play);
    EXPECT_THAT(stored(play), testing::IsEmpty());
    play.choose(gift(play, 0));
    play.waitForNextScene();
    // Eleven zeros among twelve entries mean that one gift was given, whichever chance chose.
    EXPECT_THAT(stored(play), Contains(0).Times(11));

    play.trace.clear();
    openGifts(play);
    // Takes off the millisecond that openGifts() waits at its end.
    const Millis opened = play.now() - 1ms;
    play.waitForNextScene();
    // With no input the demonstration makes its choice 35.5 s after the opening. On TV a click has
    // to end before the voice's own 500 ms begin, so its length is added there.
    const Millis click = GetParam() == Build::tv ? play.duration("click1") : 0ms;
    EXPECT_TIME(play.startOf(voice), opened + 35s + 500ms + click + 500ms);
    const std::vector<int> counts = stored(play);
    // The sum is 2 even if chance picks the same gift twice, and it shows that the second visit
    // kept the first one's count.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 2);
}

INSTANTIATE_TEST_SUITE_P(Builds, Gift, testing::Values(Build::touch, Build::tv));

TEST(GiftFile, KeepsItsGoodEntries) {
    // The expected lists include the gift 1 that the loop chooses. In the first file 2 becomes 3,
    // while the entries that aren't positive numbers, and the four missing ones, read as 0. In the
    // second, 1e99 is held at the largest int and stays there when one is added, and the
    // thirteenth entry is dropped. An object or broken JSON starts from zeros.
    const std::map<std::string, std::vector<int>> files{
        {R"([2, "x", null, 4, [1], -3, true, 8])", {3, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0, 0}},
        {"[1e99, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7]", {2147483647, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {R"({"1": 5})", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"[4, 4", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    Play play;
    for (const auto& [file, expected] : files) {
        openGifts(play, file);
        play.choose(gift(play, 1));
        play.waitForNextScene();
        EXPECT_EQ(stored(play), expected) << file;
    }
}

TEST(GiftFile, ThatCannotBeWrittenStopsNothing) {
    Play play;
    // A folder in the file's place makes the save fail, yet the new count must still appear and
    // the scene must still end.
    std::filesystem::create_directory(play.game.engine.documents.path(countsFile));
    openGifts(play);
    play.choose(gift(play, 3));
    play.wait(2400ms);
    EXPECT_TRUE(play.showsText("1"));
    play.waitForNextScene();
}

TEST(TvGift, TheFocusRunsRowByRowAndEndsOnTheChest) {
    Play play(Build::tv);
    openGifts(play);
    // All thirteen targets come once, with the chest, 0, last; the second 11 shows that the focus
    // wraps round.
    for (const std::size_t number : {11, 8, 1, 3, 2, 6, 5, 12, 10, 7, 4, 9, 0, 11}) {
        EXPECT_TRUE(play.game.presetControls.focused() == gift(play, number)) << number;
        play.key("right");
    }
}

TEST(TvGift, NoCountLiesUnderTheFocusFrame) {
    Play play(Build::tv);
    openGifts(play);
    const auto isCount = [](const DrawItem& item) {
        const auto* look = std::get_if<TextLook>(&item.look);
        return look != nullptr && !look->text->empty() &&
               std::ranges::all_of(*look->text, [](char c) { return std::isdigit(c) != 0; });
    };
    for (int focus = 0; focus < 13; ++focus) {
        const DrawList list = play.drawList();
        const auto frame = std::ranges::find_if(list.items, [](const DrawItem& item) {
            const auto* look = std::get_if<PictureLook>(&item.look);
            return look != nullptr && look->picture->path.starts_with("control/view_choice2");
        });
        ASSERT_NE(frame, list.items.end());
        // Items are listed in drawing order, so those before the frame lie beneath it.
        for (auto item = list.items.begin(); item != frame; ++item) {
            EXPECT_FALSE(isCount(*item) && item->screenBounds().overlaps(frame->screenBounds()))
                << "focus " << focus << ", count at " << item->screenBounds().left;
        }
        play.key("right");
    }
}

TEST(TvGift, FollowsEveryTenthActivityAndLeadsToAnotherOne) {
    Play play(Build::tv);
    play.global.sceneName = {1, 2, 3};
    solve(play);
    Names scenes;
    std::vector<int> giftsAt;
    while (play.global.countScreen <= 20) {
        scenes.push_back(play.sceneName());
        if (scenes.back() == "script.tvos.achivement") {
            giftsAt.push_back(play.global.countScreen);
        }
        solve(play);
    }
    EXPECT_THAT(giftsAt, ElementsAre(10, 20));
    // With three activities to choose from, ruling out these two leaves a single one to follow the
    // gift.
    EXPECT_THAT(scenes.at(11), testing::Not(testing::AnyOf(scenes.at(8), scenes.at(9))));
}

TEST(TvGift, SkipsAfterAGiftLeaveTheCountAndBringNoOtherGift) {
    Play play(Build::tv);
    play.global.sceneName = {1, 2, 3};
    const std::string gifts = play.global.scene("achivement");
    std::vector<int> giftsAt;
    while (play.global.countScreen <= 20) {
        // Read before solve(), which moves on to another scene.
        const bool isGift = play.sceneName() == gifts;
        if (isGift) {
            giftsAt.push_back(play.global.countScreen);
        }
        solve(play);
        // Skipped activities don't raise the count, so these three neither bring back the gift of
        // 10 nor hasten the one at 20.
        for (int skip = 0; isGift && skip < 3; ++skip) {
            play.skip();
            play.waitForNextScene();
            ASSERT_NE(play.sceneName(), gifts) << "a gift for nothing done";
        }
    }
    EXPECT_THAT(giftsAt, ElementsAre(10, 20));
}

} // namespace
} // namespace wavora
