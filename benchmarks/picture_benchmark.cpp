// The longest frame of an activity while pictures that would keep a decoder busy come from a service,
// against the longest without them.

#include "common/download.hpp"
#include "drive/crafted_pictures.hpp"
#include "engine/files.hpp"
#include "platform/frame_pacer.hpp"
#include "windowed_game.hpp"

#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <httplib.h>

namespace wavora {
namespace {

/// A JPEG of the longest side allowed, made here.
std::string jpegOfLongestSide() {
    const TemporaryDirectory scratch;
    const std::string file = scratch.path() + "/picture.jpg";
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2048, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    IMG_SaveJPG(pixels, file.c_str(), 90);
    SDL_FreeSurface(pixels);
    return Folder(scratch.path()).read("picture.jpg").value_or("");
}

/// Each answers one path of a server on loopback.
std::map<std::string, std::string> craftedPictures() {
    const Folder assets(BUILD_DIRECTORY "/assets");
    const std::string png = assets.read("module/mMoreApps/edu1.png").value_or("");
    const std::string jpeg = jpegOfLongestSide();
    constexpr std::size_t rescannedBytes = std::size_t{3} << 20; // Well under the download's limit.
    const auto scanBytes = static_cast<int>(jpeg.rfind("\xff\xd9") - jpeg.rfind("\xff\xda"));
    return {{"/long-chunk", crafted::claimingMore(png)},
            {"/padded", crafted::paddedWithData(png)},
            {"/rescanned", crafted::rescanned(jpeg, static_cast<int>(rescannedBytes) / scanBytes)},
            {"/honest", png}};
}

struct Frames {
    Millis longest{};
    int refused = 0;
};

/// The longest of `frameCount` frames of the first activity, once it has opened, with a new download of
/// each picture every `period` frames, or none.
Frames framesOf(const std::string& server, const std::map<std::string, std::string>& pictures,
                bool isFetching) {
    constexpr int openingFrameCount = 120;
    constexpr int frameCount = 600;
    constexpr int period = 30;
    WindowedGame windowed;
    Desktop& desktop = windowed.desktop;
    Game& game = windowed.game;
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
                    game.engine, downloads, server + path, "picture" + path.substr(1),
                    [&frames](const ForeignPicture& fetched) { frames.refused += fetched.picture ? 0 : 1; });
            }
        }
        const auto start = std::chrono::steady_clock::now();
        desktop.runFrame(game.engine, FramePacer::period);
        frames.longest = std::max<Millis>(frames.longest, std::chrono::steady_clock::now() - start);
    }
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
                          {"refused", with.refused}};
    }
    server.stop();
    serving.join();
}
BENCHMARK(picturesFromAService)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wavora
