#pragma once

#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

struct Swell {
    double by = 0; ///< Added to the scale.
    Millis time = 200ms;
};

struct FaceValues {
    double scale = 1;
    double frontScale = 0; ///< Of the tinted layer, which only shapes and colours have.
    bool hasRim = true;    ///< Without one, an untinted copy of that layer lies under it.
};

/// What shows an item: its picture and, for a shape or a colour, a tinted layer over it.
struct Face {
    struct Layer {
        Ref<Image> image;
        double scale = 1; ///< At rest.
    };
    std::vector<Layer> layers; ///< From back to front.

    const Ref<Image>& voc() const { return layers.front().image; }
    const Ref<Image>& front() const { return layers.back().image; }

    /// Moves it up from its group's origin until the lower edge of `voc` lies at `y`.
    void standOn(double y) const;
    void hide() const;
};

/// The naming boards: a few different items of one subject, each of which says its name when it is
/// tapped. A board supplies what holds the items, where they stand and how they leave.
class NameEach : public TapEach {
public:
    NameEach(Game& owner, Subject taught, const ActivityValues& activity, const TapEachValues& values)
        : TapEach(owner, activity, values), subject(taught) {}

protected:
    Names draw(int count) { return drawNames(subject, count, global, random); }
    /// The colours that show on a pale ground: all but white.
    std::vector<NamedColour> strongColours() const { return {global.color.begin() + 1, global.color.end()}; }

    /// At the group's origin. A colour is tinted with itself, a shape with `shapeTint`.
    Face addFace(const Ref<Group>& group, const std::string& item, const FaceValues& values,
                 Colour shapeTint = {});
    void addNamed(const Ref<Node>& part, const std::string& item) { addItem(part, nameClip(subject, item)); }
    /// Corrects the board's aspect and puts its origin `rise` times its height above the foot of the screen.
    void placeBoard(double x, double rise, double offset);

    /// Flashes and swells every layer from its size at rest, even one that was still popping in.
    void stress(const Face& face, Swell swelling);
    Action popIn(const Face& face);
    Action popOut(const Face& face);
    Action popOut(const Ref<Node>& object) {
        return func.AnimationHide(object, {.name = Hide::pop, .time = popTime});
    }

    static constexpr Millis popTime = 500ms;
    const Subject subject;
};

} // namespace wavora
