#pragma once

#include "control/controllers_list.hpp"
#include "control/focus_styles.hpp"
#include "control/presets.hpp"
#include "engine/signal.hpp"

namespace wavora {

class Engine;
struct Global;

struct FocusOptions {
    std::optional<FocusStyle> typeView; ///< The style stays as it is unless one is given.
    int row = 1;
    int minLengthRow = 0;
    std::vector<Ref<Node>> dataView;
};

/// Where `resetSelectControls` puts the focus.
enum class Reset { next = 0, first = 1, drop = 2 };

/// An action of the controller, bound to a function for as long as this is kept.
class KeyFunction {
public:
    void removeKeyFunction();

private:
    friend class PresetControls;

    Engine* engine_ = nullptr;
    std::vector<Subscription> handlers_;
};

/// The TV's stand-in for a finger. It holds the one focus list of the game, moves the focus as the
/// remote or a controller says, and works the focused object as a tap would.
///
/// What it does in answer to a call or a key comes 1 ms later, once the scene has finished its own step.
class PresetControls {
public:
    PresetControls(Engine& engine, Global& global) : engine_(engine), global_(global) {}

    /// Reads the presets, gives the remote and every controller theirs, and starts to listen. Until then,
    /// and so for good in the touch build, the module is inert. A second call does nothing.
    void load();

    Controls controls;
    /// An unknown device has been used, and the game is about to go to the set-up scene.
    Signal<> leavingForSetup;
    /// Follows the plugging and unplugging, if a screen has made one.
    std::optional<ControllersList> controllersTableView;

    /// Goes to the set-up scene for that device, unless the scene is changing or another is being set up.
    void setUp(const std::optional<InputDevice>& device);

    std::shared_ptr<Preset> presetForKeyboard() const { return presets_.presetForKeyboard(); }
    std::shared_ptr<Preset> presetFortvOS() const;
    std::shared_ptr<Preset> presetForDevice(const InputDevice& device) const;

    // The scene's list. While a menu is open these act on the list that waits behind it.
    void addControls(std::vector<Ref<Node>> list, const FocusOptions& options = {});
    void addControlsByElement(const Ref<Node>& object, const FocusOptions& options = {});
    /// With no eligible object left, `next` and `first` take the decoration off.
    void resetSelectControls(Reset mode = Reset::next);
    /// Position 0 only takes the decoration off.
    void resetSelectByOne(int position);
    void removeControls();

    void saveControls();
    /// Saves the scene's list and gives the focus to a menu's buttons, until `loadControls`.
    void openMenu(std::vector<Ref<Node>> buttons, FocusStyle style);
    void loadControls();

    [[nodiscard]] KeyFunction addKeyFunction(const std::string& action, const Callback& function);

    /// These switch moves and activation off and on. Key functions go on regardless.
    void stopListener();
    void startListener();

    /// A plainer key handler, for a screen to listen with in place of those: fire, and up and down
    /// without wrapping round. It heeds neither eligibility nor the input lock.
    void onMenuKey(const KeyEvent& event);

    Ref<Node> focused() const { return live_.list ? live_.list->focused() : Ref<Node>{}; }
    /// The same, but nothing once the mark has been taken off it.
    Ref<Node> marked() const { return isMarkOff_ ? Ref<Node>{} : focused(); }

private:
    /// Where a new list's focus is going to land.
    enum class Landing { done, onFirstEligible, onFirst };

    struct Focus {
        std::optional<FocusList> list;
        FocusStyle typeView = FocusStyle::cursor;
        Landing landing = Landing::done;
    };

    Focus& sceneFocus() { return isMenuOpen_ ? saved_ : live_; }
    void setList(Focus& focus, std::vector<Ref<Node>> list, const FocusOptions& options, Landing landing);
    void land(Focus& focus);
    void redrawSoon(const Focus& focus);
    void redraw();
    void clearDecoration(const Focus& focus);

    void onDeviceStatus(const DeviceEvent& event);
    void mapDevice(const InputDevice& device);
    bool isLocked() const;
    const Preset* presetOrSetUp(const std::optional<InputDevice>& device);
    void onKey(const KeyEvent& event);
    void onAxis(const AxisEvent& event);
    bool act(const Preset& preset, const std::string& code, bool isKey);
    void fire();

    Engine& engine_;
    Global& global_;
    PresetMap presets_;
    std::optional<FocusDecoration> decoration_; ///< Made by `load`.
    Focus live_;
    Focus saved_;
    bool isMarkOff_ = false;
    bool hasSaved_ = false;
    bool isMenuOpen_ = false;
    Action stickPause_;
    Action setupSoon_;
    std::vector<Subscription> listeners_;
    Subscription plugging_;
};

} // namespace wavora
