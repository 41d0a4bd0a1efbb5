// The longest frame of an activity, and the time the game takes to go, while pictures that would keep a
// decoder busy come from a service, against the same without them.

#include "common/download.hpp"
#include "drive/crafted_pictures.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/curl_http.hpp"
#include "platform/foreign_decoder.hpp"
#include "platform/frame_pacer.hpp"
#include "process_status.hpp"
#include "promotion/catalogue_cache.hpp"
#include "shell/scene_names.hpp"
#include "windowed_game.hpp"

#include <benchmark/benchmark.h>
#include <fstream>
#include <httplib.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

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

/// The PNG made `bytes` long by empty chunks of a kind that no decoder knows, before its pixels: each is read,
/// checked and thrown away.
std::string paddedWithEmptyChunks(std::string png, std::size_t bytes) {
    const std::string empty = samples::pngChunk("paDd", "");
    std::string padding;
    while (png.size() + padding.size() + empty.size() <= bytes) {
        padding += empty;
    }
    return png.insert(png.find("IDAT") - 4, padding);
}

/// The PNG made `bytes` long by notes of 8 kB before its pixels.
std::string withNotes(std::string png, std::size_t bytes) {
    const std::string note = samples::pngChunk("tEXt", std::string("Comment\0", 8) + std::string(8000, 'n'));
    std::string notes = samples::pngChunk("tEXt", std::string("Software\0Editor", 15));
    while (png.size() + notes.size() + note.size() <= bytes) {
        notes += note;
    }
    return png.insert(png.find("IDAT") - 4, notes);
}

/// The PNG with `count` zTXt chunks before its pixels that have no keyword and inflate to 1 MiB each: the
/// decoder would find each bad only once it had inflated it, and then go on.
std::string withKeywordlessText(std::string png, int count) {
    const std::string withText = crafted::withInflatingText(png, "zTXt", 1, 1);
    const std::size_t at = withText.find("zTXt");
    const std::size_t keyword = std::string_view("Comment").size();
    const std::string chunk = samples::pngChunk(
        "zTXt", withText.substr(at + 4 + keyword, crafted::numberAt(withText, at - 4) - keyword));
    std::string chunks;
    for (int i = 0; i < count; ++i) {
        chunks += chunk;
    }
    return png.insert(png.find("IDAT") - 4, chunks);
}

/// The JPEG with its last scan repeated while it has no more scans than are allowed and stays within
/// `bytes`.
std::string withMostScans(const std::string& jpeg, std::size_t bytes) {
    int scans = 0;
    for (std::size_t at = jpeg.find("\xff\xda"); at != std::string::npos; at = jpeg.find("\xff\xda", at + 2)) {
        ++scans;
    }
    const std::size_t scanBytes = jpeg.rfind("\xff\xd9") - jpeg.rfind("\xff\xda");
    const auto more = static_cast<int>(std::min<std::size_t>(
        mostForeignScans - scans, bytes > jpeg.size() ? (bytes - jpeg.size()) / scanBytes : 0));
    return crafted::rescanned(jpeg, more + 1);
}

/// What a service could send, each within the download limit, that costs the decoders most: each the worst
/// of its kind that was found.
std::map<std::string, std::string> costliestFiles() {
    constexpr int side = longestForeignSide;
    const std::size_t downloadBytes = HttpLimits{}.bodyBytes;
    const samples::PngForm heaviest{.colourType = 6, .bitDepth = 16, .isInterlaced = true};
    const auto scanned = [&](int width, int height, samples::JpegForm form) {
        form.isProgressive = true;
        return withMostScans(samples::jpeg(width, height, form), downloadBytes);
    };
    return {
        {"png_text_3GB", crafted::withInflatingText(samples::png(100, 50), "zTXt", 3, 1024)},
        {"png_bad_text", withKeywordlessText(samples::png(100, 50), 999)},
        // A thousand notes of 8 kB, as many as fit, after the name of the program.
        {"png_most_text", withNotes(samples::png(100, 50), downloadBytes)},
        // Before the pixels, compressed data that makes nothing, and costs the inflater most, to the limit.
        {"png_slowest", crafted::withEmptyBlocks(samples::png(64, 64), (downloadBytes - 8192) * 2 / 23)},
        // The heaviest pixels, after text that inflates to the limit and empty chunks to the download's end.
        {"png_costliest",
         paddedWithEmptyChunks(crafted::withInflatingText(samples::png(side, side, heaviest), "zTXt", 1, 1),
                               downloadBytes)},
        {"png_photo", samples::png(side, side / 2, {.isPhoto = true})},
        // As much detail as fits in four inks, coded the slower way, and then as many scans as fit.
        {"jpeg_slowest", scanned(side, 1536, {.channels = 4, .isArithmetic = true})},
        // Four inks buffered for a hundred scans: the most the decoder holds.
        {"jpeg_most_memory", scanned(side, side, {.channels = 4, .isFlat = true})},
        {"jpeg_honest", samples::jpeg(side, side)},
    };
}

struct Decoding {
    double milliseconds = 0;
    double peakMegabytes = 0; ///< Above what the process held before.
    double fileMegabytes = 0;
    bool isShown = false;
};

/// One decoding of the whole picture, in a process of its own, so that the peak is the decoder's alone.
Decoding decodedApart(const std::string& file) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        // What was freed before goes back, so that the decoder's memory is new to this process, and the peak
        // starts again from what it holds then.
        malloc_trim(0);
        const bool isReset = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5");
        const double before = statusMegabytes("self", "VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        const ForeignPixels decoded = decodeForeignPicture(file, std::nullopt, {}); // Held while measured.
        const Decoding decoding{
            .milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            .peakMegabytes = statusMegabytes("self", "VmHWM:") - before,
            .fileMegabytes = static_cast<double>(file.size()) / (1 << 20),
            .isShown = decoded.pixels != nullptr};
        const bool isTold = isReset && write(channel[1], &decoding, sizeof decoding) == sizeof decoding;
        _exit(isTold ? 0 : 1);
    }
    close(channel[1]);
    Decoding decoding;
    const bool isRead = child > 0 && read(channel[0], &decoding, sizeof decoding) == sizeof decoding;
    close(channel[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return isRead ? decoding : Decoding{};
}

/// The longest that a decoding goes on once its stop is asked, asked at moments all through it.
double longestAfterStop(const std::string& file) {
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    for (const int after : {0, 1, 2, 5, 10, 20, 50, 100, 200, 400, 800}) {
        std::stop_source stop;
        Clock::time_point ended;
        std::thread decoding([&] {
            (void)decodeForeignPicture(file, std::nullopt, stop.get_token());
            ended = Clock::now();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(after));
        const Clock::time_point asked = Clock::now();
        stop.request_stop();
        decoding.join();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(ended - asked).count());
    }
    return longest;
}

/// Each file's decoding: its time, its peak memory and the longest it goes on once stopped. Measured on the
/// release build, on 15 cores that other builds were loading about 15 to 28 deep, in two runs:
///
///     file               size      time            peak       after a stop
///     png_text_3GB       3.0 MiB   0.4, 0.4 ms     1.3 MB     1.9, 1.8 ms (shown, its text passed over)
///     png_bad_text       1.0 MiB   0.5, 0.5 ms     1.3 MB     4.0, 2.8 ms
///     png_most_text      8.0 MiB   0.8, 0.7 ms     1.3 MB     0.1, 2.8 ms
///     png_slowest        8.0 MiB   1278, 1222 ms   1.3 MB     1.0, 0.9 ms
///     png_costliest      8.0 MiB   277, 201 ms     33.3 MB    11, 9 ms
///     png_photo          7.8 MiB   75, 106 ms      17.3 MB    18, 11 ms
///     jpeg_slowest       7.8 MiB   1566, 1562 ms   37.5 MB    2.8, 0.3 ms
///     jpeg_most_memory   0.1 MiB   518, 491 ms     49.5 MB    0.1, 0.1 ms
///     jpeg_honest        3.4 MiB   74, 72 ms       17.6 MB    21, 19 ms, most of it the zeroing of its surface
///
/// Before its text was passed over, png_text_3GB was refused at its first text in about 4 ms; before the
/// text's bound held whatever the file's size, it was decoded, in 13 s and 3.2 GB.
void costliestPictures(benchmark::State& state) {
    const auto pictures = costliestFiles();
    for ([[maybe_unused]] auto turn : state) {
        for (const auto& [name, file] : pictures) {
            const Decoding decoding = decodedApart(file);
            state.counters[name + "_ms"] = decoding.milliseconds;
            state.counters[name + "_peak_MB"] = decoding.peakMegabytes;
            state.counters[name + "_file_MB"] = decoding.fileMegabytes;
            state.counters[name + "_shown"] = decoding.isShown ? 1 : 0;
            state.counters[name + "_ms_after_stop"] = longestAfterStop(file);
        }
    }
}
BENCHMARK(costliestPictures)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wavora
