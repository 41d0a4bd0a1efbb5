/*
 * Builds PNG and JPEG files in memory from computed detail, so that the same arguments give the
 * same pixels on every run. `png` leaves the encoding to libspng and `jpeg` to libjpeg, while
 * `pngWithLongTail` compresses with zlib directly and frames its chunks with `pngChunk`. A photo
 * PNG is also taken apart and put together again by `withOneDataChunk`. Failures that `expect`
 * sees are thrown as `std::runtime_error`.
 */
#include "drive/sample_pictures.hpp"

#include "drive/crafted_pictures.hpp"

#include <array>
#include <cstdio> // Before the JPEG library's header, which needs FILE.
#include <jpeglib.h>
#include <memory>
#include <optional>
#include <spng.h>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace wavora::samples {

namespace {

/// Stripes and noise, the same for every run.
unsigned char detailAt(std::size_t x, std::size_t y, std::size_t channel) {
    // The cast keeps the low byte. Every other 16-pixel square is raised by 128, and each channel
    // by 85 over the one before. At the origin the first two channels are 0 and 85; at x = 16 the
    // first is 240 + 128 = 368, which becomes 112.
    return static_cast<unsigned char>(((x * 7919) ^ (y * 104729)) + (channel * 85) +
                                      ((x / 16 + y / 16) % 2) * 128);
}

int channelsOf(int colourType) {
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

/// Bytes that no compressor can shrink, the same for every run.
std::string noise(std::size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps, as this generator needs. Its lowest bits repeat after a few
        // steps, so the byte is taken from bit 16 up: seed 1 becomes 1103527590, which gives 198.
        seed = (seed * 1103515245U) + 12345U;
        byte = static_cast<char>(seed >> 16);
    }
    return bytes;
}

/// A colour profile of an RGB printer, with a header that holds and tables of noise.
std::string colourProfile(std::size_t length) {
    // The noise goes in first and the header fields over it, so the length must be at least 132,
    // where the last field ends.
    std::string profile = noise(length, 1);
    crafted::putNumber(profile, 0, length, 4);
    profile.replace(8, 4, "\x02\x10\0\0", 4); // version
    profile.replace(12, 12, "prtrRGB Lab ");
    profile.replace(36, 4, "acsp");
    // The explicit length matters, since the text would otherwise end at its first zero byte.
    profile.replace(64, 16, std::string("\0\0\0\0\0\0\xf6\xd6\0\x01\0\0\0\0\xd3\x2d", 16)); // intent, white
    crafted::putNumber(profile, 128, 0, 4);                                                 // no tags
    return profile;
}

void expect(bool isDone, const char* what) {
    if (!isDone) {
        throw std::runtime_error(std::string("cannot make the sample picture: ") + what);
    }
}

/// What a photo editor writes beside the pixels: a printer's colour profile, camera data, and XMP, padded
/// as XMP is for editing in place. The encoder keeps pointers to them, so they must outlast it.
struct PhotoDescription {
    std::string profile = colourProfile(std::size_t{200} << 10);
    std::string camera = "II*" + std::string(1, '\0') + noise(std::size_t{40} << 10, 2);
    std::string xmp =
        R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/">)"
        "</x:xmpmeta>" +
        std::string(std::size_t{60} << 10, ' ') + R"(<?xpacket end="w"?>)";
    std::string none;

    void describe(spng_ctx* encoder) {
        spng_iccp colours{.profile_name = "Printer", .profile_len = profile.size(), .profile = profile.data()};
        expect(spng_set_iccp(encoder, &colours) == 0, "colour profile");
        spng_exif exif{.length = camera.size(), .data = camera.data()};
        expect(spng_set_exif(encoder, &exif) == 0, "camera data");
        // With compression flag 0 the text is stored as it is, so its 60 KiB of blanks take up
        // their full size in the file.
        spng_text text{.keyword = "XML:com.adobe.xmp",
                       .type = SPNG_ITXT,
                       .length = xmp.size(),
                       .text = xmp.data(),
                       .compression_flag = 0,
                       .compression_method = 0,
                       .language_tag = none.data(),
                       .translated_keyword = none.data()};
        expect(spng_set_text(encoder, &text, 1) == 0, "XMP");
    }
};

} // namespace

std::string png(int width, int height, PngForm form) {
    // Declared before the encoder so that it is destroyed after it, as the encoder points into it.
    std::optional<PhotoDescription> photo;
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder{spng_ctx_new(SPNG_CTX_ENCODER),
                                                                      spng_ctx_free};
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{.width = static_cast<std::uint32_t>(width),
                     .height = static_cast<std::uint32_t>(height),
                     .bit_depth = static_cast<std::uint8_t>(form.bitDepth),
                     .color_type = static_cast<std::uint8_t>(form.colourType),
                     .compression_method = 0,
                     .filter_method = 0,
                     .interlace_method = static_cast<std::uint8_t>(form.isInterlaced ? 1 : 0)};
    expect(spng_set_ihdr(encoder.get(), &header) == 0, "header");
    // As many palette entries as the bit depth can count, 16 for 4 bits, so whatever bytes the
    // rows hold are valid indices. Capped at the 256 that a palette can hold.
    const std::size_t entries = std::size_t{1} << std::min(form.bitDepth, 8);
    if (form.colourType == 3) {
        spng_plte palette{.n_entries = static_cast<std::uint32_t>(entries)};
        for (std::size_t i = 0; i < entries; ++i) {
            palette.entries[i] = {detailAt(i, 0, 0), detailAt(i, 1, 1), detailAt(i, 2, 2), 255};
        }
        expect(spng_set_plte(encoder.get(), &palette) == 0, "palette");
    }
    if (form.hasTransparency) {
        spng_trns transparency{};
        if (form.colourType == 3) {
            // Covers just the first half of the palette; PNG takes entries without an alpha as
            // opaque. With 256 entries the alphas run from 0 to 127 * 255 / 256 = 126.
            transparency.n_type3_entries = static_cast<std::uint32_t>(entries / 2);
            for (std::size_t i = 0; i < entries / 2; ++i) {
                transparency.type3_alpha[i] = static_cast<std::uint8_t>(i * 255 / entries);
            }
        } else {
            transparency.gray = transparency.red = transparency.green = transparency.blue = 1;
        }
        expect(spng_set_trns(encoder.get(), &transparency) == 0, "transparency");
    }
    if (form.isPhoto) {
        photo.emplace().describe(encoder.get());
    }
    // Pixels narrower than a byte are packed, and a row ends on a whole byte: 5 pixels of 2 bits
    // are 10 bits, and (10 + 7) / 8 = 2 bytes.
    const std::size_t rowBytes =
        ((std::size_t{1} * width * channelsOf(form.colourType) * form.bitDepth) + 7) / 8;
    std::string rows = form.isPhoto ? noise(rowBytes * height, 3) : std::string(rowBytes * height, '\0');
    for (std::size_t y = 0; !form.isPhoto && y < static_cast<std::size_t>(height); ++y) {
        for (std::size_t i = 0; i < rowBytes; ++i) {
            rows[(y * rowBytes) + i] = static_cast<char>(detailAt(i, y, 0));
        }
    }
    expect(spng_encode_image(encoder.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0,
           "pixels");
    std::size_t length = 0;
    int error = 0;
    // The buffer belongs to the caller from here on, and libspng wants it released with `free`.
    const std::unique_ptr<void, decltype(&std::free)> bytes{spng_get_png_buffer(encoder.get(), &length, &error),
                                                            std::free};
    expect(error == 0, "file");
    const std::string file{static_cast<const char*>(bytes.get()), length};
    return form.isPhoto ? withOneDataChunk(file) : file;
}

// Joining works because PNG treats the contents of its data chunks as one compressed stream. The
// old checksums are dropped, as `pngChunk` computes a new one.
std::string withOneDataChunk(const std::string& png) {
    std::string before;
    std::string data;
    std::string after;
    // Starts behind the 8-byte signature. A chunk is its data and 12 bytes more: length, type and
    // checksum at 4 each. Data chunks of 10 and 6 bytes, 40 bytes in the file, become one of 28.
    for (std::size_t at = 8; at < png.size();) {
        const std::size_t length = crafted::numberAt(png, at);
        const std::string_view type = std::string_view(png).substr(at + 4, 4);
        if (type == "IDAT") {
            data += png.substr(at + 8, length);
        } else {
            (data.empty() ? before : after) += png.substr(at, length + 12);
        }
        at += length + 12;
    }
    return png.substr(0, 8) + before + pngChunk("IDAT", data) + after;
}

// The order of the calls is libjpeg's: error handler, creation, description of the input,
// defaults, departures from the defaults, start, markers, rows, finish. Setting the defaults later
// would undo the choices, and markers can't follow the first row.
std::string jpeg(int width, int height, JpegForm form) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // A failure here ends the program, with the library's reason.
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = form.channels;
    info.in_color_space = form.channels == 1 ? JCS_GRAYSCALE : form.channels == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    if (form.isYcck) {
        jpeg_set_colorspace(&info, JCS_YCCK);
    }
    if (form.channels == 4) {
        // Setting a colour space of four inks switches this marker on, so the choice has to come
        // after the calls above.
        info.write_Adobe_marker = form.hasEditorMarker ? TRUE : FALSE;
    }
    jpeg_set_quality(&info, 90, TRUE);
    if (form.isProgressive) {
        // The script of scans depends on the number of components and the colour space, so both
        // must be settled by now.
        jpeg_simple_progression(&info);
    }
    info.arith_code = form.isArithmetic ? TRUE : FALSE;
    info.restart_in_rows = form.restartRows;
    jpeg_start_compress(&info, TRUE);
    if (form.hasExif) {
        constexpr std::array<unsigned char, 20> exif{'E', 'x', 'i', 'f', 0, 0, 'I', 'I',
                                                     42,  0,   8,   0,   0, 0, 0,   0};
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), exif.size());
    }
    if (form.hasColourProfile) {
        std::vector<unsigned char> profile(3000);
        for (std::size_t i = 0; i < profile.size(); ++i) {
            profile[i] = detailAt(i, 0, 0);
        }
        jpeg_write_icc_profile(&info, profile.data(), static_cast<unsigned>(profile.size()));
    }
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * form.channels);
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // With 3 channels, an `i` of 7 is pixel 2, channel 1. The row's number is
            // `next_scanline`, which the library raises with each row written.
            row[i] = form.isFlat ? form.flatSamples[i % form.channels]
                                 : detailAt(i / form.channels, info.next_scanline, i % form.channels);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<const char*>(buffer), length);
    // The library allocated this buffer, as `jpeg_mem_dest` was given a null one, and destroying
    // the compressor doesn't free it. Its pointer and length are final only after
    // `jpeg_finish_compress`.
    std::free(buffer);
    return file;
}

std::string pngChunk(std::string_view type, std::string_view data) {
    std::string framed(4, '\0');
    crafted::putNumber(framed, 0, data.size(), 4);
    framed.append(type).append(data);
    // PNG's checksum covers the type and the data but not the length, hence the 4 bytes skipped.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(framed.data() + 4), framed.size() - 4);
    framed.resize(framed.size() + 4);
    crafted::putNumber(framed, framed.size() - 4, crc, 4);
    return framed;
}

std::string pngWithLongTail(int width, int height, std::size_t tailBytes) {
    // The three bytes not set below stay 0, which means no interlacing and the standard
    // compression and filter methods.
    std::string header(13, '\0');
    crafted::putNumber(header, 0, width, 4);
    crafted::putNumber(header, 4, height, 4);
    header[8] = 8; // bits a channel
    header[9] = 2; // red, green and blue

    z_stream stream{};
    expect(deflateInit(&stream, Z_BEST_COMPRESSION) == Z_OK, "deflate");
    std::string compressed;
    std::vector<unsigned char> out(std::size_t{1} << 16);
    // Feeds one piece to the stream and collects what it yields. A full output buffer may mean
    // that more is waiting, so it goes on until one comes back with room left. `in` is taken by
    // value, so its bytes last through all the passes.
    const auto pour = [&](std::vector<unsigned char> in, int flush) {
        stream.next_in = in.data();
        stream.avail_in = static_cast<uInt>(in.size());
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    for (int y = 0; y < height; ++y) {
        // A row starts with the byte that names its filter, left at 0 for none: a width of 2 gives
        // 1 + 6 = 7 bytes.
        std::vector<unsigned char> row(1 + (std::size_t{3} * width));
        for (std::size_t i = 1; i < row.size(); ++i) {
            row[i] = detailAt(i, y, 0);
        }
        pour(std::move(row), Z_NO_FLUSH);
    }
    constexpr std::size_t piece = std::size_t{1} << 20;
    // Zeros, in pieces of at most 1 MiB so that the whole tail is never held at once: 2.5 MiB is
    // poured as 1, 1 and 0.5.
    for (std::size_t poured = 0; poured < tailBytes; poured += piece) {
        pour(std::vector<unsigned char>(std::min(piece, tailBytes - poured)), Z_NO_FLUSH);
    }
    // Ends the stream and brings out what deflate still holds back, so it must come before
    // `deflateEnd`.
    pour({}, Z_FINISH);
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", compressed) + pngChunk("IEND", "");
}

} // namespace wavora::samples
