#pragma once

#include "engine/devices.hpp"

namespace wavora {

/// The ways out of the game on a Linux desktop. An address goes to the desktop's opener as one
/// argument, never through a shell. An app is installed when it has a desktop entry under its package
/// name, and the store is a web page.
class DesktopLauncher final : public Launcher {
public:
    bool openURL(const std::string& url) override;
    void showStorePopup(const StoreListing& app) override;
    bool isInstalled(const std::string& packageName) override;
};

} // namespace wavora
