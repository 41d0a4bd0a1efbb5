/*
 * Works the TV home screen with remote keys: the round of the focus, the music button and two ways
 * to start an activity. Each test gets a fresh game from the fixture. loopCount() takes every busy
 * audio channel for a loop, so 2 means the music with its bubbles and 0 means silence.
 */
#include "support/play.hpp"

namespace wavora {
namespace {

class TvHomeTest : public testing::Test {
protected:
    std::size_t loopCount() const {
        return Speaker::channelCount - play.game.engine.audio.freeChannels().size();
    }

    bool isFocusOn(const std::string& picture) const {
        const Point focus = play.game.presetControls.focused()->contentBounds().centre();
        // shows() has to come first, because back() needs at least one drawn item.
        return play.shows(picture) && play.drawn(picture).back().screenBounds().contains(focus);
    }

    void press(const Names& keys) {
        for (const std::string& key : keys) {
            play.key(key);
        }
    }

    Play play{Build::tv};
};

TEST_F(TvHomeTest, TheFocusGoesRoundWhatShows) {
    play.wait(1ms);
    for (const char* picture : {"images/bt_Play", "images/wavora_pause", "images/bt_game/bt_music_on",
                                "images/bt_game/bt_moreapps", "images/bt_Play"}) {
        EXPECT_TRUE(isFocusOn(picture)) << picture;
        play.key("right");
    }
}

TEST_F(TvHomeTest, TheMusicButtonKeepsTheFocusAndIsOnAgainAtTheNextVisit) {
    press({"right", "right", "fire"});
    play.wait(2s);
    EXPECT_EQ(loopCount(), 0) << "the bubbles that had yet to start never do";
    EXPECT_TRUE(isFocusOn("images/bt_game/bt_music_off"));
    // One loop starts at once and the second has joined it 1500 ms later, which is why the count
    // is taken twice.
    play.key("fire");
    EXPECT_EQ(loopCount(), 1);
    play.wait(1500ms);
    EXPECT_EQ(loopCount(), 2);

    play.key("fire");
    play.enter(1);
    play.gotoScene("script.tvos.home");
    play.wait(2s);
    EXPECT_EQ(loopCount(), 2);
}

TEST_F(TvHomeTest, PlayAndTheMascotStartOneActivityInSilence) {
    for (const auto& [key, delay] : {std::pair{"start", 200ms}, std::pair{"right", 1200ms}}) {
        // Gives both loops time to start, so that the zero below means they were stopped.
        play.wait(2s);
        const int visit = play.visit();
        // "start" sets off by itself, while "right" only moves to the mascot and the first "fire"
        // starts it. The keys after that must do nothing.
        press({key, "fire", "fire", "left", "fire"});
        play.wait(delay - 15ms);
        EXPECT_EQ(play.visit(), visit);
        EXPECT_EQ(loopCount(), 0);
        play.wait(10ms);
        EXPECT_THAT(play.sceneName(), testing::StartsWith("script.tvos.play"));
        play.wait(2s);
        EXPECT_EQ(play.visit(), visit + 1);
        play.gotoScene("script.tvos.home");
    }
}

} // namespace
} // namespace wavora
