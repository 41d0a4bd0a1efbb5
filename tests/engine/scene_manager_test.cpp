/*
 * Checks the order in which scenes are created, shown, hidden and destroyed, by having each write
 * its steps to `events`. The fixture registers three scenes, goes to "a" and clears the list, so a
 * test starts with "a" showing. Advancing the clock then lets a test look at an effect just before
 * and after its end.
 */
#include "support/bare_engine.hpp"

namespace wavora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Diary final : public Scene {
public:
    Diary(Engine& owner, Names& events) : Scene(owner), events_(events) {}
    ~Diary() override { write("destroyed"); }

    void create() override {
        write("create");
        onTouchEnded(view->addImage("a"), [this] { write("touched"); });
        after(5s, [this] { write("timer"); });
    }
    void willShow() override { write("will show"); }
    void didShow() override { write("did show"); }
    void willHide() override { write("will hide"); }
    void didHide() override { write("did hide"); }
    // No delay means that the scene is never removed, so "kept" is created once however often it
    // returns.
    std::optional<Millis> removalDelay() const override {
        return name == "kept" ? std::nullopt : Scene::removalDelay();
    }

private:
    void write(const std::string& what) { events_.push_back(name + " " + what); }

    Names& events_;
};

class Scenes : public BareEngine {
protected:
    Scenes() {
        for (const char* name : {"a", "b", "kept"}) {
            engine.scenes.add(name, [this] { return std::make_unique<Diary>(engine, events); });
        }
        engine.scenes.gotoScene("a");
        events.clear();
    }

    Names eventsAfter(Millis time) {
        clock.advance(time);
        // Empties the list as it returns it, so each check sees only what is new.
        return std::exchange(events, {});
    }
};

TEST_F(Scenes, AChangeRunsInOrderAndNothingOfTheOldSceneRunsOn) {
    engine.scenes.gotoScene("b", Effect::fade);
    EXPECT_THAT(eventsAfter(499ms), ElementsAre("a will hide", "b create", "b will show"));
    EXPECT_THAT(eventsAfter(100ms), ElementsAre("a did hide", "b did show"));
    EXPECT_THAT(eventsAfter(1ms), ElementsAre("a destroyed"));
    // Ten seconds pass, yet the five-second timer of "a" stays silent, as it ended with its scene.
    EXPECT_THAT(eventsAfter(10s), ElementsAre("b timer"));
    EXPECT_EQ(engine.scenes.previousName(), "a");
}

TEST_F(Scenes, InputAndFurtherChangesAreDroppedDuringAnEffect) {
    engine.scenes.gotoScene("b", Effect::slideDown, 600ms);
    events.clear();
    const Subscription keys = engine.keys.listen([this](const KeyEvent&) { events.emplace_back("key"); });
    tap({0, 0});
    engine.handle(KeyEvent{KeyPhase::up, "left"});
    EXPECT_FALSE(engine.scenes.gotoScene("kept"));
    touch(TouchPhase::began, {0, 0});
    EXPECT_THAT(eventsAfter(599ms), IsEmpty());

    eventsAfter(1s);
    // This touch began during the effect, so its end counts for nothing; the one "b touched" comes
    // from the tap.
    touch(TouchPhase::ended, {0, 0});
    tap({0, 0});
    EXPECT_THAT(events, ElementsAre("b touched"));
}

TEST_F(Scenes, AQuickReturnGetsAFreshSceneUnlessItStaysLoaded) {
    for (const char* name : {"kept", "a", "kept", "a"}) {
        engine.scenes.gotoScene(name);
    }
    clock.advance(1s);
    EXPECT_EQ(std::ranges::count(events, "kept create"), 1);
    EXPECT_EQ(std::ranges::count(events, "a create"), 2);
    // The "a" of the fixture and the first fresh one are gone; the second is showing.
    EXPECT_EQ(std::ranges::count(events, "a destroyed"), 2);
    EXPECT_TRUE(engine.scenes.current()->view->isShowing());
}

} // namespace
} // namespace wavora
