#pragma once

#include "engine/action.hpp"
#include "engine/devices.hpp"

#include <string>

namespace wavora {

class Engine;

/// Fetches a picture into the documents directory and decodes it, away from the game's thread, for a box
/// of `shownWithin` as `Graphics::decodeForeign` has it. Only a whole 2xx answer that is saved and decodes
/// as a picture counts; else `onEnd` is told why, and nothing is left under that name. The request and the
/// decoding go into `owner`, and end with it.
void downloadPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                     std::optional<Size> shownWithin, Graphics::PictureListener onEnd);

/// The same for a picture that is only shown, never kept: it is decoded from a file of this run's own,
/// which goes once it is decoded, so that games played at once never read each other's.
void fetchPicture(Engine& engine, ActionList& owner, const std::string& url, const std::string& fileName,
                  std::optional<Size> shownWithin, Graphics::PictureListener onEnd);

} // namespace wavora
