#pragma once

#include "engine/display.hpp"

#include <deque>

namespace wavora {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Given the position of the chosen button, from 0, or nothing when the alert was dismissed.
    std::function<void(std::optional<std::size_t>)> onClose;
};

/// Questions for the grown-up, drawn above everything, one at a time. An open one takes all input
/// and pauses nothing. The last button has the keys' focus at first, so make that the harmless one.
class Alerts {
public:
    explicit Alerts(Stage& stage) : stage_(stage) {}

    void show(Alert alert);
    bool isOpen() const { return !queue_.empty(); }

    void onKey(const KeyEvent& event);
    void onAxis(const AxisEvent& event);

private:
    void build();
    double addMessage(Group& panel, double top) const;
    void addButtons(Group& panel, double y);
    void moveFocus(int by);
    void close(std::optional<std::size_t> choice);

    Stage& stage_;
    std::deque<Alert> queue_;
    std::vector<Ref<Rect>> plates_;
    std::size_t focus_ = 0;
    bool isStickPushed_ = false;
};

} // namespace wavora
