/*
 * Drives the confirmation gate inside a running game and judges it by what gets through. The
 * fixture opens the gate before each test, types digits by tapping the key pictures where they are
 * drawn, and counts in passes how often the confirmed action ran. The tests compare that count,
 * the clips started and the pictures still drawn at moments just before and after a delay ends.
 */
#include "support/play.hpp"

namespace wavora {
namespace {

class GateTest : public testing::Test {
protected:
    GateTest() { open(); }

    void open() {
        gate.init();
        gate.showConfirm([this] { ++passes; });
        play.wait(50ms);
    }

    void enter(const std::vector<int>& digits) {
        for (const int digit : digits) {
            play.tap(keyOf(digit));
            play.wait(1ms);
        }
    }

    Point keyOf(int digit) const {
        return play.drawn("module/mConfirm/" + std::to_string(digit)).at(0).screenBounds().centre();
    }

    // Spoils the last digit alone, so the entry keeps its full length: 3 becomes 4, and 6 wraps
    // round to 1.
    std::vector<int> wrongEntry() const {
        std::vector<int> digits = gate.arr_result;
        digits.back() = digits.back() % 6 + 1;
        return digits;
    }

    // Declared before gate, which is bound to an object inside it.
    Play play;
    Gate& gate = play.game.grConfirm;
    int passes = 0;
};

TEST_F(GateTest, AWrongEntryLocksItForAWhileAndTheRightOneLetsThrough) {
    const std::vector<int> target = gate.arr_result;
    const std::size_t pictureCount = play.drawn("module/mConfirm/").size();
    play.tapPicture("images/bt_Play_normal");
    EXPECT_FALSE(play.global.isTouch) << "a touch has reached the home";
    gate.onClick.clear();

    enter(wrongEntry());
    EXPECT_THAT(play.clips().back(), testing::StartsWith("false/"));
    play.trace.clear();
    // The right digits begin 1991 ms after the last wrong one, counting the wait within enter, and
    // must still go unheard.
    play.wait(1990ms);
    enter(target);
    EXPECT_THAT(play.clips(), testing::IsEmpty());
    play.wait(3s);
    EXPECT_EQ(play.drawn("module/mConfirm/").size(), pictureCount);

    // The finger goes down on 1 and lifts elsewhere. It clicks, yet the full target typed next
    // must still pass.
    play.send(TouchEvent{TouchPhase::began, keyOf(1)});
    play.send(TouchEvent{TouchPhase::ended, {}});
    play.wait(1ms);
    EXPECT_THAT(play.clips(), testing::ElementsAre("click1"));
    enter(target);
    // With the 1 ms inside enter this makes 499 ms since the last digit; the action is due by 501
    // ms.
    play.wait(498ms);
    EXPECT_EQ(passes, 0);
    play.wait(2ms);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(play.shows("module/mConfirm/"));
}

TEST_F(GateTest, BackForgetsTheActionAtAnyMoment) {
    // Back is tapped with nothing typed, after a wrong entry, and after the right one while its
    // action is still pending. The 600 ms that follow outlast that delay of about 500 ms.
    for (const auto entry : {0, 1, 2}) {
        enter(std::array{std::vector<int>{}, wrongEntry(), gate.arr_result}.at(entry));
        play.tapPicture("module/mConfirm/bt_back");
        play.wait(600ms);
        EXPECT_FALSE(play.shows("module/mConfirm/"));
        open(); // While the last one is still fading out.
    }
    play.wait(5s);
    EXPECT_EQ(passes, 0);
    // The gate has been opened four times by now, yet one pass is expected. The copy keeps enter
    // from looping over the gate's own vector.
    enter(std::vector(gate.arr_result));
    play.wait(1s);
    EXPECT_EQ(passes, 1);
}

TEST_F(GateTest, ClosingBringsTheFrameBackOnceItHasFaded) {
    play.tapPicture("module/mConfirm/bt_back");
    play.wait(1s);
    play.enter(1);
    const Frame& frame = play.game.gbView;
    const Mascot& mascot = play.game.Wavora;
    const std::vector<Ref<Node>> parts{frame.dropDownMenu.grMenu, frame.dropDownMenu.menu, frame.title};
    open();
    play.wait(1s);
    EXPECT_EQ(mascot.MSwim->alpha, 0);
    // Hidden by hand, so that finding them shown again later proves that closing the gate did it.
    for (const Ref<Node>& part : parts) {
        part->alpha = 0;
    }
    mascot.MPause->isVisible = false;

    gate.hideConfirm();
    // The swimming mascot is back by 799 ms, but the rest returns between there and 801 ms.
    play.wait(799ms);
    EXPECT_EQ(mascot.MSwim->alpha, 1);
    EXPECT_FALSE(mascot.MPause->isVisible);
    play.wait(2ms);
    EXPECT_TRUE(mascot.MPause->isVisible);
    for (const Ref<Node>& part : parts) {
        EXPECT_EQ(part->alpha, 1);
    }
}

} // namespace
} // namespace wavora
