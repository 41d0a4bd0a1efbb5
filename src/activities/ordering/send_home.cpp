/*
 * Carries out the moves that boards with loose pieces share: settling an item, flying its piece
 * home, and timing the demonstration and the read-back. An item counts as loose while its piece is
 * armed, so settle() is what takes it out of firstLoose() and schedule().
 */
#include "activities/ordering/send_home.hpp"

namespace wavora {

void SendHome::hangBoard(double y) {
    constexpr double bannerRoom = 30;
    viewgame->moveTo(screenCentre.x, y + bannerOffset(bannerRoom));
}

std::optional<std::size_t> SendHome::firstLoose(std::span<const std::size_t> order) const {
    const auto found = std::ranges::find_if(order, [this](std::size_t item) { return isLoose(item); });
    return found != order.end() ? std::optional(*found) : std::nullopt;
}

// Turns true with the last settle(), before that piece has landed.
bool SendHome::areAllHome() const {
    return std::ranges::none_of(row, isArmed, &Item::piece);
}

void SendHome::settle(std::size_t item) const {
    disarm(row[item].piece);
    disarm(row[item].home);
}

void SendHome::setShown(const Ref<Node>& piece, bool isShown) {
    piece->alpha = isShown ? 1 : 0;
    piece->isVisible = isShown;
}

Task SendHome::flyHome(std::size_t item) {
    const Item& flying = row[item];
    co_await animate(flying.piece, {.x = flying.home->x, .y = flying.home->y, .time = flightTime});
    // Shown before the piece vanishes, so that the place doesn't blink empty.
    flying.home->alpha = 1;
    setShown(flying.piece, false);
}

Millis SendHome::schedule(std::span<const std::size_t> order, Millis firstStep, Millis gap) {
    Millis time = firstStep;
    for (const std::size_t item : order) {
        if (isLoose(item)) {
            startAfter(time, demonstrate(item));
            time += duration(row[item].clip) + gap;
        }
    }
    // Includes the last gap: from 200 ms, with a gap of 500 and clips of 1000 and 800, steps start
    // at 200 and 1700 and the result is 3000.
    return time;
}

/// An item stays armed until its turn, so that the focus can pass from each to the next.
Task SendHome::demonstrate(std::size_t item) {
    settle(item);
    co_await showStep(item);
}

Task SendHome::readBack(ReadBack values, Millis delay) {
    Millis time = delay + values.firstClip;
    for (const Item& item : row) {
        after(time, [this, &item] {
            flash(item.home);
            play(item.clip);
        });
        time += duration(item.clip) + values.pause;
    }
    // The loop adds a pause after the last clip too, which comes off here.
    co_await complete(values.ending, 0ms, time - values.pause);
}

} // namespace wavora
