#pragma once

#include "activities/subject.hpp"
#include "engine/display.hpp"

namespace wavora {

struct FaceValues {
    double scale = 1;
    double frontScale = 0; ///< Of the tinted layer, which only shapes and colours have.
    bool hasRim = true;    ///< Without one, an untinted copy of that layer lies under it.
};

/// What shows an item: its picture and, for a shape or a colour, a tinted layer over it. It knows the
/// size at rest of each, so an animation that is cut short never decides where the next one ends.
struct Face {
    struct Layer {
        Ref<Image> image;
        double scale = 1; ///< At rest.
    };

    Ref<Group> holder;         ///< The tile, shell, crab or bubble that it is part of.
    std::vector<Layer> layers; ///< From back to front.

    const Ref<Image>& voc() const { return layers.front().image; } ///< The untinted picture.
    const Ref<Image>& front() const { return layers.back().image; }

    /// At the holder's origin, in front of the others.
    Ref<Image> addLayer(const std::string& path, double scale);
    /// Moves it up from the holder's origin until the lower edge of `voc` lies at `y`.
    void standOn(double y) const;
    void hide() const;
};

/// An item at the origin of `holder`. A colour is tinted with itself, a shape with `shapeTint`.
Face addFace(const Ref<Group>& holder, Subject subject, const std::string& name, const FaceValues& values,
             const Content& content, Colour shapeTint = {});

} // namespace wavora
