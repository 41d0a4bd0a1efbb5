// Whatever has happened to the files that the game keeps, it starts and plays, and loses nothing more.

#include "app/startup.hpp"
#include "promotion/catalogue_cache.hpp"
#include "promotion/house_advert.hpp"
#include "shell/scene_names.hpp"
#include "support/failing_saves.hpp"
#include "support/play.hpp"
#include "support/unprivileged.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>

namespace wavora {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

/// These are on the device already, so that an update goes straight on to save its record.
constexpr std::array pictures{"moreapps_ads_old", "moreapps_ads_new", "ads_old", "ads_new"};

// The contents are chosen so that playThrough changes each file. The damage test below relies on
// it, as its first case damages nothing and still expects different contents afterwards. For
// example, the advert starts at version 1 and playThrough answers with version 2.
Files soundFiles() {
    return {
        {settingsFile, R"({"_bgMusic":true,"_isKidmode":false})"},
        {"achivement.txt", "[1,2,3,4,5,6,7,8,9,10,11,12]"},
        {"moreapps.txt",
         R"({"ads":[{"image":"moreapps_ads_old","type":"link","link":"http://a.test"}],"apps":[]})"},
        {"ads.txt", R"({"version":1,"image":"old","type":"image","showAds":true,"loadSuccesful":true})"},
    };
}

// The files are saved through a Folder without special FileCalls, so the set-up succeeds also for
// tests whose run has failing saves. The assertions need a void function, and a failed one leaves
// just this helper, not the test that called it.
void write(const TemporaryDirectory& directory, const Files& files) {
    const Folder folder(directory.path());
    for (const auto& [name, content] : files) {
        ASSERT_TRUE(folder.save(name, content));
    }
    // Real picture bytes go under all four names. The contents come from a temporary Driver's
    // resources, which is gone at the end of this statement, so the string has to be a copy of its
    // own.
    const std::string picture = Driver().game.engine.resources.read("module/mAds/bt_close.png").value_or("");
    for (const std::string name : pictures) {
        ASSERT_TRUE(folder.save(name, picture));
    }
}

// Gives everything in the directory and not just the four known files. A leftover, such as a
// half-written copy under another name, thus becomes an extra key and makes a comparison with
// soundFiles() fail.
Files read(const TemporaryDirectory& directory) {
    Files files;
    for (const auto& entry : fs::directory_iterator(directory.path())) {
        const std::string name = entry.path().filename();
        // A file that can't be read counts as an empty one here, so the comparison fails instead
        // of the helper.
        files[name] = Folder(directory.path()).read(name).value_or("");
    }
    // The pictures are scenery that write() adds by itself. Without this step no result could
    // equal soundFiles().
    for (const char* name : pictures) {
        files.erase(name);
    }
    return files;
}

/// Reads and saves every one of the files, and then finishes an activity.
void playThrough(const TemporaryDirectory& documents, const FileCalls& calls = {}) {
    // The Play lives just as long as this function, so the game is gone before a caller reads the
    // directory back.
    Play play({.documentsDirectory = documents.path(), .fileCalls = calls});
    // The settings come first, and the tests on failing saves depend on that: the first message of
    // a run has to name app_settings.json.
    play.gotoScene(settingsSceneName);
    play.tapPicture("images/no.png");
    solve(play);
    play.gotoScene(touchCatalogueSceneName);
    solve(play);

    // The order within each pair matters: init() comes before the answer to its request, and the
    // advert is shown after its new record has arrived.
    mMoreAppsLoadServer updater(play.game);
    updater.init();
    EXPECT_TRUE(play.machine.http.answer("moreapps/update", {200, R"({"ads":[{"image":"new"}]})"}));
    const auto box = mAds::init(play.game, *play.game.engine.stage.top, {"Wavora"});
    EXPECT_TRUE(play.machine.http.answer("ads/update", {200, R"({"version":2,"image":"new","type":"image"})"}));
    box->showAds();
    box.remove();

    play.gotoScene("script.mobi.achivement");
    solve(play);
    solve(play);
    // Four calls to solve have been made by now, two of them in this last scene, and still one
    // screen has been counted. This holds for every set of files and FileCalls that the tests pass
    // in, so damaged files can't upset the count.
    EXPECT_EQ(play.global.countScreen, 1);
}

/// Plays through on these files, and gives what they are then.
Files playThrough(const Files& files) {
    const TemporaryDirectory documents;
    write(documents, files);
    playThrough(documents);
    return read(documents);
}

// Damage is judged by its outcome: a run on overlong files has to end with the same files as a run
// on empty ones. If the padded achievements were read after all, their twelve entries could show
// up in the result and the two would differ.
TEST(Documents, AreTakenAsDamagedWhenLongerThanTheyCanHonestlyBe) {
    Files empty = soundFiles();
    Files padded = soundFiles();
    // The files stay in place with no content, which is a different case from files that don't
    // exist.
    for (auto& [name, content] : empty) {
        content.clear();
    }
    for (auto& [name, content] : padded) {
        content += std::string(std::size_t{1} << 20, ' '); // Still JSON, but past every file's limit.
    }
    EXPECT_EQ(playThrough(padded), playThrough(empty));

    // The catalogue and the advert would come to the same files either way, so they are asked directly.
    for (const bool isPadded : {false, true}) {
        const TemporaryDirectory documents;
        // The round with sound files shows that the zeros of the padded round come from the
        // length, as the JSON is otherwise the same.
        write(documents, isPadded ? padded : soundFiles());
        Play play({.documentsDirectory = documents.path()});
        const int stored = isPadded ? 0 : 1; // One ad in the catalogue, and the advert's version.
        EXPECT_EQ(loadCatalogueCache(play.game).ads.size(), stored);
        EXPECT_EQ(mAds::init(play.game, *play.game.engine.stage.top, {"Wavora"})->adsData["version"], stored);
    }
}

// Each way of failing gets a run of its own on fresh files. Afterwards the directory has to match
// byte for byte and hold no additional file, although the run tries to save several.
TEST(Documents, StayAsTheyWereWhenEverySaveFailsOfWhichTheFirstIsSaid) {
    for (FileCalls calls : failingSaves()) {
        Names said;
        // A new reporter is made for each round, since one that had already spoken would stay
        // silent in the next. It writes to this round's list, which therefore is declared before
        // it.
        calls.failed = sayingTheFirstFailedSave([&said](const std::string& line) { said.push_back(line); });
        const TemporaryDirectory documents;
        write(documents, soundFiles());
        playThrough(documents, calls);
        EXPECT_EQ(read(documents), soundFiles());
        // ElementsAre with one matcher also fails on a second message, so this checks both the
        // wording and that later failures are not repeated.
        EXPECT_THAT(said, testing::ElementsAre("The game can't save \"" + documents.path() +
                                               "/app_settings.json\": No space left on device, so that file "
                                               "stays as it was until a save succeeds."));
    }
}

// Here the new content is in place and just its lasting through a power cut is in doubt. The files
// must therefore equal those of a run without failures, not the old ones.
TEST(Documents, AreWholeAndNewWhenTheDirectoryCannotBeFlushed) {
    const TemporaryDirectory flushed;
    write(flushed, soundFiles());
    // This run without failures supplies the expected files, so the test needn't spell out what
    // playThrough writes.
    playThrough(flushed);
    for (FileCalls calls : failingDirectoryFlushes()) {
        Names said;
        calls.failed = sayingTheFirstFailedSave([&said](const std::string& line) { said.push_back(line); });
        const TemporaryDirectory documents;
        write(documents, soundFiles());
        playThrough(documents, calls);
        EXPECT_EQ(read(documents), read(flushed));
        EXPECT_THAT(said, testing::ElementsAre("The game has saved \"" + documents.path() +
                                               "/app_settings.json\", but can't make sure that the disk keeps "
                                               "it: No space left on device, so a power cut may yet undo that "
                                               "save."));
    }
}

// The two kinds of trouble are said once each. Two rounds make four saves, but two lines come out:
// the milder message doesn't use up the serious one, and neither is repeated in the second round.
TEST(Documents, ASaveThatLeavesItsFileIsSaidAlsoAfterOneWhoseFlushAloneFailed) {
    Names said;
    FileCalls unflushed = failingDirectoryFlushes()[0];
    FileCalls full = failingSaves()[0];
    // Both FileCalls share one reporter. With one each, neither could silence the other and the
    // test would prove nothing.
    unflushed.failed = full.failed =
        sayingTheFirstFailedSave([&said](const std::string& line) { said.push_back(line); });
    const TemporaryDirectory documents;
    for (int round = 0; round < 2; ++round) {
        // A save whose flush alone failed still returns true, because the file has its new
        // content.
        EXPECT_TRUE(Folder(documents.path(), unflushed).save("app_settings.json", "{}"));
        EXPECT_FALSE(Folder(documents.path(), full).save("achivement.txt", "1"));
    }
    EXPECT_THAT(said,
                testing::ElementsAre(
                    testing::StartsWith("The game has saved \"" + documents.path() + "/app_settings.json\""),
                    testing::StartsWith("The game can't save \"" + documents.path() + "/achivement.txt\"")));
}

TEST(Documents, StayAsTheyWereInAReadOnlyDirectory) {
    const TemporaryDirectory documents;
    write(documents, soundFiles());
    // Permission bits don't hold back a superuser, so the read-only directory means something for
    // an ordinary user alone. Being declared after the directory, this object is destroyed before
    // it.
    const Unprivileged unprivileged;
    fs::permissions(documents.path(), fs::perms::owner_write, fs::perm_options::remove);
    playThrough(documents);
    // Write permission is given back because files can't be deleted from a directory without it,
    // and the temporary one has to be cleared away.
    fs::permissions(documents.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(read(documents), soundFiles());
}

TEST(Documents, AreWholeAgainAfterBeingCutShortOrFilledWithGarbage) {
    using Damage = std::string (*)(const std::string&);
    // The cases run from no damage at all, through empty, halved, one byte short, zeroed and not
    // UTF-8, to JSON that parses but holds the wrong kinds of value.
    const Damage damages[] = {
        [](const std::string& sound) { return sound; },
        [](const std::string&) { return std::string(); },
        [](const std::string& sound) { return sound.substr(0, sound.size() / 2); },
        [](const std::string& sound) { return sound.substr(0, sound.size() - 1); },
        [](const std::string& sound) { return std::string(sound.size(), '\0'); },
        [](const std::string& sound) { return sound.substr(0, 3) + "\xff\xfe\x80" + sound.substr(3); },
        [](const std::string&) { return std::string(R"([-1, 1e300, "7", null, {}, [[]], 0.5])"); },
        [](const std::string&) {
            // Keys that the files really use appear here with values of another kind, so checking
            // that the text parses is not enough.
            return std::string(R"({"_bgMusic": [], "ads": [7, {"image": 7}], "apps": {"a": 1}, "version": "x",
                                   "image": "../x", "type": "sprite", "content": {}, "showAds": 3})");
        },
        [](const std::string&) {
            // Nesting 200,000 levels deep would exhaust the stack of a reader that recurses once
            // per level.
            return R"({"version": 1, "ads": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
        },
    };
    for (const Damage& damage : damages) {
        // The index is found by subtracting addresses, which works because the loop variable is a
        // reference into the array and not a copy.
        SCOPED_TRACE("damage " + std::to_string(&damage - damages));
        Files files = soundFiles();
        for (auto& [name, content] : files) {
            content = damage(content);
        }
        const TemporaryDirectory documents;
        write(documents, files);
        playThrough(documents);

        const Files after = read(documents);
        for (const auto& [name, sound] : soundFiles()) {
            // Every file has to be rewritten, the undamaged ones included. A file that has
            // vanished makes at() throw, which fails the test too.
            EXPECT_NE(after.at(name), files.at(name)) << name;
            // The kind at the top level has to be right again: an array for achivement.txt and an
            // object for the other three.
            EXPECT_EQ(decodeJson(after.at(name)).type(), decodeJson(sound).type()) << name;
        }
    }
}

} // namespace
} // namespace wavora
