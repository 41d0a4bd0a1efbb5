/*
 * Tries the checks on addresses, schemes, package names and file names against texts they must
 * accept and refuse, then the encoding of query values. A new case needs just one more string in
 * the table.
 */
#include "engine/address.hpp"

#include <gtest/gtest.h>

namespace wavora {
namespace {

struct Rule {
    bool (*accepts)(std::string_view);
    std::vector<std::string> good;
    std::vector<std::string> bad;
};

TEST(Address, OnlyHarmlessNamesPass) {
    // The length is given because a string built from the pointer alone would end at the null and
    // hold just "a".
    const std::string withNull("a\0b", 3);
    const std::vector<Rule> rules{
        {isWebAddress,
         {"http://a.test", "HTTPS://a.test/b?c=d#e", "http://[::1]:80/"},
         {"", "a.test", "http://", "http:///etc", "file:///etc", " http://a.test", "http://a b",
          "http://" + withNull}},
        {isSecureWebAddress,
         {"https://a.test", "HTTPS://a.test", "hTtPs://[::1]/"},
         {"http://a.test", "https:/a"}},
        {isAppScheme,
         {"tumbly", "web+app.1"},
         {"", "file", "FiLe", "javascript", "1up", "-x", "a/b", "a:b", withNull}},
        {isPackageName, {"org.example.a_1", "a.b"}, {"", "game", "a..b", "a.b.", "../a.b", "a.1b", "a.b c"}},
        {isPlainFileName,
         {"a.png", "my tile #1?.png"},
         {"", "..", ".hidden", "../a", "/a", "a\\b", "a\nb", withNull, std::string(300, 'a')}},
    };
    for (const auto& [accepts, good, bad] : rules) {
        for (const std::string& text : good) {
            EXPECT_TRUE(accepts(text)) << text;
        }
        for (const std::string& text : bad) {
            EXPECT_FALSE(accepts(text)) << text;
        }
    }
}

TEST(Address, QueryValuesAreEncoded) {
    // Encoding goes byte by byte: é is two bytes in UTF-8 and becomes %C3%A9. A space becomes %20,
    // not a plus sign, while "-" and "." stay as they are.
    EXPECT_EQ(withQuery("http://a.test/", {{"b", "1 & é/%"}, {"c", "x-y.z"}}),
              "http://a.test/?b=1%20%26%20%C3%A9%2F%25&c=x-y.z");
}

} // namespace
} // namespace wavora
