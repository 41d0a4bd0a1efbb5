/*
 * Follows a banner from its request to the tap on it: when it is asked for, when it shows, how
 * failures are retried and what it may not cover. withBanner() puts the game online with a banner
 * address, deliverBanner() answers the waiting request with a packaged picture, and showsBanner()
 * tells whether the result is on the screen. A request has to be out before it can be answered, so
 * the tests first wait a moment or enter an activity.
 */
#include "drive/crafted_pictures.hpp"
#include "drive/sample_pictures.hpp"
#include "support/play.hpp"

#include <filesystem>

namespace wavora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

DriverOptions withBanner(DriverOptions options = {}) {
    options.isOnline = true;
    // Replaces any configure function that the caller has set; the other options are kept, except
    // that the game is always online.
    options.configure = [](Config& config) { config.banner = {"http://ads.test/b", "unit 1", "app"}; };
    return options;
}

void deliverBanner(Play& play) {
    const auto picture = play.game.engine.resources.read("module/mMoreApps/edu1.png");
    ASSERT_TRUE(play.machine.http.answer("/b", {200, picture.value_or("")}));
}

/// It is the only picture that isn't a packaged one.
bool showsBanner(const Play& play) {
    // Packaged pictures go by relative paths, whereas one from the device's own folder begins with
    // a slash.
    return play.shows("/");
}

void goHome(Play& play) {
    play.ready();
    // The home button is in the drop-down menu, which has to be opened and come to rest before it
    // can be tapped.
    play.tapPicture("images/btnsh");
    play.ready();
    play.tapPicture("images/btnh");
    play.waitForNextScene();
}

TEST(Banner, ShowsOverTheActivitiesAndNeverAtHome) {
    Play play(withBanner());
    play.wait(150ms);
    EXPECT_THAT(play.machine.http.asked, ElementsAre("http://ads.test/b?app=app&unit=unit%201"));
    deliverBanner(play);
    for (int round = 0; round < 2; ++round) {
        play.wait(65s);
        EXPECT_FALSE(showsBanner(play));
        play.tapPicture("images/bt_Play_normal");
        // The banner appears 1200 ms after the tap: it is absent at 1199 and there at 1201. The
        // second round gets the same one without a new request, so the count at the end is still
        // 1.
        play.wait(1199ms);
        EXPECT_FALSE(showsBanner(play));
        play.wait(2ms);
        EXPECT_TRUE(showsBanner(play));
        goHome(play);
    }
    play.wait(1s);
    EXPECT_THAT(play.machine.http.asked, SizeIs(1));
}

TEST(Banner, StaysAwayWhenTheSettingsOpenOverAPendingStart) {
    Play play(withBanner());
    play.wait(150ms);
    deliverBanner(play);
    play.tapPicture("images/bt_Play_normal");
    play.tapPicture("images/bt_game/bt_configure");
    play.wait(5s);
    EXPECT_EQ(play.sceneName(), "script.app_settings");
    EXPECT_FALSE(showsBanner(play));
    play.tapPicture("module/mMoreApps/bt_back");
    // Leaving the settings must not revive the start that they cancelled, nor bring its banner.
    play.wait(5s);
    EXPECT_FALSE(showsBanner(play));
}

TEST(Banner, IsRetriedUntilItLoadsAndReplacedOnceItHasBeenTapped) {
    Play play(withBanner());
    play.global.autoTimer = 0ms;
    play.enter(1);
    for (const HttpResponse& failure : {HttpResponse{500}, HttpResponse{200, "no picture"}}) {
        ASSERT_TRUE(play.machine.http.answer("/b", failure));
        play.wait(29999ms);
        // answer() returns false when no request is waiting, so no retry has come after 29,999 ms.
        // Two milliseconds later there is one, which the next answer relies on.
        EXPECT_FALSE(play.machine.http.answer("/b", failure));
        play.wait(2ms);
    }
    deliverBanner(play);
    // Even a banner that has loaded keeps to the 30 s step before it joins an activity that is
    // already running.
    play.wait(29999ms);
    EXPECT_FALSE(showsBanner(play));
    play.wait(2ms);
    play.tapPicture("/");
    play.wait(60s);
    EXPECT_FALSE(showsBanner(play));
    EXPECT_EQ(std::ranges::count(play.log, "Main timer"), 1);
    EXPECT_THAT(play.machine.launcher.tried, IsEmpty());

    goHome(play);
    // The tapped banner is used up, and deliverBanner() fails the test unless a new request is
    // waiting by now.
    play.wait(150ms);
    deliverBanner(play);
}

TEST(Banner, APictureThatWouldKeepTheDecoderBusyIsAFailedDownload) {
    Play play(withBanner());
    play.global.autoTimer = 0ms;
    play.enter(1);
    const std::string png = play.game.engine.resources.read("module/mMoreApps/edu1.png").value_or("");
    const std::string jpeg = samples::jpeg(64, 64, {.isProgressive = true});
    // All four arrive with status 200, so the refusal has to come from looking at the picture
    // itself.
    for (const std::string& picture : {crafted::claimingMore(png), crafted::withHiddenScans(jpeg, 20'000),
                                       crafted::widened(png, 4096), std::string("<html></html>")}) {
        // Marks the end of the log, so that the failure lines counted below belong to this picture
        // alone.
        const auto logged = play.log.size();
        ASSERT_TRUE(play.machine.http.answer("/b", {200, picture}));
        play.wait(29999ms);
        EXPECT_FALSE(showsBanner(play));
        EXPECT_FALSE(play.game.engine.documents.contains("banner.download"));
        Names failures;
        std::copy_if(play.log.begin() + static_cast<std::ptrdiff_t>(logged), play.log.end(),
                     std::back_inserter(failures),
                     [](const std::string& line) { return line.starts_with("Admob"); });
        EXPECT_THAT(failures, ElementsAre(testing::ContainsRegex("decoded|scans|pixels|neither")))
            << "one line, which says why";
        // Passes the 30 s mark, when the request goes out that the next picture answers.
        play.wait(2ms);
    }
    deliverBanner(play);
    play.wait(30s);
    EXPECT_TRUE(showsBanner(play));
}

TEST(Banner, WhoseSaveFailsIsRefusedForThatReason) {
    DriverOptions options = withBanner();
    // The comma expression sets errno and then returns -1, which is how write() reports a full
    // disk.
    options.fileCalls.write = [](int, const void*, std::size_t) -> long { return errno = ENOSPC, -1; };
    Play play(options);
    play.wait(150ms);
    deliverBanner(play);
    EXPECT_THAT(play.log,
                testing::Contains(testing::HasSubstr(
                    "Admob failed !!!! no picture came from \"http://ads.test/b\": it could not be saved: "
                    "No space left on device")));
}

TEST(Banner, IsDecodedFromAFileOfTheGamesOwnWhichGoesWithTheDecoding) {
    Play play(withBanner());
    // Another game's, which is decoding its banner at this moment.
    ASSERT_TRUE(play.game.engine.documents.save("banner.download", "another game's"));
    play.wait(150ms);
    deliverBanner(play);
    play.enter(1);
    play.wait(30s);
    EXPECT_TRUE(showsBanner(play));
    // The other game's file must be neither overwritten nor deleted, although it has the obvious
    // name.
    EXPECT_EQ(play.game.engine.documents.read("banner.download"), "another game's");
    // One entry is left in the folder and it is the other game's, so the file that this banner was
    // decoded from is gone while the banner still shows.
    const auto left =
        std::distance(std::filesystem::directory_iterator(play.game.engine.documents.path("")), {});
    EXPECT_EQ(left, 1);
}

TEST(Banner, IsNotEvenAskedForInKidsModeOfflineOrOnTv) {
    // Returns all requests made so far, not those of one call. The last two checks both read 1, so
    // a further resume with a request already out asks for nothing more.
    const auto resume = [](Play& play) {
        play.wait(1s);
        play.send(SystemEvent::applicationResume);
        play.wait(1s);
        return play.machine.http.asked.size();
    };
    Play tv(withBanner(optionsFor(Build::tv)));
    EXPECT_EQ(resume(tv), 0U);

    Play play(withBanner());
    play.global._isKidmode = true;
    EXPECT_EQ(resume(play), 0U);
    // Kids mode has to be looked at before the connection, which isn't even probed.
    EXPECT_EQ(play.machine.probeCount, 0);
    // Sets both to false: kids mode is off now, which leaves the missing connection as the sole
    // reason not to ask.
    play.global._isKidmode = play.machine.options.isOnline = false;
    EXPECT_EQ(resume(play), 0U);
    play.machine.options.isOnline = true;
    EXPECT_EQ(resume(play), 1U);
    EXPECT_EQ(resume(play), 1U);
}

TEST(Banner, FollowsAGiftButNotTheChest) {
    for (const bool isChest : {false, true}) {
        Play play(withBanner());
        play.wait(1s);
        deliverBanner(play);
        play.gotoScene(play.global.scene("achivement"));
        play.ready();
        // The first picture is the closed chest, after which the next scene comes without the
        // banner; the second is a gift, after which it comes with it.
        play.tapPicture(isChest ? "images/achivement/thungqua_1" : "images/achivement/qua_3");
        play.waitForNextScene();
        EXPECT_EQ(showsBanner(play), !isChest);
    }
}

TEST(Banner, CoversNeitherATitleNorAnythingThatCanBeTapped) {
    std::uint64_t seed = 0;
    for (const Size screen : {Size{800, 480}, Size{1920, 1080}, Size{1024, 768}}) {
        // Each screen size gets its own seed, 1 to 3, so what the scenes decide by chance varies
        // along with the shape.
        Play play(withBanner({.seed = ++seed, .screenPixels = screen}));
        Names scenes{"achivement"};
        for (const int activity : play.global.sceneName) {
            scenes.push_back("play" + std::to_string(activity));
        }
        for (const std::string& scene : scenes) {
            play.gotoScene(play.global.scene(scene));
            play.ready();
            play.wait(4s);
            std::vector<Ref<Node>> spared = play.targets();
            const Frame& frame = play.game.gbView;
            // The title, the menu's toggle and MPause are added by hand, so that they are checked
            // whether or not targets() lists them.
            spared.insert(spared.end(), {frame.title, frame.dropDownMenu.menu, play.game.Wavora.MPause});
            for (const Ref<Node>& node : spared) {
                const Box box = node->contentBounds();
                EXPECT_FALSE(box.overlaps(bannerBox)) << scene << " at " << box.left << ", " << box.top;
            }
        }
    }
}

} // namespace
} // namespace wavora
