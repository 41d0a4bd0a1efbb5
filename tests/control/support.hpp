#pragma once

#include "support/play.hpp"

namespace wavora {

inline const InputDevice gamepad{.descriptor = "Gamepad 2", .displayName = "Gamepad"};
inline const InputDevice oldStick{.descriptor = "Gamepad 3", .displayName = "Old Stick"};

/// Presses and releases a key, and gives the game time to answer.
inline void press(Play& play, const InputDevice& device, const std::string& keyName) {
    play.send(KeyEvent{KeyPhase::down, keyName, device});
    play.send(KeyEvent{KeyPhase::up, keyName, device});
    play.wait(2ms);
}

inline void push(Play& play, const InputDevice& device, const std::string& axis, double value) {
    play.send(AxisEvent{axis, value, device});
    play.wait(2ms);
}

/// The TV build with a gamepad, and six tiles in a row that note when they are tapped.
class TilesTest : public testing::Test {
protected:
    TilesTest() {
        play.send(DeviceEvent{gamepad});
        for (int position = 1; position <= 6; ++position) {
            const auto tile = board->addRect({80, 40}, {});
            tile->moveTo(100 * position, 200);
            onTap(tile, [] { return true; }, [this, position] { taps.push_back(position); });
            tiles.emplace_back(tile);
        }
    }

    const Ref<Node>& tile(std::size_t position) const { return tiles.at(position - 1); }

    /// 0 when it is none of the tiles.
    int positionOf(const Ref<Node>& object) const {
        const auto found = std::ranges::find(tiles, object);
        return found != tiles.end() ? static_cast<int>(found - tiles.begin()) + 1 : 0;
    }

    virtual Ref<Node> focused() const { return controls.focused(); }

    /// Where the focus is after each of the remote's keys.
    std::vector<int> walk(const Names& keys) {
        std::vector<int> positions;
        for (const std::string& key : keys) {
            play.key(key);
            positions.push_back(positionOf(focused()));
        }
        return positions;
    }

    void handOver(const FocusOptions& options) {
        controls.addControls(tiles, options);
        play.wait(1ms);
    }

    Play play{Build::tv};
    PresetControls& controls = play.game.presetControls;
    Ref<Group> board = play.game.engine.stage.top->addGroup();
    std::vector<Ref<Node>> tiles;
    std::vector<int> taps;
};

} // namespace wavora
