/*
 * Holds structureFault to a table of sound and spoilt PNG and JPEG files, then sends a sound and a
 * spoilt PNG through Pictures. The files start as real encoder output from honest, and the bad
 * ones are bent by a crafted helper or cut short, apart from one that is no picture at all. The
 * second test asks for three decodings, cancels one, and collects the other two by calling
 * deliver.
 */
#include "drive/crafted_pictures.hpp"
#include "drive/driver.hpp"
#include "engine/files.hpp"
#include "platform/picture_header.hpp"
#include "platform/pictures.hpp"
#include "platform/texture.hpp"
#include "support.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wavora {
namespace {

/// A picture as an encoder writes it, with enough detail that it doesn't compress to nothing.
std::string honest(const std::string& kind, int width, int height) {
    const TemporaryDirectory scratch;
    const Surface surface = makeSurface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The top byte keeps the pixel opaque. At (1, 1) the rest is 0x1eef ^ 0x19919 =
            // 0x187f6, which makes 0xff0187f6.
            rowOf(*surface, y)[x] = 0xff000000U | static_cast<Uint32>((x * 7919) ^ (y * 104729));
        }
    }
    const std::string file = scratch.path() + "/picture." + kind;
    EXPECT_EQ(kind == "png" ? IMG_SavePNG(surface.get(), file.c_str())
                            : IMG_SaveJPG(surface.get(), file.c_str(), 90),
              0);
    // The bytes are copied out while scratch is still alive. A failed read gives an empty string.
    return Folder("/").read(file).value_or("");
}

TEST(StructureFault, PassesHonestPicturesAndRefusesThoseThatWouldKeepTheDecoderBusy) {
    // The side limit is tried from both sides: 2048 passes and 2049 is refused. The cut at 40
    // bytes follows from the PNG layout: 8 bytes of signature and 25 of IHDR end at 33, so the
    // next chunk's header is left incomplete.
    const struct {
        const char* what;
        std::string file;
        bool isRefused;
    } cases[] = {
        {"an honest PNG", honest("png", 408, 102), false},
        {"an honest JPEG", honest("jpg", 408, 102), false},
        {"a JPEG of the longest side allowed", honest("jpg", 2048, 16), false},
        {"a PNG chunk that claims more than the file holds", crafted::claimingMore(honest("png", 408, 102)),
         true},
        {"a PNG with far more compressed data than its size needs",
         crafted::paddedWithData(honest("png", 408, 102)), true},
        {"a JPEG whose last scan is repeated", crafted::rescanned(honest("jpg", 64, 64), 20'000), true},
        {"a PNG wider than allowed", crafted::widened(honest("png", 16, 16), 2049), true},
        {"a PNG that claims no width", crafted::widened(honest("png", 16, 16), 0), true},
        {"a JPEG cut off inside its tables", honest("jpg", 64, 64).substr(0, 30), true},
        {"a PNG cut off inside a chunk", honest("png", 64, 64).substr(0, 40), true},
        {"a page", "<html></html>", true},
    };
    for (const auto& [what, file, isRefused] : cases) {
        // Only the presence of a fault is compared; its text is printed when a case fails.
        EXPECT_EQ(structureFault(file).has_value(), isRefused)
            << what << ": " << structureFault(file).value_or("");
    }
}

TEST(Pictures, FromOutsideAreDecodedByAWorkerAndComeInOnlyWhenTheGameAsks) {
    const TemporaryDirectory scratch;
    const Folder folder(scratch.path());
    ASSERT_TRUE(folder.save("honest.png", honest("png", 408, 102)) &&
                folder.save("crafted.png", crafted::claimingMore(honest("png", 408, 102))));
    Workers workers;
    Pictures pictures{builtAssets(), {320, 200}};
    pictures.decodeOn(workers);
    EXPECT_EQ(pictures.loadPicture(folder.path("honest.png")), nullptr) << "never decoded on the game's thread";

    std::vector<ForeignPicture> decoded;
    // Each result is copied, so the shared picture is still held when the texture bytes are read
    // at the end.
    const auto keep = [&decoded](const ForeignPicture& picture) { decoded.push_back(picture); };
    pictures.decodeForeign(folder.path("honest.png"), keep);
    pictures.decodeForeign(folder.path("honest.png"), [](const ForeignPicture&) { ADD_FAILURE(); }).cancel();
    pictures.decodeForeign(folder.path("crafted.png"), keep);
    // Holds even if a worker has already finished, because callbacks wait for deliver.
    EXPECT_TRUE(decoded.empty());
    ASSERT_TRUE(eventually([&] { return pictures.deliver(), decoded.size() == 2; }));
    // In the order in which the workers finish.
    const auto picture =
        std::ranges::find_if(decoded, [](const ForeignPicture& one) { return one.picture != nullptr; });
    ASSERT_NE(picture, decoded.end());
    EXPECT_EQ(picture->picture->size.width, 408);
    EXPECT_THAT(decoded, testing::Contains(testing::Field(&ForeignPicture::fault,
                                                          "a chunk claims more bytes than the file holds")));
    EXPECT_GT(pictures.textureBytes(), 0);
}

} // namespace
} // namespace wavora
