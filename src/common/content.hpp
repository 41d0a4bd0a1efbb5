#pragma once

#include "engine/geometry.hpp"

#include <map>
#include <string>
#include <vector>

namespace wavora {

inline constexpr int activityCount = 69;

using Names = std::vector<std::string>;

struct NamedColour {
    std::string name;
    Colour tint;
};

struct TitleRow {
    std::string id;   ///< Names the question clip.
    std::string name; ///< The instruction.
};

/// What the game teaches and says. Nothing changes it after start-up: activities draw from copies.
struct Content {
    Content();

    Names number; ///< "0" to "10".
    Names alphabet;
    Names vowel;
    Names fruit;
    Names animal;
    Names spell; ///< Words that are short enough to spell.
    Names shape;
    std::map<std::string, Names> vocabulary; ///< For each letter, words that begin with it.
    std::vector<NamedColour> color;          ///< White and black come first.

    std::vector<TitleRow> title;
    std::vector<int> sceneName; ///< The numbers of the activities in the rotation.
    Names audioTrue;            ///< The praise clips.
    Names audioFalse;           ///< The retry clips.

    /// Rows count from 1.
    const TitleRow& titleRow(int row) const { return title.at(static_cast<std::size_t>(row - 1)); }
};

} // namespace wavora
