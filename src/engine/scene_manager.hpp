#pragma once

#include "engine/scene.hpp"
#include "engine/signal.hpp"

#include <map>

namespace wavora {

enum class Effect { none, fade, slideDown, slideUp };

/// Knows the scenes by name and changes from one to the next (`Scene` tells the order of a change).
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static constexpr Millis defaultEffectTime = 500ms;

    explicit SceneManager(Stage& stage) : stage_(stage) {}

    /// Texts that one scene leaves for another.
    std::map<std::string, std::string> variables;
    /// A scene is about to be built or shown again.
    Signal<std::string> entering;

    void add(const std::string& name, Factory factory);
    bool has(const std::string& name) const { return factories_.contains(name); }

    /// Returns false, and does nothing, when there is no such scene or a change is under way.
    bool gotoScene(const std::string& name, Effect effect = Effect::none, Millis time = defaultEffectTime);
    bool isChanging() const { return isChanging_; }

    Scene* current() const { return current_.get(); }
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }

    /// Destroys every scene, at the end of the run.
    void clear();

private:
    Task change(std::string name, Effect effect, Millis time);
    void enter(const std::string& name);
    Task fade(Millis time);
    Task slide(double distance, Millis time);
    void retire();

    Stage& stage_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::shared_ptr<Scene>> kept_;
    std::shared_ptr<Scene> current_;
    std::shared_ptr<Scene> leaving_;
    std::string currentName_;
    std::string previousName_;
    bool isChanging_ = false;
    ActionList pending_;
};

} // namespace wavora
