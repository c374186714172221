/*
 * Content files are indexed by lower-case relative path, turned into assets by the loader
 * registered for their kind, and kept from then on. Rescan fills the index, Find tries a path with
 * each extension of a kind, and LoadKind goes from the cache to Find to the loader. Cache and
 * failure list share one "kind:path" key, so a repeated load is a lookup and a failed one is
 * neither retried nor logged twice.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/Log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace engine {

std::string ToLower(std::string_view s) {
    std::string out(s);
    // Works a byte at a time; the unsigned char matters because std::tolower is undefined for
    // negative char values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

namespace {
// Only the path is lowered: kind "TextAsset" with "Music/Calm01" gives "TextAsset:music/calm01".
std::string Key(std::string_view kind, std::string_view path) {
    return std::string(kind) + ":" + ToLower(path);
}

std::unique_ptr<Asset> LoadText(const std::filesystem::path& file, std::string_view) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("{}: cannot be read", file.string());
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto asset = std::make_unique<TextAsset>();
    asset->text = ss.str();
    return asset;
}
}  // namespace

Resources::Resources(std::filesystem::path contentDir) {
    RegisterLoader(TextAsset::Kind, {".json", ".txt"}, LoadText);
    SetContentDir(std::move(contentDir));
}

Resources::~Resources() = default;

void Resources::SetContentDir(std::filesystem::path dir) {
    contentDir_ = std::move(dir);
    Rescan();
}

void Resources::Rescan() {
    // Only the index is rebuilt; assets already loaded stay as they are.
    files_.clear();
    if (contentDir_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir_, ec)) return;
    for (auto it = std::filesystem::recursive_directory_iterator(contentDir_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // generic_string gives forward slashes on every platform, matching the paths that callers
        // write.
        auto rel = std::filesystem::relative(it->path(), contentDir_, ec).generic_string();
        // Of two files whose paths differ only in case, emplace keeps the first one met.
        files_.emplace(ToLower(rel), it->path());
    }
}

void Resources::RegisterLoader(std::string_view kind, std::vector<std::string> extensions,
                               Loader loader) {
    kinds_[std::string(kind)] = Kind{std::move(extensions), std::move(loader)};
}

std::filesystem::path Resources::Find(std::string_view kind, std::string_view path) const {
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) return {};
    std::string lower = ToLower(path);
    for (const auto& ext : k->second.extensions) {
        auto f = files_.find(lower + ext);
        if (f != files_.end()) return f->second;
    }
    return {};
}

bool Resources::Exists(std::string_view kind, std::string_view path) const {
    auto key = Key(kind, path);
    // Assets put in by Add may have no file, so the cache counts too.
    return loaded_.contains(key) || !Find(kind, path).empty();
}

Asset* Resources::LoadKind(std::string_view kind, std::string_view path) {
    auto key = Key(kind, path);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.get();
    if (path.empty()) return nullptr;
    auto k = kinds_.find(kind);
    auto file = Find(kind, path);
    if (k == kinds_.end() || file.empty()) {
        if (!failed_.contains(key)) {
            failed_[key] = true;
            Log::Error("missing {} \"{}\" (looked in {})", kind, path, contentDir_.string());
        }
        return nullptr;
    }
    // A loader that fails has said why, naming the file.
    auto asset = failed_.contains(key) ? nullptr : k->second.loader(file, path);
    if (!asset) {
        failed_[key] = true;
        return nullptr;
    }
    // Keeps the spelling of the first request, while the key is lower-case.
    asset->path_ = std::string(path);
    Asset* raw = asset.get();
    loaded_.emplace(key, std::move(asset));
    return raw;
}

void Resources::Add(std::string_view kind, std::string_view path, std::unique_ptr<Asset> asset) {
    asset->path_ = std::string(path);
    // Replaces and destroys an asset already under this key, ending plain pointers to it.
    loaded_[Key(kind, path)] = std::move(asset);
}

std::vector<const Asset*> Resources::Loaded() const {
    std::vector<const Asset*> assets;
    assets.reserve(loaded_.size());
    for (const auto& [key, asset] : loaded_)
        if (asset) assets.push_back(asset.get());
    return assets;
}

}  // namespace engine
