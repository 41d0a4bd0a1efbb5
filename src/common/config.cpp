/*
 * Lays a JSON file over a Config that already has values. loadConfig parses the text and passes
 * each section to the `read` overload for its type, which replaces the settings that the section
 * names and keeps the rest. Unfit values throw on the way, and loadConfig adds the file's path to
 * the message, so a caller gets a complete Config or an exception.
 */
#include "common/config.hpp"

#include "common/func.hpp"
#include "engine/address.hpp"
#include "engine/files.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace wavora {

namespace {

using nlohmann::json;

// A missing section becomes an empty object, in which every later lookup finds nothing and so
// keeps the old value.
json section(const json& parent, const char* key) {
    return parent.value(key, json::object());
}

// The present value serves as the default: {"port": 8080} alone leaves the host and the time as
// they were. A value of the wrong type throws instead of being skipped.
template <typename Value>
void read(const json& parent, const char* key, Value& value) {
    value = parent.value(key, value);
}

// An empty address is accepted. The test comes after the merge, so it covers an inherited address
// too.
void readAddress(const json& parent, const char* key, std::string& address) {
    read(parent, key, address);
    if (!address.empty() && !isWebAddress(address)) {
        throw std::invalid_argument(std::string(key) + " is not an http or https address");
    }
}

void read(const json& from, Config::Probe& probe) {
    read(from, "host", probe.host);
    // Checked before it becomes an int, which can't hold a fraction and is undefined past its range.
    const double port = from.value("port", double(probe.port));
    probe.timeout = Millis(from.value("timeoutMs", probe.timeout.count()));
    // The game waits for the probe, so a longer one would only look like a hang.
    constexpr Millis longest = 10s;
    // Both ends of the port range and exactly 10 s are accepted. 443.0 passes as a whole number,
    // while 80.5 differs from its floor and is refused.
    if (!(port >= 1 && port <= 65535 && port == std::floor(port)) ||
        !(probe.timeout > 0ms && probe.timeout <= longest)) {
        throw std::out_of_range(
            "the probe needs a whole port from 1 to 65535 and a time above 0 and up to 10 s");
    }
    probe.port = static_cast<int>(port);
}

void read(const json& from, Config::Banner& banner) {
    readAddress(from, "address", banner.address);
    read(from, "unitId", banner.unitId);
    read(from, "appId", banner.appId);
}

void read(const json& from, Config::Services& services) {
    readAddress(from, "catalogue", services.catalogue);
    readAddress(from, "adverts", services.adverts);
    readAddress(from, "share", services.share);
}

void read(const json& from, Config::Sharing& sharing) {
    readAddress(from, "dialog", sharing.dialog);
    read(from, "caption", sharing.caption);
}

void read(const json& from, Config::Presence& presence) {
    read(from, "app", presence.app);
    readAddress(from, "web", presence.web);
}

void read(const json& from, Config::Links& links) {
    readAddress(from, "website", links.website);
    readAddress(from, "videos", links.videos);
    readAddress(from, "store", links.store);
    read(section(from, "page"), links.page);
    read(section(from, "posts"), links.posts);
    read(section(from, "profile"), links.profile);
}

// Only the image is required, and a row without it throws. The other fields fall back on the
// defaults of a new CatalogueRow, not on those of an earlier row.
CatalogueRow readRow(const json& from) {
    CatalogueRow row{.image = from.at("image")};
    read(from, "name", row.name);
    read(from, "free", row.free);
    read(from, "scheme", row.app.scheme);
    read(from, "iOSAppId", row.app.iOSAppId);
    read(from, "nookAppEAN", row.app.nookAppEAN);
    read(from, "androidAppPackageName", row.app.androidAppPackageName);
    if (!row.app.isSafe()) {
        throw std::invalid_argument("the row of " + row.image + " has an unusable scheme or package name");
    }
    return row;
}

// A table is replaced whole, never merged: two rows in the file take the place of five packaged
// ones, and an empty array leaves none. Only a missing key keeps the old rows, and anything but an
// array throws.
void readRows(const json& parent, const char* key, std::vector<CatalogueRow>& rows) {
    if (parent.contains(key)) {
        rows.clear();
        std::ranges::transform(parent[key].get_ref<const json::array_t&>(), std::back_inserter(rows), readRow);
    }
}

void read(const json& from, CatalogueTables& tables) {
    readRows(from, "education", tables.education);
    readRows(from, "story", tables.story);
    readRows(from, "other", tables.other);
}

} // namespace

// Either field may be empty, but one that is filled in has to have the form its check asks for.
bool AppIdentity::isSafe() const {
    return (scheme.empty() || isAppScheme(scheme)) &&
           (androidAppPackageName.empty() || isPackageName(androidAppPackageName));
}

// `config` is the caller's copy, so a file that fails halfway through leaves the caller's own
// settings untouched.
Config loadConfig(const std::string& path, Config config) {
    const auto text = Folder(".").read(path);
    if (!text) {
        throw std::runtime_error("cannot read the configuration " + path);
    }
    try {
        const json file = json::parse(*text);
        // Reading a section copies it, and a copy takes stack for each level.
        if (isDeeperThan(file, deepestJson)) {
            throw std::invalid_argument(fmt::format("nested more than {} levels deep", deepestJson));
        }
        read(section(file, "probe"), config.probe);
        read(section(file, "banner"), config.banner);
        read(section(file, "services"), config.services);
        read(section(file, "sharing"), config.sharing);
        read(section(file, "links"), config.links);
        read(section(file, "touchCatalogue"), config.touchCatalogue);
        read(section(file, "tvCatalogue"), config.tvCatalogue);
        return config;
    } catch (const std::exception& error) {
        throw std::runtime_error("malformed configuration " + path + ": " + error.what());
    }
}

} // namespace wavora
