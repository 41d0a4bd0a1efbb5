#pragma once

#include "engine/display.hpp"
#include "engine/task.hpp"

namespace wavora {

class Game;

/// The touch build's menu: a toggle in the top right corner, and under it a column with Home,
/// Auto-play and Next. It lies above the scenes, from the first activity until the way home.
class DropDownMenu {
public:
    explicit DropDownMenu(Game& game) : game_(game) {}

    Ref<Button> menu;  ///< The toggle.
    Ref<Group> grMenu; ///< The column.
    bool showMenu = false;

    void build();
    void destroy();

    /// Both finish when the column has stopped moving, and never when it had nowhere to go.
    Action displayMenu();
    Action hideMenu();

private:
    Ref<Button> addButton(const std::string& image, Task (DropDownMenu::*action)());
    void run(Task (DropDownMenu::*action)());
    Action moveAway();
    Task toggle();
    Task goHome();
    Task demonstrate();
    Task skip();
    Task closeAndCall(const Callback& hook);
    void endVisit();

    Game& game_;
    Point place_; ///< Of the column at rest.
};

} // namespace wavora
