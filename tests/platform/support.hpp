#pragma once

#include "drive/crafted_pictures.hpp"
#include "drive/sample_pictures.hpp"
#include "platform/foreign_decoder.hpp"
#include "platform/pictures.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace wavora {

/// The tests are built next to the assets.
inline std::string builtAssets() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

/// Polls in real time, as the game's loop would.
inline bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 10000; ++tries) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    return false;
}

/// A JPEG from outside that keeps its decoder busy for seconds, and still shows: as wide, as high and as
/// detailed as allowed, in as many scans as allowed. With fewer scans it takes less time.
inline std::string slowPicture(int scans = mostForeignScans) {
    static const std::string progressive =
        samples::jpeg(longestForeignSide, longestForeignSide, {.isProgressive = true});
    // The encoder writes ten scans; the last, repeated, makes up the rest.
    return crafted::rescanned(progressive, scans - 9);
}

/// A PNG from outside that keeps its decoder busy for seconds before its first row, and still shows: its
/// data begins with `slowPngBlocks` empty blocks, each with code tables to build. With fewer it takes less
/// time.
inline constexpr std::size_t slowPngBlocks = 1'000'000;
inline std::string slowPng(std::size_t emptyBlocks = slowPngBlocks) {
    return crafted::withEmptyBlocks(samples::png(64, 64), emptyBlocks);
}

/// A file from outside, decoded as the game's thread would be given it. Null when it is refused.
inline std::shared_ptr<const Picture> decodeNow(Pictures& pictures, const std::string& file) {
    std::shared_ptr<const Picture> picture;
    pictures.decodeForeign(file, std::nullopt,
                           [&picture](const ForeignPicture& decoded) { picture = decoded.picture; });
    pictures.deliver();
    return picture;
}

} // namespace wavora
