#include "drive/crafted_pictures.hpp"

#include <array>
#include <stdexcept>
#include <zlib.h>

namespace wavora::crafted {

namespace {

/// A zlib stream of `mebibytes` of zeros, made in a moment: one block, that refers to nothing before it,
/// over and over.
std::string zeros(std::size_t mebibytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("cannot make the crafted picture: deflate");
    }
    std::string mebibyte(std::size_t{1} << 20, '\0');
    std::array<char, 4096> out{};
    const auto pour = [&](std::string& into, int flush) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = out.size();
        deflate(&stream, flush);
        into.append(out.data(), out.size() - stream.avail_out);
    };
    std::string block;
    stream.next_in = reinterpret_cast<Bytef*>(mebibyte.data());
    stream.avail_in = static_cast<uInt>(mebibyte.size());
    pour(block, Z_FULL_FLUSH); // Ends on a byte, and forgets what came before.
    std::string end;
    pour(end, Z_FINISH);
    deflateEnd(&stream);

    std::string zlib = "\x78\xda";
    for (std::size_t i = 0; i < mebibytes; ++i) {
        zlib += block;
    }
    zlib += end;
    // The check of zeros: one, and their count.
    const std::size_t check = ((mebibytes << 20) % 65521) << 16 | 1;
    zlib.resize(zlib.size() + 4);
    putNumber(zlib, zlib.size() - 4, check, 4);
    return zlib;
}

} // namespace

std::string withInflatingText(std::string png, std::string_view type, int count, std::size_t mebibytes) {
    // The keyword, then for iTXt a flag that says it is compressed, and no language; then the method.
    const std::string start =
        type == "iTXt" ? std::string("XML:com.adobe.xmp\0\1\0\0\0", 22) : std::string("Comment\0\0", 9);
    const std::string chunk = samples::pngChunk(type, start + zeros(mebibytes));
    std::string chunks;
    for (int i = 0; i < count; ++i) {
        chunks += chunk;
    }
    return png.insert(png.find("IDAT") - 4, chunks);
}

} // namespace wavora::crafted
