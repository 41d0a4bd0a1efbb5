// Two screens for grown-ups. The set-up asks, row by row, which key or stick direction of a device is to do
// what; the picker leads there with whichever device is touched first.

#include "control/setup_controls.hpp"

#include "control/preset_controls.hpp"
#include "engine/engine.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace wavora {

namespace {

constexpr const char* userDevice = "userDevice"; ///< The scene variable with the id of the device being set up.

struct Question {
    const char* action;
    const char* label;
};

constexpr std::array questions{Question{"left", "Move left"}, Question{"right", "Move right"},
                               Question{"up", "Move up"},     Question{"down", "Move down"},
                               Question{"fire", "Select"},    Question{"start", "Menu"},
                               Question{"play", "Play voice"}};

constexpr std::size_t answersToPlay = 5; ///< The four directions and "fire".

constexpr Colour barColour = Colour::bytes(0, 145, 234, 0.9);
constexpr Colour labelColour = Colour::bytes(25, 118, 210, 0.9);
constexpr Colour valueColour = Colour::bytes(41, 98, 255, 0.9);
constexpr Colour askingColour{0.8, 0.2, 0.2, 1};
constexpr Colour capturedColour = Colour::grey(0.4);
constexpr double panelWidth = 400;
constexpr double rowHeight = 48;
constexpr double textMargin = 10;
constexpr Millis capturePause = 300ms;
constexpr Millis messageTime = 1500ms;
constexpr Millis longestWaitForAnswer = 90s;

/// What is printed on the device's key, in brackets; empty when that isn't known.
std::string hintFor(const std::string& deviceName, const std::string& code) {
    using Hints = std::map<std::string, std::string>;
    const Hints stick{{"x-", "left"}, {"x+", "right"}, {"y-", "up"}, {"y+", "down"}};
    // clang-format off
    std::map<std::string, Hints> devices{
        {"Remote", {{"buttonA", "click"}, {"menu", "menu"}, {"buttonX", "play/pause"}}},
        {"Xbox Controller",
         {{"button16", "A"}, {"button17", "B"}, {"button18", "X"}, {"button19", "Y"},
          {"button9", "start"}, {"button10", "back"}}},
        {"Sony PLAYSTATION(R)3 Controller",
         {{"button0", "select"}, {"button3", "start"}, {"button12", "triangle"}, {"button13", "circle"},
          {"button14", "back"}, {"button15", "select"}}},
        {"Sony Computer Entertainment Wireless Controller",
         {{"button0", "select"}, {"button3", "start"}, {"button12", "triangle"}, {"button13", "circle"},
          {"button14", "cross"}, {"button15", "square"}}},
    };
    // clang-format on
    if (!devices.contains(deviceName)) {
        return "";
    }
    Hints& hints = devices[deviceName];
    hints.insert(stick.begin(), stick.end());
    return hints.contains(code) ? " (" + hints[code] + ")" : "";
}

std::string encode(const Controls& controls) {
    nlohmann::json all;
    for (const auto& [id, preset] : controls) {
        all[id] = preset->codes;
        all[id]["name"] = preset->name;
    }
    // A device may call itself anything, valid UTF-8 or not.
    return all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// What the two screens share: they stay loaded, and hear keys and sticks while they are in view.
class DeviceScene : public Scene {
public:
    DeviceScene(Engine& owner, PresetControls& module) : Scene(owner), presetControls(module) {
        // Grown in the direction that the screen squeezes, so that it keeps its shape and still fills it.
        const Point unitsPerPixel = engine.stage.contentScale();
        const double ratio = unitsPerPixel.x / unitsPerPixel.y;
        const auto background = view->addImage("images/publisher/bg_publisher.png");
        background->moveTo(screenCentre);
        background->xScale = std::max(ratio, 1.0);
        background->yScale = std::max(1 / ratio, 1.0);
    }

    std::optional<Millis> removalDelay() const override { return std::nullopt; }

    void didShow() override {
        listeners.push_back(engine.keys.listen([this](const KeyEvent& event) { onKey(event); }));
        listeners.push_back(engine.axes.listen([this](const AxisEvent& event) { onAxis(event); }));
    }

    void willHide() override { listeners.clear(); }

protected:
    virtual void onKey(const KeyEvent& event) = 0;
    virtual void onAxis(const AxisEvent& event) = 0;

    PresetControls& presetControls;
    std::vector<Subscription> listeners;
};

/// Each answer goes straight into the device's preset. If the device is unplugged half-way, or a question
/// stays unanswered, the answers are taken back, so that it is never left with a preset that can't play.
class SetupControls final : public DeviceScene {
public:
    SetupControls(Engine& owner, PresetControls& module, std::string home)
        : DeviceScene(owner, module), home_(std::move(home)) {}

    void create() override {
        panel_ = view->addGroup();
        panel_->x = (screenWidth - panelWidth) / 2;
        addBox({panelWidth / 2, 32}, {panelWidth, 60}, barColour);
        header_ = addText({panelWidth / 2, 32}, 0.5);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const double y = 90 + 52 * static_cast<double>(i);
            addBox({73, y}, {146, rowHeight}, labelColour);
            const auto label = addText({133, y}, 1);
            label->setText(questions.at(i).label);
            label->tint = Colour::grey(0.9);
            rows_.at(i) = {addBox({275, y}, {250, rowHeight}, valueColour), addText({160, y}, 0)};
        }
        addMessageBar();
    }

    void willShow() override {
        presetControls.stopListener();
        deviceId_ = engine.scenes.variables[userDevice];
        const auto found = presetControls.controls.find(deviceId_);
        hasDevice_ = found != presetControls.controls.end();
        preset_ = hasDevice_ ? found->second : std::make_shared<Preset>();
        before_ = *preset_;
        answered_ = 0;
        showPreset();
        ask();
        // From now on, because the plug may be pulled while the scene is still sliding in.
        listeners = {engine.deviceChanges.listen([this](const DeviceEvent& event) { onDeviceStatus(event); })};
    }

    void didShow() override {
        DeviceScene::didShow();
        if (!hasDevice_) {
            leave();
        }
    }

    void willHide() override {
        DeviceScene::willHide();
        engine.scenes.variables.erase(userDevice);
        presetControls.startListener();
    }

private:
    struct Row {
        Ref<Rect> box;
        Ref<Text> value;
    };

    Ref<Rect> addBox(Point centre, Size size, Colour colour) {
        auto box = panel_->addRect(size, {.fill = colour});
        box->moveTo(centre);
        return box;
    }

    Ref<Text> addText(Point place, double anchorX) {
        auto text = panel_->addText("", {});
        text->anchor.x = anchorX;
        text->moveTo(place);
        return text;
    }

    /// The red words bring a white plate with them, as they can't be read on the blue bar itself.
    void addMessageBar() {
        const auto bar = addBox({panelWidth / 2, 454}, {panelWidth, rowHeight}, barColour);
        message_ = panel_->addGroup();
        message_->moveTo(bar->position());
        const auto words = message_->addText("control already selected", {}, askingColour);
        message_->addRect({words->width() + 4 * textMargin, rowHeight - textMargin},
                          {.fill = Colour::white(), .cornerRadius = textMargin});
        words->toFront();
    }

    void showPreset() {
        header_->setText(preset_->name);
        header_->setScale(std::min(1.0, (panelWidth - 2 * textMargin) / std::max(1.0, header_->width())));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const auto& [box, value] = rows_.at(i);
            const auto code = preset_->codes.find(questions.at(i).action);
            value->setText(code != preset_->codes.end() ? code->second : "");
            if (box->style.fill == askingColour) {
                box->style.fill = valueColour; // Where an earlier set-up broke off.
            }
        }
        message_->alpha = 0;
    }

    bool isAllAnswered() const { return answered_ == questions.size(); }
    bool isDone() const { return isAllAnswered() && !pause_.isRunning(); }

    void ask() {
        if (!isAllAnswered()) {
            rows_.at(answered_).box->style.fill = askingColour;
            unanswered_ = after(longestWaitForAnswer, [this] { giveUp(); });
        }
    }

    void onKey(const KeyEvent& event) override {
        if (event.phase != KeyPhase::up) {
            return;
        }
        if (isDone()) {
            engine.log(encode(presetControls.controls));
            leave();
        } else if (getEventDevice(event.device) == deviceId_) {
            capture(event.keyName);
        }
    }

    void onAxis(const AxisEvent& event) override {
        if (getEventDevice(event.device) != deviceId_ ||
            std::abs(event.value) < std::max(event.accuracy.value_or(0), stickThreshold)) {
            return;
        }
        if (isDone()) {
            leave();
        } else {
            capture(axisCode(event));
        }
    }

    void capture(const std::string& code) {
        if (pause_.isRunning()) {
            return;
        }
        const auto hasCode = [&](const Question& earlier) { return preset_->matches(earlier.action, code); };
        if (std::any_of(questions.begin(), questions.begin() + answered_, hasCode)) {
            refusal_.cancel();
            refusal_ = start(refuse());
            return;
        }
        unanswered_.cancel();
        preset_->codes[questions.at(answered_).action] = code;
        const auto& [box, value] = rows_.at(answered_++);
        box->style.fill = capturedColour;
        value->setText(code + hintFor(preset_->name, code));
        pause_ = after(capturePause, [this] { ask(); });
    }

    Task refuse() {
        message_->alpha = 1;
        co_await wait(messageTime);
        co_await animate(message_, {.alpha = 0, .time = 280ms, .easing = Easing::outQuad});
    }

    void onDeviceStatus(const DeviceEvent& event) {
        if (event.isConnected || getEventDevice(event.device) != deviceId_) {
            return;
        }
        hasDevice_ = false;
        if (!isAllAnswered()) {
            takeAnswersBack();
        }
        if (!engine.scenes.isChanging()) {
            leave();
        }
    }

    /// A joystick may have too few buttons for all the rows. A new one that can move and select plays with
    /// that.
    void giveUp() {
        if (answered_ < answersToPlay || !before_.codes.empty()) {
            takeAnswersBack();
        }
        leave();
    }

    void takeAnswersBack() {
        *preset_ = before_;
        if (preset_->codes.empty()) {
            presetControls.controls.erase(deviceId_); // Its next press leads here again.
        }
    }

    void leave() { engine.scenes.gotoScene(home_, Effect::slideUp, setupSlideTime); }

    const std::string home_;
    Ref<Group> panel_;
    Ref<Text> header_;
    Ref<Group> message_;
    std::array<Row, questions.size()> rows_;

    std::string deviceId_;
    bool hasDevice_ = false;
    std::shared_ptr<Preset> preset_;
    Preset before_;
    std::size_t answered_ = 0;
    Action pause_; ///< After an answer, so that one push of the stick doesn't answer twice.
    Action refusal_;
    Action unanswered_;
};

class DevicePicker final : public DeviceScene {
public:
    using DeviceScene::DeviceScene;

    void create() override {
        view->addText("(manipulate the keyboard/gamepad to configure)", {.size = 17})
            ->moveTo(screenCentre.x, 400);
        spinner_ = view->addGroup();
        spinner_->moveTo(screenCentre);
        for (int i = 1; i <= spokeCount; ++i) {
            const auto spoke = spinner_->addRect({6, 18}, {.fill = Colour::white(), .cornerRadius = 3});
            spoke->anchor.y = 2; // Turns about a point one length beyond its inner end.
            spoke->rotation = i * spokeAngle;
            spoke->alpha = static_cast<double>(i) / spokeCount;
        }
    }

    void willShow() override {
        every(spokeTime, [this] { spinner_->rotation += spokeAngle; });
    }

private:
    static constexpr int spokeCount = 12;
    static constexpr double spokeAngle = 360.0 / spokeCount;
    static constexpr Millis spokeTime = 80ms;
    static constexpr double usualAccuracy = 0.5;

    void onKey(const KeyEvent& event) override { presetControls.setUp(event.device); }

    void onAxis(const AxisEvent& event) override {
        if (std::abs(event.value) > event.accuracy.value_or(usualAccuracy)) {
            presetControls.setUp(event.device);
        }
    }

    Ref<Group> spinner_;
};

} // namespace

void chooseForSetup(SceneManager& scenes, Controls& controls, const std::optional<InputDevice>& device) {
    const std::string id = getEventDevice(device);
    scenes.variables[userDevice] = id;
    controls.try_emplace(id, std::make_shared<Preset>(Preset{.name = getNiceDeviceName(device)}));
}

void addSetupScenes(Engine& engine, PresetControls& presetControls, const std::string& home) {
    engine.scenes.add(setupSceneName, [&engine, &presetControls, home] {
        return std::make_unique<SetupControls>(engine, presetControls, home);
    });
    engine.scenes.add(devicePickerSceneName, [&engine, &presetControls] {
        return std::make_unique<DevicePicker>(engine, presetControls);
    });
}

} // namespace wavora
