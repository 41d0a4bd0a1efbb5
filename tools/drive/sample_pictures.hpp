#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Pictures made here, as encoders write them, in every form that a service might honestly send, and a
// few that only an attacker would.

namespace wavora::samples {

/// A PNG's pixel form, as its header states it.
struct PngForm {
    int colourType = 6; ///< 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha.
    int bitDepth = 8;
    bool isInterlaced = false;
    bool hasTransparency = false; ///< A transparency chunk: per palette entry, or one colour that is clear.
    /// As an editor saves a photo: detail that doesn't compress, all of it in one data chunk, after a colour
    /// profile, camera data and XMP.
    bool isPhoto = false;
};

/// With enough detail that it doesn't compress to nothing.
std::string png(int width, int height, PngForm form = {});

struct JpegForm {
    int channels = 3; ///< 1 grey, 3 colour, 4 the inks of a print.
    /// For four inks: the marker that says they are stored inverted, as the usual editor stores them.
    /// Without it, each sample is the amount of its ink.
    bool hasEditorMarker = true;
    bool isYcck = false; ///< Four inks stored as brightness, two colour differences and black.
    bool isProgressive = false;
    bool isArithmetic = false;
    int restartRows = 0; ///< A restart marker after every so many rows of blocks.
    bool hasExif = false;
    bool hasColourProfile = false;
    bool isFlat = false; ///< One colour all over, as cheap as a picture of its size can be.
    std::array<unsigned char, 4> flatSamples = {200, 200, 200, 200}; ///< That colour, a channel each.
};

std::string jpeg(int width, int height, JpegForm form = {});

/// A PNG chunk as a file holds it: its length, type, data and checksum.
std::string pngChunk(std::string_view type, std::string_view data);

/// The PNG with all of its data chunks joined into one, where the first was.
std::string withOneDataChunk(const std::string& png);

/// An honest PNG whose compressed data goes on past its last row, to inflate to `tailBytes` more.
std::string pngWithLongTail(int width, int height, std::size_t tailBytes);

} // namespace wavora::samples
