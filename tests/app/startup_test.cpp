/*
 * Starts the game under different conditions and checks what it has made of them before any scene
 * is played. The platform and the settings file go in through the options of Play, and the results
 * are read from its scene, its globals and its alerts. The exit alert is driven with keys and a
 * tap. The last test does without Play and builds a Game directly from a headless machine, to be
 * able to give it the packaged configuration.
 */
#include "support/play.hpp"

namespace wavora {
namespace {

// The environment counts as well as the platform: tvos on a device gets the TV home scene, but in
// a simulator the touch one, and there the back key opens no alert.
TEST(StartUp, ThePlatformChoosesTheBuildTheClipsAndTheExitKey) {
    const struct {
        const char* platform;
        const char* environment;
        const char* home;
        const char* click;
        bool hasBackKey;
    } cases[] = {
        {"linux", "device", "script.mobi.home", "audio/common/click1.mp3", true},
        {"win32", "device", "script.mobi.home", "audio/common/click1.mp3", false},
        {"WinPhone", "device", "script.mobi.home", "audio/winphone/click1.ogg", true},
        {"tvos", "device", "script.tvos.home", "audio/common/click1.mp3", true},
        {"tvos", "simulator", "script.mobi.home", "audio/common/click1.mp3", false},
    };
    for (const auto& [platform, environment, home, click, hasBackKey] : cases) {
        SCOPED_TRACE(std::string(platform) + " " + environment);
        Play play({.platformName = platform, .environment = environment});
        EXPECT_EQ(play.sceneName(), home);
        EXPECT_EQ(play.global.clipPath("click1"), click);
        play.send(KeyEvent{KeyPhase::down, "back"});
        EXPECT_EQ(play.game.engine.alerts.isOpen(), hasBackKey);
    }
}

// A setting has to be the JSON value true, so 1 and "true" leave it off. In the file that is cut
// short even the complete _isKidmode is lost, because the text doesn't parse as a whole.
TEST(StartUp, OnlyATrueSettingIsOn) {
    const struct {
        const char* file;
        bool isKidmode;
        bool music;
    } cases[] = {
        {R"({"_isKidmode": true})", true, false},
        {R"({"_isKidmode": 1, "_bgMusic": true})", false, true},
        {R"({"_bgMusic": "true"})", false, false},
        {R"([true, true])", false, false},
        {R"({"_isKidmode": true, "_bgM)", false, false},
        {"\xff\xfe", false, false},
        {"", false, false},
    };
    for (const auto& [file, isKidmode, music] : cases) {
        const TemporaryDirectory documents;
        ASSERT_TRUE(Folder(documents.path()).save(settingsFile, file));
        const Play play({.documentsDirectory = documents.path()});
        EXPECT_EQ(play.global._isKidmode, isKidmode) << file;
        EXPECT_EQ(play.global.music, music) << file;
    }
}

TEST(StartUp, OnlyOkInTheExitAlertQuits) {
    Play play;
    const auto escape = [&play] {
        play.send(KeyEvent{KeyPhase::down, "escape", remoteControl()});
        play.send(KeyEvent{KeyPhase::up, "escape", remoteControl()});
    };
    escape();
    EXPECT_TRUE(play.showsText("Do you want to exit game ?"));
    escape();
    escape();
    // After three escapes one fire is enough to leave no alert open, so alerts don't pile up.
    play.key("fire");
    EXPECT_FALSE(play.game.engine.alerts.isOpen());
    EXPECT_FALSE(play.machine.hasQuit);

    escape();
    play.tap({290, 290});
    EXPECT_TRUE(play.machine.hasQuit);
}

TEST(StartUp, ThePackagedConfigurationNeverProbes) {
    // The machine is online, so the answer false can't come from a missing network.
    HeadlessMachine machine({.isOnline = true});
    GameOptions options = machine.gameOptions();
    options.config = loadConfig(machine.options.assetsDirectory + "/config.json");
    EXPECT_FALSE(Game(machine.devices(), options).isNetworkConnection());
    EXPECT_EQ(machine.probeCount, 0);
}

} // namespace
} // namespace wavora
