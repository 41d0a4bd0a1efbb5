#pragma once

#include "activities/activity.hpp"

#include <span>

namespace wavora {

/// How a finished row is named once more, from left to right, before the screen ends.
struct ReadBack {
    Millis firstClip{}; ///< From the end of the last step, or of the demonstration's schedule.
    Millis pause{};     ///< Between two clips.
    Ending ending;      ///< From the end of the last clip.
};
static_assert(std::is_trivially_destructible_v<ReadBack>, "see Task");

/// The board rises away once the praise has been heard.
constexpr Ending risingAway(Millis cheer, Millis praise) {
    return {.cheer = cheer, .praise = praise, .boardExit = BoardExit::afterPraise, .exit = Hide::rise};
}

/// A wooden board with a row of places, and loose pieces below it that fly home to them. A family lays
/// out the row and says what a step looks like; the flight, the demonstration's schedule and the
/// read-back are here.
class SendHome : public Activity {
public:
    using Activity::Activity;

protected:
    static constexpr Millis flightTime = 300ms;
    static constexpr PerBuild<double> usualBoardY{0.2 * screenHeight, screenCentre.y - 130};

    struct Item {
        std::string clip;
        Ref<Node> home;  ///< Its place on the board.
        Ref<Node> piece; ///< Armed for as long as it is loose. An item that is home from the start has none.
    };

    /// Plays one step of the demonstration. The item has just been disarmed.
    virtual Task showStep(std::size_t item) = 0;

    Ref<Image> addBoardPicture() const { return viewgame->addImage("images/vat/banggo1.png"); }
    /// Centres the board, and hangs it at a height on the screen.
    void hangBoard(double y);

    bool isLoose(std::size_t item) const { return isArmed(row[item].piece); }
    /// The first of these items that is still loose.
    std::optional<std::size_t> firstLoose(std::span<const std::size_t> order) const;
    bool areAllHome() const;
    /// Neither its piece nor its place takes another tap.
    void settle(std::size_t item) const;

    /// Pieces wait on one spot, where only one shows. The TV's focus heeds visibility and not alpha.
    static void setShown(const Ref<Node>& piece, bool isShown);
    /// The piece flies to its place and merges with it.
    Task flyHome(std::size_t item);

    /// Starts a step for each of these items that is loose, a clip and a `gap` apart. The steps don't
    /// wait for each other. Returns how far off the schedule's end is.
    Millis schedule(std::span<const std::size_t> order, Millis firstStep, Millis gap);
    /// Each place flashes while it is named, and then the screen completes.
    Task readBack(ReadBack values, Millis delay = 0ms);

    std::vector<Item> row; ///< From left to right.

private:
    Task demonstrate(std::size_t item);
};

} // namespace wavora
