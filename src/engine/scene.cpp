/*
 * Ties what a scene starts to the scene's own lists, so that `cancelAll` can end it.
 */
#include "engine/scene.hpp"

#include "engine/engine.hpp"

namespace wavora {

// The name is read from the scene manager, which must therefore set its current name before it
// builds the scene.
Scene::Scene(Engine& owner)
    : name(owner.scenes.currentName()), view(owner.stage.sceneLayer->addGroup()), engine(owner) {}

Scene::~Scene() {
    view.remove();
}

void Scene::cancelAll() {
    timers.cancel();
    channels.cancel();
    transitions.cancel();
}

Action Scene::wait(Millis delay) {
    return timers.add(engine.clock.after(delay));
}

Action Scene::every(Millis period, Callback onTick) {
    return timers.add(engine.clock.every(period, std::move(onTick)));
}

Action Scene::animate(const Ref<Node>& node, const Tween& tween) {
    // An empty or removed node gets an action that never completes.
    return node ? transitions.add(node->animate(tween)) : Action::never();
}

} // namespace wavora
