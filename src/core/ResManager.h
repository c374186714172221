#pragma once
// Loads packaged resources by path, matched in lower case: comic pages ("image/level01_1") and
// the HUD's blood splashes ("prefab/blood1") are found however the caller spells them.

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

#include <string>
#include <string_view>

class ResManager {
public:
    /// The path prefix of the resource folder while editing; nothing reads it.
    static constexpr std::string_view EditorResUrl = "Assets/Resources/";
    /// Whether resources come from a downloaded bundle; nothing reads it.
    static inline bool isLoadAssetBundle = false;

    /// The one loader, made on first use.
    static ResManager& GetInstance();

    /// The asset of kind T at `resUrl` in lower case; null when there is none.
    template <class T = engine::Texture>
    T* Load(std::string_view resUrl) {
        return dynamic_cast<T*>(LoadResources(engine::ToLower(resUrl), T::Kind));
    }

    /// Logs "resUrl : " and the path, then loads the asset of `kind` at exactly that path.
    engine::Asset* LoadResources(const std::string& path, std::string_view kind);

private:
    static inline ResManager* instance = nullptr;
};
