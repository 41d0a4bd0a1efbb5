#pragma once

#include "engine/display.hpp"

#include <array>

namespace wavora {

class Engine;
class Func;

enum class Mood { swim, introduce, pause, right_answer, wrong_answers };

/// The wavora, who keeps the child company from the lower left corner, in one of five moods at a time.
/// Her sprites lie above the scenes and last from the first activity until the way home.
class Mascot {
public:
    Mascot(Engine& engine, Func& func);

    Ref<Sprite> MSwim;
    Ref<Sprite> MIntro;
    Ref<Sprite> MPause;
    Ref<Sprite> MRight;
    Ref<Sprite> MWrong;

    /// Whether the sprites exist.
    bool isShow() const { return static_cast<bool>(MSwim); }
    /// Builds the five sprites, hidden.
    void init();
    void destroy();

    void show_MSwim() { show(MSwim); }
    void show_MIntro() { show(MIntro); }
    void show_MPause() { show(MPause); }
    void show_MRight() { show(MRight); }
    void show_MWrong() { show(MWrong); }

    /// One pass of a mood's loop; for some moods it is drawn by chance.
    Millis drawLoopTime(Mood mood);
    /// A sprite of that mood at its natural size, for a scene that shows her in a place of its own.
    static Ref<Sprite> addSprite(Group& parent, Mood mood, Millis loopTime);

private:
    Ref<Sprite> build(Mood mood);
    std::array<Ref<Sprite>, 5> sprites() const { return {MSwim, MIntro, MPause, MRight, MWrong}; }
    void show(const Ref<Sprite>& chosen) const;

    Engine& engine_;
    Func& func_;
    std::array<Millis, 5> loopTimes_; ///< Drawn once for the run.
};

} // namespace wavora
