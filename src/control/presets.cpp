/*
 * Builds shared presets from a JSON object and finds the one that suits a device. The constructor
 * files each preset under its name and its aliases, and every look-up ends in `lookUp`, which also
 * writes the asking device's name into the preset. The free functions at the end turn devices and
 * stick events into the ids and codes that presets are kept and matched by.
 */
#include "control/presets.hpp"

#include "common/func.hpp"
#include "engine/files.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace wavora {

bool Preset::matches(const std::string& action, const std::string& code) const {
    const auto found = codes.find(action);
    return found != codes.end() && found->second == code;
}

// With "left" as "x-" and "right" as "x+", the code "x+" gives 1. If both actions have the same
// code, `back` wins.
int Preset::direction(const std::string& back, const std::string& forth, const std::string& code) const {
    if (matches(back, code)) {
        return -1;
    }
    return matches(forth, code) ? 1 : 0;
}

PresetMap::PresetMap(const Folder& resources, const std::string& file)
    : PresetMap(decodeJson(resources.read(file).value_or(""))) {}

PresetMap::PresetMap(const nlohmann::json& all) {
    if (!all.is_object()) {
        return;
    }
    for (const auto& [name, fields] : all.items()) {
        if (!fields.is_object()) {
            continue;
        }
        const auto preset = std::make_shared<Preset>();
        for (const auto& [action, code] : fields.items()) {
            // The "aliases" array is no string, so it doesn't end up among the codes.
            if (code.is_string()) {
                preset->codes[action] = code.get<std::string>();
            }
        }
        presets_.emplace(name, preset);
        // Aliases point to the same object, not to a copy. They replace an entry of that name,
        // whereas `emplace` above leaves an existing one alone.
        for (const auto& alias : fields.value("aliases", nlohmann::json::array())) {
            if (alias.is_string()) {
                presets_[alias.get<std::string>()] = preset;
            }
        }
    }
}

std::shared_ptr<Preset> PresetMap::presetForDevice(const InputDevice& device) const {
    if (device.type != "joystick") {
        return nullptr;
    }
    const std::string& name = device.displayName;
    const auto mentions = [&name](const char* word) { return name.find(word) != std::string::npos; };
    // An entry under the device's exact name comes first. Otherwise "Microsoft 360 pad", say, gets
    // the preset "Xbox Controller" but passes on its own name.
    const bool isXbox = !presets_.contains(name) && mentions("360") && mentions("Microsoft");
    return lookUp(isXbox ? "Xbox Controller" : name, name);
}

std::shared_ptr<Preset> PresetMap::lookUp(const std::string& presetName, const std::string& deviceName) const {
    const auto found = presets_.find(presetName);
    if (found == presets_.end()) {
        return nullptr;
    }
    // The method is const but the preset is shared, so whoever already holds it sees the new name
    // too.
    found->second->name = deviceName;
    return found->second;
}

std::string presetFile(const std::string& platformName, const std::string& environment) {
    if (platformName == "tvos" || platformName == "android") {
        return "control/control_presets_" + platformName + ".json";
    }
    if (platformName == "macos") {
        return "control/control_presets_mac.json";
    }
    return environment == "simulator" ? "control/control_presets_windows.json" : "";
}

PresetMap examplePresets() {
    return PresetMap(decodeJson(R"({
        "Keyboard":
            {"up": "w", "down": "s", "left": "a", "right": "d", "fire": "space", "start": "enter"},
        "OUYA Game Controller":
            {"up": "y-", "down": "y+", "left": "x-", "right": "x+", "fire": "buttonA", "start": "menu"},
        "Gamepad":
            {"up": "y-", "down": "y+", "left": "x-", "right": "x+", "fire": "buttonA", "start": "buttonB"},
        "Xbox Controller":
            {"up": "y-", "down": "y+", "left": "x-", "right": "x+", "fire": "buttonA", "start": "buttonStart"}
    })"));
}

std::string getEventDevice(const std::optional<InputDevice>& device) {
    // Events without a device, or with one that has no descriptor, all count as the keyboard's.
    return device && !device->descriptor.empty() ? device->descriptor : "Keyboard";
}

std::string getNiceDeviceName(const std::optional<InputDevice>& device) {
    return device ? device->displayName : "Keyboard";
}

std::string axisCode(const AxisEvent& event) {
    // A value of 0 would give "-", so the push has to be tested first.
    return event.axis + (event.value > 0 ? "+" : "-");
}

bool isPushed(const AxisEvent& event) {
    return std::abs(event.value) > stickThreshold;
}

} // namespace wavora
