// The reward for every tenth activity: a sunken ship with twelve gifts, and a chest. The child picks a gift,
// or the chest for a surprise; it rises from the chest in a bubble and flies to its place on the ship.

#include "scenes/scenes.hpp"
#include "shell/game_scene.hpp"

#include <nlohmann/json.hpp>

#include <array>

namespace wavora {

namespace {

struct GiftPlace {
    double scale;
    Point place; ///< From the ship's centre, in the gift's own width and height.
    Point badge; ///< From the gift's centre, in the badge's width and height.
};

constexpr std::array places{
    GiftPlace{.scale = 1.2, .place = {0.62, -1.8}, .badge = {-0.5, -1.2}},
    GiftPlace{.scale = 1.1, .place = {3.7, -1}, .badge = {-1, -0.5}},
    GiftPlace{.scale = 1, .place = {2, -0.9}, .badge = {-0.6, -0.2}},
    GiftPlace{.scale = 1.2, .place = {2.2, 1.9}, .badge = {-0.6, -1}},
    GiftPlace{.scale = 1, .place = {1, -0.1}, .badge = {-0.6, -0.6}},
    GiftPlace{.scale = 1.1, .place = {-2.5, -0.2}, .badge = {-0.9, -0.5}},
    GiftPlace{.scale = 1.1, .place = {0.1, 1.7}, .badge = {-0.5, -0.9}},
    GiftPlace{.scale = 1.1, .place = {-0.7, -0.8}, .badge = {-0.6, -0.9}},
    GiftPlace{.scale = 1.2, .place = {4.2, 1.5}, .badge = {0.1, -0.9}},
    GiftPlace{.scale = 1.1, .place = {-1.4, 2}, .badge = {-0.7, -0.8}},
    GiftPlace{.scale = 1.1, .place = {-2.5, -1.7}, .badge = {-0.7, -0.9}},
    GiftPlace{.scale = 1.1, .place = {2.7, 0.3}, .badge = {-0.5, -0.7}},
};
/// The gifts' numbers, row by row from left to right.
constexpr std::array<std::size_t, places.size()> focusOrder{11, 8, 1, 3, 2, 6, 5, 12, 10, 7, 4, 9};

constexpr const char* countsFile = "achivement.txt";
constexpr std::size_t longestCounts = 1024; ///< Twelve counts take 133 bytes at the most.
constexpr const char* question = "good_job_choose_a_reward";
constexpr const char* click = "click1";
constexpr Millis bubblesSoundDelay = 1000ms;
constexpr Millis demonstrationDelay = 500ms;
constexpr Millis riseTime = 500ms;
constexpr Millis burstTime = 300ms;
constexpr Millis flightTime = 800ms;
constexpr Millis admiringTime = 500ms;
constexpr double riseHeight = 0.6 * screenHeight;

/// How often the child has received each gift.
using Counts = std::array<int, places.size()>;

/// One bad entry must not cost the child the rest of the collection.
Counts readCounts(const nlohmann::json& file) {
    constexpr double most = std::numeric_limits<int>::max() - 1; // Leaves room for the next gift.
    Counts counts{};
    for (std::size_t i = 0; file.is_array() && i < std::min(file.size(), counts.size()); ++i) {
        if (file[i].is_number()) {
            counts.at(i) = static_cast<int>(std::clamp(file[i].get<double>(), 0.0, most));
        }
    }
    return counts;
}

std::string giftPicture(std::size_t index) {
    return "images/achivement/qua_" + std::to_string(index + 1) + ".png";
}

/// One visit gives exactly one gift, which is stored the moment it lands.
class GiftScene final : public FramedScene {
public:
    using FramedScene::FramedScene;

    void create() override {
        buildFrame(global.titleRow(1).name, 32); // The title never shows here.
        showMenuToggle(false);
        counts_ = readCounts(func.loadTableFromFile(countsFile, longestCounts));
        buildBoard();
        clip(question);
        clip(click);
        loadMusic(music_);
        global.autoPlay = [this] { start(demonstrate()); };
    }

    void didShow() override {
        Wavora.MSwim->isVisible = false;
        const std::vector<int> free = engine.audio.freeChannels();
        play(question).then([this] { openInput(); });
        if (free.size() >= 3) {
            music_.start(bubblesSoundDelay, Music::QuietChannels{.tune = free[1], .bubbles = free[2]});
        }
    }

    void willHide() override {
        music_.stop();
        FramedScene::willHide();
    }

private:
    struct Gift {
        Ref<Image> picture;
        Ref<Text> myText; ///< Its count, on the badge.
    };

    std::string nameLeftIn(const std::string& variable, const std::string& otherwise) const {
        const auto found = engine.scenes.variables.find(variable);
        return found != engine.scenes.variables.end() ? found->second : otherwise;
    }

    void showMenuToggle(bool isVisible) const {
        if (const auto& toggle = gbView.dropDownMenu.menu) {
            toggle->isVisible = isVisible;
        }
    }

    void buildBoard() {
        viewgame_ = view->addGroup();
        const auto tau = viewgame_->addImage("images/achivement/conthuyen.png"); // The ship.
        tau->x = screenCentre.x - 0.15 * tau->width();

        ruong_ = viewgame_->addImage("images/achivement/thungqua_1.png");
        ruong_->moveTo(screenWidth - ruong_->width() / 2, tau->y + 0.4 * ruong_->height());
        arm(ruong_, std::nullopt);
        ruongmo_ = viewgame_->addImage("images/achivement/thungqua_2.png");
        ruongmo_->moveTo(ruong_->position());
        ruongmo_->alpha = 0;

        // The gifts lie in a group of their own, under every badge, so that the focus frame, which goes
        // into the focused gift's group, never hides a count.
        shelf_ = viewgame_->addGroup();
        for (std::size_t index = 0; index < places.size(); ++index) {
            addGift(index, tau->position());
        }
        func.ScalseObj(viewgame_);
        viewgame_->y = screenHeight - 0.48 * viewgame_->contentHeight();
    }

    void addGift(std::size_t index, Point ship) {
        const auto& [scale, place, badgePlace] = places.at(index);
        auto& [picture, myText] = gifts_.at(index);
        picture = shelf_->addImage(giftPicture(index), scale);
        picture->moveTo(ship + Point{place.x * picture->width(), place.y * picture->height()});
        arm(picture, index);

        const auto badge = viewgame_->addGroup();
        badge->addImage("images/achivement/bongbongnuoc_1.png", 0.25);
        myText = badge->addText(std::to_string(counts_.at(index)), {.font = Font::bold, .size = 20},
                                Colour::black());
        badge->moveTo(picture->position() +
                      Point{badgePlace.x * badge->width(), badgePlace.y * badge->height()});
        func.effect(badge);
    }

    /// The chest stands for no gift in particular.
    void arm(const Ref<Node>& object, std::optional<std::size_t> gift) {
        const auto accept = [this, object, gift] {
            lockForGood();
            object->touch = nullptr;
            isFromChest_ = !gift;
            start(give(gift ? *gift : random.index(places.size()), true));
        };
        onTap(object, [this] { return !global.isTouch; }, accept);
    }

    void openInput() {
        if (global.isVisitEnding) {
            return;
        }
        global.isTouch = false;
        startIdleTimer();
        if (isTv) {
            std::vector<Ref<Node>> list;
            for (const std::size_t number : focusOrder) {
                list.emplace_back(gifts_.at(number - 1).picture);
            }
            list.emplace_back(ruong_);
            presetControls.addControls(list, {.typeView = FocusStyle::zoom});
        }
    }

    Task demonstrate() {
        if (global.isVisitEnding) {
            co_return;
        }
        lockForGood();
        co_await wait(demonstrationDelay);
        co_await give(random.index(places.size()), isTv);
    }

    Task give(std::size_t index, bool withClick) {
        std::swap(ruong_->alpha, ruongmo_->alpha);
        const Ref<Sprite> bubble = addBubble();
        const Ref<Image> copy = viewgame_->addImage(giftPicture(index));
        copy->moveTo(bubble->x, bubble->y + 0.15 * copy->height());
        if (withClick) {
            co_await play(click);
        }

        animate(bubble, {.y = bubble->y - riseHeight, .time = riseTime});
        co_await animate(copy, {.y = copy->y - riseHeight, .time = riseTime});
        bubble->play();
        play("you_have_receive_a_new_gift");
        co_await wait(burstTime);
        bubble.remove();
        co_await wait(admiringTime);

        const Point home = gifts_.at(index).picture->position();
        co_await animate(copy, {.x = home.x, .y = home.y, .time = flightTime});
        copy.remove();
        collect(index);
        co_await wait(admiringTime);
        leave();
    }

    Ref<Sprite> addBubble() {
        constexpr double scale = 0.8;
        auto bubble =
            viewgame_->addSprite("images/achivement/bongbong.png", {181, 173},
                                 {{.name = "active", .frames = {1, 2, 3}, .time = burstTime, .loopCount = 1}});
        bubble->setScale(scale);
        bubble->moveTo(ruong_->x + 0.2 * scale * bubble->width(), ruong_->y);
        return bubble;
    }

    void collect(std::size_t index) {
        const int count = ++counts_.at(index);
        func.saveTableToFile(counts_, countsFile);
        global.isGift = true;
        gifts_.at(index).myText->setText(std::to_string(count));
    }

    void leave() {
        music_.stop();
        func.AnimationHide(viewgame_, {.name = Hide::rise});
        showMenuToggle(true);
        Wavora.MSwim->isVisible = true;
        if (!isFromChest_) {
            game.banner.onGiftPicked();
        }
        gbView.nextView(finished_, global.sceneName, beforeFinished_);
    }

    // The activity that earned the gift and the scene before it, neither of which is to come next.
    const std::string finished_ = nameLeftIn("cur", name);
    const std::string beforeFinished_ = nameLeftIn("pre", engine.scenes.previousName());

    Counts counts_{};
    bool isFromChest_ = false;
    Ref<Group> viewgame_;
    Ref<Group> shelf_;   ///< The gifts, under their badges.
    Ref<Image> ruong_;   ///< The closed chest.
    Ref<Image> ruongmo_; ///< The open chest.
    std::array<Gift, places.size()> gifts_;
    Music music_{engine};
};

} // namespace

std::unique_ptr<Scene> makeGiftScene(Game& game) {
    return std::make_unique<GiftScene>(game);
}

} // namespace wavora
