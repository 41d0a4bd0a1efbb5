/*
 * Draws the moving backdrop of a scene and carries the game on to the next one. init() fills a new
 * `grView`; nextView() hangs the following background to its right, settles the target and starts
 * slideTo(), which moves the whole group left and then changes scene. The next init() arrives at
 * the same background number, so the picture carries over. The delays, rises and slides go into
 * lists of Global, which a framed scene cancels when it hides.
 */
#include "shell/frame.hpp"

#include "shell/game.hpp"
#include "shell/rising_bubble.hpp"

namespace wavora {

namespace {

constexpr int backgroundCount = 3;
constexpr int bubbleCount = 25;
constexpr BubbleRise bubbleRise{.top = -100, .minHaste = 2, .maxHaste = 5};
constexpr double titleMargin = 10;
constexpr Millis slideDelay = 500ms;
constexpr Millis slideTime = 5000ms;

} // namespace

Frame::Frame(Game& game)
    : dropDownMenu(game), pauseMenu(game), game_(game),
      leavingForSetup_(game.presetControls.leavingForSetup.listen([this] { clearForHome(); })) {}

void Frame::init(Group& view) {
    curBackground_ = followingBackground();
    grView = view.addGroup();
    addBackground(*curBackground_);
    generateBaloon(bubbleCount);
}

int Frame::followingBackground() {
    // Counts 1, 2, 3, 1: after 3, 3 % 3 + 1 gives 1. The first background of a run is drawn by
    // chance. The result isn't stored here, so nextView() can look ahead without moving the cycle
    // on.
    return curBackground_ ? *curBackground_ % backgroundCount + 1
                          : game_.engine.random.between(1, backgroundCount);
}

Ref<Image> Frame::addBackground(int number) {
    auto background = grView->addImage("images/bg_" + std::to_string(number) + ".jpg");
    background->moveTo(screenCentre);
    return background;
}

/// The row reaches far beyond the right edge, so that bubbles keep coming during the slide.
void Frame::generateBaloon(int count) {
    Random& random = game_.engine.random;
    const std::vector<Ref<Image>> earlier = std::exchange(bgBalloon_, {});
    for (int i = 1; i <= count; ++i) {
        const auto bubble =
            grView->addImage("images/bubble_" + std::to_string(random.between(1, 2)) + ".png", 0.5);
        bubble->alpha = 0.5;
        bubble->moveTo(80 * i, random.between(150, 580) + 150);
        game_.func.ScalseObj(bubble);
        bgBalloon_.push_back(bubble);
        game_.global.timerId.add(game_.engine.clock.after(bubbleStartDelay, [this, bubble] {
            riseForEver(game_, bubble, bubbleRise).start(game_.global.tranBalloon);
        }));
    }
    std::ranges::for_each(earlier, &Ref<Image>::remove); // Only now, so that their pictures stay loaded.
}

void Frame::init_Menu() {
    // The pause menu is built once and afterwards merely closed, whereas clearForHome() destroys
    // the drop-down menu, which therefore has to be built anew.
    if (game_.global.platformName != "tvos") {
        dropDownMenu.build();
    } else if (!pauseMenu.grMenu) {
        pauseMenu.build();
    }
}

Ref<Text> Frame::createTitlePage(const std::string& text, double size) {
    // The title hangs on the stage's top layer and doesn't go with a scene, so the last one has to
    // be removed here.
    title.remove();
    title = game_.engine.stage.top->addText(text, {.font = Font::play2, .size = size});
    title->moveTo(screenCentre.x, title->height() / 2 + titleMargin);
    title->alpha = 0;
    return title;
}

std::string Frame::generatePlay(const std::vector<int>& activities) {
    return game_.global.ctrlCodeDir + "play" + std::to_string(game_.engine.random.pick(activities));
}

void Frame::nextView(const std::string& current, const std::vector<int>& activities,
                     const std::string& previous) {
    addBackground(followingBackground())->x += screenWidth;
    for (const Ref<Image>& bubble : bgBalloon_) {
        bubble->toFront(); // Or the new background would cut them off.
    }
    const std::string target = chooseNext(current, activities, previous);
    Func::cancelAllTransitions(game_.global.tranBalloon);
    pauseMenu.close();
    slideTo(target).start(game_.global.timerId);
}

std::string Frame::chooseNext(const std::string& current, std::vector<int> activities,
                              const std::string& previous) {
    Global& global = game_.global;
    // The tests for more than zero keep the remainder from dividing by zero, and a fresh count
    // from earning a gift, as 0 % 4 is 0 too. With `countToGift` at 4, gifts fall due at 4 and 8
    // screens.
    const bool isGiftDue = global.countToGift > 0 && global.countScreen > 0 &&
                           global.countScreen % global.countToGift == 0 && !global.isGift;
    if (isGiftDue) {
        game_.engine.scenes.variables["pre"] = previous;
        game_.engine.scenes.variables["cur"] = current;
        return global.ctrlCodeDir + "achivement";
    }
    // Works on a copy, so the caller's list stays whole. At least one number must be left for
    // generatePlay() to draw from.
    std::erase_if(activities, [&](int number) {
        const std::string name = global.scene("play" + std::to_string(number));
        return name == current || name == previous;
    });
    return generatePlay(activities);
}

// `target` comes by value because the task outlives nextView(), where the string is a local.
Task Frame::slideTo(std::string target) {
    co_await game_.engine.clock.after(slideDelay);
    title.remove();
    game_.Wavora.show_MSwim();
    if (game_.global.isTv()) {
        game_.engine.log(target);
    }
    // The new background stands one screen width to the right, so this brings it exactly into
    // place.
    co_await grView->animate({.x = -screenWidth, .time = slideTime});
    game_.engine.scenes.gotoScene("script" + target);
}

void Frame::clearForHome() {
    pauseMenu.close();
    dropDownMenu.destroy();
    title.remove();
    game_.Wavora.destroy();
    game_.banner.onWayHome();
}

void Frame::gotoHome() {
    const std::string home = game_.global.scene("home");
    if (game_.global.isTv() || game_.engine.scenes.currentName() != home) {
        clearForHome();
        destroy();
        game_.engine.scenes.gotoScene(home, Effect::fade);
    }
}

void Frame::destroy() {
    bgBalloon_.clear();
    grView.remove();
    title.remove();
    dropDownMenu.destroy();
}

} // namespace wavora
