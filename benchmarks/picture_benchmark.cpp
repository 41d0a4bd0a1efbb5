// The longest frame of an activity, and the time the game takes to go, while pictures that would keep a
// decoder busy come from a service, against the same without them.

#include "common/download.hpp"
#include "drive/crafted_pictures.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/foreign_decoder.hpp"
#include "platform/frame_pacer.hpp"
#include "process_status.hpp"
#include "promotion/catalogue_cache.hpp"
#include "shell/scene_names.hpp"
#include "windowed_game.hpp"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace wavora {
namespace {

/// Each answers one path of a server on loopback.
std::map<std::string, std::string> craftedPictures() {
    const Folder assets(BUILD_DIRECTORY "/assets");
    const std::string tile = assets.read("module/mMoreApps/edu1.png").value_or("");
    constexpr int side = longestForeignSide;
    return {{"/long-chunk", crafted::claimingMore(tile)},
            {"/hidden-scans", crafted::withHiddenScans(
                                  samples::jpeg(side, side, {.isProgressive = true, .isFlat = true}), 20'000)},
            {"/long-tail", samples::pngWithLongTail(side, side, std::size_t{2} << 30)},
            {"/large", samples::jpeg(side, side)},
            {"/honest", tile}};
}

struct Frames {
    Millis longest{};
    Millis quitting{}; ///< From the moment the game is left to the moment it is gone.
    int refused = 0;
};

/// The longest of `frameCount` frames of the first activity, once it has opened, with a new download of
/// each picture every `period` frames, or none; then how long the game takes to go, with whatever is
/// still being decoded.
Frames framesOf(const std::string& server, const std::map<std::string, std::string>& pictures,
                bool isFetching) {
    constexpr int openingFrameCount = 120;
    constexpr int frameCount = 600;
    constexpr int period = 30;
    auto windowed = std::make_unique<WindowedGame>();
    Desktop& desktop = windowed->desktop;
    Game& game = windowed->game;
    game.engine.scenes.gotoScene(game.global.scene("play1"));
    for (int frame = 0; frame < openingFrameCount; ++frame) {
        desktop.runFrame(game.engine, FramePacer::period);
    }
    ActionList downloads;
    Frames frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        if (isFetching && frame % period == 0) {
            for (const auto& [path, content] : pictures) {
                downloadPicture(
                    game.engine, downloads, server + path, "picture" + path.substr(1), tileSize,
                    [&frames](const ForeignPicture& fetched) { frames.refused += fetched.picture ? 0 : 1; });
            }
        }
        const auto start = std::chrono::steady_clock::now();
        desktop.runFrame(game.engine, FramePacer::period);
        frames.longest = std::max<Millis>(frames.longest, std::chrono::steady_clock::now() - start);
    }
    const auto start = std::chrono::steady_clock::now();
    downloads.cancel();
    windowed.reset();
    frames.quitting = std::chrono::steady_clock::now() - start;
    return frames;
}

void picturesFromAService(benchmark::State& state) {
    const auto pictures = craftedPictures();
    httplib::Server server;
    for (const auto& [path, content] : pictures) {
        server.Get(path, [&content](const httplib::Request&, httplib::Response& response) {
            response.set_content(content, "image/png");
        });
    }
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&server] { server.listen_after_bind(); });
    const std::string address = "http://127.0.0.1:" + std::to_string(port);
    for ([[maybe_unused]] auto turn : state) {
        const Frames without = framesOf(address, pictures, false);
        const Frames with = framesOf(address, pictures, true);
        state.counters = {{"longest_ms_without", without.longest.count()},
                          {"longest_ms_while_fetching", with.longest.count()},
                          {"quit_ms_without", without.quitting.count()},
                          {"quit_ms_while_fetching", with.quitting.count()},
                          {"refused", with.refused}};
    }
    server.stop();
    serving.join();
}
BENCHMARK(picturesFromAService)->Iterations(1)->Unit(benchmark::kSecond);

/// The resident memory with the catalogue showing 200 stored tiles of a kind, once they have all come in,
/// and after leaving it again, each above that at the home before.
struct CatalogueMemory {
    double openMegabytes = 0;
    double leftMegabytes = 0;
};

CatalogueMemory catalogueWith(const std::string& tile) {
    constexpr int frameCount = 600;
    WindowedGame windowed;
    Desktop& desktop = windowed.desktop;
    Game& game = windowed.game;
    const Folder& documents = game.engine.documents;
    nlohmann::json cache = {{"ads", nlohmann::json::array()}, {"apps", nlohmann::json::array()}};
    for (int i = 0; i < 100; ++i) {
        for (const auto& [list, prefix] : {std::pair{"ads", "moreapps_ads_"}, {"apps", "moreapps_"}}) {
            const std::string name = prefix + std::to_string(i);
            (void)documents.save(name, tile);
            cache[list].push_back({{"image", name}, {"type", "app"}, {"scheme", "app"}, {"iOSAppId", "1"}});
        }
    }
    (void)documents.save("moreapps.txt", cache.dump());
    const auto settle = [&] {
        for (int frame = 0; frame < frameCount; ++frame) {
            desktop.runFrame(game.engine, FramePacer::period);
        }
        return statusMegabytes("self", "VmRSS:");
    };
    const double home = settle();
    game.engine.scenes.gotoScene(touchCatalogueSceneName);
    const double open = settle();
    game.engine.scenes.gotoScene(game.global.scene("home"));
    return {open - home, settle() - home};
}

void storedTiles(benchmark::State& state) {
    const std::string small = samples::png(205, 100);
    const std::string large = samples::jpeg(longestForeignSide, longestForeignSide);
    for ([[maybe_unused]] auto turn : state) {
        const CatalogueMemory withSmall = catalogueWith(small);
        const CatalogueMemory withLarge = catalogueWith(large);
        state.counters = {{"open_MB_small", withSmall.openMegabytes},
                          {"open_MB_large", withLarge.openMegabytes},
                          {"left_MB_small", withSmall.leftMegabytes},
                          {"left_MB_large", withLarge.leftMegabytes}};
    }
}
BENCHMARK(storedTiles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wavora
