#pragma once

#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/task.hpp"

namespace wavora {

class Game;

/// The grown-ups' gate. It covers the screen and asks, in written words, for three digits, which a
/// child who can't read yet won't give. Only then does the action that it guards run.
class Gate {
public:
    explicit Gate(Game& game);

    const Ref<Group> groupConfirm;
    std::vector<int> arr_result; ///< The digits that are asked for.
    std::vector<int> onClick;    ///< The digits entered so far.
    bool isTouch = false;        ///< The gate's own lock, while a wrong entry is answered.

    /// Builds the gate, transparent, with a new target. Call it before every `showConfirm`.
    void init();
    void showConfirm(Callback action);
    /// Closes in a moment, and then runs the action unless it has been forgotten.
    void hideConfirm();

    const std::vector<int>& generateTap();
    Ref<Group> initStringShow();

private:
    void addDigits();
    void addBackButton();
    void enter(int digit);
    void refuse();
    Task blinkPrompt();
    void close();
    void empty();
    void fadeSwimmer(double alpha, Millis time) const;
    void restoreFrame() const;

    Game& game_;
    const Ref<Group> keypad_; ///< The background and the digit buttons.
    const Ref<Group> grString_;
    const Ref<Group> grClickString_;
    Ref<Image> btback_;
    Callback callBack_;
    Sound audioLoad_;
    Sound falseAudio_;
    Action closing_;
    ActionList refusal_;
};

} // namespace wavora
