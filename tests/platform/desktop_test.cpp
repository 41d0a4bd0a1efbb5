/*
 * Drives the desktop layer through SDL's dummy video driver, so that window events, mixer channels
 * and textures can be checked with no screen. A desktop test builds a Desktop, puts an Engine or a
 * Game on its devices, and then steps time by hand through runFrame. SDL events are only queued
 * when pushed, so a frame has to run before their effect can be expected. Sound is judged by the
 * state of SDL_mixer's channels, which all these tests share through the library. The tests at the
 * end take the frame pacer, the sound files and the network by themselves, with no window.
 */
#include "app/startup.hpp"
#include "drive/driver.hpp"
#include "engine/engine.hpp"
#include "engine/files.hpp"
#include "platform/curl_network.hpp"
#include "platform/desktop.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/sdl.hpp"
#include "platform/silent_speaker.hpp"
#include "platform/sound_file.hpp"
#include "support.hpp"

#include <SDL_mixer.h>
#include <arpa/inet.h>
#include <gmock/gmock.h>

namespace wavora {
namespace {

const std::string click = "audio/common/click1.mp3";
const std::string music = "audio/common/menu.mp3";

// SDL reads both hints when its subsystems start, so this has to run before the Desktop is built.
// The override priority makes them win over environment variables of the same names.
DesktopOptions unseenWindow(const char* audioDriver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
    return {.assetsDirectory = builtAssets(), .window = Size{80, 48}};
}

// SDL copies the event into its queue, so the local one may go at once. Nothing reacts until the
// next runFrame.
void send(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

TEST(Desktop, AMinimisedWindowStopsTimeSoundAndDrawing) {
    Desktop desktop{unseenWindow("dummy")};
    Engine engine{desktop.devices(), {}};
    std::vector<SystemEvent> heard;
    const auto listening = engine.systemEvents.listen([&](SystemEvent event) { heard.push_back(event); });
    // Looped, so that channel 0 is still taken when its pause is checked, however short the click
    // is.
    engine.audio.play(engine.audio.load(click), {.loop = true});
    EXPECT_EQ(Mix_Playing(0), 1);

    // Two events arrive for one disappearance, yet the list at the end holds a single suspend.
    send(SDL_WINDOWEVENT_HIDDEN);
    send(SDL_WINDOWEVENT_MINIMIZED);
    desktop.runFrame(engine, 0ms);
    // Added while the window is away: texture bytes that stay at 0 show that the frame drew
    // nothing.
    engine.stage.top->addImage("images/bg_1.jpg");
    desktop.runFrame(engine, 50ms);
    EXPECT_EQ(engine.clock.now(), 0ms);
    EXPECT_EQ(Mix_Paused(0), 1);
    EXPECT_EQ(engine.devices.graphics.textureBytes(), 0);

    send(SDL_WINDOWEVENT_RESTORED);
    // The frame that brings the window back adds none of its 50 ms. Only the next one counts, so
    // the clock reads 10 ms and not 60.
    desktop.runFrame(engine, 50ms);
    desktop.runFrame(engine, 10ms);
    EXPECT_EQ(engine.clock.now(), 10ms);
    EXPECT_EQ(Mix_Paused(0), 0);
    EXPECT_GT(engine.devices.graphics.textureBytes(), 0);
    EXPECT_EQ(heard, (std::vector{SystemEvent::applicationSuspend, SystemEvent::applicationResume}));
}

TEST(Desktop, MusicStartsOnceDecodedUnlessItWasStopped) {
    Desktop desktop{unseenWindow("dummy")};
    Engine engine{desktop.devices(), {}};
    // Cancelled straight after the request, before a frame has run. Channel 1 must then stay
    // silent even once its music is decoded.
    engine.audio.play(engine.audio.load(music), {.channel = 1, .loop = true}).cancel();
    engine.audio.play(engine.audio.load(music), {.channel = 2, .loop = true});
    while (Mix_Playing(2) == 0) {
        desktop.runFrame(engine, 0ms);
    }
    // Channel -1 stands for all channels together, so a count of 1 means that channel 2 plays
    // alone.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Desktop, WithoutASoundDeviceItSaysSoOnceAndKeepsThePace) {
    // Capturing starts before the Desktop is built, so that a complaint made while the sound
    // device is opened counts too.
    testing::internal::CaptureStderr();
    Desktop desktop{unseenWindow("none")};
    Engine engine{desktop.devices(), {}};
    const Action playing = engine.audio.play(engine.audio.load(click));
    // The silent speaker gives the clip's length. One frame stops 1 ms short of it and the next
    // ends 1 ms past it, so the action has to finish in between.
    const Millis duration = SilentSpeaker{builtAssets()}.loadClip(click)->duration;
    desktop.runFrame(engine, duration - 1ms);
    EXPECT_TRUE(playing.isRunning());
    desktop.runFrame(engine, 2ms);
    EXPECT_FALSE(playing.isRunning());
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

/// However many pictures from outside wait, each taking seconds, the game's own files are decoded at once,
/// as those pictures have a lane of their own.
TEST(Desktop, PicturesFromOutsideDelayNoneOfTheGamesOwn) {
    const TemporaryDirectory scratch;
    const Folder folder(scratch.path());
    ASSERT_TRUE(folder.save("slow.jpg", slowPicture()));
    Desktop desktop{unseenWindow("dummy")};
    Engine engine{desktop.devices(), {}};
    bool isAnyDecoded = false;
    // Enough to keep all of the game's own workers busy, were they given to them: there are fewer.
    for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i) {
        engine.devices.graphics.decodeForeign(folder.path("slow.jpg"), std::nullopt,
                                              [&isAnyDecoded](const ForeignPicture&) { isAnyDecoded = true; });
    }
    engine.audio.play(engine.audio.load(music),
                      {.channel = 1, .loop = true}); // Long enough to go to the workers.
    // The comma runs a frame before each look. Either outcome ends the wait, so the flag then
    // tells which decoding came first.
    ASSERT_TRUE(eventually([&] { return desktop.runFrame(engine, 0ms), Mix_Playing(1) == 1 || isAnyDecoded; }));
    EXPECT_FALSE(isAnyDecoded) << "the music should have been decoded first";
}

/// A tap is heard as soon as the finger lifts, not a frame or a decoding later.
TEST(Desktop, ATapsClickSoundsFromTheFrameOfTheRelease) {
    Desktop desktop{unseenWindow("dummy")};
    const TemporaryDirectory documents;
    Game game(desktop.devices(),
              {.engine = {.assetsDirectory = builtAssets(), .documentsDirectory = documents.path()}});
    startUp(game);
    game.global.isTouch = true; // As the home leaves it.
    game.engine.scenes.gotoScene("script.mobi.play1");
    // At most 1000 frames of 50 ms, which is 50 seconds of game time, for the scene to clear the
    // flag and open its input.
    for (int frame = 0; frame < 1000 && game.global.isTouch; ++frame) {
        desktop.runFrame(game.engine, 50ms);
    }
    ASSERT_FALSE(game.global.isTouch) << "input never opened";
    Mix_HaltChannel(-1); // The question may still be heard, as the device plays in real time.

    const Point centre = Driver::targetsIn(game.engine.scenes.current()->view).at(0)->contentBounds().centre();
    const Size window = desktop.devices().graphics.screenPixels();
    // Sends one button event at the target and runs the frame that handles it, so each expectation
    // below sees the effect of that event alone. The target's centre is scaled from the game's
    // screen to the window: the middle of the screen becomes 40, 24 in a window of 80 by 48.
    const auto mouse = [&](Uint32 type) {
        SDL_Event event{.button = {.type = type,
                                   .button = SDL_BUTTON_LEFT,
                                   .x = static_cast<Sint32>(centre.x * window.width / screenWidth),
                                   .y = static_cast<Sint32>(centre.y * window.height / screenHeight)}};
        SDL_PushEvent(&event);
        desktop.runFrame(game.engine, 16ms);
    };
    mouse(SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(Mix_Playing(-1), 0);
    mouse(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Desktop, ADeviceNameThatIsNotUtf8ReachesTheLogEscaped) {
    DesktopOptions options = unseenWindow("dummy");
    options.log.isOnTerminal = true;
    Desktop desktop{options};
    const TemporaryDirectory documents;
    Game game(desktop.devices(),
              {.engine = {.assetsDirectory = builtAssets(), .documentsDirectory = documents.path()},
               .platformName = "tvos"});
    startUp(game);
    desktop.runFrame(game.engine, 16ms);

    // Capturing starts after the start-up frames, so their output stays out of the text compared.
    testing::internal::CaptureStderr();
    const SDL_VirtualJoystickDesc stick{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                        .type = SDL_JOYSTICK_TYPE_FLIGHT_STICK,
                                        .naxes = 2,
                                        .nbuttons = 4,
                                        .name = "Flight stick \xff joystick"};
    // The result is the device's index, which detaching needs. The stick is noticed in the frame
    // that follows.
    const int plugged = SDL_JoystickAttachVirtualEx(&stick);
    desktop.runFrame(game.engine, 16ms);
    SDL_JoystickDetachVirtual(plugged);
    // The byte 0xff occurs in no UTF-8 text, and is expected as the four characters of its escape.
    // The word joystick comes twice: once from the name itself and once after it.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("presetForDevice Flight stick \\xff joystick joystick\n"));
}

TEST(FramePacer, KeepsSixtyASecondAndNeverCatchesUpOnAStall) {
    FramePacer pacer{0ms};
    for (int frame = 0; frame < 60; ++frame) {
        // Every frame begins 1 ms late, yet the sixtieth leaves the next one due at 1000 ms. Were
        // the delays carried along, it would be near 1060.
        pacer.beginFrame(pacer.nextFrame() + 1ms); // Sleeps always last a little too long.
    }
    EXPECT_NEAR(pacer.nextFrame().count(), 1000, 0.001);
    // The next frame was due at about one second and begins at sixty. The step is capped, and the
    // following frame is due after the stall, so the missed ones are dropped.
    EXPECT_EQ(pacer.beginFrame(60s), FramePacer::longestStep);
    EXPECT_GT(pacer.nextFrame(), 60s);
}

TEST(SoundFiles, LastAsLongAsTheirHeadersSay) {
    for (const std::string& path : {click, music, std::string{"audio/winphone/click1.ogg"}}) {
        // The decoded samples of all channels lie in one row, so dividing by the samples per frame
        // gives the frames, and those over the rate give the time.
        const auto frames =
            static_cast<double>(decodeSound(builtAssets() + "/" + path).size()) / samplesPerFrame;
        EXPECT_NEAR(readClip(builtAssets(), path)->duration.count(), frames * 1000 / sampleRate, 1) << path;
    }
    EXPECT_EQ(readClip(builtAssets(), "audio/none.mp3"), nullptr);
    EXPECT_EQ(readClip(builtAssets(), "pictures.json"), nullptr);
}

TEST(SoundFiles, ALoopLosesAtMostSixtyMillisecondsOfSilenceAtEachEnd) {
    // A level of 30 counts as silence and -40 as sound. The loop starts at 100, not 101, to keep
    // whole frames of two samples. At the end 19,898 samples are silent, but only 2646 * 2 = 5292
    // may go.
    Samples samples(20'000, 30);
    samples[101] = -40;
    const auto loop = trimmedForLoop(samples);
    EXPECT_EQ(loop.data(), &samples[100]);
    EXPECT_EQ(loop.size(), 20'000 - 100 - (2646 * 2));
}

TEST(CurlNetwork, ConnectsOnlyToAPortThatAnswers) {
    // The port stays zero, so the system picks a free one at bind, and getsockname tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(server, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);

    CurlNetwork network;
    // Bound but not yet listening, the port refuses at once, so the 60 seconds are never waited
    // out.
    EXPECT_FALSE(network.canConnect("127.0.0.1", port, 60s));
    listen(server, 0);
    EXPECT_FALSE(network.canConnect("", port, 60s));
    // The system completes the connection without an accept, and it then stays in the queue.
    EXPECT_TRUE(network.canConnect("localhost", port, 60s));
    // The queue of one is now full, so the next caller gets no answer and only the timeout ends its wait.
    EXPECT_FALSE(network.canConnect("127.0.0.1", port, 50ms));
    close(server);
}

} // namespace
} // namespace wavora
