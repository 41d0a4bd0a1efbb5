#pragma once

#include "engine/display.hpp"
#include "engine/task.hpp"

namespace wavora {

class Engine;

/// One screen of the game. It owns its view and whatever it starts through the functions below:
/// once it has been left they are all cancelled, so nothing of it runs on.
///
/// A change of scene goes: old `willHide`; new constructor, `create` and `willShow`; the effect;
/// old `didHide`; new `didShow`.
class Scene {
public:
    explicit Scene(Engine& owner);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    const std::string name;
    const Ref<Group> view;

    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

    /// How long after it has been left the scene is destroyed, to be made anew for the next visit.
    /// Without a time it stays loaded and is shown again.
    virtual std::optional<Millis> removalDelay() const { return 100ms; }

    void cancelAll();

protected:
    Action start(Task task) { return std::move(task).start(timers); }
    /// A timer; `co_await wait(300ms)` in a task.
    Action wait(Millis delay);
    Action after(Millis delay, Callback onComplete) { return wait(delay).then(std::move(onComplete)); }
    Action every(Millis period, Callback onTick);
    Action animate(const Ref<Node>& node, const Tween& tween);

    Engine& engine;
    ActionList timers; ///< Its tasks too.
    ActionList transitions;
    ActionList channels;
};

} // namespace wavora
