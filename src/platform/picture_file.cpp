#include "platform/picture_file.hpp"

#include <SDL_image.h>

namespace wavora {

namespace {

TextureLevels decode(const std::string& file) {
    Surface decoded{IMG_Load(file.c_str())};
    return TextureLevels{decoded ? premultiplied(std::move(decoded)) : makeSurface(1, 1)};
}

} // namespace

PictureFile::PictureFile(const std::string& file, std::launch when)
    : decoding_(std::async(when, decode, file)) {}

PictureFile::PictureFile(Surface decoded) : levels_(premultiplied(std::move(decoded))) {}

TextureLevels& PictureFile::levels() const {
    if (!levels_) {
        levels_ = decoding_.get();
    }
    return *levels_;
}

} // namespace wavora
