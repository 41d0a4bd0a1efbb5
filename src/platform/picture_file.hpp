#pragma once

#include "engine/devices.hpp"
#include "platform/texture.hpp"
#include "platform/workers.hpp"

namespace wavora {

/// The pixels of a picture file, as they are. Null when it can't be read, with SDL's error saying why.
Surface readPicture(const std::string& file);

/// A picture whose pixels are decoded once: ahead of time by a worker, or else when it is first drawn.
class PictureFile : public Picture {
public:
    explicit PictureFile(const std::string& file);
    /// One that has been decoded already.
    explicit PictureFile(std::unique_ptr<Texture> decoded);

    void decodeOn(Workers& workers) const { decoding_.startOn(workers); }
    /// Waits for the decoding. Null when the file turns out to hold no picture.
    Texture* texture() const;
    std::size_t bytes() const { return texture_ ? texture_->bytes() : 0; }

private:
    Pending<std::unique_ptr<Texture>> decoding_;
    mutable std::unique_ptr<Texture> texture_;
};

} // namespace wavora
