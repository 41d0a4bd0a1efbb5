/*
 * Loads small configuration texts and checks what is taken over, what keeps its earlier value and
 * what is refused. All of them go through load(), which writes the text to a real file, because
 * loadConfig takes a path. A refusal is a std::runtime_error.
 */
#include "common/config.hpp"
#include "support/play.hpp"

namespace wavora {
namespace {

Config load(const std::string& text, const Config& base = {}) {
    const TemporaryDirectory directory;
    const Folder folder(directory.path());
    EXPECT_TRUE(folder.save("config.json", text));
    return loadConfig(folder.path("config.json"), base);
}

TEST(Config, AFileChangesOnlyWhatItNames) {
    // The base is a temporary Play's configuration. It lasts until load() has returned, and the
    // result is a value of its own. The story list is replaced as a whole, so it has one entry,
    // while education, which isn't named, keeps its 12.
    const Config config = load(R"({"links": {"page": {"web": "https://a.test"}},
                                   "tvCatalogue": {"story": [{"image": "a.png", "scheme": "a", "free": true}]}})",
                               Play().game.config);
    EXPECT_EQ(config.links.page.web, "https://a.test");
    EXPECT_EQ(config.tvCatalogue.education.size(), 12U);
    ASSERT_EQ(config.tvCatalogue.story.size(), 1U);
    EXPECT_TRUE(config.tvCatalogue.story[0].free);
    EXPECT_EQ(config.tvCatalogue.story[0].app.scheme, "a");
}

TEST(Config, MalformedAndUnsafeSettingsAreRefused) {
    const std::string deep = R"({"probe": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    const std::vector<std::string> texts{
        "[]",
        R"({"banner": 1})",
        R"({"links": {"website": "file:///etc"}})",
        R"({"tvCatalogue": {"story": [{}]}})",
        R"({"tvCatalogue": {"story": "a"}})",
        R"({"tvCatalogue": {"story": [{"image": "a.png", "scheme": "file"}]}})",
        R"({"probe": {"timeoutMs": 0}})",
        R"({"probe": {"timeoutMs": 1e300}})",
        R"({"probe": {"port": 70000}})",
        deep};
    for (const std::string& text : texts) {
        // The message is cut to 80 characters because the nested text has over 400,000.
        EXPECT_THROW(load(text), std::runtime_error) << text.substr(0, 80);
    }
}

// An int holds none of these: each would be wrapped, cut or undefined if it were converted unchecked.
TEST(Config, APortThatAnIntCannotHoldIsRefused) {
    // For example, 4294967376 is 2^32 + 80 and would wrap to the valid port 80, and 80.5 would be
    // cut to it.
    for (const char* port : {"1e20", "-1e20", "4294967376", "18446744073709551615", "80.5"}) {
        EXPECT_THROW(load(std::string(R"({"probe": {"port": )") + port + "}}"), std::runtime_error) << port;
    }
    // A number written with a fraction is accepted when its value is whole.
    EXPECT_EQ(load(R"({"probe": {"port": 8080.0}})").probe.port, 8080);
}

} // namespace
} // namespace wavora
