#pragma once
// The autoplayer plays the game as a player would: it may read any state, but it acts only
// through keys and the pointer (Controls).

#include "playtest/Controls.h"

#include <memory>

namespace playtest {

class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    /// A turn of `auto` begins, in the scene now loaded.
    virtual void Begin() {}
    /// Before each frame of the turn.
    virtual void BeforeFrame(Controls& /*controls*/) {}
    /// The turn ended (its time passed or the scene changed); Controls lets go afterwards.
    virtual void End() {}
};

/// The game's autoplayer (Autoplayer.cpp): in a fight it walks to the nearest enemy, swings
/// in combo rhythm and rolls away from blows and arrows; elsewhere it lets go of every key.
std::unique_ptr<Autoplayer> MakeAutoplayer();

}  // namespace playtest
