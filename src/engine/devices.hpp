#pragma once

#include "engine/action.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All that the game needs of the machine it runs on. `platform/` has the real things, and tests
// bring their own.

namespace wavora {

/// A loaded picture. A `Graphics` derives from it to attach its pixels, which go with the last holder.
struct Picture {
    virtual ~Picture() = default;

    std::string path;
    Size size; ///< In content units, whatever the file's pixel density.
};

enum class Font {
    system,
    bold,
    play2, ///< The instruction titles: white with a dark outline.
};

struct TextStyle {
    Font font = Font::system;
    double size = 20;
};

/// A picture from outside the game, decoded, or why there is none.
struct ForeignPicture {
    std::shared_ptr<const Picture> picture;
    std::string fault;
};

class Graphics {
public:
    using PictureListener = std::function<void(const ForeignPicture&)>;

    virtual ~Graphics() = default;

    /// A packaged picture, at one unit a pixel. Null when it can't be loaded.
    virtual std::shared_ptr<const Picture> loadPicture(const std::string& path) = 0;
    /// A PNG or JPEG file from anyone, given by its absolute path, at one unit a pixel. It is decoded away
    /// from the game's thread and the game's own files, within bounds of work that the decoders keep, and
    /// cancelling the action stops it. Shown within a box of `shownWithin` (content units), it keeps no
    /// more than twice the detail that box takes on this screen; without one, all of its own. Returns at
    /// once; the listener is called later, on the game's thread, unless the action has been cancelled.
    virtual Action decodeForeign(const std::string& file, std::optional<Size> shownWithin,
                                 PictureListener onDecoded) = 0;
    /// The box that one line of text takes, in content units.
    virtual Size measureText(const std::string& text, const TextStyle& style) = 0;
    /// The size in pixels of the screen over which the content is stretched.
    virtual Size screenPixels() const = 0;
    virtual std::size_t textureBytes() const = 0;
};

/// A loaded sound. A `Speaker` derives from it to attach its samples.
struct Clip {
    virtual ~Clip() = default;

    std::string path;
    Millis duration{};
};

/// Makes the noise and nothing else: when a clip has ended is the clock's to say.
class Speaker {
public:
    static constexpr int channelCount = 32;

    virtual ~Speaker() = default;

    /// A packaged sound, or null when it can't be loaded.
    virtual std::shared_ptr<const Clip> loadClip(const std::string& path) = 0;
    /// Replaces whatever the channel plays. Channels count from 0.
    virtual void play(int channel, std::shared_ptr<const Clip> clip, bool loop) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    /// Tries a TCP connection and closes it again. Blocks for at most `timeout`, name look-up included.
    virtual bool canConnect(const std::string& host, int port, Millis timeout) = 0;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    bool isError = false; ///< No whole answer came: no connection, too slow, too large or cut short.

    bool isSuccess() const { return !isError && status / 100 == 2; }
};

class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// Returns at once. The listener is called later, on the game's thread, unless the action has been
    /// cancelled. Anything but an http or https address fails without a connection.
    virtual Action get(const std::string& url, Listener onResponse) = 0;
};

/// How the stores know an app.
struct StoreListing {
    std::string iOSAppId;
    std::string nookAppEAN;
    std::string androidAppPackageName;
    std::vector<std::string> supportedAndroidStores;
    std::string webPage; ///< What a machine without a store shows instead; it may be empty.
};

/// The ways out of the game: to a web page, another app or the store.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Whether it could be opened.
    virtual bool openURL(const std::string& url) = 0;
    virtual void showStorePopup(const StoreListing& app) = 0;
    virtual bool isInstalled(const std::string& packageName) = 0;
};

enum class SystemBars { lowProfile, immersiveSticky };

class System {
public:
    virtual ~System() = default;

    virtual void log(std::string_view line) = 0;
    virtual void quit() = 0;
    /// The joysticks and controllers that are plugged in now.
    virtual std::vector<InputDevice> inputDevices() = 0;
    /// The memory that the game has in use, or 0 where that can't be told.
    virtual std::size_t memoryBytes() const { return 0; }

    // Wishes, which a system without such a thing ignores.
    virtual void keepScreenAwake() {}
    virtual void mixAudioWithOtherApps() {}
    virtual void hideStatusBar() {}
    virtual void requestSystemBars(SystemBars /*mode*/) {}
    /// While this is on, a TV handles the remote's menu button itself and leaves the app.
    virtual void setControllerUserInteraction(bool /*isOn*/) {}
};

/// These outlive the engine that is given them.
struct Devices {
    Graphics& graphics;
    Speaker& speaker;
    Network& network;
    System& system;
    Http& http;
    Launcher& launcher;
};

} // namespace wavora
