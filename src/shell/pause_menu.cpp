/*
 * Builds a hidden menu group once, and opens and closes it by its visibility. The start key goes
 * through toggle(), which hands the focus to the buttons and pauses the idle timer; close() undoes
 * both. A button's release closes the menu before its own action runs, so that action meets the
 * activity's controls and a resumed timer.
 */
#include "shell/pause_menu.hpp"

#include "shell/game.hpp"

namespace wavora {

namespace {

constexpr double scale = 0.5;

// A hook may be empty; the button then just closes the menu.
void call(const Callback& hook) {
    if (hook) {
        hook();
    }
}

} // namespace

void PauseMenu::build() {
    game_.presetControls.load();
    grMenu = game_.engine.stage.top->addGroup();
    grMenu->moveTo(screenCentre);
    grMenu->isVisible = false;

    // Keeps a mouse from the board behind the menu, whatever the aspect correction does to it.
    const auto shield = grMenu->addRect({4 * screenWidth, 4 * screenHeight}, {.fill = Colour::clear()});
    shield->touch = [](const TouchEvent&) { return true; };

    const auto bgMenuTV = grMenu->addImage("images/menu_tv/bg_menu_tv.png", scale);
    const double top = -bgMenuTV->contentHeight() / 2;
    // Closing is all that Resume has to do, and addButton() sees to that.
    addButton("resume", top, [] {});
    addButton("home", top, [this] { goHome(); });
    addButton("play", top, [this] { call(game_.global.autoPlay); }, Needs::openInput);
    addButton("next", top, [this] {
        game_.presetControls.resetSelectControls(Reset::drop);
        call(game_.global.autoNext);
    });
    game_.func.ScalseObj(grMenu);
    startKey_ = game_.presetControls.addKeyFunction("start", [this] { toggle(); });
}

/// Every button closes the menu and then does its own thing.
void PauseMenu::addButton(const std::string& name, double panelTop, Callback action, Needs needs) {
    const std::string image = "images/menu_tv/bt_" + name + "TV";
    const auto button = grMenu->add<Button>(image + ".png", image + "Over.png");
    button->setScale(scale);
    // The count of buttons so far gives the row, so the order of the calls is the order on the
    // panel: the first lies 2.2 button heights below the top, the second 3.45.
    button->y = panelTop + (2.2 + 1.25 * static_cast<double>(buttons_.size())) * button->contentHeight();
    button->onRelease = [this, action = std::move(action), needs] {
        // A release that comes after the menu has closed is ignored. Play is also refused while
        // the input is locked, and then the menu stays open.
        if (isShow() && (needs == Needs::nothing || !game_.global.isTouch)) {
            close();
            action();
        }
    };
    buttons_.emplace_back(button);
}

/// On TV the background stays for the fade. In the simulator the touch build's frame goes at once.
void PauseMenu::goHome() {
    if (game_.global.isTv()) {
        game_.gbView.clearForHome();
        game_.engine.scenes.gotoScene(game_.global.scene("home"), Effect::fade);
    } else {
        game_.gbView.gotoHome();
    }
}

void PauseMenu::toggle() {
    const Global& global = game_.global;
    // These conditions apply to opening only; an open menu can be closed by the start key whatever
    // they say.
    const bool isActivityWaiting = game_.gbView.title && !global.isTouch &&
                                   game_.engine.scenes.currentName() != global.scene("achivement");
    if (isShow()) {
        close();
    } else if (isActivityWaiting) {
        game_.engine.stage.cancelTouches();
        grMenu->isVisible = true;
        grMenu->toFront();
        game_.presetControls.openMenu(buttons_, FocusStyle::overlay);
        global.autoTimerId.pause();
    }
}

void PauseMenu::close() {
    // Without this check, a call on a closed menu would load the controls again and resume a timer
    // that the menu hadn't paused.
    if (isShow()) {
        grMenu->isVisible = false;
        game_.presetControls.loadControls();
        game_.global.autoTimerId.resume();
    }
}

} // namespace wavora
