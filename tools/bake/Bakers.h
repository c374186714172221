#pragma once
// One function per kind of source. Each reads `in`, writes `out` whole or not at all (a failed
// bake leaves no half-written file) and throws BakeError for bad input.

#include <filesystem>

namespace bake {

/// Shapes, rig and clips (.model.json) to a binary glTF.
void BakeModel(const std::filesystem::path& in, const std::filesystem::path& out);
/// A layered effect recipe (.sound.json) to Ogg Vorbis, made with sox.
void BakeSound(const std::filesystem::path& in, const std::filesystem::path& out);
/// A tune in ABC to Ogg Vorbis: abc2midi, then fluidsynth with the General MIDI sound font.
void BakeMusic(const std::filesystem::path& in, const std::filesystem::path& out);
/// An SVG picture to PNG at its own size.
void BakeImage(const std::filesystem::path& in, const std::filesystem::path& out);
/// Any other JSON: checked that it parses, then copied as written.
void BakeJson(const std::filesystem::path& in, const std::filesystem::path& out);

/// Moves a finished file into place, so readers never see half of one.
void Publish(const std::filesystem::path& finished, const std::filesystem::path& out);

}  // namespace bake
