#include "platform/picture_file.hpp"

#include <SDL_image.h>

namespace wavora {

namespace {

std::unique_ptr<Texture> decode(const std::string& file) {
    Surface pixels = premultiplied(Surface{IMG_Load(file.c_str())});
    return pixels ? std::make_unique<Texture>(std::move(pixels)) : nullptr;
}

} // namespace

PictureFile::PictureFile(const std::string& file) : decoding_([file] { return decode(file); }) {}

PictureFile::PictureFile(std::unique_ptr<Texture> decoded)
    : decoding_([] { return std::unique_ptr<Texture>{}; }), texture_(std::move(decoded)) {
    size = {static_cast<double>(texture_->width), static_cast<double>(texture_->height)};
}

Texture* PictureFile::texture() const {
    if (!texture_) {
        texture_ = decoding_.take();
    }
    return texture_.get();
}

} // namespace wavora
