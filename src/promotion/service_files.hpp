#pragma once

#include "engine/devices.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

// What the catalogue and the house advert have in common: a record in the documents directory, and
// pictures that are fetched once from the maker's service. Nothing in either is taken on trust.

namespace wavora {

class Game;
struct HttpResponse;

/// The longest answer that is taken: it is decoded and saved between two frames.
inline constexpr std::size_t longestAnswer = std::size_t{256} << 10;

/// Null unless the request has succeeded with JSON of at most `longestAnswer` bytes.
nlohmann::json decodeAnswer(const HttpResponse& response);

/// An empty object unless the text is a JSON object.
nlohmann::json decodeRecord(const std::string& text);

/// An empty object when the file is missing, which is logged, is longer than `longest` bytes or holds
/// anything but an object.
nlohmann::json loadRecord(const Game& game, const std::string& fileName, std::size_t longest);

/// Empty unless `record` is an object that has a text under that key.
std::string textOf(const nlohmann::json& record, const char* key);

/// A picture of the service, and its copy on the device.
struct ServicePicture {
    std::string folder;              ///< The address of the service's folder.
    std::string prefix;              ///< Of the local file's name.
    std::string name;                ///< A plain file name.
    std::optional<Size> shownWithin; ///< The box that it is stretched to, if it isn't shown at its own size.

    std::string localName() const { return prefix + name; }
    /// Says at once when the copy is there already, with no picture and no fault, and otherwise once the
    /// download has been decoded, with the picture or why there is none. What it starts goes into `owner`.
    void fetch(Game& game, ActionList& owner, const Graphics::PictureListener& onEnd) const;
};

} // namespace wavora
