#pragma once

#include "drive/driver.hpp"

// Two ways to wear the game out. The tests take a little of each, and `wavora-soak` a lot.

namespace wavora {

/// A scene in which a game of mashing begins, and a platform that has it.
struct Start {
    std::string platformName;
    std::string scene;
    std::string environment = "device";
};

/// Every scene that a child can get to, in both builds.
std::vector<Start> allStarts();

/// What games of mashing have gone through.
struct Tally {
    Millis time{};
    int bursts = 0;
    int inspections = 0;
    /// How many bursts ended in each scene, and under each thing that can lie over one.
    std::map<std::string, int> solved;
};

/// One game of bursts of the monkey, after each of which the solver has to finish the screen, all under
/// the eye of a `Referee`. The seed decides everything that the options leave open: the screen's shape, the
/// network, how near the next gift is. Throws `DriverError` on the first fault.
void mashAndSolve(const Start& start, DriverOptions options, int bursts, Tally& tally);

/// What is alive in a game.
struct Census {
    std::size_t objects = 0;
    std::size_t timers = 0;
    std::size_t animations = 0;
    std::size_t sounds = 0;
    std::size_t pictures = 0;

    friend bool operator==(const Census&, const Census&) = default;
};

/// One game that goes on and on: activities that are solved, mashed, demonstrated and skipped, and now and
/// then a visit to the home and to what lies behind it.
class Afternoon {
public:
    explicit Afternoon(Driver& driver);

    /// Plays on until that many activities have been completed in all. `look` is called on each waiting screen.
    void playUntil(int countScreen, const Callback& look = {});
    /// Goes home and counts there, where there is always the same to be seen.
    Census census();

private:
    void playScreen();
    void goHome();

    Driver& driver_;
    Random random_;
};

} // namespace wavora
