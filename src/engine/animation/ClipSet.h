#pragma once
// All clips of one .glb file, found by name. Loaded through Resources ("Fighters/peasant").
//
// Each glTF animation becomes a clip named after it; each channel moves the glTF node of that
// name, so a clip plays on any model whose bones carry the same names. A clip's wrap mode comes
// from the animation's extras: {"wrap": "Loop"} (Once, Loop, PingPong, ClampForever); without it
// the clip follows the player's default.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Resources.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ClipSet : public Asset {
public:
    static constexpr std::string_view Kind = "ClipSet";

    ClipSet() = default;
    explicit ClipSet(std::vector<AnimationClip> clips) : clips_(std::move(clips)) {}

    const std::vector<AnimationClip>& Clips() const { return clips_; }

    /// Reads a .glb (or .gltf); null on failure, with one error naming the file and the reason.
    static std::unique_ptr<ClipSet> Load(const std::filesystem::path& file);

    /// Lets `resources` load ClipSets from ".glb" files.
    static void RegisterLoader(Resources& resources);

private:
    std::vector<AnimationClip> clips_;
};

}  // namespace engine
