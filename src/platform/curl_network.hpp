#pragma once

#include "engine/devices.hpp"

namespace wavora {

/// The real network, through libcurl, which isn't even started until it is first needed.
class CurlNetwork : public Network {
public:
    bool canConnect(const std::string& host, int port, Millis timeout) override;
};

} // namespace wavora
