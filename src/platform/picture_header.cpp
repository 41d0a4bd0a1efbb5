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

} // namespace

std::optional<Size> declaredSize(std::string_view file) {
    if (file.starts_with(pngStart)) {
        return sizeOf(numberAt(file, pngStart.size(), 4), numberAt(file, pngStart.size() + 4, 4));
    }
    return isJpeg(file) ? jpegSize(file) : std::nullopt;
}

} // namespace wavora
