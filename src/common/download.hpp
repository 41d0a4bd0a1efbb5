#pragma once

#include "engine/action.hpp"
#include "engine/devices.hpp"

#include <string>

namespace wavora {

class Engine;

/// Fetches a picture into the documents directory and decodes it, away from the game's thread, for a box
/// of `shownWithin` as `Graphics::decodeForeign` has it. Only a whole 2xx answer that decodes as a picture
/// counts; else `onEnd` is told why, and nothing is left under that name. The request and the decoding go
/// into `owner`, and end with it.
void downloadPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                     std::optional<Size> shownWithin, Graphics::PictureListener onEnd);

} // namespace wavora
