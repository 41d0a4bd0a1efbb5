#include "drive/crafted_pictures.hpp"
#include "drive/driver.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/pictures.hpp"
#include "support.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace wavora {
namespace {

TEST(Pictures, FromOutsideAreDecodedOnTheirOwnLaneAndComeInOnlyWhenTheGameAsks) {
    const TemporaryDirectory scratch;
    const Folder folder(scratch.path());
    ASSERT_TRUE(folder.save("honest.png", samples::png(408, 102)) &&
                folder.save("crafted.jpg",
                            crafted::withHiddenScans(samples::jpeg(64, 64, {.isProgressive = true}), 20'000)));
    Workers workers;
    Workers lane{1};
    Pictures pictures{builtAssets(), {1600, 960}};
    pictures.decodeOn(workers, lane);
    EXPECT_EQ(pictures.loadPicture(folder.path("honest.png")), nullptr) << "never decoded on the game's thread";

    std::vector<ForeignPicture> decoded;
    const auto keep = [&decoded](const ForeignPicture& picture) { decoded.push_back(picture); };
    pictures.decodeForeign(folder.path("crafted.jpg"), std::nullopt, keep);
    pictures
        .decodeForeign(folder.path("honest.png"), std::nullopt, [](const ForeignPicture&) { ADD_FAILURE(); })
        .cancel();
    pictures.decodeForeign(folder.path("honest.png"), Size{103, 26}, keep);
    EXPECT_TRUE(decoded.empty());
    ASSERT_TRUE(eventually([&] { return pictures.deliver(), decoded.size() == 2; }));
    EXPECT_EQ(decoded[0].fault, "it has more than 100 scans") << "one lane, in the order asked";
    ASSERT_NE(decoded[1].picture, nullptr);
    EXPECT_EQ(decoded[1].picture->size.width, 408);
    // The box takes 206 by 52 pixels on this screen, which leaves the picture whole.
    EXPECT_EQ(pictures.textureBytes(), std::size_t{4} * 408 * 102);
}

/// Says when a file is opened, as a worker does when it begins to decode it.
class Openings {
public:
    explicit Openings(const std::string& file) : watch_(inotify_init1(IN_CLOEXEC)) {
        inotify_add_watch(watch_, file.c_str(), IN_OPEN);
    }
    Openings(const Openings&) = delete;
    Openings& operator=(const Openings&) = delete;
    ~Openings() { close(watch_); }

    /// Waits for the next opening, for a generous while.
    bool next() const {
        pollfd ready{.fd = watch_, .events = POLLIN, .revents = 0};
        inotify_event event{};
        return poll(&ready, 1, 20'000) == 1 && read(watch_, &event, sizeof event) == sizeof event;
    }

private:
    int watch_;
};

/// A picture from outside whose decoding takes seconds, and beside it, on a lane of its own, one begun
/// first that takes half as long. While that one is still decoding, the slow one would be too. A JPEG is
/// slow in its scans, a PNG in the reading of its data before the first row.
class SlowPicture : public testing::TestWithParam<std::string> {
protected:
    SlowPicture() {
        const Openings opened{halfAsSlow};
        other.decodeOn(workers, otherLane);
        other.decodeForeign(halfAsSlow, std::nullopt, [this](const ForeignPicture&) { isHalfDecoded = true; });
        EXPECT_TRUE(opened.next()) << "the half never began";
    }

    /// Whether `condition` comes true, as the game's thread sees it, long before the slow picture would
    /// have been decoded.
    bool isLongBeforeTheSlowOneWouldEnd(const std::function<bool()>& condition) {
        return eventually([&] { return other.deliver(), condition() || isHalfDecoded; }) && !isHalfDecoded;
    }

    std::string saved(const std::string& name, const std::string& content) const {
        EXPECT_TRUE(folder.save(name, content));
        return folder.path(name);
    }

    const TemporaryDirectory scratch;
    const Folder folder{scratch.path()};
    const bool isPng = GetParam() == "png";
    const std::string slow = saved("slow." + GetParam(), isPng ? slowPng() : slowPicture());
    const std::string halfAsSlow =
        saved("half." + GetParam(), isPng ? slowPng(slowPngBlocks / 2) : slowPicture(mostForeignScans / 2));
    const std::string small = saved("small.png", samples::png(64, 64));
    const Openings openings{slow};
    Workers workers;
    Workers lane{1};
    Workers otherLane{1};
    Pictures other{builtAssets(), {800, 480}};
    bool isHalfDecoded = false;
};

TEST_P(SlowPicture, CancelledIsStoppedWhereItIs) {
    Pictures pictures{builtAssets(), {800, 480}};
    pictures.decodeOn(workers, lane);
    const Action decoding = pictures.decodeForeign(
        slow, std::nullopt, [](const ForeignPicture&) { ADD_FAILURE() << "it was cancelled"; });
    ASSERT_TRUE(openings.next()) << "the lane never began on it";
    decoding.cancel();

    bool isDecoded = false;
    pictures.decodeForeign(small, std::nullopt, [&isDecoded](const ForeignPicture& decoded) {
        isDecoded = decoded.picture != nullptr;
    });
    EXPECT_TRUE(isLongBeforeTheSlowOneWouldEnd([&] { return pictures.deliver(), isDecoded; }))
        << "the lane should be free for the next at once";
}

TEST_P(SlowPicture, IsStoppedWhenThePicturesGo) {
    {
        Pictures pictures{builtAssets(), {800, 480}};
        pictures.decodeOn(workers, lane);
        const auto nobody = [](const ForeignPicture&) { ADD_FAILURE() << "nobody is left to be told"; };
        pictures.decodeForeign(slow, std::nullopt, nobody);
        for (int i = 0; i < 100; ++i) {
            pictures.decodeForeign(small, std::nullopt, nobody);
        }
        ASSERT_TRUE(openings.next()) << "the lane never began on it";
    }
    // What has not begun is dropped, and what has is stopped: the lane is free for the next at once.
    bool isDecoded = false;
    Pictures pictures{builtAssets(), {800, 480}};
    pictures.decodeOn(workers, lane);
    pictures.decodeForeign(small, std::nullopt, [&isDecoded](const ForeignPicture& decoded) {
        isDecoded = decoded.picture != nullptr;
    });
    EXPECT_TRUE(isLongBeforeTheSlowOneWouldEnd([&] { return pictures.deliver(), isDecoded; }));
}

INSTANTIATE_TEST_SUITE_P(JpegAndPng, SlowPicture, testing::Values("jpg", "png"));

} // namespace
} // namespace wavora
