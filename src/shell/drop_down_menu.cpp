/*
 * Builds the toggle and its column on the stage's top layer and turns taps into tasks. run() takes
 * the shared input lock `isTouch` before a task starts; toggle() gives it back, while the Home,
 * Auto-play and Next tasks keep it and mark the visit as ending. displayMenu() and hideMenu()
 * change `showMenu` as a move begins, not as it ends.
 */
#include "shell/drop_down_menu.hpp"

#include "shell/game.hpp"

namespace wavora {

namespace {

constexpr Millis moveTime = 500ms;
constexpr double buttonScale = 0.85;

} // namespace

void DropDownMenu::build() {
    Group& top = *game_.engine.stage.top;
    grMenu = top.addGroup();
    menu = top.add<Button>("images/btnsh.png", "images/btnsh.png");
    menu->moveTo(screenWidth - 0.7 * menu->width(), menu->height() / 2);
    game_.func.ScalseObj(menu);
    menu->onRelease = [this] { run(&DropDownMenu::toggle); };

    const auto mnHome = addButton("images/btnh.png", &DropDownMenu::goHome);
    mnHome->moveTo(mnHome->width() / 2, mnHome->height() / 2);
    const auto mnAuto = addButton("images/btnat.png", &DropDownMenu::demonstrate);
    mnAuto->moveTo(mnHome->x, mnHome->y + 1.1 * mnHome->contentHeight());
    const auto mnNext = addButton("images/btns.png", &DropDownMenu::skip);
    mnNext->moveTo(mnAuto->x, mnAuto->y + 0.95 * mnAuto->contentHeight());

    game_.func.ScalseObj(grMenu);
    // The first button is centred half its size in from the column's origin, so this centres the
    // column under the toggle, with its top at the toggle's lower edge.
    place_ = {menu->x - grMenu->contentWidth() / 2, menu->y + menu->contentHeight() / 2};
    grMenu->moveTo(place_);
    grMenu->alpha = 0;
}

Ref<Button> DropDownMenu::addButton(const std::string& image, Task (DropDownMenu::*action)()) {
    auto button = grMenu->add<Button>(image, image);
    button->setScale(buttonScale);
    // A column that is still fading away after a tap on the board has nothing more to offer.
    button->onRelease = [this, action] {
        if (showMenu) {
            run(action);
        }
    };
    return button;
}

void DropDownMenu::run(Task (DropDownMenu::*action)()) {
    // A tap while the lock is held is dropped, not queued.
    if (!game_.global.isTouch) {
        game_.global.isTouch = true;
        (this->*action)().start();
    }
}

void DropDownMenu::destroy() {
    menu.remove();
    grMenu.remove();
    showMenu = false;
}

Action DropDownMenu::displayMenu() {
    if (showMenu || !menu) {
        return Action::never();
    }
    showMenu = true;
    menu->rotation = 180;
    grMenu->moveTo(place_); // It may have been caught on its way out.
    return game_.func.AnimationShow(grMenu, {.name = Show::fromAbove, .time = moveTime});
}

Action DropDownMenu::hideMenu() {
    if (!showMenu) {
        return Action::never();
    }
    showMenu = false;
    menu->rotation = 0;
    return moveAway();
}

Action DropDownMenu::moveAway() {
    return game_.func.AnimationHide(grMenu, {.name = Hide::rise, .time = moveTime});
}

Task DropDownMenu::toggle() {
    // Picked by `showMenu`, so the move is one that can finish; waiting on Action::never() would
    // keep the input locked.
    const Action moving = showMenu ? hideMenu() : displayMenu();
    co_await moving;
    // The idle timer may have started the demonstration meanwhile.
    game_.global.isTouch = game_.global.isVisitEnding;
}

Task DropDownMenu::goHome() {
    endVisit();
    // Not hideMenu(), since the menu is about to be destroyed and destroy() resets `showMenu`.
    co_await moveAway();
    game_.gbView.clearForHome();
    game_.engine.scenes.gotoScene(game_.global.scene("home"));
}

Task DropDownMenu::demonstrate() {
    return closeAndCall(game_.global.autoPlay);
}

Task DropDownMenu::skip() {
    return closeAndCall(game_.global.autoNext);
}

Task DropDownMenu::closeAndCall(const Callback& hook) {
    endVisit();
    // `hook` refers to the field in Global, so the test below sees its value after the move. A
    // hook that FramedScene::willHide() has cleared meanwhile is skipped.
    co_await hideMenu();
    if (hook) {
        hook();
    }
}

/// The choice has been made, and the idle timer must not make another while the column closes.
void DropDownMenu::endVisit() {
    game_.global.isVisitEnding = true;
    game_.global.autoTimerId.cancel();
}

} // namespace wavora
