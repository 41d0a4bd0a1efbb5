#include "drive/crafted_pictures.hpp"
#include "drive/driver.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/pictures.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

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

TEST(Pictures, FromOutsideAreStoppedWhenThePicturesGo) {
    const TemporaryDirectory scratch;
    const Folder folder(scratch.path());
    ASSERT_TRUE(folder.save("honest.png", samples::png(64, 64)));
    Workers lane{1};
    {
        Workers workers;
        Pictures pictures{builtAssets(), {800, 480}};
        pictures.decodeOn(workers, lane);
        for (int i = 0; i < 100; ++i) {
            pictures.decodeForeign(folder.path("honest.png"), std::nullopt,
                                   [](const ForeignPicture&) { ADD_FAILURE() << "nobody is left to be told"; });
        }
    }
    // What has not begun is dropped, and what has is stopped: the lane is free for the next at once.
    bool isDecoded = false;
    Pictures pictures{builtAssets(), {800, 480}};
    Workers workers;
    pictures.decodeOn(workers, lane);
    pictures.decodeForeign(
        folder.path("honest.png"), std::nullopt,
        [&isDecoded](const ForeignPicture& decoded) { isDecoded = decoded.picture != nullptr; });
    EXPECT_TRUE(eventually([&] { return pictures.deliver(), isDecoded; }));
}

} // namespace
} // namespace wavora
