/*
 * Shows queued alerts one by one as a veil, a panel and a row of buttons on the stage's alert
 * layer. The front of the queue is the alert on screen: `show` builds it only if the queue was
 * empty, and `close` takes it off, builds the next and then reports the choice. Taps and the
 * choosing keys end in `close`, while the arrow keys and the stick move `focus_`, the index of the
 * highlighted plate.
 */
#include "engine/alerts.hpp"

#include "engine/stage.hpp"

#include <cmath>
#include <sstream>
#include <utility>

namespace wavora {

namespace {

constexpr Colour ink = Colour::bytes(0x33, 0x25, 0x4d);
constexpr Colour paper = Colour::bytes(255, 250, 235);
constexpr Colour plain = Colour::bytes(214, 238, 250);
constexpr Colour focused = Colour::bytes(255, 194, 71);

constexpr double panelWidth = 480;
constexpr double margin = 24;
constexpr double buttonHeight = 52;
constexpr TextStyle messageStyle{.size = 22};
constexpr std::size_t mostMessageLines = 8;

} // namespace

void Alerts::show(Alert alert) {
    queue_.push_back(std::move(alert));
    if (queue_.size() == 1) {
        stage_.cancelTouches();
        build();
    }
}

void Alerts::build() {
    const auto veil = stage_.alertLayer->addRect({screenWidth, screenHeight}, {.fill = {0, 0, 0.1, 0.55}});
    veil->moveTo(screenCentre);
    // Takes the touches that miss the buttons, so that none reach the game below.
    veil->touch = [](const TouchEvent&) { return true; };

    const auto panel = stage_.alertLayer->addGroup();
    const auto plate = panel->addRect({}, {.fill = paper, .stroke = ink, .strokeWidth = 3, .cornerRadius = 22});
    // Hangs the plate from its top edge, so that its height can be set once the text and buttons
    // are laid out, without moving that edge.
    plate->anchor.y = 0;
    const auto title = panel->addText(queue_.front().title, {.font = Font::bold, .size = 26}, ink);
    title->y = margin + title->height() / 2;
    // Only ever shrinks: 432 of the 480 units lie between the margins, so a title 540 wide gets a
    // scale of 0.8. The inner `max` avoids dividing by zero when the title has no width.
    title->setScale(std::min(1.0, (panelWidth - 2 * margin) / std::max(title->width(), 1.0)));

    const double buttonsTop = addMessage(*panel, margin + title->height() + margin / 2) + margin;
    addButtons(*panel, buttonsTop + buttonHeight / 2);
    plate->size = {panelWidth, buttonsTop + buttonHeight + margin};
    panel->centreOnChildren();
    panel->moveTo(screenCentre);
}

/// Breaks the message into lines that fit the panel, and returns where they end.
double Alerts::addMessage(Group& panel, double top) const {
    std::vector<std::string> lines;
    std::istringstream words(queue_.front().message);
    for (std::string word; words >> word && lines.size() <= mostMessageLines;) {
        const std::string longer = lines.empty() ? word : lines.back() + ' ' + word;
        // A word too wide for the panel still gets a line of its own, unbroken. Line breaks in the
        // message count as blanks, since `>>` splits at any white space.
        if (lines.empty() ||
            stage_.graphics.measureText(longer, messageStyle).width > panelWidth - 2 * margin) {
            lines.push_back(word);
        } else {
            lines.back() = longer;
        }
    }
    for (const std::string& line : lines) {
        const auto text = panel.addText(line, messageStyle, ink);
        text->y = top + text->height() / 2;
        top += text->height();
    }
    return top;
}

void Alerts::addButtons(Group& panel, double y) {
    const std::vector<std::string>& labels = queue_.front().buttons;
    // Each button gives up one margin of its pitch as the gap. Two buttons have a pitch of 228,
    // are 204 wide and stand at -114 and 114.
    const double pitch = (panelWidth - margin) / static_cast<double>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto button = panel.addGroup();
        button->moveTo((margin - panelWidth) / 2 + (static_cast<double>(i) + 0.5) * pitch, y);
        plates_.push_back(button->addRect({pitch - margin, buttonHeight},
                                          {.stroke = ink, .strokeWidth = 2.5, .cornerRadius = 16}));
        button->addText(labels[i], {.font = Font::bold, .size = 22}, ink);
        onTap(button, [] { return true; }, [this, i] { close(i); });
    }
    // A step this long is clamped to the last button, wherever the previous alert left the focus.
    moveFocus(static_cast<int>(labels.size()));
}

void Alerts::moveFocus(int by) {
    const int last = std::max(0, static_cast<int>(plates_.size()) - 1);
    focus_ = static_cast<std::size_t>(std::clamp(static_cast<int>(focus_) + by, 0, last));
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        plates_[i]->style.fill = i == focus_ ? focused : plain;
    }
}

void Alerts::onKey(const KeyEvent& event) {
    const std::string& key = event.keyName;
    // Escape acts as it goes down, because its release is the end of the press that opened the alert.
    if (event.phase == KeyPhase::down) {
        if (key == "escape" || key == "back") {
            close(std::nullopt);
        }
    } else if (key == "left" || key == "right") {
        moveFocus(key == "left" ? -1 : 1);
    } else if (key == "buttonB") {
        // Must come before the test for other names in `button`, which would choose instead of
        // dismissing.
        close(std::nullopt);
    } else if (key.starts_with("button") || key == "enter" || key == "space") {
        close(focus_);
    }
}

void Alerts::onAxis(const AxisEvent& event) {
    if (event.axis != "x") {
        return;
    }
    // One push makes one step: 0.7 followed by 0.9 moves once, and the stick must come back to 0.6
    // or less before it can move again.
    const bool wasPushed = std::exchange(isStickPushed_, std::abs(event.value) > 0.6);
    if (isStickPushed_ && !wasPushed) {
        moveFocus(event.value > 0 ? 1 : -1);
    }
}

void Alerts::close(std::optional<std::size_t> choice) {
    const Alert closed = std::move(queue_.front());
    queue_.pop_front();
    plates_.clear();
    isStickPushed_ = false;
    stage_.alertLayer->removeChildren();
    stage_.cancelTouches();
    if (isOpen()) {
        build();
    }
    // Comes last and uses a local, so `onClose` may itself call `show`: the queue and the layer
    // are settled by now.
    if (closed.onClose) {
        closed.onClose(choice);
    }
}

} // namespace wavora
