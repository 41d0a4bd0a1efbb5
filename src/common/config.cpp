#include "common/config.hpp"

#include "engine/files.hpp"

#include <nlohmann/json.hpp>

namespace wavora {

namespace {

using nlohmann::json;

Config::Probe readProbe(const json& section) {
    Config::Probe probe;
    probe.host = section.value("host", probe.host);
    probe.port = section.value("port", probe.port);
    probe.timeout = Millis(section.value("timeoutMs", probe.timeout.count()));
    if (probe.port < 1 || probe.port > 65535 || probe.timeout <= 0ms) {
        throw std::out_of_range("the probe needs a port from 1 to 65535 and a time above 0");
    }
    return probe;
}

} // namespace

Config loadConfig(const std::string& path) {
    const auto text = Folder(".").read(path);
    if (!text) {
        throw std::runtime_error("cannot read the configuration " + path);
    }
    try {
        const json file = json::parse(*text);
        return {.probe = readProbe(file.value("probe", json::object()))};
    } catch (const std::exception& error) {
        throw std::runtime_error("malformed configuration " + path + ": " + error.what());
    }
}

} // namespace wavora
