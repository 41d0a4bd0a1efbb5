#include "platform/foreign_decoder.hpp"

#include "platform/texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio> // Before the JPEG library's header, which needs FILE.
#include <jpeglib.h>
#include <spng.h>
#include <vector>

namespace wavora {

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

/// What a JPEG decoder may take at once, with room for a progressive picture of four colour channels.
constexpr long mostJpegBytes = 96L << 20;
/// The most that ancillary PNG chunks (text, colour profiles) may take together; the pixels don't count.
constexpr std::size_t mostKeptPngChunkBytes = std::size_t{2} << 20;

constexpr auto pngStart = "\x89PNG\r\n\x1a\n"sv;
constexpr auto jpegStart = "\xff\xd8\xff"sv;

ForeignPixels refused(std::string fault) {
    return {.pixels = nullptr, .size = {}, .fault = std::move(fault)};
}

std::string tooLarge(long width, long height) {
    return "it is " + std::to_string(width) + " by " + std::to_string(height) + " pixels, more than " +
           std::to_string(longestForeignSide) + " a side";
}

/// At least a pixel, and no more than the picture has.
Size detailWanted(Size own, std::optional<Size> shown) {
    const Size wanted = shown.value_or(own);
    return {std::clamp(std::ceil(wanted.width), 1.0, own.width),
            std::clamp(std::ceil(wanted.height), 1.0, own.height)};
}

/// Halves the pixels across, down or both, while each axis keeps at least the detail wanted.
Surface reduced(Surface pixels, Size wanted) {
    for (;;) {
        const int across = pixels->w >= 2 * wanted.width ? (pixels->w + 1) / 2 : pixels->w;
        const int down = pixels->h >= 2 * wanted.height ? (pixels->h + 1) / 2 : pixels->h;
        if (across == pixels->w && down == pixels->h) {
            return pixels;
        }
        Surface smaller{SDL_CreateRGBSurfaceWithFormat(0, across, down, 32, pixelFormat)};
        if (!smaller || SDL_SoftStretchLinear(pixels.get(), nullptr, smaller.get(), nullptr) != 0) {
            return pixels;
        }
        pixels = std::move(smaller);
    }
}

// JPEG ---------------------------------------------------------------------------------------------------

/// One JPEG's decoding. The library reports an error by jumping back to where the decoding began, past
/// the frames in between, so everything that must live across such a jump lives here and none of those
/// frames holds an object that needs destroying.
struct Jpeg {
    Jpeg() = default;
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;
    ~Jpeg() { jpeg_destroy_decompress(&info); }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    std::stop_token stop;
    std::string fault;
    Surface pixels;
    std::vector<JSAMPLE> inks; ///< A row of a picture printed in four inks.
};

Jpeg& jpegOf(j_common_ptr info) {
    return *static_cast<Jpeg*>(info->client_data);
}

[[noreturn]] void onError(j_common_ptr info) {
    std::array<char, JMSG_LENGTH_MAX> message{};
    (*info->err->format_message)(info, message.data());
    jpegOf(info).fault = "it cannot be decoded: " + std::string(message.data());
    std::longjmp(jpegOf(info).escape, 1);
}

/// The decoder calls this between rows of blocks, and at the start of each scan.
void onProgress(j_common_ptr common) {
    Jpeg& jpeg = jpegOf(common);
    if (jpeg.stop.stop_requested()) {
        jpeg.fault = "its decoding was stopped";
        std::longjmp(jpeg.escape, 1);
    }
    if (jpeg.info.input_scan_number > mostForeignScans) {
        jpeg.fault = "it has more than " + std::to_string(mostForeignScans) + " scans";
        std::longjmp(jpeg.escape, 1);
    }
}

/// The least of the decoder's scales, eighths, that keeps the detail wanted.
unsigned eighthsFor(const jpeg_decompress_struct& info, Size wanted) {
    const auto keeps = [&](unsigned eighths) {
        return std::ceil(info.image_width * eighths / 8.0) >= wanted.width &&
               std::ceil(info.image_height * eighths / 8.0) >= wanted.height;
    };
    unsigned eighths = 1;
    while (eighths < 8 && !keeps(eighths)) {
        ++eighths;
    }
    return eighths;
}

/// Red, green and blue from a print's four inks. Files that say they come from the usual editor store
/// each ink inverted, as nearly all four-ink JPEGs do.
Uint32 colourOfInks(const JSAMPLE* inks, bool isInverted) {
    const auto channel = [&](int ink) {
        const int black = isInverted ? inks[3] : 255 - inks[3];
        const int colour = isInverted ? inks[ink] : 255 - inks[ink];
        return static_cast<Uint32>((colour * black + 127) / 255);
    };
    return 0xff000000U | channel(0) << 16 | channel(1) << 8 | channel(2);
}

/// Fills `jpeg.pixels`, or `jpeg.fault`. Nothing it makes lives outside `jpeg`; see there.
bool readJpeg(Jpeg& jpeg, std::string_view file, std::optional<Size> shown) {
    jpeg_decompress_struct& info = jpeg.info;
    info.err = jpeg_std_error(&jpeg.errors);
    jpeg.errors.error_exit = onError;
    jpeg.errors.emit_message = [](j_common_ptr, int) {}; // A warning's damage shows in the picture, as is.
    info.client_data = &jpeg;
    if (setjmp(jpeg.escape) != 0) {
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = mostJpegBytes;
    jpeg.progress.progress_monitor = onProgress;
    info.progress = &jpeg.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    if (info.image_width > longestForeignSide || info.image_height > longestForeignSide) {
        jpeg.fault = tooLarge(info.image_width, info.image_height);
        return false;
    }
    const bool isInks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isInks ? JCS_CMYK : SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    info.scale_num = eighthsFor(
        info,
        detailWanted({static_cast<double>(info.image_width), static_cast<double>(info.image_height)}, shown));
    info.scale_denom = 8;
    jpeg_start_decompress(&info); // Reads every scan of a progressive picture.

    jpeg.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                                     static_cast<int>(info.output_height), 32, pixelFormat));
    if (!jpeg.pixels) {
        jpeg.fault = "there is no memory for it";
        return false;
    }
    jpeg.inks.resize(std::size_t{4} * info.output_width);
    while (info.output_scanline < info.output_height) {
        const std::span<Uint32> row = rowOf(*jpeg.pixels, static_cast<int>(info.output_scanline));
        JSAMPROW samples = isInks ? jpeg.inks.data() : reinterpret_cast<JSAMPLE*>(row.data());
        jpeg_read_scanlines(&info, &samples, 1);
        for (std::size_t x = 0; isInks && x < row.size(); ++x) {
            row[x] = colourOfInks(&jpeg.inks[4 * x], info.saw_Adobe_marker != 0);
        }
    }
    // What follows the last row is never read.
    return true;
}

ForeignPixels decodeJpeg(std::string_view file, std::optional<Size> shown, std::stop_token stop) {
    const auto jpeg = std::make_unique<Jpeg>();
    jpeg->stop = std::move(stop);
    if (!readJpeg(*jpeg, file, shown)) {
        return refused(std::move(jpeg->fault));
    }
    return {.pixels = std::move(jpeg->pixels),
            .size = {static_cast<double>(jpeg->info.image_width), static_cast<double>(jpeg->info.image_height)},
            .fault = {}};
}

// PNG ----------------------------------------------------------------------------------------------------

using Spng = Owned<spng_ctx, spng_ctx_free>;

std::string pngFault(int error) {
    if (error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT) {
        return "it is more than " + std::to_string(longestForeignSide) + " pixels a side";
    }
    return "it cannot be decoded: "s + spng_strerror(error);
}

ForeignPixels decodePng(std::string_view file, const std::stop_token& stop) {
    const Spng png{spng_ctx_new(0)};
    if (!png) {
        return refused("there is no memory for it");
    }
    spng_set_image_limits(png.get(), longestForeignSide, longestForeignSide);
    spng_set_chunk_limits(png.get(), file.size(), mostKeptPngChunkBytes);
    spng_set_png_buffer(png.get(), file.data(), file.size());
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(png.get(), &header)) {
        return refused(pngFault(error));
    }
    Surface pixels{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                                  static_cast<int>(header.height), 32, SDL_PIXELFORMAT_RGBA32)};
    if (!pixels) {
        return refused("there is no memory for it");
    }
    // Row by row, so that it can stop between two; it ends with the last row, whatever data may follow.
    int error =
        spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    spng_row_info row{};
    while (error == 0) {
        if (stop.stop_requested()) {
            return refused("its decoding was stopped");
        }
        error = spng_get_row_info(png.get(), &row);
        if (error == 0) {
            auto* start = static_cast<Uint8*>(pixels->pixels) + (std::size_t{row.row_num} * pixels->pitch);
            error = spng_decode_row(png.get(), start, std::size_t{4} * header.width);
        }
    }
    if (error != SPNG_EOI) {
        return refused(pngFault(error));
    }
    return {.pixels = premultiplied(std::move(pixels)),
            .size = {static_cast<double>(header.width), static_cast<double>(header.height)},
            .fault = {}};
}

} // namespace

ForeignPixels decodeForeignPicture(std::string_view file, std::optional<Size> shown, std::stop_token stop) {
    ForeignPixels decoded = file.starts_with(pngStart)    ? decodePng(file, stop)
                            : file.starts_with(jpegStart) ? decodeJpeg(file, shown, stop)
                                                          : refused("it is neither a PNG nor a JPEG");
    if (decoded.pixels) {
        decoded.pixels = reduced(std::move(decoded.pixels), detailWanted(decoded.size, shown));
    }
    return decoded;
}

} // namespace wavora
