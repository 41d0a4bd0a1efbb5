// The long runs, which take too long for the tests. They are told of in docs/soak.md.

#include "app/startup.hpp"
#include "drive/soak.hpp"
#include "platform/painter.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace wavora {

namespace {

using Hours = std::chrono::duration<double, std::ratio<3600>>;

// The largest change either way, as a share of the earlier figure, that still counts as steady:
// 1000 may become anything from about 950 to 1050.
constexpr double tolerance = 0.05;

/// Most games are short, because only their first screen has a twin to be compared with.
int burstsOf(std::uint64_t seed, std::size_t startCount) {
    // The division counts full rounds through the starts, so each scene gets its long game in
    // every tenth round. With 20 starts, seeds 180 to 199 play 30 bursts. `startCount` must not be
    // zero.
    return seed / startCount % 10 == 9 ? 30 : 3;
}

/// Each game has a seed of its own, which also says where it starts: any one can be played again alone.
bool mash(std::uint64_t firstSeed, Hours time, const std::string& only) {
    std::vector<Start> starts = allStarts();
    // The seed is taken modulo what is left here, so a game can only be repeated from its seed
    // with the same `only`.
    std::erase_if(starts, [&](const Start& start) { return start.scene.find(only) == std::string::npos; });
    if (starts.empty()) {
        throw DriverError("no scene has " + only + " in its name");
    }
    Tally tally;
    int faults = 0;
    std::uint64_t seed = firstSeed;
    // Tested at the end, so that a time of 0 still plays one game. The limit is game time from the
    // tally, not time on the wall.
    do {
        try {
            mashAndSolve(starts[seed % starts.size()], {.seed = seed}, burstsOf(seed, starts.size()), tally);
        } catch (const DriverError& error) {
            // A fault ends its own game only, and the next seed goes on with the same tally.
            fmt::print("seed {}: {}\n", seed, error.what());
            ++faults;
        }
        ++seed;
        fmt::print(stderr, "\rseed {} is next, after {:.1f} hours ", seed, Hours(tally.time).count());
    } while (tally.time < time);

    for (const auto& [screen, count] : tally.solved) {
        fmt::print("{:7} bursts ended in {}\n", count, screen);
    }
    // `seed` has already moved on to the game that would come next, hence the one less.
    fmt::print("seeds {} to {}: {:.1f} hours, {} bursts, {} waiting screens inspected, {} faults\n", firstSeed,
               seed - 1, Hours(tally.time).count(), tally.bursts, tally.inspections, faults);
    return faults == 0;
}

/// A window's worth of pixels that nobody sees, drawn by one painter for the whole run.
class Screen {
public:
    explicit Screen(Driver& driver) : driver_(driver), painter_(*renderer_, driver.machine.pictures.fonts()) {}

    /// Blank frames stand in for those that are left out, so that the painter forgets texts as it would in
    /// play.
    void draw() {
        constexpr int blankFrames = 100;
        painter_.paint(driver_.drawList());
        for (int frame = 0; frame < blankFrames; ++frame) {
            painter_.paint(DrawList{});
        }
        SDL_RenderPresent(renderer_.get());
    }

private:
    Driver& driver_;
    // The order of these three matters: the renderer draws into the surface and the painter is
    // built on the renderer, so each must be made after, and destroyed before, what it uses.
    Surface pixels_ = makeSurface(static_cast<int>(screenWidth), static_cast<int>(screenHeight));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateSoftwareRenderer(pixels_.get())};
    Painter painter_;
};

// Memory held in RAM, which the kernel gives in pages. The first read is overwritten by the
// second, and a file that can't be read gives 0.
std::size_t residentBytes() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages; // The second figure.
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

using Figures = std::vector<std::pair<const char*, std::size_t>>;

bool playAfternoon(const DriverOptions& options, int activities) {
    constexpr int screensForEachDrawing = 5;
    Driver driver(options);
    Screen screen(driver);
    Afternoon afternoon(driver);
    int screens = 0;
    const auto measureAfter = [&](int countScreen) -> Figures {
        afternoon.playUntil(countScreen, [&] {
            if (++screens % screensForEachDrawing == 0) {
                screen.draw();
            }
        });
        // Bound by position, so the names must keep the order of the fields in `Census`, or
        // figures would be printed under the wrong label.
        const auto [objects, timers, animations, sounds, pictures] = afternoon.census();
        screen.draw();
        // Blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` is added
        // to it.
        const auto heap = mallinfo2();
        return {{"objects", objects},
                {"timers", timers},
                {"animations", animations},
                {"sounds", sounds},
                {"pictures", pictures},
                {"texture bytes", driver.machine.pictures.textureBytes()},
                {"heap bytes", heap.uordblks + heap.hblkhd},
                {"resident bytes", residentBytes()}};
    };
    // Both calls play the same game, and the count is a total: with 2000 activities, the first
    // stops at 200 and the second plays the other 1800.
    const Figures early = measureAfter(activities / 10);
    const Figures late = measureAfter(activities);

    bool isSteady = true;
    fmt::print("{:16}{:12}{:12}\n", "activities", activities / 10, activities);
    for (std::size_t i = 0; i < early.size(); ++i) {
        const auto [name, before] = early[i];
        // Equal figures are settled first, since 0 against 0 would divide to NaN. A rise from 0
        // gives infinity and fails. The 1.0 keeps unsigned arithmetic out of it: 200 to 190 gives
        // -0.05.
        const double growth = before == late[i].second ? 0 : 1.0 * late[i].second / before - 1;
        fmt::print("{:16}{:12}{:12}{:+8.1f}%\n", name, before, late[i].second, 100 * growth);
        isSteady = isSteady && std::abs(growth) <= tolerance;
    }
    fmt::print("{:.1f} hours, {} scenes\n", Hours(driver.now()).count(), driver.visit());
    return isSteady;
}

int soak(int argc, char** argv) {
    DriverOptions options;
    double hours = 500;
    std::string only;
    int activities = 2000;
    CLI::App app("Wears the game out, without a window.");
    app.require_subcommand(1);

    CLI::App* mashing = app.add_subcommand("mash", "Mashes every scene, and has it solved after each burst");
    mashing->add_option("--seed", options.seed, "Of the first game; the others follow on");
    mashing->add_option("--hours", hours, "Of game time; 0 plays one game")->capture_default_str();
    mashing->add_option("--only", only, "Games start only in scenes that have this in their name");

    CLI::App* playing =
        app.add_subcommand("afternoon", "Plays one long game, and measures what it holds on to");
    playing->add_option("--seed", options.seed, "Decides everything that is drawn by chance");
    playing
        ->add_option("--platform", options.platformName,
                     "One of " + wavora::listedPlatformNames() + ": \"tvos\" is the TV build")
        ->check(wavora::refusePlatformName);
    playing->add_option("--activities", activities, "The figures are compared with those after a tenth of them")
        ->capture_default_str();
    // On a bad argument or a call for help, this macro returns from `soak` with CLI11's own exit
    // code, and nothing is played.
    CLI11_PARSE(app, argc, argv);

    return (*mashing ? mash(options.seed, Hours(hours), only) : playAfternoon(options, activities)) ? 0 : 1;
}

} // namespace

} // namespace wavora

int main(int argc, char** argv) {
    try {
        return wavora::soak(argc, argv);
    } catch (const std::exception& error) {
        // Nothing in `playAfternoon` catches a fault, so its first one ends the run without a
        // table.
        fmt::print(stderr, "wavora-soak: {}\n", error.what());
        return 1;
    }
}
