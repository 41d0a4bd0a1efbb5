#include "activities/naming/name_each.hpp"

namespace wavora {

void Face::standOn(double y) const {
    const double centre = y - voc()->height() * voc()->yScale / 2;
    for (const Layer& layer : layers) {
        layer.image->y = centre;
    }
}

void Face::hide() const {
    for (const Layer& layer : layers) {
        layer.image->alpha = 0;
    }
}

Face NameEach::addFace(const Ref<Group>& group, const std::string& item, const FaceValues& values,
                       Colour shapeTint) {
    Face face;
    const auto addLayer = [&](const std::string& path, double scale) {
        face.layers.push_back({group->addImage(path, scale), scale});
    };
    const std::string picture = pictureOf(subject, item);
    if (values.frontScale == 0) {
        addLayer(picture, values.scale);
    } else {
        addLayer(values.hasRim ? rimOf(subject, item) : picture, values.scale);
        addLayer(picture, values.frontScale);
        face.front()->tint = subject == Subject::colours ? tintOf(global, item) : shapeTint;
    }
    return face;
}

void NameEach::placeBoard(double x, double rise, double offset) {
    func.ScalseObj(viewgame);
    viewgame->moveTo(x, screenHeight - rise * viewgame->contentHeight() + offset);
}

void NameEach::stress(const Face& face, Swell swelling) {
    for (const auto& [image, scale] : face.layers) {
        image->setScale(scale);
        start(flashAndSwell(image, swelling.by, swelling.time));
    }
}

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
