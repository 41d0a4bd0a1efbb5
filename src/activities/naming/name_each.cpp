/*
 * Pops a face in or out by starting its layers together and returning the last one's Action, a
 * default one without layers.
 */
#include "activities/naming/name_each.hpp"

namespace wavora {

Action NameEach::popIn(const Face& face) {
    Action last;
    for (const Face::Layer& layer : face.layers) {
        last = func.AnimationShow(layer.image, {.name = Show::pop, .time = popTime});
    }
    return last;
}

Action NameEach::popOut(const Face& face) {
    Action last;
    for (const Face::Layer& layer : face.layers) {
        last = popOut(layer.image);
    }
    return last;
}

} // namespace wavora
