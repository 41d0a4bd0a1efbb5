/*
 * Drives the catalogue of other apps through a simulated game: its tabs, scrolling, taps and
 * textures, and the cache and updater that feed it. Served stands in for the device, with files
 * placed by put, HTTP replies given by answer, and a launcher that records what was opened. The
 * cached pictures and moreapps.txt have to be in place before the scene is entered, and a wait of
 * 0ms then lets the tiles in. Later tests call loadCatalogueCache and mMoreAppsLoadServer
 * directly, without a scene.
 */
#include "drive/sample_pictures.hpp"
#include "promotion/catalogue_cache.hpp"
#include "shell/scene_names.hpp"
#include "support.hpp"

namespace wavora {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string folder = "module/mMoreApps/";
// Added to positions within the view to get screen positions: (342, 70) is seen at (452, 75).
constexpr Point viewOrigin{110, 5};

/// One row in each table, and every link.
void withIdentities(Config& config) {
    const auto row = [](const std::string& name) {
        return std::vector<CatalogueRow>{{.image = "mMoreApps/" + name + "1.png",
                                          .app = {name, "123", "", "org.example." + name},
                                          .free = true}};
    };
    config.touchCatalogue = config.tvCatalogue = {row("edu"), row("story"), row("other")};
    config.links = {
        .website = "http://site.test", .store = "http://store.test", .page = {"net://us", "http://net.test"}};
}

// Has no Android package, so on Android its store listing is recorded as "store " with nothing
// after it.
json app(const std::string& image) {
    return {{"image", image}, {"type", "app"}, {"scheme", "cached"}, {"iOSAppId", "1"}};
}

json link(const std::string& image, const std::string& address) {
    return {{"image", image}, {"type", "link"}, {"link", address}};
}

/// A featured app, a featured link and a cached app.
void fillCache(Served& play) {
    for (const char* file : {"moreapps_ads_app", "moreapps_ads_link", "moreapps_cached"}) {
        play.put(file, play.picture);
    }
    play.put("moreapps.txt",
             json{{"ads", {app("moreapps_ads_app"), link("moreapps_ads_link", "http://link.test")}},
                  {"apps", {app("moreapps_cached")}}}
                 .dump());
}

// Takes the first match when the picture is drawn several times, as badges and repeated tiles are.
Point placeOf(const Play& play, const std::string& picture) {
    return play.drawn(picture).at(0).screenBounds().centre();
}

// Moves the whole distance in one step and lets no time pass. The distance alone decides whether
// it counts as a tap: -5 does, -30 scrolls.
void drag(Play& play, Point from, double by) {
    play.send(TouchEvent{TouchPhase::began, from});
    play.send(TouchEvent{TouchPhase::moved, from + Point{by, 0}});
    play.send(TouchEvent{TouchPhase::ended, from + Point{by, 0}});
}

/// Everything that has been opened since the last call.
Names opened(Served& play) {
    Names all = std::exchange(play.launcher.tried, {});
    for (const StoreListing& listing : std::exchange(play.launcher.popups, {})) {
        all.push_back("store " + listing.androidAppPackageName);
    }
    return all;
}

TEST(Catalogue, EachTabShowsItsTilesAndScrollsAsFarAsTheyReach) {
    for (const auto& [scene, educationCount] :
         {std::pair{touchCatalogueSceneName, 14}, {tvCatalogueSceneName, 12}}) {
        Served play;
        play.gotoScene(scene);
        play.wait(0ms); // Its tiles come in.
        EXPECT_THAT(play.log, testing::Contains("moreapps.txt file not found!"));
        play.tapPicture(folder + "bt_cate_edu");
        // The fourth tile is edu4 on the touch scene (18 - 14) and edu6 on the TV one (18 - 12);
        // both belong in the same place.
        const std::string fourth = folder + "edu" + std::to_string(18 - educationCount) + ".png";
        EXPECT_EQ(placeOf(play, fourth), viewOrigin + (Point{342, 70}));

        // The tab for all holds the education tiles plus 8 stories and 2 others: 24 on the touch
        // scene, 22 on the TV.
        for (const auto& [tab, count] :
             {std::pair{"story", 8}, {"other", 2}, {"edu", educationCount}, {"all", educationCount + 10}}) {
            play.tapPicture(folder + "bt_cate_" + tab);
            std::set<std::string> seen;
            for (int drags = 0; drags < 4; ++drags) {
                for (const DrawItem& item : play.drawList().items) {
                    // Tiles are told from other items by being clipped and 205 wide. The set
                    // counts a tile once though it stays in sight over several drags.
                    if (item.clip && item.box.width() == 205) {
                        seen.insert(picturePath(item));
                    }
                }
                drag(play, {780, 140}, -600);
            }
            EXPECT_THAT(seen, SizeIs(count)) << tab;
            double last = 0;
            for (const DrawItem& frame : play.drawn(folder + "bg_ads")) {
                last = std::max(last, frame.screenBounds().centre().x);
            }
            // After the drags, the rightmost frame shows where scrolling stops. Two tiles fit
            // without scrolling and stay at 220, which is the origin's 110 plus 110; the longer
            // tabs all end at 678.
            EXPECT_EQ(last, count == 2 ? 220 : 678) << tab;
        }
        EXPECT_THAT(play.trace,
                    testing::Each(testing::Field(&TraceEvent::kind, testing::Ne(TraceEvent::Kind::missing))));
    }
}

TEST(Catalogue, FeaturedTilesComeFirstAndBadgesGoWithTheirTiles) {
    Served play("linux", withIdentities);
    fillCache(play);
    play.gotoScene(touchCatalogueSceneName);
    play.wait(0ms); // Its tiles come in.
    // The second round starts after a visit to another tab, so it would catch badges that were
    // left behind, doubled or lost on the way back.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(placeOf(play, play.documents.path("moreapps_ads_link")), viewOrigin + (Point{110, 200}));
        EXPECT_EQ(placeOf(play, folder + "new"), viewOrigin + (Point{183, 25}));
        EXPECT_THAT(play.drawn(folder + "new"), SizeIs(1));
        EXPECT_THAT(play.drawn(folder + "free"), SizeIs(2));
        play.tapPicture(folder + "bt_cate_story");
        EXPECT_EQ(placeOf(play, folder + "free"), viewOrigin + (Point{60, 25}));
        play.tapPicture(folder + "bt_cate_all");
    }
}

TEST(Catalogue, ADragThatScrollsOpensNothing) {
    for (const char* scene : {touchCatalogueSceneName, tvCatalogueSceneName}) {
        Served play("android");
        play.put("moreapps_cached", play.picture);
        play.put("moreapps_ads_link", play.picture);
        // Two hundred entries share one picture, which makes the row long enough to scroll.
        play.put("moreapps.txt", json{{"ads", {link("moreapps_ads_link", "http://link.test")}},
                                      {"apps", std::vector(200, app("moreapps_cached"))}}
                                     .dump());
        play.gotoScene(scene);
        play.wait(0ms); // Its tiles come in.
        const std::string featured = play.documents.path("moreapps_ads_link");
        drag(play, placeOf(play, play.documents.path("moreapps_cached")), -30);
        // The featured tile starts at 220, so a drag of -30 leaves it at 190.
        EXPECT_EQ(placeOf(play, featured).x, 190);
        EXPECT_THAT(opened(play), IsEmpty());
        drag(play, placeOf(play, play.documents.path("moreapps_cached")), -5);
        EXPECT_THAT(opened(play), ElementsAre("store "));

        // On the touch scene the featured tile keeps the drag for itself: nothing scrolls, and its
        // link opens. On the TV scene the same drag scrolls on from 190 to 160 and opens nothing.
        // That it starts from 190 also shows that the drag of -5 moved nothing.
        const bool claims = scene == touchCatalogueSceneName;
        drag(play, placeOf(play, featured), -30);
        EXPECT_EQ(placeOf(play, featured).x, claims ? 190 : 160);
        EXPECT_THAT(opened(play), SizeIs(claims ? 1 : 0));
    }
}

TEST(Catalogue, WhatATapOpensDependsOnThePlatform) {
    struct Case {
        const char* platform;
        const char* picture;
        bool areLinksOpened;
        Names expected;
    };
    const std::vector<Case> cases{
        {"android", "edu1", true, {"store org.example.edu"}},
        {"android", "story1", true, {"story://"}},
        {"android", "story1", false, {"story://", "store org.example.story"}},
        {"android", "other1", true, {"other://"}},
        {"android", "bt_facebook", true, {"net://us"}},
        {"ios", "bt_facebook", false, {"net://us", "http://net.test"}},
        {"ios", "edu1", false, {"edu://", "store org.example.edu"}},
        {"ios", "/link", true, {"http://link.test"}},
        {"ios", "bt_home", true, {"http://site.test"}},
        {"ios", "bt_youtube", true, {}},
        {"linux", "edu1", true, {}},
        {"linux", "/link", true, {"http://link.test"}},
        {"linux", "bt_facebook", true, {"http://net.test"}},
        {"linux", "bt_home", true, {"http://site.test"}},
    };
    for (const char* scene : {touchCatalogueSceneName, tvCatalogueSceneName}) {
        for (const auto& [platform, picture, areLinksOpened, expected] : cases) {
            SCOPED_TRACE(testing::Message() << scene << ' ' << platform << ' ' << picture);
            Served play(platform, withIdentities);
            play.launcher.installed = {"org.example.story"};
            play.launcher.opensAppLinks = areLinksOpened;
            fillCache(play);
            play.gotoScene(scene);
            play.wait(0ms); // Its tiles come in.
            play.tapPicture(*picture == '/' ? play.documents.path("moreapps_ads_link") : folder + picture);
            play.wait(1s);

            // The touch scene on iOS asks for a code before anything leaves the game. A button
            // with nothing to open, such as bt_youtube here, doesn't ask.
            const bool isGated =
                scene == touchCatalogueSceneName && play.global.platformName == "ios" && !expected.empty();
            EXPECT_EQ(play.shows("module/mConfirm/"), isGated);
            // Walks a copy, so a tap that changes the game's own list can't upset the loop. Before
            // each digit nothing may have been opened yet; the expected links are looked for after
            // the last one.
            for (const int digit : std::vector(play.game.grConfirm.arr_result)) {
                EXPECT_THAT(opened(play), IsEmpty());
                play.tap(placeOf(play, "module/mConfirm/" + std::to_string(digit)));
                play.wait(500ms);
            }
            EXPECT_EQ(opened(play), expected);
        }
    }
}

TEST(Catalogue, TheRemoteGoesThereAndBack) {
    Play play(Build::tv);
    play.wait(100ms);
    play.key("left");
    play.key("fire");
    play.wait(1s);
    EXPECT_EQ(play.sceneName(), tvCatalogueSceneName);
    play.key("right");
    play.key("fire");
    play.wait(1s);
    EXPECT_EQ(play.sceneName(), "script.tvos.home");
    // Coming back must also give input back to the home scene, or the remote would be dead there.
    EXPECT_TRUE(play.isInputOpen());
    EXPECT_EQ(play.log.back(), "---===== MoreApps did hide Scene =====---");
}

TEST(Catalogue, TheTouchHomesHiddenButtonLeadsThereOrToTheWebsite) {
    for (const std::string& platform : Names{"android", "WinPhone"}) {
        Served play(platform, withIdentities);
        const auto& home =
            dynamic_cast<const Group&>(*play.game.engine.scenes.current()->view->children().at(0));
        // The button can't be found by a picture, so it is picked out as the child that takes
        // touches but is fully transparent, and its handler is called directly.
        const auto isHidden = [](const Ref<Node>& child) { return child->touch && child->alpha == 0; };
        dynamic_cast<Button&>(**std::ranges::find_if(home.children(), isHidden)).onRelease();
        play.wait(1s);
        // WinPhone opens the website and stays on the home scene, so only the other platform has a
        // catalogue to come back from.
        if (platform == "WinPhone") {
            EXPECT_THAT(opened(play), ElementsAre("http://site.test"));
        } else {
            play.tapPicture(folder + "bt_back");
            play.wait(1s);
        }
        EXPECT_EQ(play.sceneName(), "script.mobi.home");
        EXPECT_TRUE(play.isInputOpen());
    }
}

TEST(Catalogue, HoldsATileNoLargerThanItIsShownAlsoAfterItHasGone) {
    // As many as the cache holds: a hundred featured and a hundred cached.
    const auto texturesOfTiles = [](const std::string& tile, Size screen) {
        Served play("linux", {}, screen);
        // Both lists start as explicit arrays and are filled with 100 entries each, every one with
        // a file of its own, so no two tiles can share a texture by path.
        json cache = {{"ads", json::array()}, {"apps", json::array()}};
        for (int i = 0; i < 100; ++i) {
            for (const auto& [list, prefix] : {std::pair{"ads", "moreapps_ads_"}, {"apps", "moreapps_"}}) {
                const std::string name = prefix + std::to_string(i);
                play.put(name, tile);
                cache[list].push_back(app(name));
            }
        }
        play.put("moreapps.txt", cache.dump());
        play.gotoScene(touchCatalogueSceneName);
        play.wait(0ms); // Its tiles come in.
        // Makes sure the tiles really came in, as the sizes below would mean little without them.
        EXPECT_THAT(play.drawn(play.documents.path("moreapps_ads_0")), testing::Not(IsEmpty()));
        const std::size_t open = play.machine.pictures.textureBytes();
        play.tapPicture(folder + "bt_back");
        play.wait(1s);
        return std::pair{open, play.machine.pictures.textureBytes()};
    };
    // 100 MiB of leeway. A 2048 by 2048 picture takes 16 MiB at four bytes a pixel, so holding
    // even seven of the 200 whole would exceed it.
    constexpr std::size_t spared = std::size_t{100} << 20;
    for (const Size screen : {Size{800, 480}, Size{1920, 1080}}) {
        const auto [smallOpen, smallAfter] = texturesOfTiles(samples::png(205, 100), screen);
        const auto [largeOpen, largeAfter] =
            texturesOfTiles(samples::jpeg(2048, 2048, {.isFlat = true}), screen);
        EXPECT_GT(smallOpen, 0U);
        EXPECT_LT(largeOpen, smallOpen + spared) << screen.width;
        // Once the scene is gone there is no leeway: large sources may leave no more behind than
        // small ones.
        EXPECT_LE(largeAfter, smallAfter) << screen.width;
    }
}

TEST(CatalogueCache, WhatIsCorruptIncompleteOrUnsafeIsSkipped) {
    Served play;
    play.put("moreapps_ads_good", play.picture);
    play.put("moreapps_ads_broken", "<html>");
    // A real picture under a name the catalogue doesn't own, so refusing it can't be put down to a
    // missing file.
    play.put("private", play.picture);
    // In turn: text that isn't JSON, JSON that isn't an object, and an object whose lists have the
    // wrong type.
    for (const char* text : {"{", "[1]", R"({"ads": {"a": 1}, "apps": 2})"}) {
        play.put("moreapps.txt", text);
        EXPECT_THAT(loadCatalogueCache(play.game).ads, IsEmpty()) << text;
    }
    for (const json& change : json::parse(R"([
             {"image": "private"}, {"image": "moreapps_ads_good/../private"},
             {"image": "moreapps_ads_absent"}, {"image": 1}, {"scheme": "file"}, {"scheme": "a b"}, {"scheme": null},
             {"iOSAppId": null}, {"androidAppPackageName": "../a"}, {"type": "link"},
             {"type": "link", "link": "file:///etc"}])")) {
        // Each change is laid over an entry that is otherwise good, so the changed field alone can
        // be the reason for skipping it.
        json entry = app("moreapps_ads_good");
        entry.update(change);
        // The good entry comes last: a count of 0 would mean that a bad one ended the reading, and
        // 2 that it was let in. The missing "apps" list must do no harm either.
        play.put("moreapps.txt", json{{"ads", {entry, 7, app("moreapps_ads_good")}}}.dump());
        EXPECT_THAT(loadCatalogueCache(play.game).ads, SizeIs(1)) << change;
    }
}

TEST(CatalogueUpdater, StoresEachEntryOnceItsPictureIsOnTheDevice) {
    Served play;
    // Puts moreapps_cached on the device, which is why the entry "cached" below needs no download.
    fillCache(play);
    mMoreAppsLoadServer updater(play.game);
    updater.init();
    play.answer("http://apps.test/serverapis/moreapps/update.php?version=1", {200, R"({"apps": [
        {"image": "slow"}, {"image": "a b?"}, {"image": "../up"}, {"image": 1}, 2, {"image": "cached", "more": 1}]})"});
    // The update itself and two pictures, "slow" and "a b?". The malformed entries and the picture
    // already on the device ask for nothing.
    EXPECT_THAT(play.http.asked, SizeIs(3));
    // The name is escaped in the address but stored as it is, behind the prefix moreapps_.
    play.answer("http://apps.test/serverapis/moreapps/a%20b%3F", {200, play.picture});
    play.answer("slow", {200, play.picture});
    // Entries stand in the order in which their pictures became available, so "slow", listed first
    // but answered last, comes at the end. Unknown fields such as "more" are kept, and the old
    // featured entries are gone because the reply names none.
    EXPECT_EQ(play.record("moreapps.txt"), json::parse(R"({"ads": [], "apps": [
        {"image": "moreapps_cached", "more": 1}, {"image": "moreapps_a b?"}, {"image": "moreapps_slow"}]})"));
}

TEST(CatalogueUpdater, FailuresLeaveNothingBehind) {
    Served play;
    fillCache(play);
    const json before = play.record("moreapps.txt");
    mMoreAppsLoadServer updater(play.game);
    // In turn: a failed connection, an error status, a page instead of JSON, and JSON that isn't
    // an object. Each must leave the old record as it was.
    for (const HttpResponse& failure :
         {HttpResponse{.isError = true}, {500, "{}"}, {200, "<html>"}, {200, "[]"}}) {
        updater.init();
        play.answer("update.php", failure);
        EXPECT_EQ(play.record("moreapps.txt"), before);
        EXPECT_THAT(play.log.back(), testing::HasSubstr("Network error!"));
    }
    for (const HttpResponse& failure : play.failedDownloads()) {
        // The same updater is started again for each failure, so one failed run must not block the
        // next.
        updater.init();
        play.answer("update.php", {200, R"({"ads": [{"image": "tile"}]})"});
        play.answer("tile", failure);
        EXPECT_FALSE(play.documents.contains("moreapps_ads_tile"));
        // Here the update itself succeeded, so the old featured entries are replaced, but the new
        // one stays out without its picture.
        EXPECT_THAT(play.record("moreapps.txt")["ads"], IsEmpty());
    }
}

} // namespace
} // namespace wavora
