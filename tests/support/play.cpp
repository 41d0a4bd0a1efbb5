/*
 * Adds to the driver a record of what the game did and ways to ask about it. The driver reports
 * events and log lines through two callbacks, which append them to the trace and log of the
 * Recording base. The clip queries read that trace, so they cover the time since it was last
 * cleared, while the picture and text queries ask for a new draw list on each call.
 */
#include "support/play.hpp"

namespace wavora {

namespace {

// Replaces whatever callbacks the options carried. The new ones hold a reference, so the recording
// must outlive the driver.
DriverOptions recorded(DriverOptions options, Recording& recording) {
    options.onEvent = [&recording](const TraceEvent& event) { recording.trace.push_back(event); };
    options.onLog = [&recording](std::string_view line) { recording.log.emplace_back(line); };
    return options;
}

// Needs a path with both the audio folder and the file type. With "audio/" and ".mp3",
// "audio/number/3.mp3" gives "number/3".
std::string shortName(const Global& global, const std::string& path) {
    return path.substr(global.audioFolder.size(),
                       path.size() - global.audioFolder.size() - global.audioFileType.size());
}

} // namespace

DriverOptions optionsFor(Build build, std::uint64_t seed) {
    return {.platformName = build == Build::tv ? "tvos" : "linux", .seed = seed};
}

// Recording is the first base, so its trace and log already exist if the driver reports something
// while it is being built.
Play::Play(DriverOptions options) : Driver(recorded(std::move(options), *this)) {}

Play::Play(Build build, std::uint64_t seed) : Play(optionsFor(build, seed)) {}

void Play::enter(int activity) {
    // Cleared before the scene changes, so clips started on the way in are kept.
    trace.clear();
    gotoScene(global.scene("play" + std::to_string(activity)));
    ready();
}

void Play::choose(const Ref<Node>& target) {
    if (!global.isTv()) {
        const auto point = reach(target);
        ASSERT_TRUE(point) << "no finger can reach it";
        tap(point.value_or(Point{}));
        return;
    }
    // The limit of 40 presses turns a target out of reach into a failure instead of an endless
    // loop.
    for (int tries = 0; tries < 40 && game.presetControls.focused() != target; ++tries) {
        key("right");
    }
    ASSERT_TRUE(game.presetControls.focused() == target) << "the focus can't reach it";
    key("fire");
}

Names Play::clips() const {
    Names names;
    for (const TraceEvent& event : trace) {
        if (event.kind == TraceEvent::Kind::clip) {
            names.push_back(shortName(global, event.name));
        }
    }
    return names;
}

std::vector<TraceEvent> Play::clipEvents() const {
    std::vector<TraceEvent> events = trace;
    std::erase_if(events, [](const TraceEvent& event) { return event.kind != TraceEvent::Kind::clip; });
    return events;
}

// An empty prefix matches the first clip of any name. If none matches, the failure is recorded and
// zero returned, so the caller carries on.
Millis Play::startOf(const std::string& clipPrefix) const {
    for (const TraceEvent& event : trace) {
        if (event.kind == TraceEvent::Kind::clip && shortName(global, event.name).starts_with(clipPrefix)) {
            return event.time;
        }
    }
    ADD_FAILURE() << clipPrefix << " has not been played";
    return {};
}

Millis Play::duration(const std::string& clip) {
    return game.engine.audio.load(global.clipPath(clip))->duration;
}

std::string screenLabel(int activity, Build build) {
    return "play" + std::to_string(activity) + (build == Build::tv ? " on TV" : " by touch");
}

// A clip event's value is its length in milliseconds: one of 800 that started at 1200 ends at
// 2000.
Millis endOf(const TraceEvent& clip) {
    return clip.time + Millis(clip.value);
}

// Texts and rectangles give an empty path, so drawn leaves them out for any prefix but the empty
// one.
std::string picturePath(const DrawItem& item) {
    const auto* look = std::get_if<PictureLook>(&item.look);
    return look != nullptr ? look->picture->path : "";
}

std::vector<DrawItem> Play::drawn(const std::string& pathPrefix) const {
    std::vector<DrawItem> items = drawList().items;
    std::erase_if(items, [&](const DrawItem& item) { return !picturePath(item).starts_with(pathPrefix); });
    return items;
}

bool Play::showsText(const std::string& text) const {
    return std::ranges::any_of(drawList().items, [&](const DrawItem& item) {
        const auto* look = std::get_if<TextLook>(&item.look);
        // The whole text must match, not just a part of it.
        return look != nullptr && *look->text == text;
    });
}

void Play::tapPicture(const std::string& pathPrefix) {
    const std::vector<DrawItem> items = drawn(pathPrefix);
    ASSERT_FALSE(items.empty()) << pathPrefix << " doesn't show";
    tap(items.back().screenBounds().centre());
}

// GoogleTest finds this by its name and prints events with it when an expectation fails.
void PrintTo(const TraceEvent& event, std::ostream* out) {
    *out << event.time.count() << " ms: kind " << static_cast<int>(event.kind) << ' ' << event.name << ' '
         << event.value;
}

} // namespace wavora
