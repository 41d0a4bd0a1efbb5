// The first screen: the game's name over rising bubbles, a Play button and the waiting mascot, any of
// which starts an activity. The touch home adds the settings, the TV home its music and more apps.

#include "scenes/scenes.hpp"
#include "shell/game_scene.hpp"
#include "shell/rising_bubble.hpp"

namespace wavora {

namespace {

constexpr int bubbleCount = 30;
constexpr BubbleRise bubbleRise{.top = -250, .minHaste = 3, .maxHaste = 6};
constexpr Millis leaveDelay = 200ms;
constexpr Millis bubblesSoundDelay = 1500ms;

/// What the two homes share. Positions are from the centre of the screen.
class Home : public GameScene {
public:
    using GameScene::GameScene;

    void create() override {
        group = view->addGroup();
        group->moveTo(screenCentre);
        group->addImage("images/menu_bg.jpg");
        addTitle();
        addBubbles();
        addButtons();
        addMascot();
    }

    void didShow() override {
        btPlay->alpha = 1;
        MPause->isVisible = true;
        global.isTouch = false;
    }

protected:
    /// The child has chosen, and the scene changes in a moment.
    virtual void prepareToLeave() {}
    virtual void startActivity() { engine.scenes.gotoScene("script" + gbView.generatePlay(global.sceneName)); }
    virtual void openCatalogue() = 0;

    /// A round button, so many widths left of the lower right corner's.
    Ref<Button> addCornerButton(const std::string& normal, const std::string& pressed, double widthsLeft = 0) {
        auto button =
            group->add<Button>("images/bt_game/" + normal + ".png", "images/bt_game/" + pressed + ".png");
        button->moveTo(screenCentre.x - (0.6 + widthsLeft) * button->width(),
                       screenCentre.y - 0.7 * button->height());
        func.ScalseObj(button);
        return button;
    }

    Ref<Group> group;
    Ref<Button> btPlay;
    Ref<Button> btMore;
    Ref<Button> offMusic; ///< Shows while the music is off.
    Ref<Button> onMusic;
    Ref<Sprite> MPause;

private:
    /// The first choice locks input, so that one activity starts and not two.
    Callback choice(Task (Home::*sequence)()) {
        return [this, sequence] {
            if (!std::exchange(global.isTouch, true)) {
                start((this->*sequence)());
            }
        };
    }

    void addTitle() {
        gameName_ = group->addImage("images/tengame.png");
        gameName_->y = -1.35 * gameName_->height();
        func.ScalseObj(gameName_);
        onTouchEnded(gameName_, choice(&Home::swellTitleAndPlay));
    }

    void addBubbles() {
        for (int i = 1; i <= bubbleCount; ++i) {
            const auto bubble = group->addImage("images/bongnuoc.png", 0.1 * random.between(1, 4));
            bubble->alpha = 0.8;
            bubble->x = i * random.between(-80, 80);
            bubble->y = random.between(150, 580) + 50;
            func.ScalseObj(bubble);
            after(bubbleStartDelay, [this, bubble] { start(riseForEver(game, bubble, bubbleRise)); });
        }
    }

    void addButtons() {
        btPlay = group->add<Button>("images/bt_Play_normal.png", "images/bt_Play_click.png");
        btPlay->moveTo(-0.25 * btPlay->width(), screenCentre.y - 1.9 * btPlay->height());
        func.ScalseObj(btPlay);
        btPlay->alpha = 0;
        btPlay->onRelease = choice(&Home::leaveToPlay);

        btMore = addCornerButton("bt_moreapps", "bt_moreapps_click");
        btMore->alpha = 0;
        btMore->onRelease = choice(&Home::leaveForCatalogue);

        offMusic = addCornerButton("bt_music_off", "bt_music_off_click", 1.3);
        onMusic = addCornerButton("bt_music_on", "bt_music_on_click", 1.3);
        offMusic->isVisible = onMusic->isVisible = false;
    }

    void addMascot() {
        const auto add = [this](Mood mood) {
            auto sprite = Mascot::addSprite(*group, mood, Wavora.drawLoopTime(mood));
            sprite->setScale(0.5);
            sprite->moveTo(1.2 * sprite->contentWidth(), 0.25 * sprite->contentHeight());
            func.ScalseObj(sprite);
            sprite->isVisible = false;
            sprite->play();
            return sprite;
        };
        MPause = add(Mood::pause);
        Mright_ = add(Mood::right_answer);
        onTouchEnded(MPause, choice(&Home::cheerAndPlay));
    }

    Task swellTitleAndPlay() {
        co_await animate(gameName_, {.scale = 1.1, .time = 600ms});
        co_await animate(gameName_, {.scale = 1, .time = 600ms});
        co_await leaveToPlay();
    }

    Task cheerAndPlay() {
        std::swap(MPause->isVisible, Mright_->isVisible);
        co_await wait(1000ms);
        std::swap(MPause->isVisible, Mright_->isVisible);
        co_await leaveToPlay();
    }

    Task leaveToPlay() {
        prepareToLeave();
        co_await wait(leaveDelay);
        if (isStillShown()) {
            startActivity();
        }
    }

    Task leaveForCatalogue() {
        prepareToLeave();
        co_await wait(leaveDelay);
        if (isStillShown()) {
            openCatalogue();
        }
    }

    /// The settings may have been opened meanwhile, and the home is fading out.
    bool isStillShown() const { return engine.scenes.currentName() == name; }

    Ref<Image> gameName_;
    Ref<Sprite> Mright_;
};

/// Its music, once switched on in the settings, plays on through every scene.
class TouchHome final : public Home {
public:
    using Home::Home;

    void create() override {
        global.countToGift = 0;
        Home::create();
        addCornerButton("bt_configure", "bt_configureOver")->onRelease = [this] {
            engine.scenes.gotoScene(settingsSceneName, Effect::fade);
        };
        game.banner.onHomeCreated();
        loadMusic(global.bgMusic);
    }

    void didShow() override {
        if (global.music) {
            global.bgMusic.start(bubblesSoundDelay);
        }
        Home::didShow();
    }

private:
    void startActivity() override {
        game.banner.onHomeLeft();
        Home::startActivity();
    }

    void openCatalogue() override {
        if (global.platformName != "WinPhone") {
            engine.scenes.gotoScene(touchCatalogueSceneName, Effect::fade);
            return;
        }
        if (const std::string& website = game.config.links.website; !website.empty()) {
            engine.devices.launcher.openURL(website);
        }
        global.isTouch = false; // The home stays, and no other scene is going to unlock it.
    }
};

/// Its music is its own: it starts with every visit and stops on the way out.
class TvHome final : public Home {
public:
    using Home::Home;

    void create() override {
        Home::create();
        onMusic->onRelease = offMusic->onRelease = [this] { switchMusic(); };
        loadMusic(music_);
        engine.devices.system.setControllerUserInteraction(true);
    }

    void willShow() override { presetControls.removeControls(); }

    void didShow() override {
        btMore->alpha = 1;
        setMusic(true);
        Home::didShow();
        presetControls.addControls({btPlay, MPause, onMusic, offMusic, btMore},
                                   {.typeView = FocusStyle::zoom2});
    }

    void willHide() override {
        music_.stop();
        engine.devices.system.setControllerUserInteraction(false);
        presetControls.removeControls();
    }

private:
    void prepareToLeave() override { music_.stop(); }

    void openCatalogue() override { engine.scenes.gotoScene(tvCatalogueSceneName, Effect::fade); }

    void switchMusic() {
        if (global.isTouch) {
            return;
        }
        setMusic(offMusic->isVisible);
        // The focus follows to the button that has taken this one's place, or nothing would be marked.
        presetControls.resetSelectByOne(onMusic->isVisible ? 3 : 4);
    }

    void setMusic(bool isOn) {
        const std::vector<int> free = engine.audio.freeChannels();
        if (isOn && free.size() >= 2) {
            music_.start(bubblesSoundDelay,
                         Music::QuietChannels{.tune = free.back(), .bubbles = *(free.end() - 2)});
        } else {
            music_.stop();
        }
        onMusic->isVisible = isOn;
        offMusic->isVisible = !isOn;
    }

    Music music_{engine};
};

} // namespace

std::unique_ptr<Scene> makeHome(Game& game) {
    if (game.global.isTv()) {
        return std::make_unique<TvHome>(game);
    }
    return std::make_unique<TouchHome>(game);
}

} // namespace wavora
