/*
 * Forwards each call to whichever PreferenceStore is current at that moment, so game code needs no
 * reference to a store.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceStore.h"

namespace engine::Preferences {

// The lookup is repeated on each call, so a store created later takes over at once. Constructing
// the fallback makes it current too; its values are not copied into a later store, but it becomes
// current again when that store ends.
PreferenceStore& Store() {
    if (auto* store = PreferenceStore::CurrentOrNull()) return *store;
    // Made on first use when no real store lives; it keeps the values in memory only.
    static PreferenceStore memory;
    return memory;
}

int GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
}  // namespace engine::Preferences
