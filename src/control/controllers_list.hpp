#pragma once

#include "control/presets.hpp"
#include "engine/display.hpp"

namespace wavora {

/// A table of the input devices, one to a row, which tells those with a preset from those without.
/// It is drawn downwards from the origin of a group, such as the content of a scroll view.
class ControllersList {
public:
    ControllersList(Ref<Group> view, double width, const Controls& controls)
        : view_(std::move(view)), width_(width), controls_(controls) {}

    /// The heading, every device that has a preset, and then those of `present` that have none.
    void rebuild(const std::vector<InputDevice>& present);
    /// Adds the row of a device that was plugged in, or closes the gap over one that was unplugged.
    void update(const DeviceEvent& event);

private:
    struct Row {
        std::string deviceId;
        Ref<Group> group;
    };

    void addDevice(const InputDevice& device);
    void addRow(const std::string& deviceId, const std::string& text, Colour fill, Colour textColour);
    void removeDevice(const std::string& deviceId);

    Ref<Group> view_;
    double width_;
    const Controls& controls_;
    std::vector<Row> rows_;
};

} // namespace wavora
