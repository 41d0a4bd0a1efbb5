/*
 * Rewrites arbitrary bytes so that a log can print them, and shortens text for messages.
 * `loggable` eats the line from the front: `printableCharacter` measures the next character, with
 * `startedBy` setting the limits for its second byte, and either the whole character is copied or
 * a single byte is escaped. `shortened` escapes nothing and looks only at where characters begin.
 */
#include "engine/log_line.hpp"

#include <algorithm>

namespace wavora {

namespace {

/// What a lead byte of UTF-8 starts: the sequence's length, and the range of its second byte, which
/// leaves out overlong forms, surrogates and anything above U+10FFFF. A length of 0 starts nothing.
struct Sequence {
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
};

Sequence startedBy(unsigned char lead) {
    if (lead >= 0xc2 && lead <= 0xdf) {
        return {.length = 2};
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        return {.length = 3,
                .low = static_cast<unsigned char>(lead == 0xe0 ? 0xa0 : 0x80),
                .high = static_cast<unsigned char>(lead == 0xed ? 0x9f : 0xbf)};
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        return {.length = 4,
                .low = static_cast<unsigned char>(lead == 0xf0 ? 0x90 : 0x80),
                .high = static_cast<unsigned char>(lead == 0xf4 ? 0x8f : 0xbf)};
    }
    return {};
}

/// The length of the well-formed UTF-8 sequence of one printable character at the start of `text`, or 0.
std::size_t printableCharacter(std::string_view text) {
    // `text` must not be empty, since its first byte is read unchecked; `loggable` calls this only
    // while something is left.
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byte(0) < 0x80) {
        return (byte(0) >= 0x20 && byte(0) != 0x7f) || byte(0) == '\t' ? 1 : 0;
    }
    const Sequence sequence = startedBy(byte(0));
    // The size is tested before the second byte is read, so a character broken off at the end of
    // the line counts as unprintable.
    if (sequence.length == 0 || text.size() < sequence.length || byte(1) < sequence.low ||
        byte(1) > sequence.high) {
        return 0;
    }
    for (std::size_t at = 2; at < sequence.length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xbf) {
            return 0;
        }
    }
    // U+0080 to U+009F are control characters too, and are encoded as c2 80 to c2 9f.
    const bool isC1Control = byte(0) == 0xc2 && byte(1) < 0xa0;
    return isC1Control ? 0 : sequence.length;
}

} // namespace

std::string loggable(std::string_view line, std::size_t longest) {
    std::string written;
    written.reserve(std::min(line.size(), longest));
    while (!line.empty()) {
        const std::size_t length = printableCharacter(line);
        const std::size_t lengthWritten = length == 0 ? std::string_view("\\xNN").size() : length;
        // `written` never grows past `longest`, so the subtraction can't wrap. With 5 allowed,
        // "ab" and a line feed give "ab...", as the escape needs 4 bytes and 3 are left; the dots
        // come on top of the limit.
        if (lengthWritten > longest - written.size()) {
            return written + "...";
        }
        if (length == 0) {
            static constexpr std::string_view digits = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(line.front());
            written += "\\x";
            written += digits[byte >> 4];
            written += digits[byte & 0xf];
            // Just one byte is dropped, so a good character right after a bad byte is still
            // recognised.
            line.remove_prefix(1);
        } else {
            written.append(line.substr(0, length));
            line.remove_prefix(length);
        }
    }
    return written;
}

std::string shortened(std::string_view text, std::size_t length) {
    if (text.size() <= length) {
        return std::string(text);
    }
    const auto continues = [&text](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80;
    };
    // The text is longer than `length`, so there is a byte at `end` to look at. If it continues a
    // character, the cut moves back to that character's first byte: 61 c3 a9 cut at 2 keeps only
    // 61.
    std::size_t end = length;
    while (end > 0 && continues(end)) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

} // namespace wavora
