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

/// The game's autoplayer (Autoplayer.cpp). For now it plays nothing: frames simply run.
std::unique_ptr<Autoplayer> MakeAutoplayer();

}  // namespace playtest
