#include "drive/crafted_pictures.hpp"
#include "drive/driver.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/foreign_decoder.hpp"
#include "platform/pictures.hpp"
#include "platform/texture.hpp"
#include "support.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wavora {
namespace {

using samples::JpegForm;
using samples::PngForm;

/// What the packaged pictures' decoder makes of a file, in this layer's format.
Surface decodedByTheOther(const std::string& file) {
    return premultiplied(
        Surface{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), /*freesrc=*/1)});
}

/// Over every channel of every pixel.
double meanDifference(const SDL_Surface& one, const SDL_Surface& other) {
    double total = 0;
    for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                total += std::abs(static_cast<int>(rowOf(one, y)[x] >> shift & 0xff) -
                                  static_cast<int>(rowOf(other, y)[x] >> shift & 0xff));
            }
        }
    }
    return total / (4.0 * one.w * one.h);
}

ForeignPixels decodeWhole(const std::string& file) {
    return decodeForeignPicture(file, std::nullopt, {});
}

TEST(ForeignDecoder, ShowsEveryHonestPictureAsTheOtherDecoderDoes) {
    const struct {
        const char* what;
        std::string file;
        bool isColouredAlike = true; ///< The other decoder gets these colours wrong.
    } cases[] = {
        {"grey of 1 bit", samples::png(37, 21, {.colourType = 0, .bitDepth = 1})},
        {"grey of 2 bits", samples::png(37, 21, {.colourType = 0, .bitDepth = 2})},
        {"grey of 4 bits, interlaced",
         samples::png(37, 21, {.colourType = 0, .bitDepth = 4, .isInterlaced = true})},
        {"grey with a clear shade",
         samples::png(37, 21, {.colourType = 0, .bitDepth = 8, .hasTransparency = true}), false},
        {"grey of 16 bits", samples::png(37, 21, {.colourType = 0, .bitDepth = 16})},
        {"colour", samples::png(37, 21, {.colourType = 2, .bitDepth = 8})},
        {"colour of 16 bits with a clear colour",
         samples::png(37, 21, {.colourType = 2, .bitDepth = 16, .hasTransparency = true})},
        {"palette of 1 bit", samples::png(37, 21, {.colourType = 3, .bitDepth = 1})},
        {"palette of 4 bits, interlaced",
         samples::png(37, 21, {.colourType = 3, .bitDepth = 4, .isInterlaced = true})},
        {"palette with transparency",
         samples::png(37, 21, {.colourType = 3, .bitDepth = 8, .hasTransparency = true})},
        {"grey and alpha", samples::png(37, 21, {.colourType = 4, .bitDepth = 8})},
        {"grey and alpha of 16 bits, interlaced",
         samples::png(37, 21, {.colourType = 4, .bitDepth = 16, .isInterlaced = true})},
        {"colour and alpha", samples::png(408, 102, {.colourType = 6, .bitDepth = 8})},
        {"colour and alpha of 16 bits, interlaced",
         samples::png(37, 21, {.colourType = 6, .bitDepth = 16, .isInterlaced = true})},
        {"a PNG with compressed data past its last row",
         samples::pngWithLongTail(64, 48, std::size_t{16} << 20)},
        {"a PNG with data chunks past its last row", crafted::paddedWithData(samples::png(408, 102))},
        {"a PNG of the longest side", samples::png(2048, 4)},
        {"a photo of 3 MB with a colour profile, camera data and XMP, in one data chunk",
         samples::png(1024, 768, {.isPhoto = true})},
        {"baseline", samples::jpeg(67, 45)},
        {"grey", samples::jpeg(67, 45, {.channels = 1})},
        {"four inks", samples::jpeg(67, 45, {.channels = 4}), false},
        {"progressive", samples::jpeg(67, 45, {.isProgressive = true})},
        {"arithmetic-coded", samples::jpeg(67, 45, {.isArithmetic = true})},
        {"arithmetic-coded and progressive",
         samples::jpeg(67, 45, {.isProgressive = true, .isArithmetic = true})},
        {"with restart markers", samples::jpeg(67, 45, {.restartRows = 1})},
        {"with a fill byte before a marker", crafted::withFillByte(samples::jpeg(67, 45))},
        {"with camera data", samples::jpeg(67, 45, {.hasExif = true})},
        {"with a colour profile", samples::jpeg(67, 45, {.hasColourProfile = true})},
        {"grey, progressive, with a profile",
         samples::jpeg(67, 45, {.channels = 1, .isProgressive = true, .hasColourProfile = true})},
        {"a JPEG of the longest side", samples::jpeg(2048, 16)},
        {"a JPEG cut short in its scan", samples::jpeg(67, 45).substr(0, 900)},
    };
    for (const auto& [what, file, isColouredAlike] : cases) {
        const Surface theirs = decodedByTheOther(file);
        ASSERT_TRUE(theirs) << what << ": the other decoder should read it, " << IMG_GetError();
        const ForeignPixels ours = decodeWhole(file);
        ASSERT_TRUE(ours.pixels) << what << ": " << ours.fault;
        EXPECT_EQ(ours.size.width, theirs->w) << what;
        EXPECT_EQ(ours.size.height, theirs->h) << what;
        ASSERT_EQ(ours.pixels->w, theirs->w) << what;
        ASSERT_EQ(ours.pixels->h, theirs->h) << what;
        if (isColouredAlike) {
            EXPECT_LT(meanDifference(*ours.pixels, *theirs), 2.0) << what;
        }
    }
}

TEST(ForeignDecoder, RefusesWhatWouldKeepItBusyOrIsNoPictureWithOneLineThatSaysWhy) {
    const std::string progressive = samples::jpeg(64, 64, {.isProgressive = true});
    const struct {
        const char* what;
        std::string file;
        const char* fault;
    } cases[] = {
        {"scans hidden behind a fill byte", crafted::withHiddenScans(progressive, 20'000),
         "more than 100 scans"},
        // A progressive encoder wrote ten.
        {"one scan too many", crafted::withHiddenScans(progressive, mostForeignScans + 1 - 10),
         "more than 100 scans"},
        {"a scan repeated", crafted::rescanned(progressive, 20'000), "more than 100 scans"},
        {"arithmetic-coded scans repeated",
         crafted::rescanned(samples::jpeg(64, 64, {.isProgressive = true, .isArithmetic = true}), 200),
         "more than 100 scans"},
        {"a JPEG wider than allowed", samples::jpeg(2049, 8), "2049 by 8 pixels, more than 2048 a side"},
        {"a PNG wider than allowed", crafted::widened(samples::png(16, 16), 2049),
         "more than 2048 pixels a side"},
        {"a PNG that claims no width", crafted::widened(samples::png(16, 16), 0), "cannot be decoded"},
        {"text inflating to 3 GB in a file of 3 MB",
         crafted::withInflatingText(samples::png(100, 50), "zTXt", 3, 1024), "more than 2 MB"},
        {"XMP inflating to 3 GB in a file of 3 MB",
         crafted::withInflatingText(samples::png(100, 50), "iTXt", 3, 1024), "more than 2 MB"},
        {"text inflating to 1 GB in a file of 1 MB",
         crafted::withInflatingText(samples::png(100, 50), "zTXt", 1, 1024), "more than 2 MB"},
        {"a PNG chunk that claims more than the file holds", crafted::claimingMore(samples::png(408, 102)),
         "cannot be decoded"},
        {"a JPEG cut off inside its tables", samples::jpeg(64, 64).substr(0, 30), "cannot be decoded"},
        {"a PNG cut off inside its data", samples::png(64, 64).substr(0, 60), "cannot be decoded"},
        {"a page", "<html></html>", "neither a PNG nor a JPEG"},
        {"nothing", "", "neither a PNG nor a JPEG"},
    };
    for (const auto& [what, file, fault] : cases) {
        const ForeignPixels decoded = decodeWhole(file);
        EXPECT_EQ(decoded.pixels, nullptr) << what;
        EXPECT_THAT(decoded.fault, testing::HasSubstr(fault)) << what;
        EXPECT_THAT(decoded.fault, testing::Not(testing::HasSubstr("\n"))) << what;
    }
    EXPECT_TRUE(decodeWhole(crafted::withHiddenScans(progressive, mostForeignScans - 10)).pixels)
        << "a hundred scans are still a picture";
}

TEST(ForeignDecoder, KeepsAtMostTwiceTheDetailOfItsBoxAndNeverLess) {
    const struct {
        const char* what;
        std::string file;
        std::optional<Size> shown;
        Size kept;
    } cases[] = {
        {"a large JPEG in a small box", samples::jpeg(2048, 2048), Size{205, 100}, {256, 128}},
        {"a large progressive JPEG",
         samples::jpeg(2048, 2048, {.isProgressive = true}),
         Size{205, 100},
         {256, 128}},
        {"a large PNG", samples::png(2048, 2048), Size{205, 100}, {256, 128}},
        {"a large interlaced PNG",
         samples::png(2048, 2048, {.isInterlaced = true}),
         Size{205, 100},
         {256, 128}},
        {"a box on a large screen", samples::jpeg(2048, 2048), Size{492, 240}, {512, 256}},
        {"a JPEG a little over its box", samples::jpeg(1000, 600), Size{205, 100}, {250, 150}},
        // Three eighths keep it; halving alone would keep 1000 by 500.
        {"a JPEG decoded in eighths", samples::jpeg(2000, 1000), Size{600, 300}, {750, 375}},
        {"a picture within its box", samples::png(100, 50), Size{205, 100}, {100, 50}},
        {"a picture at its own size", samples::jpeg(2048, 40), std::nullopt, {2048, 40}},
    };
    for (const auto& [what, file, shown, kept] : cases) {
        const ForeignPixels decoded = decodeForeignPicture(file, shown, {});
        ASSERT_TRUE(decoded.pixels) << what << ": " << decoded.fault;
        EXPECT_EQ(decoded.pixels->w, kept.width) << what;
        EXPECT_EQ(decoded.pixels->h, kept.height) << what;
        EXPECT_EQ(decoded.size.width, decodedByTheOther(file)->w) << what << ": its own size stays";
    }
}

TEST(ForeignDecoder, ShowsFourInksAsTheColoursTheyStandFor) {
    const struct {
        const char* what;
        std::array<int, 4> inks; ///< How much of each: cyan, magenta, yellow and black.
        SDL_Color colour;
    } colours[] = {
        {"paper", {0, 0, 0, 0}, {255, 255, 255, 255}},
        {"cyan", {255, 0, 0, 0}, {0, 255, 255, 255}},
        {"magenta over yellow", {0, 255, 255, 0}, {255, 0, 0, 255}},
        {"half black", {0, 0, 0, 128}, {127, 127, 127, 255}},
        {"a brown", {64, 128, 192, 32}, {167, 111, 55, 255}},
    };
    const struct {
        const char* what;
        JpegForm form;
        bool isInverted;
    } stores[] = {
        {"inverted, as the editor's marker says", {.channels = 4}, true},
        {"as amounts, without the marker", {.channels = 4, .hasEditorMarker = false}, false},
        {"inverted, as brightness and colour differences", {.channels = 4, .isYcck = true}, true},
    };
    for (const auto& [store, form, isInverted] : stores) {
        for (const auto& [what, inks, colour] : colours) {
            JpegForm flat = form;
            flat.isFlat = true;
            for (std::size_t i = 0; i < inks.size(); ++i) {
                flat.flatSamples[i] = static_cast<unsigned char>(isInverted ? 255 - inks[i] : inks[i]);
            }
            const ForeignPixels decoded = decodeWhole(samples::jpeg(16, 16, flat));
            ASSERT_TRUE(decoded.pixels) << store << ", " << what << ": " << decoded.fault;
            SDL_Color shown{};
            SDL_GetRGBA(rowOf(*decoded.pixels, 8)[8], decoded.pixels->format, &shown.r, &shown.g, &shown.b,
                        &shown.a);
            for (const auto& [ours, theirs] :
                 {std::pair{shown.r, colour.r}, {shown.g, colour.g}, {shown.b, colour.b}}) {
                EXPECT_NEAR(ours, theirs, 4) << store << ", " << what;
            }
        }
    }
}

TEST(ForeignDecoder, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    for (const std::string& file : {samples::jpeg(64, 64), samples::jpeg(64, 64, {.isProgressive = true}),
                                    samples::png(64, 64), samples::png(64, 64, {.isInterlaced = true})}) {
        EXPECT_EQ(decodeForeignPicture(file, std::nullopt, stop.get_token()).fault, "its decoding was stopped");
    }
}

} // namespace
} // namespace wavora
