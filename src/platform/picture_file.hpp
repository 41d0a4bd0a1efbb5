#pragma once

#include "engine/devices.hpp"
#include "platform/texture.hpp"

#include <future>

namespace wavora {

/// A picture whose pixels are decoded once: ahead of time on a thread of their own, or when first drawn.
class PictureFile : public Picture {
public:
    PictureFile(const std::string& file, std::launch when);
    explicit PictureFile(Surface decoded);

    /// Waits for the decoding. A file that turns out to be broken shows nothing.
    TextureLevels& levels() const;
    std::size_t bytes() const { return levels_ ? levels_->bytes() : 0; }

private:
    mutable std::future<TextureLevels> decoding_;
    mutable std::optional<TextureLevels> levels_;
};

} // namespace wavora
