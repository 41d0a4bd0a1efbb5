/*
 * Runs the house advert box against scripted server answers and the record it leaves in ads.txt.
 * The fixture stores version 1 with its picture, renew() puts a fresh box over the same files, and
 * shows() and close() act as the player. An update has to be answered before the picture it names
 * can be, since the box learns that name from the update.
 */
#include "promotion/house_advert.hpp"
#include "support.hpp"

namespace wavora {
namespace {

using nlohmann::json;

json advert(int version, const std::string& image) {
    return {{"version", version}, {"image", image}, {"type", "image"}, {"content", "Try " + image}};
}

class HouseAdvert : public testing::Test {
protected:
    HouseAdvert() {
        play.put("ads_old", play.picture);
        play.put("ads.txt", advert(1, "old").dump());
    }

    /// Replaces the box, and answers its update unless there is no answer.
    void renew(const std::optional<HttpResponse>& update = {}) {
        // On the first call no box exists yet, so this runs on an empty reference.
        box.remove();
        box = mAds::init(play.game, *play.game.engine.stage.top, {"Wavora"}, {.width = 200, .height = 150});
        if (update) {
            play.answer("http://ads.test/serverapis/ads/update.php", *update);
        }
    }

    // Tapping the button raises a question first. Its preselected answer declines the advert, and
    // one step to the left picks the answer that lets it come back.
    void close(bool wantsItLater) {
        play.tapPicture("module/mAds/bt_close");
        if (wantsItLater) {
            play.key("left");
        }
        play.key("fire");
        EXPECT_FALSE(box->isVisible);
    }

    bool shows(const std::string& image) {
        box->showAds();
        play.wait(0ms); // A newer picture comes in.
        return play.shows(play.documents.path("ads_" + image)) && play.showsText("Try " + image);
    }

    Point pictureCentre() const { return play.drawn("/").at(0).screenBounds().centre(); }

    Served play;
    Ref<mAds::AdvertBox> box;
};

TEST_F(HouseAdvert, ShowsUntilItIsDeclinedAndAgainWhenThereIsANewerOne) {
    // Version 1 is no newer than the stored one, so the stored picture stays.
    renew({{200, advert(1, "same").dump()}});
    EXPECT_TRUE(shows("old"));
    EXPECT_EQ(pictureCentre(), (Point{100, 75}));
    close(true);
    EXPECT_TRUE(shows("old"));
    close(false);
    renew({{200, advert(1, "same").dump()}});
    EXPECT_FALSE(shows("old"));

    renew({{200, advert(2, "new one").dump()}});
    play.answer("http://ads.test/serverapis/ads/new%20one", {200, play.picture});
    EXPECT_TRUE(shows("new one"));
    EXPECT_EQ(pictureCentre(), (Point{100, 60}));
    EXPECT_EQ(play.record("ads.txt")["loadSuccesful"], true);
}

TEST_F(HouseAdvert, AFailedUpdateKeepsTheStoredAdvert) {
    for (const HttpResponse& failure : {HttpResponse{.isError = true},
                                        {500, advert(2, "new").dump()},
                                        {200, "<html>"},
                                        {200, R"({"version": "2", "image": "new"})"},
                                        {200, advert(2, "../up").dump()}}) {
        renew(failure);
        EXPECT_TRUE(shows("old")) << failure.body;
    }
    for (const HttpResponse& failure : play.failedDownloads()) {
        renew({{200, advert(2, "new").dump()}});
        play.answer("/new", failure);
        EXPECT_TRUE(shows("old"));
    }
    close(false);
    // Version 2 never got its picture, so the record still holds version 1, with nothing added but
    // the refusal.
    json declined = advert(1, "old");
    declined["showAds"] = false;
    EXPECT_EQ(play.record("ads.txt"), declined);

    renew({{200, advert(2, "new").dump()}});
    play.answer("/new", {404});
    EXPECT_FALSE(shows("old"));
}

TEST_F(HouseAdvert, ABadRecordShowsNothing) {
    // In turn: broken JSON, a version of the wrong type, a picture that isn't on the device, and a
    // name that leads to ads_old by a detour.
    for (const std::string& record :
         Names{"{", R"({"version": []})", advert(1, "absent").dump(), advert(1, "old/../ads_old").dump()}) {
        play.put("ads.txt", record);
        renew({{404}});
        box->showAds();
        EXPECT_FALSE(box->isVisible) << record;
    }
}

TEST_F(HouseAdvert, EachBoxWaitsTwoSecondsForItsOwnUpdateAndARemovedOneHearsNothing) {
    renew();
    // Taken out of box so that the next renew() leaves this one on the stage.
    const auto early = std::exchange(box, {});
    renew();
    early->showAds();
    box->showAds();
    play.wait(1100ms);
    play.answer("update.php", {404});
    EXPECT_FALSE(early->isVisible);
    play.wait(100ms);
    EXPECT_TRUE(early->isVisible);
    // 1100 + 100 + 800 ms puts the next answer at the two-second mark, too late for the second
    // box.
    play.wait(800ms);
    play.answer("update.php", {404});
    play.wait(1s);
    EXPECT_FALSE(box->isVisible);

    early->getUpdate();
    early->showAds();
    play.tapPicture("module/mAds/bt_close");
    // Goes with a request and a question both open: the key below must not store a refusal, and
    // the late answer must find no request waiting.
    early.remove();
    play.log.clear();
    play.key("fire");
    play.wait(3s);
    EXPECT_FALSE(play.http.answer("update.php", {404}));
    EXPECT_THAT(play.log, testing::IsEmpty());
    EXPECT_EQ(play.record("ads.txt"), advert(1, "old"));
}

} // namespace
} // namespace wavora
