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

/// What a JPEG's buffered coefficients may take at once; the decoder counts nothing else against it. The
/// longest side already keeps them to 33 MB (a progressive picture of four inks), so this bound is a second
/// one, there should the first ever move.
constexpr long mostJpegBytes = 96L << 20;
/// The most that a PNG chunk may claim: a length beyond it is no chunk's.
constexpr std::size_t longestPngChunk = 0x7fff'ffff;
/// What a PNG chunk takes besides its data: its length, type and checksum.
constexpr std::size_t pngChunkFrame = 12;
/// The most that the PNG decoder may keep of the chunks besides the pixels, inflated. It is given only the
/// palette and the transparency of those, which take a few hundred bytes (see `isHandedOver`), so this is a
/// second bound, there should what it is given ever grow.
constexpr std::size_t mostKeptPngChunkBytes = std::size_t{2} << 20;

constexpr auto stopped = "its decoding was stopped";
constexpr auto claimingMore = "it cannot be decoded: a chunk claims more than the file holds";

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

/// Halves the pixels across, down or both, while each axis keeps at least the detail wanted. Null once
/// `stop` is asked: each halving of a large picture takes milliseconds.
Surface reduced(Surface pixels, Size wanted, const std::stop_token& stop) {
    for (;;) {
        if (stop.stop_requested()) {
            return nullptr;
        }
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
/// frames, nor the one it jumps back to, holds an object that needs destroying.
struct Jpeg {
    /// Why the decoding ended before its last row. The library's callbacks run inside its C frames, which
    /// nothing may unwind, so they keep it where nothing can throw, and the line is made after the jump,
    /// as it is for the decoding's own refusals.
    enum class Escape : std::uint8_t { none, fault, stop, scans, tooLarge, noMemory };

    Jpeg() = default;
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;
    ~Jpeg() { jpeg_destroy_decompress(&info); }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf escape{};
    Escape escaped = Escape::none;
    std::array<char, JMSG_LENGTH_MAX> message{}; ///< The library's own words for a fault.
    std::stop_token stop;
    Surface pixels;
    std::vector<JSAMPLE> inks; ///< A row of a picture printed in four inks.
};

Jpeg& jpegOf(j_common_ptr info) {
    return *static_cast<Jpeg*>(info->client_data);
}

[[noreturn]] void escapeFrom(Jpeg& jpeg, Jpeg::Escape why) noexcept {
    jpeg.escaped = why;
    std::longjmp(jpeg.escape, 1);
}

[[noreturn]] void onError(j_common_ptr info) noexcept {
    (*info->err->format_message)(info, jpegOf(info).message.data());
    escapeFrom(jpegOf(info), Jpeg::Escape::fault);
}

/// The decoder calls this between rows of blocks, and at the start of each scan.
void onProgress(j_common_ptr common) noexcept {
    Jpeg& jpeg = jpegOf(common);
    if (jpeg.stop.stop_requested()) {
        escapeFrom(jpeg, Jpeg::Escape::stop);
    }
    if (jpeg.info.input_scan_number > mostForeignScans) {
        escapeFrom(jpeg, Jpeg::Escape::scans);
    }
}

/// The line for a decoding that ended early.
std::string faultOf(const Jpeg& jpeg) {
    switch (jpeg.escaped) {
    case Jpeg::Escape::stop: return stopped;
    case Jpeg::Escape::scans: return "it has more than " + std::to_string(mostForeignScans) + " scans";
    case Jpeg::Escape::tooLarge: return tooLarge(jpeg.info.image_width, jpeg.info.image_height);
    case Jpeg::Escape::noMemory: return "there is no memory for it";
    default: return "it cannot be decoded: "s + jpeg.message.data();
    }
}

/// The least of the decoder's scales, eighths, that keeps the detail wanted. What a scale keeps is the
/// picture's own size times the scale: the decoder rounds the pixels it makes up, not the detail in them,
/// so a picture of a few pixels, wanted whole, is decoded whole.
unsigned eighthsFor(const jpeg_decompress_struct& info, Size wanted) {
    const auto keeps = [&](unsigned eighths) {
        return info.image_width * eighths / 8.0 >= wanted.width &&
               info.image_height * eighths / 8.0 >= wanted.height;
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

/// Fills `jpeg.pixels`, or says in `jpeg.escaped` why not. Nothing it makes lives outside `jpeg`; see there.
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
        jpeg.escaped = Jpeg::Escape::tooLarge;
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
        jpeg.escaped = Jpeg::Escape::noMemory;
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
        return refused(faultOf(*jpeg));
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

/// Whether the decoder is given a chunk of this type: every critical chunk, known or not, so that it
/// keeps their order or refuses them, and of the others only the transparency. That is all that changes
/// the pixels of the form decoded here: without gamma correction, gAMA, cHRM, sRGB, iCCP and sBIT leave
/// them as they are. So text, profiles, camera data and whatever else the game doesn't show are passed
/// over unread, and the decoder neither inflates nor keeps them.
bool isHandedOver(std::string_view type) {
    const bool isCritical = (type[0] & 0x20) == 0;
    return isCritical || type == "tRNS";
}

/// The file as the decoder reads it, a piece at a time, so that a stop is seen between any two pieces: the
/// data chunks are read in pieces of a few kilobytes. The chunks that the decoder isn't given are passed
/// over whole, length, type, data and checksum, as the reading comes to them.
struct PngSource {
    std::string_view rest; ///< Of the file, from where the decoder is.
    /// Of the file, what belongs to the part the decoder is in: at first the signature and the header,
    /// which it checks itself, then each chunk that it is given.
    std::size_t partLeft = pngStart.size() + pngChunkFrame + 13; // The header holds 13 bytes.
    bool isInChunks = false; ///< Past the header, where the part is a chunk that the decoder is given.
    const std::stop_token& stop;
    const char* fault = nullptr; ///< Why the reading failed, where the decoder would only say that it did.
};

/// Moves `source` past the chunks that the decoder isn't given, to the next that it is. False, with the
/// fault, where a chunk claims more than a chunk may hold, or more than the file holds.
bool passOver(PngSource& source) {
    source.isInChunks = true;
    while (source.rest.size() >= 8) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(source.rest.data());
        const std::size_t length = std::size_t{bytes[0]} << 24 | std::size_t{bytes[1]} << 16 |
                                   std::size_t{bytes[2]} << 8 | std::size_t{bytes[3]};
        if (length > longestPngChunk) {
            source.fault = "it cannot be decoded: a chunk claims more than a chunk may hold";
            return false;
        }
        if (isHandedOver(source.rest.substr(4, 4))) {
            source.partLeft = length + pngChunkFrame;
            return true;
        }
        if (length + pngChunkFrame > source.rest.size()) {
            source.fault = claimingMore;
            return false;
        }
        source.rest.remove_prefix(length + pngChunkFrame);
    }
    source.partLeft = source.rest.size(); // Too short for a chunk: the decoder finds the file cut off.
    return true;
}

int readPng(spng_ctx* /*png*/, void* from, void* into, std::size_t length) {
    auto& source = *static_cast<PngSource*>(from);
    if (source.stop.stop_requested()) {
        return SPNG_IO_ERROR;
    }
    auto* out = static_cast<char*>(into);
    while (length > 0) {
        if (source.partLeft == 0 && !passOver(source)) {
            return SPNG_IO_ERROR;
        }
        const std::size_t piece = std::min(length, source.partLeft);
        if (piece == 0 || piece > source.rest.size()) {
            // Of a chunk given to the decoder, which would say only that the stream ends.
            if (piece != 0 && source.isInChunks) {
                source.fault = claimingMore;
            }
            return SPNG_IO_EOF;
        }
        out = std::copy_n(source.rest.data(), piece, out);
        source.rest.remove_prefix(piece);
        source.partLeft -= piece;
        length -= piece;
    }
    return 0;
}

/// Holds the decoder to the bounds above, whatever the file's size, and has it read `source`. Zero, or the
/// error of the first part of that which fails.
int bounded(spng_ctx* png, PngSource& source) {
    for (const int error :
         {spng_set_image_limits(png, longestForeignSide, longestForeignSide),
          spng_set_chunk_limits(png, mostKeptPngChunkBytes, mostKeptPngChunkBytes),
          spng_set_option(png, SPNG_KEEP_UNKNOWN_CHUNKS, 0), spng_set_png_stream(png, readPng, &source)}) {
        if (error != 0) {
            return error;
        }
    }
    return 0;
}

ForeignPixels decodePng(std::string_view file, const std::stop_token& stop) {
    const Spng png{spng_ctx_new(0)};
    if (!png) {
        return refused("there is no memory for it");
    }
    PngSource source{.rest = file, .stop = stop};
    if (const int error = bounded(png.get(), source)) {
        return refused("it cannot be decoded within bounds: "s + spng_strerror(error));
    }
    // A stop makes the reading fail, wherever it was.
    const auto refusedFor = [&](int error) {
        return refused(stop.stop_requested()     ? stopped
                       : source.fault != nullptr ? source.fault
                                                 : pngFault(error));
    };
    spng_ihdr header{};
    if (const int error = spng_get_ihdr(png.get(), &header)) {
        return refusedFor(error);
    }
    Surface pixels{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                                  static_cast<int>(header.height), 32, SDL_PIXELFORMAT_RGBA32)};
    if (!pixels) {
        return refused("there is no memory for it");
    }
    // Row by row, so that it can stop between two, however few bytes they take; it ends with the last row,
    // whatever data may follow.
    int error =
        spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    spng_row_info row{};
    while (error == 0 && !stop.stop_requested()) {
        error = spng_get_row_info(png.get(), &row);
        if (error == 0) {
            auto* start = static_cast<Uint8*>(pixels->pixels) + (std::size_t{row.row_num} * pixels->pitch);
            error = spng_decode_row(png.get(), start, std::size_t{4} * header.width);
        }
    }
    if (error != SPNG_EOI || stop.stop_requested()) {
        return refusedFor(error);
    }
    Surface shown = premultiplied(std::move(pixels));
    if (!shown) {
        return refused("it cannot be converted: "s + SDL_GetError());
    }
    return {.pixels = std::move(shown),
            .size = {static_cast<double>(header.width), static_cast<double>(header.height)},
            .fault = {}};
}

} // namespace

ForeignPixels decodeForeignPicture(std::string_view file, std::optional<Size> shown, std::stop_token stop) {
    ForeignPixels decoded = file.starts_with(pngStart)    ? decodePng(file, stop)
                            : file.starts_with(jpegStart) ? decodeJpeg(file, shown, stop)
                                                          : refused("it is neither a PNG nor a JPEG");
    if (!decoded.pixels) {
        return decoded;
    }
    decoded.pixels = reduced(std::move(decoded.pixels), detailWanted(decoded.size, shown), stop);
    return decoded.pixels ? std::move(decoded) : refused(stopped);
}

} // namespace wavora
