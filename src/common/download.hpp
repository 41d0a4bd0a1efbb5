#pragma once

#include "engine/action.hpp"
#include "engine/devices.hpp"

#include <string>

namespace wavora {

class Engine;

/// Fetches a picture into the documents directory and decodes it, away from the game's thread. Only a
/// whole 2xx answer that decodes as a picture counts; else `onEnd` is told why, and nothing is left under
/// that name. The request and the decoding go into `owner`, and end with it.
void downloadPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                     Graphics::PictureListener onEnd);

} // namespace wavora
