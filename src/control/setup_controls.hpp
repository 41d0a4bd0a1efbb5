#pragma once

#include "control/presets.hpp"

namespace wavora {

class Engine;
class PresetControls;
class SceneManager;

inline constexpr const char* setupSceneName = "control.setupControls";
inline constexpr const char* devicePickerSceneName = "control.selectPlayerDevice";
inline constexpr Millis setupSlideTime = 600ms;

/// Makes it the device that the set-up scene asks about. One without a preset is given an empty one.
void chooseForSetup(SceneManager& scenes, Controls& controls, const std::optional<InputDevice>& device);

/// Makes the set-up scene and the device picker known. The set-up ends in the scene `home`.
void addSetupScenes(Engine& engine, PresetControls& presetControls, const std::string& home);

} // namespace wavora
