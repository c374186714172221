#pragma once
// Sounds that belong to no object.

#include "engine/math/Math.h"

namespace engine {

class SoundClip;

namespace Audio {

/// Plays `clip` once at a world position, on a voice of its own that goes when the clip ends.
/// Nothing without a clip or without an AudioSystem.
void PlayClipAtPoint(SoundClip* clip, const Vec3& position, float volume = 1);

}  // namespace Audio
}  // namespace engine
