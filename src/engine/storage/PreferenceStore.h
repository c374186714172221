#pragma once
// The player's preferences and saves: one flat set of named integers, floats and texts, kept in
// preferences.json in the user's data folder (or in memory only, for the test driver).
//
// Changes are gathered during a frame and written together at the end of it (System::EndFrame):
// a temporary file beside the real one is written and synced, then renamed over it, so the file
// on disk is always a whole checkpoint, old or new, never a mix. A file that cannot be read is
// kept aside under a new name and the store starts empty. A write that fails is reported once
// and tried again after a short delay until it works.

#include "engine/scene/System.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct PreferenceStoreOptions {
    /// Real seconds between attempts after a write failed.
    float retryDelaySeconds = 2.0f;
};

class PreferenceStore : public System {
public:
    static constexpr std::string_view FileName = "preferences.json";

    /// A store in memory only: nothing is read or written.
    PreferenceStore();
    /// A store kept in `folder`/preferences.json, read now. The folder must exist.
    explicit PreferenceStore(std::filesystem::path folder, PreferenceStoreOptions options = {});
    /// Writes what is still pending.
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The store that the Preferences facade uses: the last one made that still lives.
    static PreferenceStore* CurrentOrNull();

    /// A value of another type reads as the default; an integer does read as a float.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    /// A NaN or infinite value is refused (logged); the key keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes now if a write is pending and not held back by a recent failure. True when
    /// nothing is left pending afterwards.
    bool Flush();
    void EndFrame() override;

    /// Where the file lives; empty for a store in memory.
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FilePath() const;
    bool WritePending() const { return dirty_; }
    /// Set when the file on disk could not be read at start; the game tells the player.
    bool DamagedFileFound() const { return damagedFound_; }
    /// Where the damaged file was moved to (empty when none or when it could not be moved).
    const std::filesystem::path& DamagedFileKept() const { return damagedKept_; }
    /// Successful writes so far (tests and tools).
    int WriteCount() const { return writes_; }

private:
    using Value = std::variant<int, float, std::string>;
    using Clock = std::chrono::steady_clock;

    const Value* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Read();
    void KeepDamaged(std::string_view reason);
    bool Write();
    std::string Serialise() const;

    std::filesystem::path folder_;
    PreferenceStoreOptions options_;
    std::map<std::string, Value, std::less<>> values_;
    PreferenceStore* previous_ = nullptr;
    bool dirty_ = false;
    /// A damaged file that could not be moved aside is never written over.
    bool writesBlocked_ = false;
    bool damagedFound_ = false;
    std::filesystem::path damagedKept_;
    /// Set while writes fail: the next attempt waits until then.
    std::optional<Clock::time_point> retryAt_;
    int writes_ = 0;
};

}  // namespace engine
