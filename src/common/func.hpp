#pragma once

#include "common/content.hpp"
#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "engine/task.hpp"

#include <nlohmann/json_fwd.hpp>

#include <set>

namespace wavora {

class Engine;
struct Global;

enum class Show {
    fade = 0,
    fromAbove = 1,
    fromBelow = 2,
    fromLeft = 3,
    fromRight = 4,
    pop = 5,    ///< From nothing to a little too large, and back.
    shrink = 6, ///< From double size to a little too small, and back.
};

enum class Hide {
    fade = 0,
    rise = 1,
    sink = 2,
    toRight = 3,
    toLeft = 4,
    pop = 5,  ///< Swells a little, then shrinks to nothing.
    grow = 6, ///< Shrinks a little, then grows to double size.
};

template <typename Name>
struct AnimationOptions {
    Name name = Name::fade;
    /// 300 ms unless given; 200 for 5 and 400 for 6, whose two stages last a third and a seventh of it.
    std::optional<Millis> time;
    double len = 50;              ///< The distance of 1 to 4.
    std::optional<Easing> easing; ///< Of 0 to 4.
    std::optional<double> alpha;  ///< Replaces the start alpha, and the last stage's of hides 5 and 6.
    std::optional<double> xScale; ///< Replace the far scale of 5 and 6.
    std::optional<double> yScale;
};
static_assert(std::is_trivially_destructible_v<AnimationOptions<Show>>, "see Task");

/// The helpers that every scene uses: aspect correction, entrances and exits, idle motions, clean-up.
class Func {
public:
    Func(Engine& engine, Global& global) : engine_(engine), global_(global) {}

    /// Aspect correction: shrinks the axis that the screen stretches more, so that the object keeps its
    /// proportions. It multiplies, so call it once, after setting the object's scale.
    void ScalseObj(const Ref<Node>& object) const;
    /// The centre of the object's box on the screen.
    static Point getRealXY(const Ref<Node>& object) { return object->contentBounds().centre(); }

    /// Both first cancel the object's animations. A shown object ends opaque and a hidden one
    /// transparent, either way in the place and at the scale it had.
    Action AnimationShow(const Ref<Node>& object, const AnimationOptions<Show>& options = {});
    Action AnimationHide(const Ref<Node>& object, const AnimationOptions<Hide>& options = {});

    /// An endless bob, down and up, until the object's animations are cancelled.
    void effect(const Ref<Node>& object);
    /// An endless wobble, right and left.
    void myEffect(const Ref<Node>& object);

    static void removeTimer(ActionList& timers) { timers.cancel(); }
    static void pauseTimer(const ActionList& timers) { timers.pause(); }
    static void resumeTimer(const ActionList& timers) { timers.resume(); }
    static void stopAudio(ActionList& channels) { channels.cancel(); }
    static void clearAudio(std::set<Sound>& sounds) { sounds.clear(); }
    static void cancelAllTransitions(ActionList& transitions) { transitions.cancel(); }

    /// Replaces a JSON file of the documents directory, whole or not at all.
    bool saveTableToFile(const nlohmann::json& table, const std::string& fileName) const;
    /// Null when the file is missing, longer than `longest` bytes or isn't JSON.
    nlohmann::json loadTableFromFile(const std::string& fileName, std::size_t longest) const;

    static bool isVowel(const Names& vowels, std::string_view letter);

private:
    Action run(const Ref<Node>& object, Task animation);
    void sway(const Ref<Node>& object, Point by, Millis shortestLeg);

    Engine& engine_;
    Global& global_;
};

/// Deeper JSON is taken as malformed: copying or writing a value takes stack for each level.
inline constexpr int deepestJson = 64;

/// Stops looking at `levels` below `value`, and so takes no more stack than that.
bool isDeeperThan(const nlohmann::json& value, int levels);

/// Null when the text isn't JSON, or is nested deeper than `deepestJson`.
nlohmann::json decodeJson(const std::string& text);

} // namespace wavora
