// A numeral or a capital letter is outlined on a stone: a tap has it named and painted, and in the touch
// build the child then paints it again with a finger. The numeral is then counted out in pictures, and
// the letter is given a word that begins with it.

#include "activities/activity.hpp"
#include "activities/tracing/tracing.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

namespace {

constexpr Point glyphCentre{20, -20};
constexpr double glyphScale = 0.8;
constexpr double helpScale = 1.3;
constexpr Millis strokeChangeTime = 100ms;
constexpr Millis slideAsideTime = 300ms;
constexpr Brush demonstrationBrush{.colour = Colour::white(), .scale = 1.2, .growTime = 100ms};
constexpr Brush childsBrush{.colour = {1, 0, 1, 1}, .scale = 1, .growTime = 300ms};

/// The board of both activities, which differ in their pictures and in how they end.
class TracingBoard : public Activity {
protected:
    TracingBoard(Game& owner, int titleRow, const std::string& clipFolder, const std::string& glyph)
        : Activity(owner, {.titleRow = titleRow, .demonstrationDelay = 500ms}), audio(glyph),
          nameClip(clipFolder + glyph), points_(guidePoints(pointTrace(engine.resources, glyph))) {}

    /// A picture of the word, transparent until the end.
    Ref<Image> addPicture(const std::string& word, double scale) {
        auto picture = viewgame->addImage("images/vocabulary/" + word + ".png", scale);
        picture->alpha = 0;
        return pictures.emplace_back(picture);
    }
    virtual void addPictures() = 0;
    /// The completion, for letters too.
    virtual Task countForNumber() = 0;

    const std::string audio; ///< The glyph's key.
    const std::string nameClip;
    Ref<Image> stroke; ///< The outline.
    Ref<Group> gtrace; ///< The paint.
    std::vector<Ref<Image>> pictures;

private:
    void buildBoard() final {
        bg_ = viewgame->addImage("images/vat/cucda.png");
        gtrace = addPaintingGroup(game, *viewgame, audio, glyphCentre, glyphScale);
        stroke = viewgame->addImage("trace/stroke" + audio + ".png", glyphScale);
        stroke->moveTo(glyphCentre);
        arm(stroke, [this] { return autoPlay(); });
        arrow_ = viewgame->addImage(guideArrowPicture);
        help_ = viewgame->addImage(guideArrowPicture, helpScale);
        arrow_->alpha = help_->alpha = 0;
        addPictures();

        func.ScalseObj(viewgame);
        viewgame->centreOnChildren();
        viewgame->moveTo(screenWidth - bg_->contentWidth() / 2, screenHeight - bg_->contentHeight() / 2);
    }

    // The glyph is painted once, after a tap on the outline or for the demonstration. Only a tap in
    // the touch build leads on to tracing.
    Task autoPlay() final {
        if (!std::exchange(isPainted_, true)) {
            co_await nameAndPaint();
            const Action fading = func.AnimationHide(stroke);
            if (isTv) {
                co_await fading;
            } else if (state() == State::step) {
                help_->touch = [this](const TouchEvent& event) { return trace(event); };
                showHelp();
                openInput();
                co_return;
            }
        }
        co_await finish();
    }

    Task nameAndPaint() {
        disarm(stroke);
        flash(stroke).then([this] { focusFirst(); });
        co_await clickAndPlay(nameClip);
        aim(*arrow_, points_[0].at, points_[1].at);
        arrow_->alpha = 1;
        co_await wait(duration(nameClip));

        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (!points_[i].endsStroke) {
                const Point to = points_[i + 1].at;
                paintSegment(game, *gtrace, points_[i].at, to, demonstrationBrush);
                arrow_->rotation = angleBetween(points_[i].at, to);
                animate(arrow_, {.x = to.x, .y = to.y, .time = traceStepTime});
            } else if (i + 1 < points_.size()) {
                after(strokeChangeTime, [this, i] { aim(*arrow_, points_[i + 1].at, points_[i + 2].at); });
            }
            co_await wait(traceStepTime);
        }
        arrow_->alpha = 0;
    }

    bool trace(const TouchEvent& event) {
        if (event.phase == TouchPhase::began && isInputOpen()) {
            help_->alpha = 0;
            help_->takeFocus(event.finger);
            click();
            cancelIdleTimer();
            gbView.hideMenu();
        } else if (help_->isFocus(event.finger)) {
            if (event.isLift()) {
                // Also while a second finger on the menu has locked input, or the arrow would be gone for good.
                help_->releaseFocus(event.finger);
                lift();
            } else if (isInputOpen()) {
                reach(event.at);
            }
        }
        return true;
    }

    bool isTrace() const { return curId_ == points_.size(); }

    /// Points are reached strictly in order, one for each move, and the paint runs a segment ahead.
    void reach(Point finger) {
        if (isTrace()) {
            return;
        }
        const GuidePoint& point = points_[curId_];
        arrow_->moveTo(point.at); // Transparent by now, its box is how near the finger has to come.
        if (arrow_->contentBounds().contains(finger)) {
            ++curId_;
            if (!point.endsStroke) {
                paintSegment(game, *gtrace, point.at, points_[curId_].at, childsBrush);
            }
        }
    }

    void lift() {
        if (global.isVisitEnding) {
            return;
        }
        if (isTrace()) {
            beginStep();
            start(finish());
        } else {
            showHelp();
            startIdleTimer();
        }
    }

    /// On the last point reached, or on the start of the stroke that comes next.
    void showHelp() {
        const std::size_t resume = points_[curId_].beginsStroke ? curId_ : curId_ - 1;
        aim(*help_, points_[resume].at, points_[resume + 1].at);
        help_->alpha = 1;
    }

    Task finish() {
        lockForGood();
        help_->alpha = 0;
        return countForNumber();
    }

    // Everything goes with the stone at once: paint or an arrow left behind would hang in the water
    // while the frame slides on.
    void emptyBoard() final { viewgame->removeChildren(); }

    const std::vector<GuidePoint> points_;
    Ref<Image> bg_;         ///< The stone.
    Ref<Image> arrow_;      ///< Leads the demonstration's paint.
    Ref<Image> help_;       ///< Where the child's finger starts, and starts again.
    std::size_t curId_ = 0; ///< The next point that the finger has to reach.
    bool isPainted_ = false;
};

class NumberTracing final : public TracingBoard {
public:
    explicit NumberTracing(Game& owner)
        : TracingBoard(owner, 25, "number/", std::to_string(owner.engine.random.between(1, 9))) {}

private:
    /// As many as the numeral says, in rows of three.
    void addPictures() override {
        const std::string& word = random.pick(global.vocabulary.at(random.pick(global.alphabet)));
        for (int i = 0; i < std::stoi(audio); ++i) {
            const auto picture = addPicture(word, 0.5);
            const auto [row, column] = std::div(i, 3);
            picture->moveTo((column + 1) * (picture->contentWidth() + 5) - 30,
                            (row - 0.7) * (picture->contentHeight() + 10));
        }
    }

    Task countForNumber() override {
        co_await animate(gtrace,
                         {.x = glyphCentre.x - gtrace->contentWidth() / 2 - 20, .time = slideAsideTime});
        co_await wait(100ms);
        for (std::size_t count = 1; count <= pictures.size(); ++count) {
            func.AnimationShow(pictures[count - 1], {.name = Show::pop, .time = 200ms});
            if (count == pictures.size()) {
                flash(gtrace);
            }
            co_await play("number/" + std::to_string(count));
        }
        co_await complete({.praise = 500ms, .boardExit = BoardExit::withPraise});
    }
};

class LetterTracing final : public TracingBoard {
public:
    explicit LetterTracing(Game& owner)
        : TracingBoard(owner, 26, "alphabet/", owner.engine.random.pick(owner.global.alphabet)) {}

private:
    void addPictures() override { addPicture(audioVoc_, 1)->x = stroke->x + stroke->contentWidth() / 2; }

    // "A for apple."
    Task countForNumber() override {
        co_await animate(gtrace, {.x = glyphCentre.x - gtrace->contentWidth() / 4, .time = slideAsideTime});
        co_await wait(200ms);
        flash(gtrace);
        co_await play(nameClip);
        co_await wait(100ms);
        co_await play("other/for");
        co_await wait(100ms);

        const std::string word = "vocabulary/" + audioVoc_;
        func.AnimationShow(pictures.front(), {.name = Show::fromLeft, .time = 400ms});
        play(word);
        co_await complete(
            {.cheer = duration(word) + 300ms, .praise = 1100ms, .boardExit = BoardExit::withPraise});
    }

    const std::string audioVoc_ = random.pick(global.vocabulary.at(audio)); ///< The word.
};

} // namespace

Strokes pointTrace(const Folder& resources, const std::string& glyph) {
    const nlohmann::json table = decodeJson(resources.read("trace/guide_points.json").value_or(""));
    Strokes strokes;
    for (const auto& points : table.at(glyph)) {
        auto& stroke = strokes.emplace_back();
        for (const auto& point : points) {
            stroke.push_back({point.at(0), point.at(1)});
        }
    }
    return strokes;
}

void addTracingActivities(ActivityList& list) {
    addOne<NumberTracing>(list, 25);
    addOne<LetterTracing>(list, 26);
}

} // namespace wavora
