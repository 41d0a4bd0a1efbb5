#pragma once

#include "shell/drop_down_menu.hpp"
#include "shell/pause_menu.hpp"

namespace wavora {

/// What surrounds every activity and the gift scene, in both builds: the background with its bubbles,
/// the instruction title, the menu, and the slide to whatever comes next.
class Frame {
public:
    explicit Frame(Game& game);

    DropDownMenu dropDownMenu;
    PauseMenu pauseMenu;
    Ref<Group> grView; ///< The current scene's background, which goes with that scene.
    Ref<Text> title;   ///< Above the scenes, until the slide begins.

    /// Makes a new `grView` in a scene's view, with the next background of the cycle.
    void init(Group& view);
    /// Builds the menu of this platform.
    void init_Menu();
    /// Closes the drop-down menu, if it is open.
    void hideMenu() { dropDownMenu.hideMenu(); }
    /// Makes the `title`, transparent.
    Ref<Text> createTitlePage(const std::string& text, double size);

    /// An activity drawn by chance, as the end of a scene name: ".mobi.play7".
    std::string generatePlay(const std::vector<int>& activities);
    /// Slides on to the gift scene if a gift is due, or else to an activity that is neither `current`
    /// nor `previous`. It leaves the input lock alone.
    void nextView(const std::string& current, const std::vector<int>& activities, const std::string& previous);

    /// Takes away what lies above the scenes: the title, the mascot, the menus and the banner.
    void clearForHome();
    void gotoHome();
    void destroy();

private:
    void generateBaloon(int count);
    int followingBackground();
    Ref<Image> addBackground(int number);
    std::string chooseNext(const std::string& current, std::vector<int> activities,
                           const std::string& previous);
    Task slideTo(std::string target);

    Game& game_;
    std::optional<int> curBackground_;
    std::vector<Ref<Image>> bgBalloon_;
    Subscription leavingForSetup_;
};

} // namespace wavora
