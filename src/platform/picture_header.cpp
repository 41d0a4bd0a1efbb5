#include "platform/picture_header.hpp"

#include "platform/sdl.hpp"

#include <SDL_image.h>

namespace wavora {

namespace {

using namespace std::string_view_literals;

constexpr auto pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto jpegStart = "\xff\xd8"sv;

/// Big-endian. Bytes beyond the end count as 0.
std::size_t numberAt(std::string_view file, std::size_t offset, std::size_t length) {
    std::size_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        number = number << 8 | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0U);
    }
    return number;
}

Size sizeOf(std::size_t width, std::size_t height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The decoder has the say, because it would try its other formats on a file that merely starts like one.
bool isJpeg(std::string_view file) {
    const Owned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()))};
    return IMG_isJPG(stream.get()) != 0;
}

/// Steps from segment to segment, each a marker and a length, until the one that describes the frame.
std::optional<Size> jpegSize(std::string_view file) {
    for (std::size_t at = jpegStart.size();; at += 2 + numberAt(file, at + 2, 2)) {
        const std::size_t marker = numberAt(file, at, 2);
        const bool isFrame = marker >= 0xffc0 && marker <= 0xffc2;
        const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
        const bool isNote = (marker >= 0xffe0 && marker <= 0xffef) || marker == 0xfffe;
        if (isFrame) {
            return sizeOf(numberAt(file, at + 7, 2), numberAt(file, at + 5, 2));
        }
        if (!isTable && !isNote) {
            return std::nullopt;
        }
    }
}

/// The samples in a pixel of a colour type; 0 for a type that doesn't exist.
std::size_t channelsOf(std::size_t colourType) {
    switch (colourType) {
    case 0: return 1; // grey
    case 2: return 3; // red, green, blue
    case 3: return 1; // palette index
    case 4: return 2; // grey and alpha
    case 6: return 4; // red, green, blue and alpha
    default: return 0;
    }
}

/// Walks the chunks, each a length, a type, the data and a checksum, up to the last one.
std::optional<std::string> pngFault(std::string_view file, Size size) {
    const std::size_t bitDepth = numberAt(file, 24, 1);
    const std::size_t channels = channelsOf(numberAt(file, 25, 1));
    if (channels == 0 || bitDepth == 0 || bitDepth > 16) {
        return "its pixels have no known form";
    }
    // Filtered rows, each led by a byte. Interlacing adds a few rows' worth, and deflate barely grows what
    // it can't shrink, so an honest picture never holds twice this.
    const auto width = static_cast<std::size_t>(size.width);
    const auto raw = static_cast<std::size_t>(size.height) * (1 + ((width * channels * bitDepth) + 7) / 8);
    const std::size_t mostCompressed = (2 * raw) + (std::size_t{64} << 10);
    std::size_t compressed = 0;
    constexpr std::size_t framing = 12;
    for (std::size_t at = 8; at < file.size();) {
        const std::size_t length = numberAt(file, at, 4);
        if (file.size() - at < framing || length > file.size() - at - framing) {
            return "a chunk claims more bytes than the file holds";
        }
        const std::string_view type = file.substr(at + 4, 4);
        if (type == "IDAT" && (compressed += length) > mostCompressed) {
            return "it holds " + std::to_string(compressed) + " bytes of pixels where its size calls for " +
                   std::to_string(mostCompressed) + " at most";
        }
        if (type == "IEND") {
            break;
        }
        at += framing + length;
    }
    return compressed == 0 ? std::optional<std::string>{"it holds no pixels"} : std::nullopt;
}

/// A progressive encoder writes about ten scans; each costs a pass over the whole picture.
constexpr int mostScans = 100;

/// The entropy-coded data of a scan runs up to the first marker that isn't a stuffed 0 or a restart.
std::size_t endOfScan(std::string_view file, std::size_t at) {
    for (;; ++at) {
        at = file.find('\xff', at);
        if (at == std::string_view::npos || at + 1 >= file.size()) {
            return file.size();
        }
        const auto next = static_cast<unsigned char>(file[at + 1]);
        if (next != 0 && next != 0xff && (next < 0xd0 || next > 0xd7)) {
            return at;
        }
    }
}

/// Walks the segments, each a marker and a length, and the scans between them, up to the end of the picture.
std::optional<std::string> jpegFault(std::string_view file) {
    int scans = 0;
    for (std::size_t at = jpegStart.size(); at + 1 < file.size();) {
        const std::size_t marker = numberAt(file, at, 2);
        if (marker == 0xffd9) {
            break;
        }
        const std::size_t length = numberAt(file, at + 2, 2);
        if (marker >> 8 != 0xff || length < 2 || length > file.size() - at - 2) {
            return "a segment claims more bytes than the file holds";
        }
        at += 2 + length;
        if (marker == 0xffda) {
            if (++scans > mostScans) {
                return "it has more than " + std::to_string(mostScans) + " scans";
            }
            at = endOfScan(file, at);
        }
    }
    return scans == 0 ? std::optional<std::string>{"it holds no pixels"} : std::nullopt;
}

} // namespace

std::optional<std::string> structureFault(std::string_view file, double longestSide) {
    const auto size = declaredSize(file);
    if (!size) {
        return "it is neither a PNG nor a JPEG";
    }
    if (size->width < 1 || size->height < 1 || std::max(size->width, size->height) > longestSide) {
        return "it is " + std::to_string(static_cast<long>(size->width)) + " by " +
               std::to_string(static_cast<long>(size->height)) + " pixels, more than " +
               std::to_string(static_cast<long>(longestSide)) + " a side";
    }
    return file.starts_with(pngStart) ? pngFault(file, *size) : jpegFault(file);
}

std::optional<Size> declaredSize(std::string_view file) {
    if (file.starts_with(pngStart)) {
        return sizeOf(numberAt(file, pngStart.size(), 4), numberAt(file, pngStart.size() + 4, 4));
    }
    return isJpeg(file) ? jpegSize(file) : std::nullopt;
}

} // namespace wavora
