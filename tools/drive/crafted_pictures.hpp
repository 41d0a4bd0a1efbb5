#pragma once

#include "drive/sample_pictures.hpp"

#include <string>

// Honest pictures made into ones that an attacker would send: each is small, or cheap to make, and
// could keep a decoder busy for seconds or minutes.

namespace wavora::crafted {

inline void putNumber(std::string& file, std::size_t at, std::size_t number, int length) {
    for (int i = length - 1; i >= 0; --i, number >>= 8) {
        file[at + i] = static_cast<char>(number & 0xff);
    }
}

inline std::size_t numberAt(const std::string& file, std::size_t at) {
    std::size_t number = 0;
    for (int i = 0; i < 4; ++i) {
        number = number << 8 | static_cast<unsigned char>(file[at + i]);
    }
    return number;
}

/// The PNG with its first data chunk claiming 13 MB, far more than the file holds.
inline std::string claimingMore(std::string png) {
    putNumber(png, png.find("IDAT") - 4, 13'000'000, 4);
    return png;
}

/// The PNG with megabytes more compressed data than its size could need.
inline std::string paddedWithData(std::string png) {
    constexpr std::size_t chunkBytes = std::size_t{1} << 20;
    std::string chunk(4, '\0');
    putNumber(chunk, 0, chunkBytes, 4);
    chunk += "IDAT" + std::string(chunkBytes, '\0') + std::string(4, '\0');
    std::string padding;
    for (int i = 0; i < 4; ++i) {
        padding += chunk;
    }
    return png.insert(png.find("IEND") - 4, padding);
}

/// The JPEG with its last scan repeated, as a progressive file's refinements would be.
inline std::string rescanned(const std::string& jpeg, int times) {
    const std::size_t lastScan = jpeg.rfind("\xff\xda");
    const std::size_t end = jpeg.rfind("\xff\xd9");
    std::string scans;
    for (int i = 0; i < times; ++i) {
        scans += jpeg.substr(lastScan, end - lastScan);
    }
    return jpeg.substr(0, lastScan) + scans + jpeg.substr(end);
}

/// The progressive JPEG with `times` more of its last scan, behind one fill byte, which any marker may
/// have. Read as a segment's length, the fill byte and the scan's marker skip the scans that follow.
inline std::string withHiddenScans(const std::string& jpeg, int times) {
    const std::size_t lastScan = jpeg.rfind("\xff\xda");
    return jpeg.substr(0, lastScan) + "\xff" + rescanned(jpeg, times + 1).substr(lastScan);
}

/// The JPEG with a fill byte before its frame's marker: honest, if unusual.
inline std::string withFillByte(std::string jpeg) {
    for (const char* frame : {"\xff\xc0", "\xff\xc2", "\xff\xc9", "\xff\xca"}) {
        if (const std::size_t at = jpeg.find(frame); at != std::string::npos) {
            return jpeg.insert(at, "\xff");
        }
    }
    return jpeg;
}

/// The PNG claiming another width, in a header whose checksum holds.
inline std::string widened(std::string png, std::size_t width) {
    std::string header = png.substr(16, 13);
    putNumber(header, 0, width, 4);
    return png.replace(8, 25, samples::pngChunk("IHDR", header));
}

/// The PNG with `count` text chunks of `type`, zTXt or iTXt, before its pixels, each inflating to so many
/// mebibytes, though it takes only a thousandth of that.
std::string withInflatingText(std::string png, std::string_view type, int count, std::size_t mebibytes);

/// The PNG with `count` empty blocks of compressed data before its rows, each with code tables of its own
/// that the inflater must build: 11.5 bytes a block, and about two microseconds of inflating.
std::string withEmptyBlocks(const std::string& png, std::size_t count);

} // namespace wavora::crafted
