#pragma once
// The autoplayer plays the game as a player would: it may read any state, but it acts only
// through keys and the pointer (Controls).

#include "playtest/Controls.h"

#include <filesystem>
#include <memory>

namespace engine {
class WidgetSystem;
}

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

/// The game's autoplayer (Autoplayer.cpp). In a fight it walks to the nearest enemy, swings in
/// combo rhythm and rolls away from blows and arrows. Between fights it follows the level's
/// route, `routes`/SCENE.json (empty: the routes kept with the driver):
///
///     {"waypoints": [{"at": [0, -2.5]}, {"at": [3, 1.1], "use": true}, {"at": [0, 4]}]}
///
/// walking to each point in turn (x, z on the ground) and, where `use` is set, tapping the
/// attack key there (a lever, a barrel). At each turn and after a death it picks the route up
/// again at the point nearest the hero. With `widgets` it also presses on through comics and score
/// screens. It does nothing in a main menu.
std::unique_ptr<Autoplayer> MakeAutoplayer(std::filesystem::path routes = {},
                                           const engine::WidgetSystem* widgets = nullptr);

}  // namespace playtest
