#pragma once
// The game's way to its preferences and saves, over the current PreferenceStore.
//
//     engine::Preferences::SetInt("SinglePlayerMoney", money);
//
// Everything set during a frame is written together at its end. Before any store exists (a
// test of game code without an App) the calls go to a store in memory.

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

namespace Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
/// An integer stored under the key reads as a float too.
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// The store the calls above go to.
PreferenceStore& Store();

}  // namespace Preferences

}  // namespace engine
