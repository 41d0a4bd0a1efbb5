// Three shapes or three colours stand in a zigzag on a wooden board. The child picks the one that the
// mascot wishes for, until she has had them all.

#include "activities/cursor.hpp"
#include "activities/finding/finding.hpp"
#include "activities/finding/wish.hpp"

#include <array>

namespace wavora {

namespace {

// Fields that start with "touch" or "tv" are read in that build alone; rulesOf makes the choice.
struct Values {
    int number; ///< Also its title's row.
    Subject subject;
    double scale;
    // Smaller than scale, so that a white rim stays visible. For a picture 200 wide, 0.5 and 0.48
    // give 100 and 96, which leaves 2 on either side.
    double tintedScale;
    double thoughtScale;
    PerBuild<double> middleRise; ///< Above the wooden board's centre, when the middle item is the high one.
    Millis touchFirstGap;
    Millis touchWaitWhenAlone;
    bool tvDropsFocus = false;
};

constexpr std::array table{
    Values{.number = 21,
           .subject = Subject::shapes,
           .scale = 0.5,
           .tintedScale = 0.48,
           .thoughtScale = 0.5,
           .middleRise = {120, 130},
           .touchFirstGap = 500ms,
           .touchWaitWhenAlone = 300ms,
           .tvDropsFocus = true},
    Values{.number = 22,
           .subject = Subject::colours,
           .scale = 0.95,
           .tintedScale = 0.9,
           .thoughtScale = 0.7,
           .middleRise = 120,
           .touchFirstGap = 100ms,
           .touchWaitWhenAlone = 0ms},
};

constexpr PerBuild<double> boardRise{1.3, 1.2};  ///< In the wooden board's heights.
constexpr PerBuild<double> bubbleLeft{0.9, 1.0}; ///< In its widths.
// Measured from the view's origin, unlike the rises, which are taken from the wooden board's
// centre.
constexpr PerBuild<double> lowRow{-30, 0};
constexpr double outerRise = 120;
constexpr double thoughtRise = 38; ///< Above the centre of the thought bubble.

class Zigzag final : public Wish {
public:
    Zigzag(Game& owner, const Values& values)
        : Wish(owner, {.titleRow = values.number, .titleSize = {23, 29}, .focus = FocusStyle::border},
               rulesOf(values, owner.global.isTv())),
          values_(values) {}

private:
    // Runs before the base is built, so it works from its parameters alone.
    static FindingRules rulesOf(const Values& values, bool onTv) {
        FindingRules rules = commonRules(onTv, Show::pop);
        if (onTv) {
            rules.demonstration.dropsFocusAfterFirst = values.tvDropsFocus;
        } else {
            // Only the amount is given, so the time falls back to the default of the swell's type.
            rules.swell = rules.demonstration.swell = {.by = 0.2};
            // These two replace the touch values of commonRules. Row 21 repeats its 500 ms and 300
            // ms, while row 22 shortens them to 100 ms and none.
            rules.demonstration.firstGap = values.touchFirstGap;
            rules.demonstration.waitWhenAlone = values.touchWaitWhenAlone;
        }
        return rules;
    }

    // The wooden board comes first because its measured size places the bubble and the row. The
    // bubble must be moved before the items are made, since their thoughts are placed from its
    // position.
    void buildBoard() override {
        const auto board = viewgame->addImage("images/vat/banggo2.png");
        board->y = screenHeight - of(boardRise) * board->height() + bannerOffset(30);
        const auto bg = addThoughtBubble();
        // A wooden board 800 wide puts the bubble at -720 on touch and at -800 on the TV.
        bg->moveTo(-of(bubbleLeft) * board->width(), -0.7 * bg->contentHeight());

        // One draw decides the whole zigzag. With board->y at 300 and a middleRise of 120, a high
        // middle item goes to 180 and the outer two to lowRow; otherwise the outer two go to 300 -
        // 120 = 180 and the middle one to lowRow.
        const bool isMiddleHigh = random.between(1, 2) == 2;
        const double outerY = isMiddleHigh ? of(lowRow) : board->y - outerRise;
        const double middleY = isMiddleHigh ? board->y - of(values_.middleRise) : of(lowRow);

        // A copy, so that whatever the draws do to the list leaves global.shape as it was.
        Names shapes = global.shape;
        std::vector<NamedColour> colours = brightColours(global);
        Cursor row{.left = -0.45 * board->width(), .gap = 20};
        for (int i = 0; i < itemCount; ++i) {
            // A colour is drawn for shapes too, where it is mere decoration. For colours it also
            // gives the name, so that tint and spoken name agree.
            const NamedColour colour = random.take(colours);
            const std::string itemName = values_.subject == Subject::shapes ? random.take(shapes) : colour.name;
            const Face face = addTinted(itemName, colour.tint, {bg->x, bg->y - thoughtRise});
            // The holder's width is known once its layers are in, so an item is placed after it
            // has been made.
            face.holder->moveTo(row.next(face.holder->width()), i == 1 ? middleY : outerY);
        }

        // Scaling comes first, because the TV's place depends on contentWidth.
        func.ScalseObj(viewgame);
        viewgame->moveTo(screenCentre.x + (isTv ? 0.25 * viewgame->contentWidth() : 100), aboveMascot(0.25));
    }

    /// An item whose white picture frames a tinted copy of itself.
    Face addTinted(const std::string& itemName, Colour tint, Point thoughtPlace) {
        // The colours share one picture and differ by tint alone; a shape has a picture of its
        // own.
        const std::string picture =
            values_.subject == Subject::shapes ? pictureOf(Subject::shapes, itemName) : "images/vat/color3.png";
        Face face{.holder = viewgame->addGroup()};
        const auto letter = face.addLayer(picture, values_.scale);
        const auto smallLetter = face.addLayer(picture, values_.tintedScale);
        const auto bgLetter = viewgame->addImage(picture, values_.thoughtScale);
        // The thought takes the item's tint, so that the child can match the two.
        smallLetter->tint = bgLetter->tint = tint;
        bgLetter->moveTo(thoughtPlace);

        addItem({.target = letter,
                 .face = face,
                 .body = {letter, smallLetter},
                 .thought = bgLetter,
                 .bgLetter = bgLetter},
                nameClip(values_.subject, itemName));
        return face;
    }

    void bringIn(const Ref<Node>& part) override {
        func.AnimationShow(part, {.name = Show::pop, .time = itemEntranceTime});
    }

    // Refers to the caller's row, which has to live as long as the activity.
    const Values& values_;
};

} // namespace

void addZigzag(ActivityList& list) {
    addRows<Zigzag>(list, table);
}

} // namespace wavora
