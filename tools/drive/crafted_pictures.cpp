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

/// Bits in the order that a deflate stream holds them: from the lowest of each byte up.
struct Bits {
    std::string bytes;
    unsigned pending = 0;
    int pendingCount = 0;

    void put(unsigned value, int count) {
        for (int i = 0; i < count; ++i, value >>= 1) {
            pending |= (value & 1) << pendingCount;
            if (++pendingCount == 8) {
                bytes += static_cast<char>(pending);
                pending = 0;
                pendingCount = 0;
            }
        }
    }

    /// A Huffman code goes in from its highest bit.
    void putCode(unsigned code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            put(code >> i, 1);
        }
    }
};

/// A block of compressed data that makes nothing: its only code is the end of the block, and it still
/// brings tables of 257 literal lengths and one distance for the inflater to build. 92 bits.
void putEmptyBlock(Bits& bits) {
    bits.put(0, 1);      // Not the last block.
    bits.put(2, 2);      // Codes of its own.
    bits.put(0, 5);      // 257 literals and lengths,
    bits.put(0, 5);      // one distance,
    bits.put(18 - 4, 4); // and 18 lengths of the code for code lengths, in the order the format gives.
    for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1}) {
        bits.put(symbol == 18 ? 1 : symbol <= 1 ? 2 : 0, 3);
    }
    // The code for code lengths: 18, "so many zeros", is 0; a zero is 10 and a one is 11.
    for (const unsigned zeros : {138U, 118U}) {
        bits.putCode(0, 1);
        bits.put(zeros - 11, 7);
    }
    bits.putCode(3, 2); // The end of the block takes one bit,
    bits.putCode(2, 2); // and the distance none.
    bits.putCode(0, 1); // The end of the block.
}

} // namespace

std::string withEmptyBlocks(const std::string& png, std::size_t count) {
    // Two blocks end on a byte, and so repeat as bytes, and the stream goes on from there as it was.
    Bits pair;
    putEmptyBlock(pair);
    putEmptyBlock(pair);
    std::string blocks;
    blocks.reserve((count + 1) / 2 * pair.bytes.size());
    for (std::size_t i = 0; i < (count + 1) / 2; ++i) {
        blocks += pair.bytes;
    }
    std::string file = samples::withOneDataChunk(png);
    const std::size_t at = file.find("IDAT") - 4;
    const std::size_t length = numberAt(file, at);
    // The stream's own two bytes, then the blocks; its checksum stays, since they make nothing.
    std::string data = file.substr(at + 8, length);
    data.insert(2, blocks);
    return file.replace(at, length + 12, samples::pngChunk("IDAT", data));
}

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
