#pragma once
// Content loaded by path. Paths are relative to the content folder, without extension, and
// compared without regard to case ("Enemies/EnemyPeasant", "image/level01_1", "Music/calm01").
// Each asset type says which files can hold it; a module registers a loader for its types.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Anything loaded from content. Owned by Resources; others hold plain pointers.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
};

/// A JSON or text file kept as text (the language table, autoplayer routes).
class TextAsset : public Asset {
public:
    static constexpr std::string_view Kind = "TextAsset";
    std::string text;
};

class Resources {
public:
    /// Makes an asset from the file at `file`; on failure it logs once, naming the file, and
    /// returns null (the file is not tried again).
    using Loader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file,
                                                        std::string_view path)>;

    explicit Resources(std::filesystem::path contentDir = {});
    ~Resources();

    void SetContentDir(std::filesystem::path dir);

    /// `extensions` are tried in order (".json", ".glb").
    void RegisterLoader(std::string_view kind, std::vector<std::string> extensions, Loader loader);

    /// Loads once and keeps it; null (logged) when missing or broken. T needs `static Kind`.
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadKind(T::Kind, path));
    }
    Asset* LoadKind(std::string_view kind, std::string_view path);
    /// Without logging: is there a file for this kind and path?
    bool Exists(std::string_view kind, std::string_view path) const;
    /// The file that would be loaded, if any.
    std::filesystem::path Find(std::string_view kind, std::string_view path) const;

    /// Adds an asset made in code under a path (tests, generated textures).
    void Add(std::string_view kind, std::string_view path, std::unique_ptr<Asset> asset);

    /// Everything loaded stays for the run: the content is small, and objects kept across
    /// scene loads may hold any asset. Loading again is a lookup.
    size_t LoadedCount() const { return loaded_.size(); }
    /// Every asset loaded so far (for debugging aids that list them).
    std::vector<const Asset*> Loaded() const;

    /// Rescans the content folder (after a bake).
    void Rescan();

private:
    struct Kind {
        std::vector<std::string> extensions;
        Loader loader;
    };
    std::filesystem::path contentDir_;
    std::map<std::string, Kind, std::less<>> kinds_;
    /// Lower-case relative path with extension -> real path.
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> loaded_;  ///< "kind:lowerpath"
    std::map<std::string, bool, std::less<>> failed_;                    ///< logged once each
};

std::string ToLower(std::string_view s);

}  // namespace engine
