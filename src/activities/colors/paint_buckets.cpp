// Three buckets of paint stand below an uncoloured picture. The child taps a bucket, it tips over the
// picture, and the picture takes on the colour that is named.

#include "activities/colors/colors.hpp"
#include "activities/cursor.hpp"
#include "activities/subject.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

namespace {

constexpr ActivityValues activity{.titleRow = 10, .entrance = Show::fromAbove};

// `cheer` keeps its default of 0 ms, so in a demonstration the ending brings the cheer, as the
// schedule runs out.
constexpr Ending demonstrated{.praise = 300ms, .boardExit = BoardExit::afterPraise, .exit = Hide::rise};

// With `praise` at 0 and `praiseClips` at 1, a last clip of 800 ms puts the praise 800 ms after
// the end of the last step. `stepsMoveFocus` goes with the `focusNext` calls in `playStep`.
constexpr TapEachValues pace{
    .ending =
        Ending{
            .cheer = std::nullopt, // It comes as the last colour has been named.
            .praise = 0ms,
            .praiseClips = 1,
            .boardExit = BoardExit::afterPraise,
            .exit = Hide::rise,
        },
    .demonstration = {{.gap = 900ms, .ending = demonstrated},
                      {.firstStep = 600ms, .gap = 900ms, .ending = demonstrated}},
    .stepsMoveFocus = true,
};

constexpr int bucketCount = 3;
constexpr double pouringAngle = -50;

class PaintBuckets final : public TapEach {
public:
    explicit PaintBuckets(Game& owner) : TapEach(owner, activity, pace) {}

private:
    struct Item {
        Ref<Group> group;
        Ref<Image> bgVoso; ///< The bucket.
        Ref<Image> after;  ///< The picture in the bucket's colour.
    };

    /// Each picture gets its own aspect correction, and the board none.
    Ref<Image> addCorrected(Group& parent, const std::string& picture) {
        const auto image = parent.addImage("images/vat/" + picture + ".png");
        // Corrected before the callers ask for the content size, so that they lay out the board
        // with the final measures.
        func.ScalseObj(image);
        return image;
    }

    void buildBoard() override {
        addCorrected(*viewgame, "banggo1");
        const std::string picture = "fillcolor" + std::to_string(random.between(1, 3));
        const auto before = addCorrected(*viewgame, picture);
        // In proportion to the picture's height: one 400 high lies at 100 on TV and at 88 in the
        // touch build.
        before->y = (isTv ? 0.25 : 0.22) * before->contentHeight();

        std::vector<NamedColour> colours = brightColours(global);
        Cursor row{.left = -200, .gap = 100};
        for (int i = 0; i < bucketCount; ++i) {
            const NamedColour colour = random.take(colours);
            const auto group = viewgame->addGroup();
            const auto bgVoso = addCorrected(*group, "thung" + colour.name);
            bgVoso->moveTo(row.next(bgVoso->contentWidth()),
                           screenCentre.y + (isTv ? 1 : 0.4) * bgVoso->contentHeight());

            const auto painted = addCorrected(*group, picture);
            // The same picture at the same place, so that it covers the uncoloured one exactly. A
            // place on the board is used inside a group here, which holds only while the groups
            // stay unmoved.
            painted->moveTo(before->position());
            painted->tint = colour.tint;
            painted->alpha = 0;
            number_.push_back({group, bgVoso, painted});
            // Entered in the same order as `number_`, because `step.item` indexes both. The TV's
            // focus moves between armed parts, so there the bucket alone is armed; the group would
            // take in the picture too.
            addItem(isTv ? Ref<Node>(bgVoso) : group, nameClip(Subject::colours, colour.name));
        }
        // The height comes to 110 on TV, and to 96 in the touch build, or 126 when a banner may
        // show.
        viewgame->moveTo(screenCentre.x, (isTv ? 110 : 96) + bannerOffset(30));
    }

    Task playStep(Step step) override {
        const Item& item = number_[step.item];
        // Otherwise the new colour could appear behind one that an earlier bucket left on the
        // picture.
        item.group->toFront();
        flash(item.bgVoso);
        co_await click();
        if (isTv && !step.isDemonstration) {
            // The bucket was added before its picture and would be covered by it as the colour
            // appears.
            item.bgVoso->toFront();
        }
        co_await wait(300ms);
        co_await animate(item.bgVoso, {.x = item.after->x + 30, .y = item.after->y, .time = 300ms});

        if (step.isDemonstration) {
            focusNext();
        }
        // Not awaited, so the colour is named while the bucket tips.
        sayAndCheer(step);
        co_await animate(item.bgVoso, {.rotation = pouringAngle, .time = 300ms});
        if (!step.isDemonstration) {
            focusNext();
        }
        co_await paint(item);
    }

    /// The earlier colour goes only when the new one covers it.
    Task paint(const Item& item) {
        // Not awaited either: the bucket rises away while the colour takes its full second to
        // appear.
        func.AnimationHide(item.bgVoso, {.name = Hide::rise});
        co_await func.AnimationShow(item.after, {.name = Show::pop, .time = 1000ms});
        for (const Item& other : number_) {
            other.after->alpha = &other == &item ? 1 : 0;
        }
    }

    // A skip clears the board at once, in place of the usual sinking.
    void emptyBoard() override { viewgame->removeChildren(); }

    std::vector<Item> number_;
};

} // namespace

void addPaintBuckets(ActivityList& list) {
    addOne<PaintBuckets>(list, 30);
}

} // namespace wavora
