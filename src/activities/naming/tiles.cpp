// Six tiles bob in two rows, each with a letter or a number. The child taps a tile and hears what is on
// it, and the tile pops away.

#include "activities/naming/name_each.hpp"
#include "activities/naming/naming.hpp"

#include <array>

namespace wavora {

namespace {

// Runs two naming activities that share their timing and layout and differ in subject. buildBoard
// takes six names and fills tiles_ row by row, registering each tile as it goes, so that playStep
// can use the step's item number as an index. showObj sets the tiles moving and hands over the
// focus, and a step ends when its tile has popped out.
struct Values {
    int number;
    int titleRow;
    Subject subject;
};

constexpr std::array table{
    Values{.number = 54, .titleRow = 43, .subject = Subject::letters},
    Values{.number = 55, .titleRow = 8, .subject = Subject::numbers},
};

constexpr TapEachValues timing{
    .ending = Ending{.praise = 500ms},
    .demonstration = {{.gap = 500ms, .ending = {.cheer = -300ms, .praise = 300ms}},
                      {.firstStep = 600ms, .gap = 800ms, .ending = {.cheer = -300ms, .praise = 200ms}}},
};

constexpr int rowLength = 3;
constexpr std::array rowHeights{80.0, 260.0};
constexpr int tileLooks = 6;

class Tiles final : public NameEach {
public:
    Tiles(Game& owner, const Values& values)
        : NameEach(owner, values.subject,
                   {.titleRow = values.titleRow,
                    .focus = {.style = FocusStyle::border, .atReady = false, .rowLength = rowLength}},
                   timing) {}

private:
    void buildBoard() override {
        Names pool = poolOf(subject, global, random);
        // Six tiles take six names out of the pool, and at most one is added here, so poolOf must
        // yield at least five. With five, 5 < 6 adds a vowel, which may then stand on two tiles.
        if (pool.size() < rowHeights.size() * rowLength) {
            pool.push_back(random.pick(global.vowel)); // There is one vowel too few for the tiles.
        }
        const std::string look = "images/vat/ovuong_" + std::to_string(random.between(1, tileLooks)) + ".png";
        for (const double y : rowHeights) {
            Cursor row{.left = -150, .gap = 30};
            for (int column = 0; column < rowLength; ++column) {
                const std::string item = random.take(pool);
                const auto group = viewgame->addGroup();
                group->addImage(look, 0.8);
                // The width is taken before the picture goes in, so the tile alone sets the
                // spacing.
                group->moveTo(row.next(group->width()), y);
                const Face face = addFace(group, item, {.scale = 0.4});
                tiles_.push_back(face);
                addNamed(of<Ref<Node>>({group, face.voc()}), item);
            }
        }
        placeBoard(of<double>({0.43, 0.5}) * screenWidth, of<double>({1.3, 1.2}), bannerOffset(30));
    }

    void showObj() override {
        for (const Face& tile : tiles_) {
            func.effect(tile.holder);
        }
        handOverFocus();
    }

    Task playStep(Step step) override {
        const Face& tile = tiles_[step.item];
        tile.holder->cancelAnimations();
        // On TV the child's tap swells for 200ms and the demonstration for 300ms; the touch build
        // has 300ms for both.
        stress(tile, {.by = 0.1, .time = isTv && !step.isDemonstration ? 200ms : 300ms});
        co_await clickAndSay(step);
        co_await popOut(tile.holder);
    }

    std::vector<Face> tiles_;
};

} // namespace

void addTiles(ActivityList& list) {
    addRows<Tiles>(list, table);
}

} // namespace wavora
