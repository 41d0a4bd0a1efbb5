/*
 * Runs a game by text commands, one to a line, and answers in JSON, one object to a line. A line's
 * first word picks the command, and the command reads its own arguments from the rest. Whatever
 * the game does meanwhile is written as it happens through the driver's event callback, and a
 * "done" line closes the answer. Each line carries the game's time, so output can be matched to
 * the moment.
 */
#include "drive/console.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace wavora {

namespace {

using Json = nlohmann::ordered_json;

/// To a thousandth, and without a point when it is whole.
Json number(double value) {
    // 12.34567 becomes 12.346, while 12.0004 rounds to a whole number and is written as the
    // integer 12.
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == std::floor(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json toJson(const Box& box) {
    return Json::array({number(box.left), number(box.top), number(box.right), number(box.bottom)});
}

Json toJson(const DrawItem& item) {
    Json entry;
    if (const auto* picture = std::get_if<PictureLook>(&item.look)) {
        entry["image"] = picture->picture->path;
    } else if (const auto* text = std::get_if<TextLook>(&item.look)) {
        entry["text"] = *text->text;
    } else {
        // get throws if the look is none of the three kinds, so a new kind of look needs its own
        // branch here.
        const Colour fill = std::get<RectLook>(item.look).fill;
        entry["rect"] = {number(fill.red), number(fill.green), number(fill.blue), number(fill.alpha)};
    }
    entry["box"] = toJson(item.screenBounds());
    entry["alpha"] = number(item.tint.alpha);
    return entry;
}

class Console {
public:
    Console(DriverOptions options, std::ostream& output)
        : output_(output), driver_(traced(std::move(options))) {}

    // A blank line gets no answer at all. An error thrown by the command passes through before
    // "done" is written, and since runConsole doesn't catch it either, it ends the session.
    void run(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) {
            return;
        }
        execute(command, words);
        write(driver_.now(), "done");
        // Lets a program at the other end of a pipe read the answer before it sends its next
        // command.
        output_.flush();
    }

private:
    DriverOptions traced(DriverOptions options) {
        // Captures this, so the console must stay where it was built.
        options.onEvent = [this](const TraceEvent& event) { write(event); };
        return options;
    }

    void execute(const std::string& command, std::istream& arguments) {
        // Built anew for each command, because the entries refer to this call's arguments.
        const std::map<std::string, Callback> commands{
            {"goto", [&] { driver_.gotoScene(text(arguments)); }},
            {"wait", [&] { driver_.wait(time(arguments)); }},
            {"ready", [&] { driver_.ready(); }},
            {"tap", [&] { driver_.tap(point(arguments)); }},
            {"press", [&] { driver_.send(TouchEvent{TouchPhase::began, point(arguments)}); }},
            {"move", [&] { driver_.send(TouchEvent{TouchPhase::moved, point(arguments)}); }},
            {"release", [&] { driver_.send(TouchEvent{TouchPhase::ended, point(arguments)}); }},
            {"key", [&] { driver_.key(text(arguments)); }},
            {"autoplay", [&] { driver_.autoplay(); }},
            {"skip", [&] { driver_.skip(); }},
            {"solve", [&] { solve(driver_); }},
            {"monkey", [&] { monkey(driver_, time(arguments), driver_.machine.options.seed + ++monkeys_); }},
            {"shot", [&] { driver_.shot(text(arguments)); }},
            {"dump", [&] { dump(); }},
        };
        // Checked first so that a mistyped command is reported by name, where at would throw a
        // plain out_of_range.
        if (!commands.contains(command)) {
            throw DriverError("unknown command " + command);
        }
        commands.at(command)();
    }

    // Takes the rest of the line, so a name may contain spaces. Blanks at the end go, as does the
    // carriage return of a Windows line: "home \r" gives "home".
    static std::string text(std::istream& arguments) {
        std::string rest;
        if (!std::getline(arguments >> std::ws, rest)) {
            throw DriverError("a name is missing");
        }
        return rest.erase(rest.find_last_not_of(" \t\r") + 1);
    }

    // Zero is allowed; a negative or unreadable number is refused.
    static Millis time(std::istream& arguments) {
        double value = 0;
        if (!(arguments >> value) || value < 0) {
            throw DriverError("a time in milliseconds is missing");
        }
        return Millis(value);
    }

    static Point point(std::istream& arguments) {
        Point at;
        if (!(arguments >> at.x >> at.y)) {
            throw DriverError("a point X Y is missing");
        }
        return at;
    }

    // Puts the whole state into one event: the pictures, texts and rectangles by their bounds on
    // the screen, the targets by their content bounds, and null for the focus when nothing is
    // marked.
    void dump() {
        Json drawn = Json::array();
        for (const DrawItem& item : driver_.drawList().items) {
            drawn.push_back(toJson(item));
        }
        Json targets = Json::array();
        for (const Ref<Node>& target : driver_.targets()) {
            targets.push_back(toJson(target->contentBounds()));
        }
        const Ref<Node> focused = driver_.game.presetControls.marked();
        write(driver_.now(), "dump",
              {{"scene", driver_.sceneName()},
               {"isTouch", driver_.game.global.isTouch},
               {"countScreen", driver_.game.global.countScreen},
               {"drawn", drawn},
               {"targets", targets},
               {"focus", focused ? toJson(focused->contentBounds()) : Json()}});
    }

    void write(const TraceEvent& event) {
        using enum TraceEvent::Kind;
        switch (event.kind) {
        case scene: write(event.time, "scene", {{"name", event.name}}); break;
        case clip: write(event.time, "clip", {{"path", event.name}, {"ms", number(event.value)}}); break;
        case input: write(event.time, "input", {{"open", event.value != 0}}); break;
        case count: write(event.time, "count", {{"value", number(event.value)}}); break;
        case missing: break; // The game's own log tells of it.
        }
    }

    // The ordered JSON type keeps "t" and "event" in front, with the event's own fields after
    // them.
    void write(Millis at, const char* event, const Json& fields = Json::object()) {
        Json line{{"t", number(at.count())}, {"event", event}};
        line.update(fields);
        // Without an indent, dump puts no line breaks between fields and escapes those within
        // strings, so an event stays on one line. Bytes that aren't valid UTF-8 are replaced; by
        // default they would make dump throw.
        output_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }

    // Declared before driver_, as the driver's callback writes here and may be called while the
    // driver is still being built.
    std::ostream& output_;
    Driver driver_;
    // Added to the seed, so that repeated monkey runs differ but a session can be replayed: with
    // seed 5 the first run uses 6 and the second 7.
    std::uint64_t monkeys_ = 0;
};

} // namespace

void runConsole(DriverOptions options, std::istream& input, std::ostream& output) {
    Console console(std::move(options), output);
    // Stops at the end of the input; a last line without a line break is still run.
    for (std::string line; std::getline(input, line);) {
        console.run(line);
    }
}

} // namespace wavora
