/*
 * Looks presets up by device in a small table written inline, then in the example presets and the
 * preset files packaged for four platforms, and checks that a gamepad gets usable codes from each
 * of those maps.
 */
#include "support.hpp"

#include <nlohmann/json.hpp>

namespace wavora {
namespace {

TEST(Presets, AreFoundByNameAndAliasAndShared) {
    // The number among the aliases, the number given as a code and the entry that is no object
    // must each be passed over without spoiling their neighbours: "Twin" is still found and the
    // wheel keeps its fire code.
    const PresetMap presets(decodeJson(R"({
        "Xbox Controller": {"fire": "A", "aliases": ["Twin", 5]},
        "Microsoft 360 Wheel": {"fire": "horn", "start": 7},
        "Broken": 3})"));
    const auto find = [&](const char* name, const char* type = "joystick") {
        return presets.presetForDevice({.displayName = name, .type = type});
    };
    const auto shared = find("Twin");
    ASSERT_TRUE(shared);
    EXPECT_EQ(find("Microsoft X-Box 360 pad"), shared);
    // This text is not in the table. It is the display name of the second lookup, seen through the
    // result of the first, so devices with one preset share one object, name included.
    EXPECT_EQ(shared->name, "Microsoft X-Box 360 pad");
    EXPECT_THAT(find("Microsoft 360 Wheel")->codes, testing::ElementsAre(testing::Pair("fire", "horn")));
    EXPECT_FALSE(find("microsoft 360") || find("Twin", "gamepad") || find("Broken") || presets.presetFortvOS());
}

TEST(Presets, EveryPackagedFileAndTheExamplesCanPlay) {
    const Play play;
    std::vector<PresetMap> maps{examplePresets()};
    for (const char* platform : {"tvos", "macos", "android", "win32"}) {
        maps.emplace_back(play.game.engine.resources, presetFile(platform, "simulator"));
    }
    for (const PresetMap& presets : maps) {
        const auto preset = presets.presetForDevice(gamepad);
        ASSERT_TRUE(preset);
        EXPECT_TRUE(preset->matches("left", "x-") && preset->matches("fire", "buttonA"));
        EXPECT_TRUE(presets.presetForKeyboard() || presets.presetFortvOS());
    }
    EXPECT_EQ(presetFile("linux", "device"), "");
}

} // namespace
} // namespace wavora
