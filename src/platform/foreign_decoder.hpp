#pragma once

#include "engine/geometry.hpp"
#include "platform/sdl.hpp"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace wavora {

/// The longest side of a picture from outside, in pixels. Anything larger is refused before the
/// decoder allocates a byte for it.
inline constexpr int longestForeignSide = 2048;
/// A progressive encoder writes about ten scans, and each costs the decoder a pass over the whole
/// picture, so more than this is no honest picture.
inline constexpr int mostForeignScans = 100;

/// A picture from outside the game: its pixels, or why there are none.
struct ForeignPixels {
    Surface pixels;    ///< In the drawing layer's format. Null when the picture is refused.
    Size size;         ///< Its own, in pixels, however much of that detail `pixels` keeps.
    std::string fault; ///< One line, for the log.
};

/// Decodes a PNG or a JPEG from anyone within bounds that the decoders keep themselves: a side over
/// `longestForeignSide` is refused when the header is read, and a JPEG's scan beyond `mostForeignScans` when
/// the decoder meets it. A PNG's text, profiles, camera data and whatever else it holds besides its pixels
/// are passed over unread, however many or large they are, and a PNG is inflated only as far as its last
/// row. Everything else an honest picture may hold is decoded. It gives up, refused, soon after `stop` is
/// asked, wherever it is.
///
/// A picture larger than `shown` (in pixels, across and down) keeps no more than twice that detail on
/// either axis, and never less; without `shown` it keeps all of its own.
ForeignPixels decodeForeignPicture(std::string_view file, std::optional<Size> shown, std::stop_token stop);

} // namespace wavora
