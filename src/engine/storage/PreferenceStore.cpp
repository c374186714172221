/*
 * Keeps named preference values in a map and mirrors them to a JSON file in the store's folder.
 * Setters and deletions change only the map and mark it dirty; Flush, called by EndFrame and the
 * destructor, turns the whole map into text and has Write replace the file. Read fills the map
 * once, at construction, and hands unusable content to KeepDamaged. Two members steer later
 * writes: retryAt_ spaces out attempts after a failure, and writesBlocked_ keeps the store in
 * memory when the existing file must not be touched.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/scene/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// Head of a chain linked through previous_: a new store puts itself here and the current one
// restores its predecessor when destroyed. The links are plain pointers, so nested stores are
// expected to end in reverse order of creation.
PreferenceStore* g_current = nullptr;

constexpr std::string_view TempSuffix = ".tmp";

/// A file descriptor that closes itself.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    bool Ok() const { return fd_ >= 0; }
    /// Closes now and reports whether the close itself worked.
    bool Close() {
        // Forgets the descriptor before closing it, so the destructor cannot close the same number
        // again after the system has given it to another file.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A single write may accept only part of the data, so the loop drops what was taken and goes on
// with the rest. A call interrupted by a signal is repeated; on any other error errno is left for
// ErrnoText.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

/// The double nearest to the shortest decimal that reads back as `f`, so that the file shows
/// 0.1 rather than 0.10000000149011612.
double ShortestDouble(float f) {
    return std::stod(fmt::format("{}", f));
}

// Expects a JSON integer. Unsigned values are tested apart because a conversion to int64_t could
// wrap: 18446744073709551615 would become -1 and seem to fit.
bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

}  // namespace

PreferenceStore::PreferenceStore() : previous_(g_current) {
    g_current = this;
}

PreferenceStore::PreferenceStore(std::filesystem::path folder, PreferenceStoreOptions options)
    : folder_(std::move(folder)), options_(options), previous_(g_current) {
    g_current = this;
    Read();
}

PreferenceStore::~PreferenceStore() {
    retryAt_.reset();  // the last chance: no waiting
    // A failed last write must not take the game down on its way out.
    try {
        Flush();
    } catch (const std::exception& e) {
        Log::Error("Preferences: could not save on exit: {}", e.what());
    }
    // A store made later may be current by now, and it stays so.
    if (g_current == this) g_current = previous_;
}

PreferenceStore* PreferenceStore::CurrentOrNull() {
    return g_current;
}

std::filesystem::path PreferenceStore::FilePath() const {
    return folder_.empty() ? std::filesystem::path{} : folder_ / FileName;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// A stored float is not truncated to an integer: a key holding 2.0 gives the default here.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* v = Find(key);
    if (const auto* i = v ? std::get_if<int>(v) : nullptr) return *i;
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    if (!v) return defaultValue;
    if (const auto* f = std::get_if<float>(v)) return *f;
    // Large integers round to the nearest float: 16777217 reads as 16777216.
    if (const auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    if (const auto* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::string(defaultValue);
}

// Marks the store dirty only on a real change, so setting the same value every frame causes no
// writes. The comparison includes the type: replacing the integer 1 with the float 1.0 counts as a
// change.
void PreferenceStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity. The library would write null, which Read ignores, so
    // the key would be lost at the next start.
    if (!std::isfinite(value)) {
        Log::Error("Preferences: refused to store {} under \"{}\"", value, key);
        return;
    }
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

void PreferenceStore::EndFrame() {
    Flush();
}

bool PreferenceStore::Flush() {
    if (!dirty_) return true;
    if (folder_.empty() || writesBlocked_) {
        // Nothing to write to: the values live in memory only.
        dirty_ = false;
        return true;
    }
    // dirty_ stays set during the wait, and changes made meanwhile join the next attempt because
    // the text is built from the map at that time. With the default delay, a failure at 10.0 s
    // makes calls before 12.0 s return here.
    if (retryAt_ && Clock::now() < *retryAt_) return false;
    if (!Write()) {
        // Has to be read before retryAt_ is assigned below. Write also looks at retryAt_ to tell a
        // first failure from a repeated one, so it must still hold the old state during that call.
        bool firstFailure = !retryAt_.has_value();
        retryAt_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<float>(options_.retryDelaySeconds));
        if (!firstFailure) Log::Info("Preferences: writing {} failed again", FilePath().string());
        return false;
    }
    if (retryAt_) Log::Always(LogLevel::Info, "Preferences: saved again");
    retryAt_.reset();
    dirty_ = false;
    ++writes_;
    return true;
}

// Floats keep a decimal point or exponent in the text, so 2.0f is written as 2.0 and comes back as
// a float rather than an integer.
std::string PreferenceStore::Serialise() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            doc[key] = ShortestDouble(*f);
        else
            doc[key] = std::get<std::string>(value);
    }
    // Invalid UTF-8 in a text is replaced rather than making the whole save fail.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::Write() {
    const std::filesystem::path target = FilePath();
    // Same folder as the target, so the rename stays within one file system and can replace the
    // file in a single step.
    const std::filesystem::path temp = target.string() + std::string(TempSuffix);
    const std::string text = Serialise();
    // Reported once per run of failures; the retries stay quiet until one succeeds.
    auto fail = [&](std::string_view step) {
        if (!retryAt_)
            Log::Always(LogLevel::Error, fmt::format("Preferences: could not save {} ({}: {})",
                                                     target.string(), step, ErrnoText()));
        return false;
    };

    {
        // A partial file left by a failed attempt is emptied by O_TRUNC.
        FileHandle file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!file.Ok()) return fail("open");
        if (!WriteAll(file.Get(), text)) return fail("write");
        // The data must reach the disk before the rename; otherwise a crash could leave the real
        // name on an incomplete file.
        if (::fsync(file.Get()) != 0) return fail("sync");
        if (!file.Close()) return fail("close");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename");
    // The rename itself is only durable once the folder is synced.
    FileHandle dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The result is not checked: the new file is already in place under its real name.
    if (dir.Ok()) ::fsync(dir.Get());
    return true;
}

void PreferenceStore::Read() {
    const std::filesystem::path path = FilePath();
    std::error_code ec;
    // Having no file yet is a normal first start: the store is empty, not damaged, and may write.
    if (!std::filesystem::exists(path, ec)) return;

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Present but unreadable: never write over what we could not read.
        writesBlocked_ = true;
        damagedFound_ = true;
        Log::Always(
            LogLevel::Warning,
            fmt::format("Preferences: cannot read {}; changes will not be saved", path.string()));
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();

    // The last argument turns exceptions off, so bad syntax yields a discarded value to test for.
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) return KeepDamaged("not valid JSON");
    if (!doc.is_object()) return KeepDamaged("not a JSON object");

    for (const auto& [key, value] : doc.items()) {
        // Integers go first because is_number accepts them too. One outside the range of int, such
        // as 3000000000, falls through and is kept as a float.
        if (value.is_number_integer() && FitsInt(value)) {
            values_[key] = value.get<int>();
        } else if (value.is_number()) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            // Skipped entries never enter the map, so the next write leaves them out of the file.
            Log::Warning("Preferences: ignored \"{}\" in {}: not a number or a text", key,
                         path.string());
        }
    }
}

void PreferenceStore::KeepDamaged(std::string_view reason) {
    const std::filesystem::path path = FilePath();
    damagedFound_ = true;
    std::error_code ec;
    // Takes the first free number: with damaged-1 and damaged-2 present, the file becomes
    // damaged-3.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path kept = folder_ / fmt::format("preferences.damaged-{}.json", n);
        if (std::filesystem::exists(kept, ec)) continue;
        // link + unlink rather than rename: link refuses to replace a file that appeared meanwhile.
        if (::link(path.c_str(), kept.c_str()) != 0) {
            if (errno == EEXIST) continue;
            break;
        }
        ::unlink(path.c_str());
        damagedKept_ = kept;
        Log::Always(LogLevel::Warning,
                    fmt::format("Preferences: {} is damaged ({}); kept it as {} and started afresh",
                                path.string(), reason, kept.filename().string()));
        return;
    }
    // Reached when linking failed for another reason or all 999 names are taken. From here on
    // Flush drops pending writes, which leaves the damaged file as it is.
    writesBlocked_ = true;
    Log::Always(LogLevel::Warning,
                fmt::format("Preferences: {} is damaged ({}) and could not be moved aside; "
                            "changes will not be saved",
                            path.string(), reason));
}

}  // namespace engine
