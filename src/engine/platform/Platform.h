#pragma once
// What the game may ask of the device and of the way it was started.

#include <string>
#include <string_view>

namespace engine::Platform {

/// The device's first preferred language as a tag: "zh-CN", "zh-TW", "zh-HK", "en-US", "fr"...
/// "en" when the device names none.
std::string DeviceLanguage();
/// "zh" + "TW" -> "zh-TW"; a missing country gives the language alone; no language (or the C
/// and POSIX locales) gives "en".
std::string LanguageTag(std::string_view language, std::string_view country);

/// The scene named on the command line (--scene, MainMenu by default): where the first scene
/// goes on to.
const std::string& RequestedScene();

}  // namespace engine::Platform
