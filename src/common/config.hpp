#pragma once

#include "engine/time.hpp"

#include <string>
#include <vector>

namespace wavora {

/// How another app is launched, and how the stores know it. Any of it may be empty.
struct AppIdentity {
    std::string scheme; ///< Without "://".
    std::string iOSAppId;
    std::string nookAppEAN; ///< Its number in the e-reader store.
    std::string androidAppPackageName;

    bool isInAStore() const { return !(iOSAppId + nookAppEAN + androidAppPackageName).empty(); }
    /// Whether the scheme and the package name, where there are any, can be handed to the system.
    bool isSafe() const;
};

struct CatalogueRow {
    std::string name;
    std::string image; ///< A packaged picture, from "module/".
    AppIdentity app;
    bool free = false;
};

struct CatalogueTables {
    std::vector<CatalogueRow> education;
    std::vector<CatalogueRow> story;
    std::vector<CatalogueRow> other;
};

/// Everything that names the outside world. The packaged "config.json" names no host, so out of the
/// box the game opens no connection at all. docs/configuration.md describes the file.
struct Config {
    /// Where `isNetworkConnection` knocks.
    struct Probe {
        std::string host;
        int port = 80;
        Millis timeout = 250ms;
    };

    struct Banner {
        std::string address; ///< Of its picture.
        std::string unitId;
        std::string appId;
    };

    /// Base addresses: a scheme and a host.
    struct Services {
        std::string catalogue;
        std::string adverts;
        std::string share;
    };

    struct Sharing {
        std::string dialog; ///< The social network's page for making a post.
        std::string caption;
    };

    /// The maker's presence on a social network: in that network's app, and on the web.
    struct Presence {
        std::string app;
        std::string web;
    };

    struct Links {
        std::string website;
        std::string videos;
        std::string store; ///< Stands in for the store popup on a desktop.
        Presence page;
        Presence posts;
        Presence profile;
    };

    Probe probe;
    Banner banner;
    Services services;
    Sharing sharing;
    Links links;
    CatalogueTables touchCatalogue;
    CatalogueTables tvCatalogue;
};

/// Members that the file leaves out keep their value from `config`. Throws `std::runtime_error`, with
/// one line that names the file, when it can't be read or is malformed.
Config loadConfig(const std::string& path, Config config = {});

} // namespace wavora
