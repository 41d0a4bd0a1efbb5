/*
 * Names the settings scene and the catalogue scenes for touch and TV in one place.
 */
#pragma once

namespace wavora {

inline constexpr const char* settingsSceneName = "script.app_settings";
inline constexpr const char* touchCatalogueSceneName = "module.mMoreApps.mMoreApps";
inline constexpr const char* tvCatalogueSceneName = "module.mMoreApps.mMoreAppstvOS";

} // namespace wavora
