// The real program against a bare SDL one, each as a process on the full screen.

#include "drive/driver.hpp"
#include "process_status.hpp"

#include <benchmark/benchmark.h>
#include <csignal>
#include <fmt/core.h>

namespace wavora {
namespace {

const std::string bareProgram =
    "'" BUILD_DIRECTORY "/bare-sdl' '" BUILD_DIRECTORY "/assets/images/menu_bg.jpg'";
const std::string gameProgram = "'" BUILD_DIRECTORY "/wavora'";

Millis now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// A running program with the frame spy in it.
class Process {
public:
    explicit Process(const std::string& command)
        : output_(popen(fmt::format("echo $$; XDG_DATA_HOME='{}' LD_PRELOAD='{}' exec {} 2>/dev/null",
                                    documents_.path(), FRAME_SPY, command)
                            .c_str(),
                        "r")) {
        if (output_ == nullptr || std::fscanf(output_, "%d%*c", &id_) != 1) {
            throw std::runtime_error("cannot start " + command);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        kill(id_, SIGKILL);
        pclose(output_);
    }

    void waitForFrame() {
        if (std::fgetc(output_) == EOF) {
            throw std::runtime_error("the program ended: is there a display?");
        }
    }

    /// A line of the kernel's account of the process.
    double megabytes(const std::string& field) const { return statusMegabytes(std::to_string(id_), field); }

private:
    TemporaryDirectory documents_;
    std::FILE* output_;
    pid_t id_ = 0;
};

double millisecondsToFirstPicture(const std::string& command) {
    Process process(command);
    const Millis start = now();
    process.waitForFrame();
    return (now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void firstPicture(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> game;
    for ([[maybe_unused]] auto turn : state) {
        bare.push_back(millisecondsToFirstPicture(bareProgram));
        game.push_back(millisecondsToFirstPicture(gameProgram));
    }
    state.counters = {
        {"bare_ms", median(bare)}, {"game_ms", median(game)}, {"ratio", median(game) / median(bare)}};
}
BENCHMARK(firstPicture)->Iterations(21)->Unit(benchmark::kMillisecond);

struct Memory {
    double held = 0; ///< The most at the end of any frame.
    double peak = 0; ///< Also counts the moment of an upload, when a picture is there twice.
};

Memory memoryOver(const std::string& command, Millis time) {
    Process process(command);
    double held = 0;
    for (const Millis end = now() + time; now() < end;) {
        process.waitForFrame();
        held = std::max(held, process.megabytes("VmRSS:"));
    }
    return {held, process.megabytes("VmHWM:")};
}

/// The spy's taps take the game from the home through its first activities.
void residentMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        const Memory bare = memoryOver(bareProgram, 2s);
        const Memory game = memoryOver(gameProgram, 60s);
        state.counters = {{"bare_MB", bare.held},
                          {"above_MB", game.held - bare.held},
                          {"peak_above_MB", game.peak - bare.peak}};
    }
}
BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wavora
