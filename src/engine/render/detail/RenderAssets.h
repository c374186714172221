#pragma once
// Private to the renderer: the file loaders behind the asset kinds it registers.

#include "engine/scene/Resources.h"

#include <filesystem>
#include <memory>

namespace engine::detail {

std::unique_ptr<Asset> LoadTextureFile(const std::filesystem::path& file);

}  // namespace engine::detail
