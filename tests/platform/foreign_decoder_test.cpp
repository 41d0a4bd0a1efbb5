/*
 * Checks decodeForeignPicture on PNG and JPEG files that are built in memory, plain ones by the
 * samples helpers and odd ones by the crafted helpers. A decoding gives either pixels, with the
 * picture's own size beside them, or no pixels and a fault in words. Good files are compared with
 * what SDL_image or the JPEG library makes of them, and bad ones by their fault. Other tests give
 * a box to shrink into, a stop token, or an SDL allocator that fails or interrupts at a chosen
 * allocation. The chunk helpers near the top put metadata into a finished PNG.
 */
#include "drive/crafted_pictures.hpp"
#include "drive/driver.hpp"
#include "drive/sample_pictures.hpp"
#include "engine/files.hpp"
#include "platform/foreign_decoder.hpp"
#include "platform/pictures.hpp"
#include "platform/texture.hpp"
#include "support.hpp"

#include <SDL_image.h>
#include <cstdio> // Before the JPEG library's header, which needs FILE.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

namespace wavora {
namespace {

using samples::JpegForm;
using samples::PngForm;

/// What the packaged pictures' decoder makes of a file, in this layer's format.
Surface decodedByTheOther(const std::string& file) {
    // SDL reads the string's bytes in place and copies none, so the file must outlive this call.
    // The 1 makes SDL_image close the reader itself.
    return premultiplied(
        Surface{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), /*freesrc=*/1)});
}

/// Over every channel of every pixel.
double meanDifference(const SDL_Surface& one, const SDL_Surface& other) {
    // Both surfaces need 32-bit pixels, and the second must be at least as large as the first,
    // whose width and height set the loops. The channels become signed before the subtraction, as
    // unsigned ones would wrap around. A single pixel that is off by 8 in one channel gives 8 / 4
    // = 2.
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

// The eight bytes that open every PNG. A test below puts a chunk between them and the header, and
// drops the same eight from the sample with substr(8).
constexpr std::string_view pngStart = "\x89PNG\r\n\x1a\n";

// Without a box the picture keeps its own size, and the empty stop token never asks for an end.
ForeignPixels decodeWhole(const std::string& file) {
    return decodeForeignPicture(file, std::nullopt, {});
}

/// The PNG with `chunks` before its pixels, where an editor writes what it knows of a picture.
std::string withChunks(std::string png, const std::string& chunks) {
    // A chunk starts with its length in four bytes, and its type follows. Stepping back 4 from the
    // first IDAT therefore lands between two chunks and not inside one.
    return png.insert(png.find("IDAT") - 4, chunks);
}

std::string repeated(const std::string& chunk, int times) {
    std::string chunks;
    for (int i = 0; i < times; ++i) {
        chunks += chunk;
    }
    return chunks;
}

std::string compressed(const std::string& data) {
    // The bound is the room the worst case needs. The call then sets the length to what it really
    // used, and the rest is cut off below.
    uLongf length = compressBound(data.size());
    std::string stream(length, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(stream.data()), &length,
                       reinterpret_cast<const Bytef*>(data.data()), data.size()),
              Z_OK);
    return stream.substr(0, length);
}

/// What an editor writes of a picture: a colour profile of 1.2 MB after the name of the program, XMP of
/// 1.5 MB, and a thousand notes.
const std::string software = samples::pngChunk("tEXt", std::string("Software\0Editor", 15));
// The length of 9 is given because the text holds zero bytes, where a plain literal would end.
// They close the profile's name and give the compression method. A single repeated letter
// compresses well, so the chunk is small in the file and reaches 1.2 MB only once inflated.
const std::string largeProfile =
    samples::pngChunk("iCCP", std::string("Printer\0\0", 9) + compressed(std::string(1'200'000, 'p')));
// The 17 letters of the keyword are followed by five zero bytes: its end, the compression flag,
// the method, an empty language and an empty translated keyword. The text is not compressed, so
// this one really adds 1.5 MB to the file.
const std::string largeXmp =
    samples::pngChunk("iTXt", std::string("XML:com.adobe.xmp\0\0\0\0\0", 22) + std::string(1'500'000, ' '));
// The zero byte that ends the keyword is added as a string of its own, since a literal appended as
// text would lose it. Each note holds 7 + 1 + 2000 bytes.
const std::string thousandNotes =
    repeated(samples::pngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(2000, 'n')), 1000);
/// Its gamma, its primaries and how many bits of each channel count, which the game doesn't correct for.
const std::string colourSpace = samples::pngChunk("gAMA", std::string("\0\0\xb1\x8f", 4)) +
                                samples::pngChunk("cHRM", std::string(32, '\x10')) +
                                samples::pngChunk("sBIT", "\5\5\5\5");

TEST(ForeignDecoder, ShowsEveryHonestPictureAsTheOtherDecoderDoes) {
    // The odd sizes are there for the edges. A row of 37 pixels at 1 bit fills four bytes and five
    // bits of a fifth, and 67 by 45 is no multiple of a JPEG block's 8 pixels. Where the colours
    // are not alike, the sizes are still compared.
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
        {"a colour profile of 1.2 MB after a note",
         withChunks(samples::png(408, 102), software + largeProfile)},
        {"XMP of 1.5 MB", withChunks(samples::png(408, 102), largeXmp)},
        {"a thousand notes of 2 kB", withChunks(samples::png(408, 102), thousandNotes)},
        {"all of that", withChunks(samples::png(408, 102), software + largeProfile + largeXmp + thousandNotes)},
        {"empty camera data", withChunks(samples::png(408, 102), samples::pngChunk("eXIf", ""))},
        {"its colour space", withChunks(samples::png(408, 102), colourSpace)},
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
        // A file that the other decoder can't read proves nothing about this one, so the test ends
        // there with that decoder's error.
        ASSERT_TRUE(theirs) << what << ": the other decoder should read it, " << IMG_GetError();
        const ForeignPixels ours = decodeWhole(file);
        ASSERT_TRUE(ours.pixels) << what << ": " << ours.fault;
        EXPECT_EQ(ours.size.width, theirs->w) << what;
        EXPECT_EQ(ours.size.height, theirs->h) << what;
        // These two end the test on a mismatch, since meanDifference would otherwise read past the
        // smaller surface.
        ASSERT_EQ(ours.pixels->w, theirs->w) << what;
        ASSERT_EQ(ours.pixels->h, theirs->h) << what;
        if (isColouredAlike) {
            // The two decoders may round differently, so an average of less than 2 steps out of
            // 255 is let through.
            EXPECT_LT(meanDifference(*ours.pixels, *theirs), 2.0) << what;
        }
    }
}

TEST(ForeignDecoder, RefusesWhatWouldKeepItBusyOrIsNoPictureWithOneLineThatSaysWhy) {
    const std::string progressive = samples::jpeg(64, 64, {.isProgressive = true});
    // Each fault needs to hold only the text given. The sample has ten scans, so adding 100 + 1 -
    // 10 = 91 makes 101, the first count refused. The two notes write their length by hand: the
    // bytes 00 10 00 00 claim 1 MB in a far smaller file, and 80 00 00 00 claims 2^31, one more
    // than the PNG format allows a chunk.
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
        {"a data chunk that claims more than the file holds", crafted::claimingMore(samples::png(408, 102)),
         "cannot be decoded: a chunk claims more than the file holds"},
        {"a note that claims more than the file holds",
         withChunks(samples::png(64, 64), std::string("\0\x10\0\0tEXtComment", 15)),
         "cannot be decoded: a chunk claims more than the file holds"},
        {"a note that claims more than any chunk may",
         withChunks(samples::png(64, 64), std::string("\x80\0\0\0tEXtComment", 15)),
         "cannot be decoded: a chunk claims more than a chunk may hold"},
        {"a note before the header", std::string(pngStart) + software + samples::png(64, 64).substr(8),
         "cannot be decoded"},
        {"a critical chunk that nobody knows", withChunks(samples::png(64, 64), samples::pngChunk("WHAT", "")),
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
    // The other side of the limit: ten scans and 90 more make exactly 100, which must still
    // decode.
    EXPECT_TRUE(decodeWhole(crafted::withHiddenScans(progressive, mostForeignScans - 10)).pixels)
        << "a hundred scans are still a picture";
}

TEST(ForeignDecoder, PassesOverWhatTheGameDoesNotShowUnread) {
    const std::string bare = samples::png(100, 50);
    // A zTXt chunk with no keyword, which the decoder would refuse only once it had inflated it.
    const std::string noKeyword = std::string("\0\0", 2) + compressed(std::string(std::size_t{1} << 20, '\0'));
    // Each file is the bare picture with chunks added that must change nothing. The last byte of a
    // chunk belongs to its checksum, so replacing it spoils the checksum and leaves the note's
    // text as it was.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"text inflating to 3 GB in a file of 3 MB", crafted::withInflatingText(bare, "zTXt", 3, 1024)},
        {"XMP inflating to 3 GB in a file of 3 MB", crafted::withInflatingText(bare, "iTXt", 3, 1024)},
        {"999 notes inflating to 1 MB each, with no keyword",
         withChunks(bare, repeated(samples::pngChunk("zTXt", noKeyword), 999))},
        {"a note whose checksum is wrong", withChunks(bare, software.substr(0, software.size() - 1) + "!")},
    };
    const ForeignPixels expected = decodeWhole(bare);
    for (const auto& [what, file] : cases) {
        const ForeignPixels decoded = decodeWhole(file);
        ASSERT_TRUE(decoded.pixels) << what << ": " << decoded.fault;
        // Exactly 0, not merely close: the pixel data is the same, so a skipped chunk may not
        // shift even one channel.
        EXPECT_EQ(meanDifference(*decoded.pixels, *expected.pixels), 0) << what;
    }
}

TEST(ForeignDecoder, KeepsAtMostTwiceTheDetailOfItsBoxAndNeverLess) {
    // Each side shrinks by itself and stops before it would fall below the box. For 2048 by 2048
    // in 205 by 100, the width goes 1024, 512, 256 and stops, as 128 is less than 205. The height
    // goes one step further, to 128, as 64 is less than 100. Without a box, or within it, nothing
    // shrinks.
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
        // The size beside the pixels is that of the file, even where fewer pixels are kept, so a
        // caller can still tell how large the picture was.
        EXPECT_EQ(decoded.size.width, decodedByTheOther(file)->w) << what << ": its own size stays";
    }
}

TEST(ForeignDecoder, DecodesASmallJpegInFullDetail) {
    // All of these are smaller than one JPEG block of 8 by 8 pixels, so a decoder that reduced
    // them would lose detail at once.
    for (const auto& [width, height] : {std::pair{1, 1}, {4, 4}, {7, 5}, {3, 7}}) {
        const std::string file = samples::jpeg(width, height);
        // The library's own decoding, at its full scale.
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        // The error handler has to be in place before the decompressor is created, as creating it
        // can already report an error. It must also live as long as the decompressor.
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
        // Reading the header sets a default here, so the choice comes after it, and before
        // decoding starts, which fixes the output. This order of channels matches the surface that
        // the rows are written into.
        info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        const Surface full = makeSurface(width, height);
        // The library advances output_scanline itself as it reads, so the loop has no counter of
        // its own. Each row's address comes from rowOf, as a surface may pad its rows.
        while (info.output_scanline < info.output_height) {
            auto* row = reinterpret_cast<JSAMPLE*>(rowOf(*full, static_cast<int>(info.output_scanline)).data());
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);

        const ForeignPixels decoded = decodeWhole(file);
        ASSERT_TRUE(decoded.pixels) << width << " by " << height << ": " << decoded.fault;
        // With the same library at the same scale no rounding can differ, so one changed channel
        // is a failure.
        EXPECT_EQ(meanDifference(*decoded.pixels, *full), 0) << width << " by " << height;
    }
}

TEST(ForeignDecoder, ShowsFourInksAsTheColoursTheyStandFor) {
    // Each colour channel is what its ink leaves, dimmed by the black: (255 - ink) * (255 - black)
    // / 255. For the brown, red is 191 * 223 / 255 = 167, green 127 * 223 / 255 = 111 and blue 63
    // * 223 / 255 = 55.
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
    // The same inks can be stored in several ways, and each must lead to the same colours. The
    // last field tells the loop below which way round to write the samples.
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
                // In an inverted file 255 means no ink, so the brown's 64 of cyan is stored as
                // 191.
                flat.flatSamples[i] = static_cast<unsigned char>(isInverted ? 255 - inks[i] : inks[i]);
            }
            const ForeignPixels decoded = decodeWhole(samples::jpeg(16, 16, flat));
            ASSERT_TRUE(decoded.pixels) << store << ", " << what << ": " << decoded.fault;
            SDL_Color shown{};
            // A pixel from the middle will do, as the whole picture has one colour.
            SDL_GetRGBA(rowOf(*decoded.pixels, 8)[8], decoded.pixels->format, &shown.r, &shown.g, &shown.b,
                        &shown.a);
            for (const auto& [ours, theirs] :
                 {std::pair{shown.r, colour.r}, {shown.g, colour.g}, {shown.b, colour.b}}) {
                // The 4 leaves room for the rounding in JPEG's compression and in the colour
                // conversion.
                EXPECT_NEAR(ours, theirs, 4) << store << ", " << what;
            }
        }
    }
}

/// Stands in for SDL's allocator while it lives, and calls `onIt` at the `nth` allocation of at least
/// `bytes` from then on, as a surface's pixels take: it fails where `onIt` says so.
class SurfaceAllocations {
public:
    // The original functions are fetched first, as the replacements pass their calls on to them.
    // `current` is set before they are installed, since SDL may allocate from that moment on.
    // Memory taken while this lives comes from the original allocator, so it can still be freed
    // afterwards.
    SurfaceAllocations(std::size_t bytes, int nth, std::function<bool()> onIt)
        : bytes_(bytes), left_(nth), onIt_(std::move(onIt)) {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        current = this;
        EXPECT_EQ(SDL_SetMemoryFunctions(allocate, calloc_, reallocate, free_), 0) << SDL_GetError();
    }
    // A copy would put the old allocator back and clear `current` as soon as it ended, while the
    // first object still counted on both.
    SurfaceAllocations(const SurfaceAllocations&) = delete;
    SurfaceAllocations& operator=(const SurfaceAllocations&) = delete;
    // The functions go back before `current` is cleared, so that no replacement is left to follow
    // a null pointer.
    ~SurfaceAllocations() {
        SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_);
        current = nullptr;
    }

private:
    /// Whether the allocation goes ahead.
    bool isAllowed(std::size_t bytes) { return bytes < bytes_ || --left_ != 0 || !onIt_(); }

    static void* allocate(std::size_t bytes) {
        return current->isAllowed(bytes) ? current->malloc_(bytes) : nullptr;
    }
    // As with the C function, a null result leaves the old block valid and still owned by the
    // caller.
    static void* reallocate(void* memory, std::size_t bytes) {
        return current->isAllowed(bytes) ? current->realloc_(memory, bytes) : nullptr;
    }

    // SDL's allocator functions carry no pointer for their user, so the object is found through
    // this one. Only one may therefore live at a time.
    static inline SurfaceAllocations* current = nullptr;
    // Smaller allocations pass without being counted. One of exactly this size is counted.
    std::size_t bytes_;
    // Counts down with each large allocation. With 3, two pass, the third asks `onIt_`, and later
    // ones pass again because the count has gone below zero.
    int left_;
    // Called for the chosen allocation alone. True makes it fail, false lets it go ahead.
    std::function<bool()> onIt_;
    // The functions in place before this object, kept for passing calls on and for the destructor.
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
};

TEST(ForeignDecoder, StopsBetweenHalvings) {
    // Its decoded pixels, those made ready to draw, and then its first halving.
    const std::string file = samples::png(512, 512);
    std::stop_source stop;
    // The decoded pixels take 512 * 512 * 4 bytes, or 1 MB. Even with both sides halved 256 KB
    // remain, which just reaches the threshold, so the first halving is the third allocation
    // counted. Returning false lets it succeed, so it is the stop and not a lack of memory that
    // ends the decoding.
    const SurfaceAllocations allocations{std::size_t{256} << 10, 3, [&stop] {
                                             stop.request_stop();
                                             return false;
                                         }};
    EXPECT_EQ(decodeForeignPicture(file, Size{10, 10}, stop.get_token()).fault, "its decoding was stopped");
}

TEST(ForeignDecoder, SaysWhyItsPixelsCannotBeMadeReadyToDraw) {
    const std::string file = samples::png(512, 512);
    // One surface of 512 by 512 takes exactly 1 MB and so is counted. The first, for the decoded
    // pixels, succeeds. The second, for their conversion, fails because the function returns true.
    const SurfaceAllocations allocations{std::size_t{1} << 20, 2, [] { return true; }};
    const ForeignPixels decoded = decodeWhole(file);
    EXPECT_EQ(decoded.pixels, nullptr);
    // The part after the colon is SDL's own error text, so the message has to be taken before
    // another SDL call replaces it.
    EXPECT_EQ(decoded.fault, "it cannot be converted: Out of memory");
}

TEST(ForeignDecoder, StopsWhenAsked) {
    std::stop_source stop;
    // Stopped before the decoding begins, so even files this small must notice it, whether they
    // are read in one pass or in several.
    stop.request_stop();
    for (const std::string& file : {samples::jpeg(64, 64), samples::jpeg(64, 64, {.isProgressive = true}),
                                    samples::png(64, 64), samples::png(64, 64, {.isInterlaced = true})}) {
        EXPECT_EQ(decodeForeignPicture(file, std::nullopt, stop.get_token()).fault, "its decoding was stopped");
    }
}

} // namespace
} // namespace wavora
