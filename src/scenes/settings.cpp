// The touch build's two switches, for kids mode and for the music. Music acts at once; Back keeps both.

#include "scenes/scenes.hpp"
#include "shell/game_scene.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

namespace {

constexpr Millis bubblesSoundDelay = 1500ms;
constexpr double sideMargin = 25;

// The switches flip this scene's own copies. The shared settings and the file change only in
// saveAndLeave, so a flip alone saves nothing.
class Settings final : public GameScene {
public:
    using GameScene::GameScene;

    void create() override {
        const auto background = view->addImage("module/mMoreApps/bg.png");
        background->moveTo(screenCentre);
        background->rotation = 180;
        addHeader();
        addRow("Kids mode", {80, 100}, "Enable Kids-mode to disable ads. Default Kids-mode is Disabled",
               isKidmode_, [] {});
        addRow("Background music", {123, 180}, "On / Off background music for app.", hasMusic_,
               [this] { applyMusic(); });
    }

private:
    void addHeader() {
        const auto icon = view->addImage("images/_Icon.png", 0.46);
        icon->moveTo(icon->contentWidth() / 2, 0.51 * icon->contentHeight());

        const auto heading = view->addText("Wavora Brimbly Settings", {.font = Font::bold, .size = 36});
        // Places the heading's centre, so 0.55 of its width leaves a gap of 0.05: a heading 400
        // wide starts 20 to the right of the icon.
        heading->moveTo(icon->contentBounds().right + 0.55 * heading->width(), icon->y);

        const auto back = view->add<Button>("module/mMoreApps/bt_back.png", "module/mMoreApps/bt_backOver.png");
        back->moveTo(screenWidth - back->width() / 2 - 1, icon->y);
        back->onRelease = [this] { saveAndLeave(); };
    }

    // The touch handler keeps `isOn` by reference, so it must refer to something that lives as
    // long as the row, such as a member of the scene, and not to a local.
    void addRow(const std::string& label, Point place, const std::string& explanation, bool& isOn,
                Callback onFlip) {
        const auto row = view->addGroup();
        row->addText(label, {.size = 24}, Colour::black())->moveTo(place);

        const auto note = row->addText(explanation, {.size = 18}, Colour::grey(0.4));
        // Anchored at its left edge, so that notes of different lengths start at the same x.
        note->anchor.x = 0;
        note->moveTo(23, place.y + note->height() + 5);

        // Both marks take the same place and start with opposite visibility. The swap on each
        // touch relies on this to show exactly one of them.
        const auto addMark = [&](const std::string& image, bool isVisible) {
            auto mark = row->addImage(image, 0.1);
            mark->moveTo(screenWidth - mark->contentWidth() / 2 - sideMargin,
                         place.y + mark->contentHeight() / 2);
            mark->isVisible = isVisible;
            return mark;
        };
        const auto no = addMark("images/no.png", !isOn);
        const auto yes = addMark("images/yes.png", isOn);
        no->tint = Colour::grey(0.5);

        const double lineY = note->y + 25;
        row->addLine({sideMargin, lineY}, {screenWidth - sideMargin, lineY}, 1, Colour::white());

        // The value flips before `onFlip` runs, because applyMusic reads the new state from
        // `hasMusic_`.
        onTouchEnded(row, [no, yes, &isOn, onFlip = std::move(onFlip)] {
            isOn = !isOn;
            std::swap(no->isVisible, yes->isVisible);
            onFlip();
        });
    }

    void applyMusic() {
        if (hasMusic_) {
            global.bgMusic.start(bubblesSoundDelay);
        } else {
            global.bgMusic.stop();
        }
    }

    // The globals are set before the scene changes, since the touch home reads `global.music` when
    // it shows and decides by it whether to start the music.
    void saveAndLeave() {
        global._isKidmode = isKidmode_;
        global.music = hasMusic_;
        game.saveLocalData({{"_isKidmode", isKidmode_}, {"_bgMusic", hasMusic_}}, settingsFile);
        engine.scenes.gotoScene(engine.scenes.previousName(), Effect::fade);
    }

    // Read afresh for each new scene object, and before create(), which picks the visible marks
    // from these values.
    bool isKidmode_ = global._isKidmode;
    bool hasMusic_ = global.music;
};

} // namespace

std::unique_ptr<Scene> makeSettings(Game& game) {
    return std::make_unique<Settings>(game);
}

} // namespace wavora
