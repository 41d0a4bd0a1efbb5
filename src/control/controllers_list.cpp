/*
 * Shows input devices as rows under a heading. rebuild starts afresh with the configured devices
 * and then adds those present, while update adds or removes a single device. rows_ holds the rows
 * in the order shown, and a row's index gives its y, so a change to one has to be followed by the
 * other.
 */
#include "control/controllers_list.hpp"

#include <utility>

namespace wavora {

namespace {

constexpr double rowHeight = 28;
constexpr Colour headingFill{0.42, 0.42, 0.42, 0.9};
constexpr Colour deviceFill{1, 1, 1, 0.05};
constexpr double deviceGrey = 0.9;
constexpr Millis slideTime = 320ms;

double rowY(std::size_t index) {
    // The middle of the row: index 0 gives 14 and index 1 gives 42.
    return (static_cast<double>(index) + 0.5) * rowHeight;
}

} // namespace

void ControllersList::rebuild(const std::vector<InputDevice>& present) {
    // Empties rows_ as it goes through the old rows, so that the heading added next lands at index
    // 0.
    for (const Row& row : std::exchange(rows_, {})) {
        row.group.remove();
    }
    addRow("", "current controllers", headingFill, Colour::grey(0.75));
    for (const auto& [id, preset] : controls_) {
        addDevice({.descriptor = id});
    }
    for (const InputDevice& device : present) {
        addDevice(device);
    }
}

void ControllersList::update(const DeviceEvent& event) {
    if (event.isConnected) {
        addDevice(event.device);
    } else {
        removeDevice(getEventDevice(event.device));
    }
}

void ControllersList::addDevice(const InputDevice& device) {
    const std::string id = getEventDevice(device);
    // An id gets one row, so a present device that is already listed as configured isn't added
    // again.
    if (std::ranges::find(rows_, id, &Row::deviceId) != rows_.end()) {
        return;
    }
    if (const auto found = controls_.find(id); found != controls_.end()) {
        addRow(id, id + " / " + found->second->name, deviceFill, Colour::grey(deviceGrey));
    } else {
        addRow(id, device.displayName + " (not configured)", deviceFill, Colour::grey(0.6 * deviceGrey));
    }
}

void ControllersList::addRow(const std::string& deviceId, const std::string& text, Colour fill,
                             Colour textColour) {
    if (!view_) {
        return; // It has gone with its screen.
    }
    const auto group = view_->addGroup();
    group->moveTo(width_ / 2, rowY(rows_.size()));
    group->addRect({width_, rowHeight}, {.fill = fill});
    group->addText(text, {.size = 15}, textColour);
    rows_.push_back({deviceId, group});
}

void ControllersList::removeDevice(const std::string& deviceId) {
    const auto found = std::ranges::find(rows_, deviceId, &Row::deviceId);
    if (found == rows_.end() || !view_) {
        return;
    }
    found->group.remove();
    rows_.erase(found);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A slide from an earlier removal may still be heading for an outdated y. When the row at
        // index 1 goes, the one after it moves from 70 to 42.
        rows_[i].group->cancelAnimations();
        rows_[i].group->animate({.y = rowY(i), .time = slideTime});
    }
}

} // namespace wavora
