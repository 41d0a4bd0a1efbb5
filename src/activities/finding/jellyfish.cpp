// Three jellyfish each carry a letter, a number or a fruit. The child picks the one that the mascot
// wishes for, until she has had them all.

#include "activities/cursor.hpp"
#include "activities/finding/finding.hpp"
#include "activities/finding/wish.hpp"

#include <array>

namespace wavora {

namespace {

// One row holds what sets one activity apart, while everything the rows share stays in Jellyfish.
// In a PerBuild the touch build's value comes first and the TV's second; a lone value serves both.
struct Values {
    int number; ///< Also its title's row.
    PerBuild<double> titleSize;
    Subject subject;
    double scale;
    double thoughtScale;
    double thoughtRise; ///< Above the centre of the thought bubble.
    Millis swellTime;
    PerBuild<Millis> shrinkTime;
    // Read only in the touch build; on the TV the praise keeps the delay that FindingRules starts
    // with.
    Millis touchPraise;
    bool tvWaitsForName = false;
};

// The designators must keep the order of the fields in Values. The array takes its length from the
// rows, so no count has to change with them.
constexpr std::array table{
    Values{.number = 18,
           .titleSize = {23, 29},
           .subject = Subject::letters,
           .scale = 0.3,
           .thoughtScale = 0.35,
           .thoughtRise = 33,
           .swellTime = 300ms,
           .shrinkTime = 300ms,
           .touchPraise = 500ms,
           .tvWaitsForName = true},
    Values{.number = 19,
           .titleSize = {22, 28},
           .subject = Subject::numbers,
           .scale = 0.3,
           .thoughtScale = 0.35,
           .thoughtRise = 38,
           .swellTime = 200ms,
           .shrinkTime = {200ms, 300ms},
           .touchPraise = 800ms},
    Values{.number = 20,
           .titleSize = {23, 29},
           .subject = Subject::fruits,
           .scale = 0.7,
           .thoughtScale = 0.8,
           .thoughtRise = 38,
           .swellTime = 200ms,
           .shrinkTime = {200ms, 300ms},
           .touchPraise = 800ms},
};

constexpr Size jellyfishSize{93, 136};
constexpr PerBuild<double> rowDepth{1.3, 1.5}; ///< In jellyfish heights, below the thought bubble.

class Jellyfish final : public Wish {
public:
    // The base class is built first, so its arguments come from the parameters: values_ is not yet
    // bound while they are evaluated.
    Jellyfish(Game& owner, const Values& values)
        : Wish(owner,
               {.titleRow = values.number,
                .titleSize = values.titleSize,
                .tvWaitsForName = values.tvWaitsForName},
               rulesOf(values, owner.global.isTv())),
          values_(values) {}

private:
    // Static, because it runs before the base exists. That is why the build comes in as a
    // parameter instead of being read from the activity.
    static FindingRules rulesOf(const Values& values, bool onTv) {
        FindingRules rules = commonRules(onTv, Show::fromBelow);
        // A child's pick and the demonstration share one swell: a tenth on the TV and a fifth on
        // touch, with the row's time.
        rules.swell = rules.demonstration.swell = {.by = onTv ? 0.1 : 0.2, .time = values.swellTime};
        rules.shrinkTime = onTv ? values.shrinkTime.tv : values.shrinkTime.touch;
        rules.exit = rules.demonstration.boardExit = Hide::rise;
        if (onTv) {
            // It stays unseen for as long as a pop lasts. It must not really pop, because the focus list
            // comes meanwhile and takes the scale it meets for the resting one.
            const Millis popTime = rules.firstThought.time;
            // The time is 10/21 of the pop's: a pop of 420 ms would give 140 + 60 = 200 ms.
            rules.firstThought = {.name = Show::fade, .time = popTime / 3 + popTime / 7, .isSeen = false};
        } else {
            rules.praise = values.touchPraise;
        }
        return rules;
    }

    // The bubble stays at the board's origin, and the row and the thoughts are placed from there.
    // Moving the bubble alone would leave both behind.
    void buildBoard() override {
        addThoughtBubble();
        // Before the banner's offset this is 1.3 × 136 = 176.8 on touch and 1.5 × 136 = 204 on the
        // TV.
        const double y = of(rowDepth) * jellyfishSize.height + bannerOffset(30);
        Cursor row{.left = 160, .gap = 70};
        for (const std::string& itemName : drawNames(values_.subject, itemCount, global, random)) {
            addJellyfishAt({row.next(jellyfishSize.width), y}, itemName);
        }
        // The board is scaled after it is filled and placed last, level with a point almost one
        // mascot height above her centre.
        func.ScalseObj(viewgame);
        viewgame->moveTo(0.2 * screenWidth, aboveMascot(0.93));
    }

    // The group itself is not moved. Jellyfish and letter each get their place in the board's own
    // coordinates, so moving the group as well would shift them twice.
    void addJellyfishAt(Point place, const std::string& itemName) {
        const auto group = viewgame->addGroup();
        const auto consua = group->addSprite("images/vat/consua.png", jellyfishSize, // The jellyfish.
                                             {{.name = "active", .frames = {1, 2, 1}, .time = 2000ms}});
        consua->play();
        consua->moveTo(place);

        const Face face = addFace(group, values_.subject, itemName, {.scale = values_.scale}, global);
        const Ref<Image>& letter = face.voc();
        // The letter goes 93 units up, one jellyfish width. Half the jellyfish's height is 68, so
        // the letter's place is clear of its body.
        letter->moveTo(place.x, place.y - jellyfishSize.width);
        // The thought hangs on the board and not in the group, so hiding or moving a jellyfish
        // does not take its thought along.
        const auto bgLetter = viewgame->addImage(pictureOf(values_.subject, itemName), values_.thoughtScale);
        bgLetter->y = -values_.thoughtRise;

        // On touch the whole group is the target, so the jellyfish counts as well as the letter;
        // on the TV it is the letter alone.
        addItem({.target = of<Ref<Node>>({group, letter}),
                 .face = face,
                 .body = {consua, letter},
                 .thought = bgLetter,
                 .bgLetter = bgLetter},
                nameClip(values_.subject, itemName));
    }

    void bringIn(const Ref<Node>& part) override {
        func.AnimationShow(part, {.name = Show::fromBelow, .time = itemEntranceTime});
    }

    // A reference, so the row must outlive the activity. The rows of the table do, as they have
    // static storage.
    const Values& values_;
};

} // namespace

void addJellyfish(ActivityList& list) {
    addRows<Jellyfish>(list, table);
}

} // namespace wavora
