// Four animals stand on a wooden board as shadows. The child taps a shadow, and the animal comes back
// in its own colours and is named.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

#include <array>

namespace wavora {

namespace {

constexpr ActivityValues activity{.titleRow = 12, .entrance = Show::fromBelow};

constexpr Ending ending(Millis cheer, Millis praise) {
    return {.cheer = cheer, .praise = praise, .boardExit = BoardExit::afterPraise, .exit = Hide::rise};
}

constexpr TapEachValues timing{
    .ending = ending(0ms, 500ms),
    .demonstration = {{.ending = ending(-100ms, 200ms)}, {.firstStep = 600ms, .ending = ending(-300ms, 200ms)}},
};

constexpr int animalCount = 4;
constexpr std::size_t rowLength = 2;
constexpr double animalScale = 0.8;
constexpr Colour shadow{0, 0, 0, 0.5};

class Silhouettes final : public NameEach {
public:
    explicit Silhouettes(Game& owner) : NameEach(owner, Subject::animals, activity, timing) {}

private:
    /// The TV's focus arrives while the pictures still pop in. It pulses a group round each, so that it
    /// doesn't take a half-grown picture's size for the one to come back to.
    void buildBoard() override {
        viewgame->addImage("images/vat/banggo2.png");
        std::array rows{Cursor{.left = -180, .gap = 50}, Cursor{.left = -180, .gap = 50}};
        for (const std::string& item : draw(animalCount)) {
            const std::size_t row = member_.size() / rowLength;
            const auto group = viewgame->addGroup();
            const Face face = addFace(group, item, {.scale = animalScale});
            group->moveTo(rows.at(row).next(face.voc()->width()), row == 0 ? -120 : 10);
            face.voc()->tint = shadow;
            face.hide();
            member_.push_back(face);
            addNamed(group, item);
        }
        placeBoard(screenCentre.x + of<double>({100, 150}), of<double>({0.55, 0.47}), bannerOffset(30));
    }

    void showObj() override {
        for (const Face& animal : member_) {
            popIn(animal);
        }
    }

    Task playStep(Step step) override {
        const Face& animal = member_[step.item];
        const Ref<Image> picture = animal.voc();
        co_await click();
        co_await animate(picture, {.alpha = 0, .time = 50ms});

        animal.holder->cancelAnimations();
        animal.holder->setScale(1);
        picture->setScale(animalScale);
        picture->tint = Colour::white();
        func.AnimationShow(picture, {.name = Show::pop, .time = step.isDemonstration ? 300ms : popTime});
        co_await play(clipOf(step));
    }

    void emptyBoard() override { viewgame->removeChildren(); }

    std::vector<Face> member_;
};

} // namespace

void addSilhouettes(ActivityList& list) {
    addOne<Silhouettes>(list, 12);
}

} // namespace wavora
