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
    for (const char* text : {"[]", R"({"banner": 1})", R"({"links": {"website": "file:///etc"}})",
                             R"({"tvCatalogue": {"story": [{}]}})", R"({"tvCatalogue": {"story": "a"}})",
                             R"({"tvCatalogue": {"story": [{"image": "a.png", "scheme": "file"}]}})",
                             R"({"probe": {"timeoutMs": 0}})", R"({"probe": {"timeoutMs": 1e300}})",
                             R"({"probe": {"port": 70000}})"}) {
        EXPECT_THROW(load(text), std::runtime_error) << text;
    }
}

} // namespace
} // namespace wavora
