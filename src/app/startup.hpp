#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace wavora {

class Game;

/// Reads the settings, chooses the build from the platform's name, makes the scenes known and opens the home.
void startUp(Game& game);

/// The platform names that choose something: "tvos" is the TV build, and the others are the touch build
/// with that platform's ways (its exit key, its sound files, its controller presets).
inline constexpr std::array<std::string_view, 7> platformNames{"linux", "tvos",  "ios",     "android",
                                                               "macos", "win32", "WinPhone"};

/// Those names as a sentence lists them: "linux, tvos, ... and WinPhone".
std::string listedPlatformNames();

/// Empty for one of those names, and otherwise the reason to refuse it: a mistyped name would play the
/// touch build without a word.
std::string refusePlatformName(const std::string& name);

/// Empty for a folder that can hold the game's files, which is made where there is none and rid of the
/// drafts of saves cut short, and otherwise the reason to refuse it.
std::string refuseDocuments(const std::string& directory);

/// What a failed save is told to: the first of a run that leaves the old file, and the first whose new
/// content is in place all the same, each say which file and why in a line for the player, and the others
/// nothing more, as they most likely have the same cause.
std::function<void(const std::string& file, const std::string& reason, bool isInPlace)>
sayingTheFirstFailedSave(std::function<void(const std::string& line)> warn);

/// How long a line that says why the game can't start may be, however long what it repeats.
inline constexpr std::size_t longestRefusal = 400;

} // namespace wavora
