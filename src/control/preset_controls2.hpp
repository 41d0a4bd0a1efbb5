#pragma once

#include "control/controllers_list.hpp"
#include "control/focus_list.hpp"
#include "engine/audio.hpp"

namespace wavora {

class Engine;
struct Global;

/// A screen's buttons by their ids, and the one function that answers them all.
struct SceneButtons {
    struct Entry {
        Ref<Node> object;
        std::string id;
    };

    std::vector<Entry> buttonGroup;
    std::function<void(const std::string& id)> handleSceneButton;
    Sound sndClickHandle; ///< Heard when a stick chooses a button.

    /// Calls `handleSceneButton` with the id of the button that an event was for.
    void relay(const Ref<Node>& target) const;
};

/// A plainer controller module than `PresetControls`: a tinted menu, or a list under a cursor that a menu
/// can cover for a while. The focus stops at the ends, and heeds neither eligibility nor the input lock.
///
/// Whoever uses it supplies `sceneButtons`, and the scene "setup-player" to which unknown devices lead.
class PresetControls2 {
public:
    PresetControls2(Engine& engine, const Global& global, Controls& controls);
    PresetControls2(const PresetControls2&) = delete;
    PresetControls2& operator=(const PresetControls2&) = delete;
    ~PresetControls2() { cursor_.remove(); }

    SceneButtons sceneButtons;
    /// Follows the plugging and unplugging, if a screen has made one.
    std::optional<ControllersList> controllersTableView;

    std::shared_ptr<Preset> presetForKeyboard() const { return presets_.presetForKeyboard(); }
    std::shared_ptr<Preset> presetForDevice(const InputDevice& device) const {
        return presets_.presetForDevice(device);
    }

    void addMenuControls(std::vector<Ref<Node>> list);
    void removeMenuControls();
    /// Shows the cursor on a list with rows of that length. Only `recoveryControls` makes keys move it.
    void addControls(std::vector<Ref<Node>> list, int row = 1);
    void removeControls() { current_.reset(); }
    /// Covers the list with a menu.
    void replaceControls(std::vector<Ref<Node>> list);
    /// Takes the menu away, and goes back to the start of the list that it covered.
    void recoveryControls();

    /// The binding lasts as long as the module.
    void addKeyFunction(const std::string& action, const Callback& function);

    Ref<Node> focused() const { return current_ ? current_->focused() : Ref<Node>{}; }

private:
    using Mover = void (*)(FocusList& list, const Preset& preset, const std::string& keyName);
    enum class Mark { tint, cursor };

    void setList(FocusList list, Mark mark);
    void redraw(Mark mark);
    void soon(Callback action);
    Subscription listenToKeys(Mover move, Mark mark);
    void listenToDevices();
    const Preset* presetOrSetUp(const std::optional<InputDevice>& device);
    void onAxis(const AxisEvent& event);
    void onDeviceStatus(const DeviceEvent& event);

    Engine& engine_;
    Controls& controls_;
    PresetMap presets_;
    Ref<Image> cursor_;
    std::optional<FocusList> current_;
    std::optional<FocusList> saved_;
    Action stickPause_;
    ActionList deferred_;
    Subscription menuKeys_;
    Subscription listKeys_;
    std::vector<Subscription> devices_; ///< The stick and the plugging.
    std::vector<Subscription> keyFunctions_;
};

} // namespace wavora
