/*
 * Plays games at random and solves what the play leaves behind. `mashAndSolve` gives one start
 * bursts of random input with a `Referee` looking on, while `Afternoon` takes one game through
 * many screens and counts what it holds. The choices made here, and the seeds handed to the
 * monkey, come from a generator seeded by the options. Adding, dropping or reordering a draw
 * therefore changes what follows it under the same seed.
 */
#include "drive/soak.hpp"

#include "control/setup_controls.hpp"
#include "drive/referee.hpp"
#include "shell/scene_names.hpp"

#include <array>

namespace wavora {

namespace {

constexpr std::array screens{Size{800, 480}, Size{1920, 1080}, Size{1024, 768}};
// 5 s and 8 s are listed twice, so they fill four of the ten places.
constexpr std::array burstTimes{1s, 2s, 3s, 5s, 5s, 8s, 8s, 12s, 20s, 60s};

std::uint64_t drawSeed(Random& random) {
    return random.index(std::numeric_limits<int>::max());
}

/// Gives the banner something to ask for, and the gate something to guard.
void addAddresses(Config& config) {
    // The ending `.invalid` is reserved, so no such address can ever resolve.
    config.banner.address = "http://banner.invalid";
    config.links.website = config.links.page.web = "http://maker.invalid";
    for (CatalogueRow& row : config.touchCatalogue.education) {
        row.app.scheme = "other";
    }
}

/// The set-up scene needs a device to ask about, and so is entered as it is in play.
void enter(Driver& driver, const std::string& scene) {
    if (scene != setupSceneName) {
        driver.gotoScene(scene);
        return;
    }
    const InputDevice stranger{.descriptor = "Joystick 0", .displayName = "Steering wheel"};
    driver.togglePlug(stranger);
    driver.press("button0", stranger);
}

// Called between a burst and its solving. One burst can add to several entries: with the pause
// menu open over an activity, both the scene and the menu gain one.
void noteWhereItEnded(const Driver& driver, Tally& tally) {
    const Game& game = driver.game;
    ++tally.bursts;
    ++tally.solved[driver.sceneName()];
    tally.solved["an alert"] += game.engine.alerts.isOpen() ? 1 : 0;
    tally.solved["the drop-down menu"] += game.gbView.dropDownMenu.showMenu ? 1 : 0;
    tally.solved["the gate"] += game.grConfirm.arr_result.empty() ? 0 : 1;
    tally.solved["the pause menu"] += game.gbView.pauseMenu.isShow() ? 1 : 0;
}

} // namespace

std::vector<Start> allStarts() {
    std::vector<Start> starts{
        {"linux", settingsSceneName},
        {"tvos", setupSceneName},
        {"android", touchCatalogueSceneName},
        {"ios", touchCatalogueSceneName},
        {"tvos", tvCatalogueSceneName},
        {"tvos", "script.mobi.home", "simulator"}, // The touch build with the TV's pause menu.
    };
    Names shortNames{"home", "achivement"};
    for (const int number : Content().sceneName) {
        shortNames.push_back("play" + std::to_string(number));
    }
    for (const std::string& name : shortNames) {
        starts.push_back({"linux", "script.mobi." + name});
        starts.push_back({"tvos", "script.tvos." + name});
    }
    return starts;
}

void mashAndSolve(const Start& start, DriverOptions options, int bursts, Tally& tally) {
    // The complement gives a sequence apart from that of a generator seeded with `options.seed`
    // itself.
    Random random(~options.seed);
    options.platformName = start.platformName;
    options.environment = start.environment;
    options.configure = addAddresses;
    options.screenPixels = random.pick(screens);
    options.isOnline = random.between(0, 1) == 0;

    Driver driver(options);
    // Must precede the referee, which takes the counter as its baseline: set to 7 afterwards, the
    // jump would pass for activities counted without praise.
    driver.game.global.countScreen = random.between(0, 9);
    Referee referee(driver);
    enter(driver, start.scene);
    if (driver.game.global.autoPlay) {
        options.onEvent = nullptr;
        // Has the same options, and so the same screen and platform, but gets none of the random
        // input. It may go at the end of the block, as `learnFrom` keeps only nodes of the
        // driver's game.
        Driver twin(options);
        enter(twin, start.scene);
        referee.learnFrom(twin);
    }

    for (int burst = 0; burst < bursts; ++burst) {
        // A draw of 1 skips the wait, so that the burst falls into whatever is still going on.
        if (driver.game.global.autoPlay && random.between(1, 4) > 1) {
            driver.ready();
        }
        const Millis time = random.pick(burstTimes);
        monkey(driver, time, drawSeed(random));
        noteWhereItEnded(driver, tally);
        // The first burst gets a look without a draw, later ones by chance. Only looks that found
        // a waiting screen are tallied.
        if ((burst == 0 || random.between(0, 1) == 0) && referee.inspect()) {
            ++tally.inspections;
        }
        referee.solveAndCheck();
    }
    tally.time += driver.now();
}

/// The set-up scene and the pause menu stay once they have been built, so they are built before any census.
Afternoon::Afternoon(Driver& driver) : driver_(driver), random_(~driver.machine.options.seed) {
    if (driver.game.global.isTv()) {
        driver.game.gbView.init_Menu();
        enter(driver, setupSceneName);
        solve(driver);
    }
}

void Afternoon::playUntil(int countScreen, const Callback& look) {
    // A count already reached returns at once. Screens without an `autoPlay` are solved without a
    // call of `look`.
    while (driver_.game.global.countScreen < countScreen) {
        if (!driver_.game.global.autoPlay) {
            solve(driver_);
            continue;
        }
        driver_.ready();
        if (look) {
            look();
        }
        playScreen();
    }
}

void Afternoon::playScreen() {
    const Global& global = driver_.game.global;
    // A 1 goes home and on to a catalogue or the settings, and 4 to 6 bring the monkey. A 2
    // without an `autoNext` fails its condition and ends up with the monkey too; from 7 on the
    // screen is just solved.
    const int roll = random_.between(1, 10);
    if (roll == 1) {
        goHome();
        const std::array touchScenes{settingsSceneName, touchCatalogueSceneName};
        driver_.gotoScene(global.isTv() ? tvCatalogueSceneName : random_.pick(touchScenes));
    } else if (roll == 2 && global.autoNext) {
        driver_.skip();
    } else if (roll == 3) {
        driver_.autoplay();
    } else if (roll <= 6) {
        monkey(driver_, 5s, drawSeed(random_));
    }
    solve(driver_);
}

/// By the menu, from the next activity that has one.
void Afternoon::goHome() {
    while (!driver_.game.global.autoNext) {
        solve(driver_);
    }
    driver_.ready();
    if (driver_.game.global.isTv()) {
        for (const char* key : {"start", "down", "fire"}) {
            driver_.key(key);
        }
    } else {
        const DropDownMenu& menu = driver_.game.gbView.dropDownMenu;
        driver_.tap(menu.menu->position());
        driver_.ready();
        driver_.tap(menu.grMenu->children().front()->contentBounds().centre());
    }
    driver_.wait(3s);
    if (driver_.sceneName() != driver_.game.global.scene("home")) {
        throw DriverError("the menu didn't lead home from " + driver_.sceneName());
    }
}

Census Afternoon::census() {
    driver_.game.global.music = true; // The monkey may have switched it either way.
    // Each census is taken on the home scene, so that two of them can be compared.
    goHome();
    const Engine& engine = driver_.game.engine;
    // Pending entries include the animations, so 12 pending with 5 animations are 7 timers.
    return {.objects = engine.stage.objectCount(),
            .timers = engine.clock.pendingCount() - engine.clock.animationCount(),
            .animations = engine.clock.animationCount(),
            .sounds = engine.audio.loadedCount(),
            .pictures = engine.stage.pictureCount()};
}

} // namespace wavora
