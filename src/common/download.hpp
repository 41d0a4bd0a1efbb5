#pragma once

#include "engine/action.hpp"

#include <string>

namespace wavora {

class Engine;

/// Fetches a picture into the documents directory, and says whether it is there now. Only a whole 2xx
/// answer that loads as a picture counts, and nothing else is left under that name.
Action downloadPicture(Engine& engine, const std::string& url, const std::string& fileName,
                       std::function<void(bool isFetched)> onEnd);

} // namespace wavora
