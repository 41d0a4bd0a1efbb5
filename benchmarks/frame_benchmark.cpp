// The game's own work, in the worst of all its scenes, against the length of a frame.

#include "app/startup.hpp"
#include "drive/driver.hpp"
#include "platform/desktop.hpp"
#include "platform/frame_pacer.hpp"
#include "windowed_game.hpp"

#include <benchmark/benchmark.h>

namespace wavora {
namespace {

constexpr int framesPerSecond = 60;

template <class Work>
Millis timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Leaves out the time in which other programs had the processor.
template <class Work>
Millis processorTimeOf(const Work& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000ms * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The worst of a series, and where it was.
struct Worst {
    Millis time{};
    std::string scene;

    void note(Millis another, const std::string& where) {
        if (another > time) {
            *this = {another, where};
        }
    }

    void report(benchmark::State& state) const {
        state.counters = {{"worst_ms", time.count()}, {"percent_of_frame", 100 * time / FramePacer::period}};
        state.SetLabel(scene);
    }
};

/// The scenes that the rotation leads to, and those that it doesn't but which are busy.
Names scenesOf(const Game& game) {
    const Global& global = game.global;
    Names scenes{global.scene("home"), global.scene("achivement"),
                 global.isTv() ? "module.mMoreApps.mMoreAppstvOS" : "module.mMoreApps.mMoreApps"};
    for (const int number : global.sceneName) {
        scenes.push_back(global.scene("play" + std::to_string(number)));
    }
    std::erase_if(scenes, [&game](const std::string& name) { return !game.engine.scenes.has(name); });
    return scenes;
}

/// Time step and draw list, averaged over the busiest second. An activity is watched through its
/// demonstration, which plays all of it, and through the slide that follows.
void frameWork(benchmark::State& state, const char* platformName) {
    constexpr int longestWatchSeconds = 120;
    Worst worst;
    for ([[maybe_unused]] auto turn : state) {
        for (const std::string& scene : scenesOf(Driver({.platformName = platformName}).game)) {
            Driver driver({.platformName = platformName});
            driver.gotoScene(scene);
            DrawList list;
            const auto playASecond = [&] {
                for (int frame = 0; frame < framesPerSecond; ++frame) {
                    driver.game.engine.clock.advance(FramePacer::period);
                    driver.game.engine.stage.draw(list);
                }
            };
            for (int second = 0; second < longestWatchSeconds && driver.sceneName() == scene; ++second) {
                worst.note(processorTimeOf(playASecond) / framesPerSecond, scene);
                if (driver.isInputOpen() && driver.game.global.autoPlay) {
                    driver.autoplay();
                }
            }
        }
    }
    worst.report(state);
}
BENCHMARK_CAPTURE(frameWork, touch, "linux")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameWork, tv, "tvos")->Iterations(1)->Unit(benchmark::kMillisecond);

/// The game's own part of a scene change: leaving the home, building the scene and listing what to draw.
void sceneBuilding(benchmark::State& state, const char* platformName) {
    Worst worst;
    for ([[maybe_unused]] auto turn : state) {
        for (const std::string& scene : scenesOf(Driver({.platformName = platformName}).game)) {
            Driver driver({.platformName = platformName});
            const auto change = [&] {
                driver.gotoScene(scene);
                benchmark::DoNotOptimize(driver.drawList());
            };
            worst.note(processorTimeOf(change), scene);
        }
    }
    worst.report(state);
}
BENCHMARK_CAPTURE(sceneBuilding, touch, "linux")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneBuilding, tv, "tvos")->Iterations(1)->Unit(benchmark::kMillisecond);

/// How much longer than a usual one the longest frame is while an activity opens. That takes in building
/// it, any wait for a picture, uploading textures and drawing letters.
Millis delayOfOpening(Desktop& desktop, Game& game, int activity) {
    constexpr int frameCount = 16;
    constexpr Millis step = 250ms;
    std::vector<Millis> frames;
    frames.reserve(frameCount);
    game.global.isTouch = true;
    game.engine.clock.after(
        step, [&] { game.engine.scenes.gotoScene(game.global.scene("play" + std::to_string(activity))); });
    while (frames.size() < frameCount) {
        frames.push_back(timeOf([&] { desktop.runFrame(game.engine, step); }));
    }
    std::ranges::sort(frames);
    return frames.back() - frames[frameCount / 2];
}

/// In the real window. Each activity counts with the better of two tries, since others share the machine.
void sceneChange(benchmark::State& state) {
    WindowedGame windowed;
    Desktop& desktop = windowed.desktop;
    Game& game = windowed.game;

    // In play, the slide has brought the next background in before the change.
    const Ref<Group> backgrounds = game.engine.stage.top->addGroup();
    for (const char* path : {"images/bg_1.jpg", "images/bg_2.jpg", "images/bg_3.jpg"}) {
        backgrounds->addImage(path);
    }
    desktop.runFrame(game.engine, 0ms);
    backgrounds->isVisible = false;

    std::map<int, Millis> delays;
    for ([[maybe_unused]] auto turn : state) {
        for (const int activity : game.global.sceneName) {
            Millis& best = delays.try_emplace(activity, forever).first->second;
            best = std::min(best, delayOfOpening(desktop, game, activity));
        }
    }
    Worst worst;
    for (const auto& [activity, delay] : delays) {
        worst.note(delay, "play" + std::to_string(activity));
    }
    worst.report(state);
}
BENCHMARK(sceneChange)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
} // namespace wavora
