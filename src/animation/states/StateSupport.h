#pragma once
// Small lookups the fighting states share: clip lengths by a set's clip name (which may be
// null) and the combat zone that resolves blows.

#include "engine/animation/Animation.h"
#include "world/Mission.h"

class GameZoneBaze;

/// Seconds of the named clip; 0 for no clip.
inline float ClipLength(engine::Animation* anims, const char* clip) {
    return anims && clip ? anims->Length(clip) : 0;
}

/// The zone the hero fights in, or null between levels.
inline GameZoneBaze* CurrentZone() {
    return Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
}
