#pragma once

#include "control/preset_controls.hpp"

namespace wavora {

class Game;

/// The TV's menu: Resume, Home, Play and Next on a panel that the start key opens over a waiting
/// activity. While it is open it has the focus and the idle timer stands still. It is built once.
class PauseMenu {
public:
    explicit PauseMenu(Game& game) : game_(game) {}

    Ref<Group> grMenu;

    void build();
    bool isShow() const { return grMenu && grMenu->isVisible; }
    /// Gives the focus back and lets the idle timer run on. Does nothing unless the menu is open.
    void close();

private:
    enum class Needs { nothing, openInput };

    void addButton(const std::string& name, double panelTop, Callback action, Needs needs = Needs::nothing);
    void goHome();
    void toggle();

    Game& game_;
    std::vector<Ref<Node>> buttons_;
    KeyFunction startKey_;
};

} // namespace wavora
