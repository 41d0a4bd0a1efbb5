// A number or a letter lies at the foot of each of three pedestals. The child taps it and hears its
// name, and it hops up on top.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

#include <array>

namespace wavora {

namespace {

struct Values {
    int number;
    int titleRow;
    Subject subject;
    Millis touchPraise; ///< The last name's length comes on top.
    Millis touchGap;
};

constexpr std::array table{
    Values{.number = 23, .titleRow = 23, .subject = Subject::numbers, .touchPraise = -5ms, .touchGap = 600ms},
    Values{.number = 24, .titleRow = 24, .subject = Subject::letters, .touchPraise = -10ms, .touchGap = 500ms},
};

constexpr int pedestalCount = 3;
constexpr Ending demonstrated{.cheer = -300ms, .praise = 100ms, .boardExit = BoardExit::afterPraise};

TapEachValues timingOf(const Values& values) {
    return {
        .ending = {{.praise = values.touchPraise, .praiseClips = 1, .boardExit = BoardExit::withPraise},
                   {.praise = 500ms, .boardExit = BoardExit::withPraise}},
        .demonstration = {{.gap = values.touchGap, .ending = demonstrated},
                          {.firstStep = 600ms, .gap = 600ms, .ending = demonstrated}},
    };
}

class Pedestals final : public NameEach {
public:
    Pedestals(Game& owner, const Values& values)
        : NameEach(owner, values.subject, {.titleRow = values.titleRow}, timingOf(values)) {}

private:
    void buildBoard() override {
        Cursor row{.left = -140, .gap = 70};
        for (const std::string& item : draw(pedestalCount)) {
            const auto group = viewgame->addGroup();
            group->addImage("images/vat/gocda.png", 0.95);
            group->x = row.next(group->width());
            const auto letter = group->addImage(pictureOf(subject, item), 0.3);
            letter->y = 1.6 * letter->contentHeight();
            letters_.push_back(letter);
            addNamed(letter, item);
        }
        placeBoard(screenCentre.x, of<double>({1, 0.7}), bannerOffset(30));
    }

    Task playStep(Step step) override {
        const Ref<Image> letter = letters_[step.item];
        const Action blinking = isTv ? flash(letter) : letter->blink(600ms);
        co_await clickAndSay(step);
        blinking.cancel();
        letter->alpha = 1;
        if (!isTv && !step.isDemonstration) {
            co_await wait(100ms);
        }
        co_await animate(letter, {.y = letter->contentHeight() / 2 - letter->y, .time = 200ms});
    }

    void emptyBoard() override { viewgame->removeChildren(); }

    std::vector<Ref<Image>> letters_; ///< Each in a group whose origin is the centre of its pedestal.
};

} // namespace

void addPedestals(ActivityList& list) {
    addRows<Pedestals>(list, table);
}

} // namespace wavora
