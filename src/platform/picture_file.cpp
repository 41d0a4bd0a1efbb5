#include "platform/picture_file.hpp"

#include <SDL_image.h>

namespace wavora {

namespace {

std::unique_ptr<Texture> decode(const std::string& file) {
    Surface pixels = premultiplied(readPicture(file));
    return pixels ? std::make_unique<Texture>(std::move(pixels)) : nullptr;
}

} // namespace

Surface readPicture(const std::string& file) {
    SDL_RWops* reading = readingOf(file);
    if (reading == nullptr) {
        return nullptr;
    }
    // The extension names the type, which is how a picture of a type with no mark of its own is read.
    const std::size_t dot = file.rfind('.');
    return Surface{IMG_LoadTyped_RW(reading, 1, dot == std::string::npos ? nullptr : file.c_str() + dot + 1)};
}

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
