#pragma once

#include "support/play.hpp"

namespace wavora {

/// A time of so many clicks' lengths, so many words' lengths and so many milliseconds.
struct Lag {
    int clicks = 0;
    int words = 0;
    double ms = 0;
};

/// The pace of an activity in which each tap is answered by a click and a word.
struct StepTimes {
    int number = 0;
    Build build = Build::touch;
    // From a tap.
    Lag word;
    Lag inputOpens;
    Lag cheer; ///< If it was the last.
    Lag praise;
    // In the demonstration, in milliseconds.
    int firstStep = 0;          ///< From the hook.
    int gap = 0;                ///< What a step takes beyond its word's length.
    int demonstratedCheer = 0;  ///< From the time that one more step would have had.
    int demonstratedPraise = 0; ///< Likewise.

    double secondTapSooner = 0; ///< By how much input opens sooner after the second tap.
};

/// Plays the activity by taps and then has it demonstrated, and holds both against the times.
void expectStepTimes(const StepTimes& times);

/// Chooses the target, waits until the step is over, and returns what was said for it.
std::string wordFor(Play& play, const Ref<Node>& target);

} // namespace wavora
