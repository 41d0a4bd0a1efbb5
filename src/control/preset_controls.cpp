/*
 * Turns keys and stick pushes into focus moves and taps on one live list. A new list is stored
 * with a pending landing, which is settled by the deferred redraw or by the first key that comes
 * before it. While a menu is open it occupies `live_`, and the scene's calls work on `saved_`
 * until `loadControls` copies that back. Input passes the lock and the search for the device's
 * preset before `act` moves the focus or fires.
 */
#include "control/preset_controls.hpp"

#include "common/global.hpp"
#include "control/setup_controls.hpp"
#include "engine/engine.hpp"

#include <array>

namespace wavora {

namespace {

// `action` is the name that a preset is asked about, and `isVertical` marks the moves that jump a
// whole row in a grid.
struct Move {
    const char* action;
    int direction;
    bool isVertical;
};

constexpr std::array moves{Move{"left", -1, false}, Move{"right", 1, false}, Move{"up", -1, true},
                           Move{"down", 1, true}};

} // namespace

void KeyFunction::removeKeyFunction() {
    // A `KeyFunction` that `addKeyFunction` did not make has no engine to log with, and removing
    // it is harmless.
    if (engine_ != nullptr) {
        engine_->log("-------------------------------------");
    }
    handlers_.clear();
}

void PresetControls::load() {
    // `decoration_` doubles as the sign that loading has been done. The other methods test it too,
    // so that they can be called before `load`.
    if (decoration_) {
        return;
    }
    engine_.log("load Control " + global_.platformName);
    presets_ = PresetMap(engine_.resources, presetFile(global_.platformName, global_.environment));
    decoration_.emplace(*engine_.stage.top);
    startListener();

    if (auto remote = presetFortvOS()) {
        controls[remoteControl().descriptor] = std::move(remote);
    }
    int position = 0;
    for (const InputDevice& device : engine_.devices.system.inputDevices()) {
        engine_.log("inputDevices " + std::to_string(++position) + " " + device.descriptor);
        mapDevice(device);
    }
    plugging_ = engine_.deviceChanges.listen([this](const DeviceEvent& event) { onDeviceStatus(event); });
}

void PresetControls::onDeviceStatus(const DeviceEvent& event) {
    // Unplugging leaves the entry in `controls`, so a device that comes back keeps the preset it
    // had, even one that was set up by hand.
    if (!event.isConnected) {
        setupSoon_.cancel(); // If it was meant for another device, that one's next press asks anew.
    } else if (!controls.contains(event.device.descriptor)) {
        mapDevice(event.device);
    }
    if (controllersTableView) {
        controllersTableView->update(event);
    }
}

void PresetControls::mapDevice(const InputDevice& device) {
    // A device without a preset is left out of the map, because its absence is what makes
    // `presetOrSetUp` lead to the set-up scene.
    if (auto preset = presetForDevice(device)) {
        controls[device.descriptor] = std::move(preset);
    }
}

std::shared_ptr<Preset> PresetControls::presetFortvOS() const {
    engine_.log("presetFortvOS");
    return presets_.presetFortvOS();
}

std::shared_ptr<Preset> PresetControls::presetForDevice(const InputDevice& device) const {
    engine_.log("presetForDevice " + device.displayName + " " + device.type);
    return presets_.presetForDevice(device);
}

void PresetControls::addControls(std::vector<Ref<Node>> list, const FocusOptions& options) {
    engine_.log("--- ADD CONTROLS ---");
    setList(sceneFocus(), std::move(list), options, Landing::onFirstEligible);
}

void PresetControls::addControlsByElement(const Ref<Node>& object, const FocusOptions& options) {
    Focus& focus = sceneFocus();
    FocusOptions sameGrid = options;
    // The row length is taken from the list being replaced, whatever `options` says, and so must
    // be read before `setList` overwrites that list.
    sameGrid.minLengthRow = focus.list ? focus.list->minLengthRow : 0;
    // `onFirst` gives the object the focus even if it is not eligible at the moment.
    setList(focus, {object}, sameGrid, Landing::onFirst);
}

void PresetControls::setList(Focus& focus, std::vector<Ref<Node>> list, const FocusOptions& options,
                             Landing landing) {
    // The new list starts with `focusIndex` 0, so nothing has the focus until `land` has run.
    focus.list = FocusList{.button = std::move(list),
                           .row = options.row,
                           .minLengthRow = options.minLengthRow,
                           .dataView = options.dataView};
    focus.typeView = options.typeView.value_or(focus.typeView);
    // The search for an eligible object is left to `land`, so that objects shown or hidden later
    // in the same step are judged as they end up. For a list behind a menu the landing stays
    // pending until the list is live again.
    focus.landing = landing;
    redrawSoon(focus);
}

void PresetControls::land(Focus& focus) {
    // Taking the landing out makes it happen once; otherwise each redraw would throw the focus
    // back to the start.
    const Landing landing = std::exchange(focus.landing, Landing::done);
    if (landing == Landing::done || !focus.list) {
        return;
    }
    focus.list->focusIndex = landing == Landing::onFirst ? 1 : focus.list->search(0, 1);
    if (focus.list->focusIndex == 0) {
        engine_.log("Button is not Array");
    }
}

void PresetControls::resetSelectControls(Reset mode) {
    engine_.log("--- RESET CONTROLS ---");
    Focus& focus = sceneFocus();
    if (mode == Reset::drop) {
        removeControls();
    } else if (focus.list) {
        // Searching from 0 finds the first eligible object. Searching from the present position
        // finds the next, and comes back to the same one if no other is eligible.
        const int position = focus.list->search(mode == Reset::first ? 0 : focus.list->focusIndex, 1);
        if (position == 0) {
            clearDecoration(focus);
        } else {
            focus.list->focusIndex = position;
            redrawSoon(focus);
        }
    }
}

void PresetControls::resetSelectByOne(int position) {
    engine_.log("--- RESET CONTROLS ---");
    Focus& focus = sceneFocus();
    // The mark must come off before the index changes, since `clear` restores only the object at
    // the current index.
    clearDecoration(focus);
    if (focus.list && position > 0) {
        focus.list->focusIndex = position;
        // A landing still pending would replace the chosen position at the next redraw.
        focus.landing = Landing::done;
        redrawSoon(focus);
    }
}

void PresetControls::removeControls() {
    engine_.log("--- REMOVE CONTROLS ---");
    sceneFocus().list.reset();
    if (decoration_) {
        decoration_->hideCursor();
    }
}

void PresetControls::saveControls() {
    if (live_.list) {
        engine_.log("--- SAVE CONTROLS ---");
    }
    saved_ = live_;
    hasSaved_ = true;
}

void PresetControls::openMenu(std::vector<Ref<Node>> buttons, FocusStyle style) {
    // The order matters: the scene's list is saved before it is overwritten, and `isMenuOpen_` is
    // set last, since `addControls` would otherwise put the buttons into `saved_` and not into
    // `live_`.
    saveControls();
    addControls(std::move(buttons), {.typeView = style});
    isMenuOpen_ = true;
}

void PresetControls::loadControls() {
    if (hasSaved_) {
        engine_.log("--- LOAD CONTROLS ---");
        isMenuOpen_ = false;
        // The copy brings back the style and any pending landing along with the list, so a list
        // that was added behind the menu gets its focus at this redraw.
        live_ = saved_;
        redrawSoon(live_);
    }
}

void PresetControls::redrawSoon(const Focus& focus) {
    // Only the live list is on the screen, so a change to the one behind a menu draws nothing yet.
    // The flag is cleared at once so that `marked` answers correctly even before the deferred
    // redraw.
    if (&focus == &live_) {
        isMarkOff_ = false;
        engine_.clock.after(deferral, [this] { redraw(); });
    }
}

void PresetControls::redraw() {
    isMarkOff_ = false;
    land(live_);
    if (live_.list && decoration_) {
        decoration_->redraw(*live_.list, live_.typeView);
    }
}

void PresetControls::clearDecoration(const Focus& focus) {
    engine_.log("--- ENDED CONTROLS ---");
    // Clearing the waiting list must not make the live one count as unmarked, hence the test of
    // which it is.
    isMarkOff_ = isMarkOff_ || &focus == &live_;
    if (decoration_) {
        // Without a list an empty one stands in: it has no focused object, but the cursor and the
        // frame still go.
        decoration_->clear(focus.list.value_or(FocusList{}), focus.typeView);
    }
}

void PresetControls::stopListener() {
    listeners_.clear();
}

void PresetControls::startListener() {
    // Assigning replaces the earlier subscriptions, so starting twice does not make a key count
    // twice.
    listeners_ = {engine_.keys.listen([this](const KeyEvent& event) { onKey(event); }),
                  engine_.axes.listen([this](const AxisEvent& event) { onAxis(event); })};
}

bool PresetControls::isLocked() const {
    if (global_.isTouch) {
        engine_.log("-------------------- LOCK SCENE ------------------------------");
    }
    return global_.isTouch;
}

/// The device's preset. An unknown device has none yet, and leads to the set-up scene instead.
const Preset* PresetControls::presetOrSetUp(const std::optional<InputDevice>& device) {
    if (const auto found = controls.find(getEventDevice(device)); found != controls.end()) {
        return found->second.get();
    }
    // Further input from unknown devices within the delay is ignored, so that one request is
    // pending at a time.
    if (!setupSoon_.isRunning()) {
        setupSoon_ = engine_.clock.after(deferral, [this, device] { setUp(device); });
    }
    return nullptr;
}

void PresetControls::setUp(const std::optional<InputDevice>& device) {
    SceneManager& scenes = engine_.scenes;
    // Tested when the deferred call runs, as a scene change may have begun since the key was
    // pressed.
    if (scenes.isChanging() || scenes.currentName() == setupSceneName) {
        return;
    }
    chooseForSetup(scenes, controls, device);
    leavingForSetup.emit();
    scenes.gotoScene(setupSceneName, Effect::slideDown, setupSlideTime);
}

void PresetControls::onMenuKey(const KeyEvent& event) {
    const Preset* preset = event.phase == KeyPhase::up ? presetOrSetUp(event.device) : nullptr;
    if (preset == nullptr || !live_.list) {
        return;
    }
    // A key may come before the deferred redraw, and the step must then start from the landed
    // position and not from 0.
    land(live_);
    if (preset->matches("fire", event.keyName)) {
        fire();
    } else {
        live_.list->step(preset->direction("up", "down", event.keyName));
    }
    redraw();
}

void PresetControls::onKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::up || isLocked()) {
        return;
    }
    engine_.log("key - keyName " + event.keyName);
    if (const Preset* preset = presetOrSetUp(event.device)) {
        act(*preset, event.keyName, true);
    }
}

void PresetControls::onAxis(const AxisEvent& event) {
    // The pause is tested first and the preset is looked up last, because that lookup can open the
    // set-up scene and must not do so for a stick that is near its centre or locked out.
    if (stickPause_.isRunning() || isLocked() || !isPushed(event)) {
        return;
    }
    const Preset* preset = presetOrSetUp(event.device);
    // Only a move starts the pause, even one that found no place to go. It keeps a held stick from
    // racing through the list.
    if (preset != nullptr && act(*preset, axisCode(event), false)) {
        stickPause_ = engine_.clock.after(stickPauseTime);
    }
}

/// Does what the code stands for, and returns whether that was a move.
bool PresetControls::act(const Preset& preset, const std::string& code, bool isKey) {
    if (!live_.list || live_.list->button.empty()) {
        return false;
    }
    land(live_);
    FocusList& list = *live_.list;
    // The first match in the order left, right, up, down counts, and a code that also stands for
    // fire is not treated as a move.
    const auto* move =
        std::ranges::find_if(moves, [&](const Move& one) { return preset.matches(one.action, code); });
    const bool isFire = preset.matches("fire", code);
    const bool isMove = !isFire && move != moves.end();

    if (isFire) {
        fire();
    } else if (isMove) {
        const auto logStep = [&] {
            if (isKey || std::string_view(move->action) == "right") {
                engine_.log(move->action);
            }
        };
        // In a grid with rows of 4, down from 2 aims at 6, and up from 2 aims at -2, which is not
        // eligible, so the focus stays. Sideways, or in a plain list, the search skips ineligible
        // objects and wraps round.
        const int target = move->isVertical && list.isGrid()
                               ? list.focusIndex + move->direction * list.minLengthRow
                               : list.search(list.focusIndex, move->direction, logStep);
        if (list.isEligible(target)) {
            list.focusIndex = target;
        }
    }
    redraw();
    return isMove;
}

void PresetControls::fire() {
    engine_.clock.after(deferral, [this, object = focused()] {
        // The press was meant for what had the focus then, and not for a menu that has opened since
        // or a scene that is on its way out.
        if (!object || object != focused() || engine_.scenes.isChanging()) {
            return;
        }
        // The object is put back to its resting size before its handler runs, so that the handler
        // does not meet it in mid-pulse.
        if (live_.typeView == FocusStyle::zoom && decoration_) {
            decoration_->stopPulse(object, FocusStyle::zoom);
        }
        if (!activate(object)) {
            engine_.log("unkown event");
        }
    });
}

KeyFunction PresetControls::addKeyFunction(const std::string& action, const Callback& function) {
    // The action is captured by value because the handlers outlive this call. They also use
    // `this`, so the controls must outlive the returned `KeyFunction`.
    const auto isBound = [this, action](const std::optional<InputDevice>& device, const std::string& code) {
        const Preset* preset = presetOrSetUp(device);
        return preset != nullptr && preset->matches(action, code);
    };
    KeyFunction bound;
    bound.engine_ = &engine_;
    bound.handlers_.push_back(engine_.keys.listen([this, isBound, function](const KeyEvent& event) {
        // `isBound` comes last because it can send an unknown device to the set-up scene, which a
        // key going down or a locked screen must not do.
        if (event.phase == KeyPhase::up && !isLocked() && isBound(event.device, event.keyName)) {
            engine_.log("Active Key Function");
            engine_.clock.after(deferral, function);
        }
    }));
    bound.handlers_.push_back(engine_.axes.listen([this, isBound, function](const AxisEvent& event) {
        if (!isLocked() && isPushed(event) && isBound(event.device, axisCode(event))) {
            engine_.clock.after(deferral, function);
        }
    }));
    return bound;
}

} // namespace wavora
