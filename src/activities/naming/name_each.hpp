#pragma once

#include "activities/cursor.hpp"
#include "activities/face.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

/// The naming boards: a few different items of one subject, each of which says its name when it is
/// tapped. A board supplies what holds the items, where they stand and how they leave.
class NameEach : public TapEach {
public:
    NameEach(Game& owner, Subject taught, const ActivityValues& activity, const TapEachValues& values)
        : TapEach(owner, activity, values), subject(taught) {}

protected:
    Names draw(int count) { return drawNames(subject, count, global, random); }
    Face addFace(const Ref<Group>& holder, const std::string& item, const FaceValues& values,
                 Colour shapeTint = {}) {
        return wavora::addFace(holder, subject, item, values, global, shapeTint);
    }
    void addNamed(const Ref<Node>& part, const std::string& item) { addItem(part, nameClip(subject, item)); }

    /// These end with the last layer.
    Action popIn(const Face& face);
    Action popOut(const Face& face);
    Action popOut(const Ref<Node>& object) {
        return func.AnimationHide(object, {.name = Hide::pop, .time = popTime});
    }

    static constexpr Millis popTime = 500ms;
    const Subject subject;
};

} // namespace wavora
