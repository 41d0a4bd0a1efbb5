/*
 * Checks text that names an address, an app or a file, and encodes values for queries. The checks
 * rest on letter and digit tests that know only ASCII, so an accented letter is refused wherever a
 * letter is required. Nothing here keeps state, and the calls may come in any order.
 */
#include "engine/address.hpp"

#include <algorithm>
#include <array>
#include <ranges>

namespace wavora {

namespace {

constexpr std::size_t longestFileName = 200;

/// These show the machine's own files, or run what follows them.
constexpr std::array localSchemes{"about",  "admin",    "blob",       "computer",   "content",
                                  "data",   "file",     "filesystem", "ghelp",      "help",
                                  "info",   "intent",   "jar",        "javascript", "man",
                                  "recent", "resource", "trash",      "vbscript",   "view-source"};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isControl(char c) {
    // The cast matters where `char` is signed: the bytes of UTF-8 text above 0x7f would be
    // negative there and pass for control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

bool isAlphanumericOr(char c, std::string_view others) {
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

/// A letter, followed by letters, digits and `others`.
bool isWord(std::string_view text, std::string_view others) {
    return !text.empty() && isLetter(text.front()) &&
           std::ranges::all_of(text, [others](char c) { return isAlphanumericOr(c, others); });
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

} // namespace

bool isWebAddress(std::string_view text) {
    const std::string lower = lowerCase(text);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        return false;
    }
    const std::string_view rest = text.substr(text.find("//") + 2);
    return !rest.empty() && isAlphanumericOr(rest.front(), "[") &&
           std::ranges::none_of(rest, [](char c) { return c == ' ' || isControl(c); });
}

bool isSecureWebAddress(std::string_view text) {
    return isWebAddress(text) && lowerCase(text).starts_with("https://");
}

bool isAppScheme(std::string_view text) {
    // Compared in lower case, so `JavaScript` is refused like `javascript`.
    return isWord(text, "+-.") && std::ranges::count(localSchemes, lowerCase(text)) == 0;
}

bool isPackageName(std::string_view text) {
    // Splitting `a..b` gives an empty part in the middle, which `isWord` refuses.
    const auto isPart = [](const auto& part) { return isWord({part.begin(), part.end()}, "_"); };
    return text.find('.') != std::string_view::npos &&
           std::ranges::all_of(std::views::split(text, '.'), isPart);
}

bool isPlainFileName(std::string_view text) {
    // Refusing a leading dot also rules out `.` and `..`.
    return !text.empty() && text.size() <= longestFileName && text.front() != '.' &&
           std::ranges::none_of(text, [](char c) { return c == '/' || c == '\\' || isControl(c); });
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (isAlphanumericOr(c, "-._~")) {
            encoded += c;
        } else {
            // Without the cast a byte above 0x7f could give a negative index. The two bytes of `é`
            // in UTF-8, C3 and A9, come out as `%C3%A9`.
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string withQuery(std::string address, std::initializer_list<QueryField> fields) {
    for (const auto& [name, value] : fields) {
        // Looked up afresh for each field: `a` with x=1 and y=2 grows to `a?x=1` and then to
        // `a?x=1&y=2`. Names go in as they stand; only values are encoded.
        address += address.find('?') == std::string::npos ? '?' : '&';
        address.append(name).append("=").append(percentEncode(value));
    }
    return address;
}

} // namespace wavora
