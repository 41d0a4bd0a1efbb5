#pragma once

#include "activities/tracing/paint.hpp"
#include "engine/task.hpp"

namespace wavora {

class TraceObject;

/// Makes glyphs that write themselves, for any scene that wants one: no stone, no touch and no ending
/// of their own. It has to outlive what it makes.
class classTrace {
public:
    explicit classTrace(Game& game) : game_(game) {}

    /// For whatever is drawn from now on, also by an object that exists already.
    void setColor(Colour colour) { colour_ = colour; }

    /// The glyph "1" to "9" or the capital "a", in the centre of the screen. Nothing for any other key.
    Ref<TraceObject> create(Group& parent, const std::string& key);

private:
    friend class TraceObject;

    Game& game_;
    Colour colour_;
};

/// One glyph's outline, with the paint under it and an arrow that runs ahead of the paint.
class TraceObject final : public Group {
public:
    struct Marker {
        Ref<Rect> circle;
        Ref<Image> obj; ///< An arrow along the stroke.
        bool active = false;
    };

    TraceObject(Stage& stage, classTrace& maker, std::string key, const Strokes& strokes);

    const std::string name;
    Ref<Image> stroke;            ///< The outline.
    Ref<Group> gtrace;            ///< Shows only inside the glyph.
    Ref<Group> gPoint;            ///< The paint's dots.
    Ref<Group> gPointMau;         ///< The markers and the arrow.
    Ref<Image> muiten;            ///< The arrow.
    std::vector<Marker> arrPoint; ///< One for each guide point, transparent.
    std::size_t curId = 1;        ///< The next point, from 1.
    Millis time = 100ms;          ///< The wait before the first step.

    std::size_t maxId() const { return points_.size(); }

    /// Writes the glyph, once. It stops where it is when the scene is left or the object removed.
    Action autoTrace();

private:
    void addMarker(std::size_t i);
    Task write();
    void step(std::size_t i);
    void discard() override;

    classTrace& maker_;
    const std::vector<GuidePoint> points_;
    std::optional<Action> writing_;
};

} // namespace wavora
