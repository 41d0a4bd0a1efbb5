/*
 * Works one current list, with keys through a mover function and with the stick through
 * `sceneButtons`. A list gets its focus and mark a moment after it is set, on position 1.
 * `replaceControls` saves the current list and puts a menu in its place, and `recoveryControls`
 * removes the menu and brings the list back. The subscriptions are kept in members, so clearing or
 * replacing a member ends that way of listening.
 */
#include "control/preset_controls2.hpp"

#include "common/global.hpp"
#include "control/focus_styles.hpp"
#include "control/setup_controls.hpp"
#include "engine/engine.hpp"

namespace wavora {

namespace {

// With the object's centre at 400 on the screen and a height of 100, the cursor goes to 400 - 50 -
// 29 = 321.
constexpr double cursorGap = 29;

/// This module has no presets for the TV.
std::string fileFor(const Global& global) {
    return presetFile(global.platformName == "tvos" ? "" : global.platformName, global.environment);
}

void moveInMenu(FocusList& list, const Preset& preset, const std::string& keyName) {
    list.step(preset.direction("up", "down", keyName));
}

void moveInRows(FocusList& list, const Preset& preset, const std::string& keyName) {
    const int across = preset.direction("left", "right", keyName);
    // With `row` 4 and the focus on 6, down aims at 10 and up at 2; a target outside the list
    // leaves the focus where it is. Sideways steps take precedence and run on from one row into
    // the next, as from 4 to 5, but stop at the ends of the list.
    const int target = list.focusIndex + list.row * preset.direction("up", "down", keyName);
    if (across != 0) {
        list.step(across);
    } else if (target >= 1 && target <= list.size()) {
        list.focusIndex = target;
    }
}

} // namespace

void SceneButtons::relay(const Ref<Node>& target) const {
    // The lookup is by object, so a target that is no longer among the buttons is passed over.
    const auto found = std::ranges::find(buttonGroup, target, &Entry::object);
    if (found != buttonGroup.end() && handleSceneButton) {
        handleSceneButton(std::string(found->id)); // A copy, as the answer may well replace the buttons.
    }
}

// `controls` is held by reference: presets added here are seen by its owner, which must outlive
// this object.
PresetControls2::PresetControls2(Engine& engine, const Global& global, Controls& controls)
    : engine_(engine), controls_(controls), presets_(engine.resources, fileFor(global)),
      cursor_(engine.stage.top->addImage("control/view_choice.png")) {
    cursor_->isVisible = false;
}

void PresetControls2::addMenuControls(std::vector<Ref<Node>> list) {
    setList({.button = std::move(list)}, Mark::tint);
    menuKeys_ = listenToKeys(&moveInMenu, Mark::tint);
    listenToDevices();
}

void PresetControls2::removeMenuControls() {
    // With `current_` empty, a deferred focus or a late key finds no list and does nothing.
    // `saved_` is left as it is, for `recoveryControls` to use.
    current_.reset();
    menuKeys_.reset();
    devices_.clear();
}

void PresetControls2::addControls(std::vector<Ref<Node>> list, int row) {
    setList({.button = std::move(list), .row = row}, Mark::cursor);
    soon([this] { cursor_->isVisible = true; });
}

void PresetControls2::replaceControls(std::vector<Ref<Node>> list) {
    if (current_) {
        saved_ = current_;
        // The list's keys and the menu's both work on `current_`, so leaving the former on would
        // make one press act twice.
        listKeys_.reset();
    }
    addMenuControls(std::move(list));
}

void PresetControls2::recoveryControls() {
    // This has to come first, since it empties `current_` and `devices_`, which the lines below
    // fill again.
    removeMenuControls();
    // `saved_` is emptied as it is taken, so a second call removes the menu controls and restores
    // nothing.
    if (auto list = std::exchange(saved_, std::nullopt)) {
        // `setList` puts the focus on 1 again, whatever position the list had when it was saved.
        setList(std::move(*list), Mark::cursor);
        listKeys_ = listenToKeys(&moveInRows, Mark::cursor);
        listenToDevices();
    }
}

void PresetControls2::addKeyFunction(const std::string& action, const Callback& function) {
    keyFunctions_.push_back(engine_.keys.listen([this, action, function](const KeyEvent& event) {
        if (event.phase != KeyPhase::up) {
            return;
        }
        engine_.log("Active Key Function");
        const Preset* preset = presetOrSetUp(event.device);
        if (preset != nullptr && preset->matches(action, event.keyName)) {
            soon(function);
        }
    }));
}

void PresetControls2::setList(FocusList list, Mark mark) {
    current_ = std::move(list);
    soon([this, mark] {
        // The list may have been removed during the delay, so it is looked for again here.
        if (current_) {
            current_->focusIndex = 1;
            redraw(mark);
        }
    });
}

void PresetControls2::redraw(Mark mark) {
    if (mark == Mark::tint && current_) {
        tintMenu(*current_);
    } else if (const Ref<Node> object = focused()) {
        cursor_->moveTo(pointAbove(*object, cursorGap));
    }
}

void PresetControls2::soon(Callback action) {
    deferred_.add(engine_.clock.after(deferral, std::move(action)));
}

Subscription PresetControls2::listenToKeys(Mover move, Mark mark) {
    return engine_.keys.listen([this, move, mark](const KeyEvent& event) {
        const Preset* preset = event.phase == KeyPhase::up ? presetOrSetUp(event.device) : nullptr;
        if (preset == nullptr || !current_) {
            return;
        }
        if (preset->matches("fire", event.keyName)) {
            // The object is captured at the press, so a list that changes during the delay does
            // not redirect the tap.
            soon([object = focused()] {
                if (object) {
                    activate(object);
                }
            });
        } else {
            move(*current_, *preset, event.keyName);
        }
        redraw(mark);
    });
}

void PresetControls2::listenToDevices() {
    devices_ = {engine_.axes.listen([this](const AxisEvent& event) { onAxis(event); }),
                engine_.deviceChanges.listen([this](const DeviceEvent& event) { onDeviceStatus(event); })};
}

const Preset* PresetControls2::presetOrSetUp(const std::optional<InputDevice>& device) {
    if (const auto found = controls_.find(getEventDevice(device)); found != controls_.end()) {
        return found->second.get();
    }
    // The device is chosen at once, ahead of the deferred change to the scene that sets it up.
    chooseForSetup(engine_.scenes, controls_, device);
    soon([this] { engine_.scenes.gotoScene("setup-player", Effect::slideDown, setupSlideTime); });
    return nullptr;
}

/// The stick goes by `sceneButtons`, whatever the list holds.
void PresetControls2::onAxis(const AxisEvent& event) {
    // An unknown device leads to the set-up scene from here, so the push and the pause are tested
    // before its preset is looked up.
    const Preset* preset = isPushed(event) && !stickPause_.isRunning() ? presetOrSetUp(event.device) : nullptr;
    if (preset == nullptr || !current_) {
        return;
    }
    // A temporary list of the scene's buttons borrows the current index, and `step` keeps it
    // within their number: with 3 buttons, down from 3 stays on 3. The result is written back, so
    // the buttons and the current list must be in the same order.
    FocusList buttons{.focusIndex = current_->focusIndex};
    for (const SceneButtons::Entry& entry : sceneButtons.buttonGroup) {
        buttons.button.push_back(entry.object);
    }
    const std::string code = axisCode(event);
    if (preset->matches("start", code) || preset->matches("fire", code)) {
        if (sceneButtons.sndClickHandle) {
            engine_.audio.play(sceneButtons.sndClickHandle);
        }
        // The target is fixed now but looked up in `relay` later, so if the buttons are replaced
        // meanwhile the press comes to nothing.
        soon([this, target = buttons.focused()] { sceneButtons.relay(target); });
    } else if (const int direction = preset->direction("up", "down", code); direction != 0) {
        buttons.step(direction);
        current_->focusIndex = buttons.focusIndex;
        // The pause also starts when the focus is already at an end, and keeps a held stick from
        // stepping at every event.
        stickPause_ = engine_.clock.after(stickPauseTime);
    }
    redraw(Mark::tint);
}

void PresetControls2::onDeviceStatus(const DeviceEvent& event) {
    const std::string id = getEventDevice(event.device);
    // A device that already has a preset keeps it, and one for which none is found is not entered,
    // so it still counts as unknown.
    if (auto preset = controls_.contains(id) ? nullptr : presetForDevice(event.device)) {
        controls_[id] = std::move(preset);
    }
    if (controllersTableView) {
        controllersTableView->update(event);
    }
}

} // namespace wavora
