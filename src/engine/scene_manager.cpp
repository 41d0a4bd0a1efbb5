/*
 * Runs a change of scene as one task: the old scene is told, the new one entered, the effect
 * played and the old one retired. Both scenes are held for that time, and further requests are
 * turned away until just before the new scene's `didShow`. Scenes without a removal delay are kept
 * for the next visit, while a timer destroys the others.
 */
#include "engine/scene_manager.hpp"

#include "engine/clock.hpp"
#include "engine/stage.hpp"

namespace wavora {

void SceneManager::add(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

bool SceneManager::gotoScene(const std::string& name, Effect effect, Millis time) {
    if (isChanging_ || !has(name)) {
        return false;
    }
    change(name, effect, time).start(pending_);
    return true;
}

// The name is taken by value because the task can outlive the call that started it.
Task SceneManager::change(std::string name, Effect effect, Millis time) {
    isChanging_ = true;
    stage_.cancelTouches();
    leaving_ = current_;
    if (leaving_) {
        leaving_->willHide();
    }
    enter(name);

    // Going to a kept scene that is already showing finds the same object on both sides, so it
    // gets neither effect nor retirement.
    if (leaving_ && leaving_ != current_) {
        if (effect == Effect::fade) {
            co_await fade(time);
        } else if (effect != Effect::none) {
            co_await slide(effect == Effect::slideDown ? screenHeight : -screenHeight, time);
        }
        retire();
    }
    leaving_.reset();
    // Cleared before `didShow`, so that the scene can ask for the next change from there.
    isChanging_ = false;
    current_->didShow();
}

void SceneManager::enter(const std::string& name) {
    previousName_ = std::exchange(currentName_, name);
    entering.emit(name);
    if (kept_.contains(name)) {
        current_ = kept_[name];
    } else {
        current_ = factories_.at(name)();
        current_->create();
        if (!current_->removalDelay()) {
            kept_[name] = current_;
        }
    }
    current_->view->isVisible = true;
    current_->view->toFront();
    current_->willShow();
}

/// Through black, since a half transparent scene would show its own layers through each other.
Task SceneManager::fade(Millis time) {
    const Ref<Rect> veil = stage_.sceneLayer->addRect({screenWidth, screenHeight}, {.fill = Colour::black()});
    veil->moveTo(screenCentre);
    veil->alpha = 0;
    // `enter` has already made the new scene visible; it has to wait until the veil is opaque.
    current_->view->isVisible = false;
    co_await veil->animate({.alpha = 1, .time = time / 2});
    leaving_->view->isVisible = false;
    current_->view->isVisible = true;
    co_await veil->animate({.alpha = 0, .time = time / 2});
    veil.remove();
}

Task SceneManager::slide(double distance, Millis time) {
    const Ref<Group> from = leaving_->view;
    const Ref<Group> to = current_->view;
    from->clip = to->clip = screenBox;
    // For `slideDown` the distance is 480: the new scene comes from -480 to 0 while the old one
    // goes from 0 to 480.
    to->y = -distance;
    from->animate({.y = distance, .time = time, .easing = Easing::inOutQuad});
    co_await to->animate({.y = 0, .time = time, .easing = Easing::inOutQuad});
    // A kept scene is shown again later, so its place and clip are put back.
    from->y = 0;
    from->clip = to->clip = std::nullopt;
}

void SceneManager::retire() {
    leaving_->view->isVisible = false;
    leaving_->didHide();
    // Comes after `didHide`, so that whatever that starts is cancelled as well.
    leaving_->cancelAll();
    if (const auto delay = leaving_->removalDelay()) {
        leaving_->view->removeChildren(); // Never seen again, and the new scene's pictures need the room.
        // The timer is the scene's last owner. Even with no delay it outlasts the call that led here.
        pending_.add(stage_.clock.after(*delay, [scene = leaving_] { scene->cancelAll(); }));
    }
}

void SceneManager::clear() {
    // The removal timers own scenes too, so they have to go along with the other references.
    pending_.cancel();
    leaving_.reset();
    current_.reset();
    kept_.clear();
}

} // namespace wavora
