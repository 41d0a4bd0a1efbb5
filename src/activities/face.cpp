/*
 * Builds an item's picture from one image, or from a tinted image over a base, and keeps each
 * layer's resting scale beside it.
 */
#include "activities/face.hpp"

namespace wavora {

Ref<Image> Face::addLayer(const std::string& path, double scale) {
    layers.push_back({holder->addImage(path, scale), scale});
    // Returned by value, since a later push_back may move the layers.
    return front();
}

void Face::standOn(double y) const {
    // With a height of 100, a yScale of 0.5 and y at 40, the centre goes to 40 - 25 = 15. At least
    // one layer must exist.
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

Face addFace(const Ref<Group>& holder, Subject subject, const std::string& name, const FaceValues& values,
             const Content& content, Colour shapeTint) {
    Face face{.holder = holder};
    const std::string picture = pictureOf(subject, name);
    // Zero, the default, means a single untinted layer.
    if (values.frontScale == 0) {
        face.addLayer(picture, values.scale);
    } else {
        face.addLayer(values.hasRim ? rimOf(subject, name) : picture, values.scale);
        face.addLayer(picture, values.frontScale)->tint =
            subject == Subject::colours ? tintOf(content, name) : shapeTint;
    }
    return face;
}

} // namespace wavora
