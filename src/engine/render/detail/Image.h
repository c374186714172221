#pragma once
// Private to the renderer: reading and writing pictures.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::detail {

/// RGBA8 rows from the top. False with the reason in `error`.
bool ReadImage(const std::filesystem::path& file, int& width, int& height,
               std::vector<uint8_t>& rgba, std::string& error);
/// RGBA8 rows from the top, written as PNG.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba);

}  // namespace engine::detail
