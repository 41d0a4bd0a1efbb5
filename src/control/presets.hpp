#pragma once

#include "engine/input.hpp"
#include "engine/time.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>

namespace wavora {

class Folder;

/// How far a stick has to be pushed to count.
inline constexpr double stickThreshold = 0.6;
/// How long sticks are ignored after one has moved the focus.
inline constexpr Millis stickPauseTime = 300ms;
/// The controller modules answer this much later, once the scene has finished its own step.
inline constexpr Millis deferral = 1ms;

/// Which key or stick direction of a device does what. Devices of one kind share one.
struct Preset {
    std::string name; ///< The display name of the device that was given it last.
    /// From "left", "right", "up", "down", "fire", "start" or "play" to a key name or an axis code.
    std::map<std::string, std::string> codes;

    bool matches(const std::string& action, const std::string& code) const;
    /// -1 when the code is that of the action `back`, 1 when it is that of `forth`, and otherwise 0.
    int direction(const std::string& back, const std::string& forth, const std::string& code) const;
};

/// From a device's id to its preset.
using Controls = std::map<std::string, std::shared_ptr<Preset>>;

/// The presets of one packaged file, by name and by alias. Look-ups give null when there is none.
class PresetMap {
public:
    PresetMap() = default;
    explicit PresetMap(const nlohmann::json& all);
    /// A missing or malformed file gives no presets.
    PresetMap(const Folder& resources, const std::string& file);

    std::shared_ptr<Preset> presetForKeyboard() const { return lookUp("Keyboard", "Keyboard"); }
    std::shared_ptr<Preset> presetFortvOS() const { return lookUp("Remote", remoteControl().descriptor); }
    std::shared_ptr<Preset> presetForDevice(const InputDevice& device) const;

private:
    std::shared_ptr<Preset> lookUp(const std::string& presetName, const std::string& deviceName) const;

    std::map<std::string, std::shared_ptr<Preset>> presets_;
};

/// The packaged preset file of a platform; empty when it has none.
std::string presetFile(const std::string& platformName, const std::string& environment);

/// Four presets that show the form of a preset file's entries.
PresetMap examplePresets();

/// The id of an event's device.
std::string getEventDevice(const std::optional<InputDevice>& device);
std::string getNiceDeviceName(const std::optional<InputDevice>& device);
/// "x-", "x+", "y-" or "y+".
std::string axisCode(const AxisEvent& event);
/// Whether the stick is beyond the threshold.
bool isPushed(const AxisEvent& event);

} // namespace wavora
