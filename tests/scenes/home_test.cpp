/*
 * Exercises the touch home screen and the settings opened from it: how long each way of starting
 * takes, what cancels a start, and how the kids mode and music choices take effect and are stored.
 * openSettings() and leaveSettings() each wait 600 ms for the change of scene, and between them
 * the tests tap the labels by position.
 */
#include "support/play.hpp"

namespace wavora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Home, PlayTheTitleAndTheMascotEachStartOneActivity) {
    const struct {
        const char* picture;
        Millis delay;
    } ways[] = {{"images/bt_Play", 200ms}, {"images/tengame", 1400ms}, {"images/wavora_pause", 1200ms}};
    for (const auto& [picture, delay] : ways) {
        Play play;
        play.tapPicture(picture);
        // Comes while the first start is pending and must neither change its delay nor add another
        // activity.
        play.tapPicture("images/bt_Play");
        play.waitForNextScene();
        EXPECT_TIME(play.now(), delay);
        play.wait(10s);
        EXPECT_EQ(play.visit(), 2);
        EXPECT_THAT(play.sceneName(), testing::StartsWith("script.mobi.play"));
    }
}

void openSettings(Play& play) {
    play.tapPicture("images/bt_game/bt_configure");
    play.wait(600ms);
}

void leaveSettings(Play& play) {
    play.tapPicture("module/mMoreApps/bt_back");
    play.wait(600ms);
}

constexpr Point kidsModeLabel{80, 100};
constexpr Point musicLabel{123, 180};

TEST(Home, TheSettingsButtonWinsOverAStartThatIsStillPending) {
    Play play;
    play.tapPicture("images/bt_Play");
    openSettings(play);
    play.wait(5s);
    EXPECT_EQ(play.sceneName(), "script.app_settings");
    leaveSettings(play);
    EXPECT_TRUE(play.isInputOpen());
}

TEST(Settings, AreKeptForTheNextLaunchAndTheMusicStartsOnlyOnce) {
    const TemporaryDirectory documents;
    {
        Play play({.documentsDirectory = documents.path()});
        openSettings(play);
        play.tap(kidsModeLabel);
        play.tap(musicLabel);
        play.tap({400, 400});
        EXPECT_EQ(play.drawn("images/yes").size(), 2U);
        // Ticking the label doesn't change the running game yet; the mode has taken effect once
        // the settings are left.
        EXPECT_FALSE(play.global._isKidmode);
        leaveSettings(play);
        play.wait(5s);
        // Each clip is listed once, so returning home hasn't started the music again.
        EXPECT_THAT(play.clips(), ElementsAre("menu", "bubbles_blown"));
        EXPECT_EQ(play.game.engine.documents.read(settingsFile), R"({"_bgMusic":true,"_isKidmode":true})");
    }
    // A new game over the same folder stands for the next launch; the block above has ended the
    // first one.
    Play play({.documentsDirectory = documents.path()});
    play.enter(1);
    EXPECT_TRUE(play.global._isKidmode);
    EXPECT_TIME(play.startOf("bubbles_blown"), 1500ms);
}

TEST(Settings, MusicSwitchedOffAtOnceLeavesNoLoopBehind) {
    Play play;
    openSettings(play);
    play.tap(musicLabel);
    play.wait(1s);
    play.tap(musicLabel);
    // The music went off one second after it came on, before the bubbles were due at 1500 ms. With
    // the trace emptied, a clip that still starts late would be the only one in it.
    play.trace.clear();
    play.wait(5s);
    EXPECT_THAT(play.clips(), IsEmpty());
    EXPECT_EQ(play.game.engine.audio.freeChannels().size(), std::size_t{Speaker::channelCount});
}

TEST(Settings, HoldForTheRunWhenTheyCannotBeSaved) {
    // Nothing can be created beneath /dev/null, which is a device and not a folder, so the save
    // must fail.
    Play play({.documentsDirectory = "/dev/null/nowhere"});
    openSettings(play);
    play.tap(kidsModeLabel);
    leaveSettings(play);
    EXPECT_THAT(play.log, Contains("Local File Save Fail"));
    EXPECT_TRUE(play.global._isKidmode);
    EXPECT_EQ(play.sceneName(), "script.mobi.home");
}

} // namespace
} // namespace wavora
