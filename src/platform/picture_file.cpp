#include "platform/picture_file.hpp"

#include <SDL_image.h>

namespace wavora {

namespace {

std::unique_ptr<TextureLevels> decode(const std::string& file) {
    Surface pixels = premultiplied(Surface{IMG_Load(file.c_str())});
    return pixels ? std::make_unique<TextureLevels>(std::move(pixels)) : nullptr;
}

} // namespace

PictureFile::PictureFile(const std::string& file) : decoding_([file] { return decode(file); }) {}

TextureLevels* PictureFile::levels() const {
    if (!levels_) {
        levels_ = decoding_.take();
    }
    return levels_.get();
}

} // namespace wavora
