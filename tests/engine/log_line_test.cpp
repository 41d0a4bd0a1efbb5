/*
 * Passes tables of text through `loggable` and `shortened` and compares the results. The first
 * escapes control characters except tabs, and bytes that are not valid UTF-8, as \x with two hex
 * digits. The second only cuts, and leaves odd bytes as they are. Both append "..." to what they
 * cut.
 */
#include "engine/log_line.hpp"

#include <gtest/gtest.h>

namespace wavora {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) {
        all += text;
    }
    return all;
}

TEST(LogLine, KeepsUtf8AndTabsAndEscapesEveryOtherByteAndControl) {
    // Overlong forms, surrogates and values beyond U+10FFFF are invalid, so each byte is escaped
    // by itself. U+0085 is valid but a control, so both its bytes are escaped too.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"presetForDevice Gamepad joystick", "presetForDevice Gamepad joystick"},
        {"Caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x90\x99", "Caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x90\x99"},
        {"Flight stick \xff joystick", "Flight stick \\xff joystick"},
        {"two\nlines\r\x1b[2J\x7f\tindented", "two\\x0alines\\x0d\\x1b[2J\\x7f\tindented"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"cut short \xe2\x98", "cut short \\xe2\\x98"},
        {"overlong \xc0\xaf and \xe0\x80\xaf", "overlong \\xc0\\xaf and \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
        {"C1 \xc2\x85 control", "C1 \\xc2\\x85 control"},
        {"lone \x80 continuation", "lone \\x80 continuation"},
    };
    for (const auto& [line, written] : cases) {
        EXPECT_EQ(loggable(line), written) << line;
    }
}

TEST(LogLine, IsCutAfterEscapingWhereACharacterOrAnEscapeEnds) {
    struct Case {
        std::string line;
        std::size_t longest;
        std::string written;
    };
    // The bound counts escaped bytes, without the "...": `abc\xff` would take 3 + 4 = 7 of 6, so
    // the whole escape goes, while `ab\xff` fits exactly.
    const std::vector<Case> cases{
        {"abcd", 4, "abcd"},
        {"abcde", 4, "abcd..."},
        {"abc\xff", 6, "abc..."},
        {"ab\xff", 6, "ab\\xff"},
        {"ab\xe2\x98\x83!", 4, "ab..."},
        {std::string(100'000, '\xff'), 400, repeated("\\xff", 100) + "..."},
        {std::string(100'000, '\n'), 402, repeated("\\x0a", 100) + "..."},
    };
    for (const auto& [line, longest, written] : cases) {
        EXPECT_EQ(loggable(line, longest), written) << line.size();
    }
}

TEST(LogLine, ShortensLongTextWhereACharacterEnds) {
    // The bound is 40 bytes: 39 + 3 loses the three-byte character, 37 + 3 keeps it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(100'000, 'x'), std::string(40, 'x') + "..."},
        {std::string(39, 'x') + "\xe2\x98\x83", std::string(39, 'x') + "..."},
        {std::string(38, 'x') + "\xe2\x98\x83\xe2\x98\x83", std::string(38, 'x') + "..."},
        {std::string(37, 'x') + "\xe2\x98\x83 and more", std::string(37, 'x') + "\xe2\x98\x83..."},
        {std::string(40, '\xff') + "!", std::string(40, '\xff') + "..."},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(shortened(text), shown) << text.size();
    }
}

} // namespace
} // namespace wavora
