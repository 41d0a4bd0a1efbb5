/*
 * Registers a maker for each scene under its name, so that a scene is built from the game when it
 * is wanted; the activities are named "play" and their number.
 */
#include "app/scene_list.hpp"

#include "activities/activity_list.hpp"
#include "control/setup_controls.hpp"
#include "promotion/catalogue.hpp"
#include "scenes/scenes.hpp"
#include "shell/game.hpp"

namespace wavora {

void addScenes(Game& game) {
    const auto add = [&game](const std::string& name, const auto& make) {
        // `make` is copied, since the reference ends with this call while the maker is kept.
        game.engine.scenes.add(name, [&game, make] { return make(game); });
    };
    add(game.global.scene("home"), &makeHome);
    add(settingsSceneName, &makeSettings);
    add(game.global.scene("achivement"), &makeGiftScene);
    addSetupScenes(game.engine, game.presetControls, game.global.scene("home"));
    add(touchCatalogueSceneName, &makeTouchCatalogue);
    add(tvCatalogueSceneName, &makeTvCatalogue);

    for (const auto& [number, make] : allActivities()) {
        add(game.global.scene("play" + std::to_string(number)), make);
    }
}

} // namespace wavora
