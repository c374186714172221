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
/// combo rhythm and rolls away from blows, charges and arrows. Between fights it follows the
/// level's route, `routes`/SCENE.json (empty: the routes kept with the driver):
///
///     {"waypoints": [{"at": [0, -2.5]}, {"at": [3, 1.1], "use": true}, {"at": [0, 4]}]}
///
/// walking to each point in turn (x, z on the ground) and, where `use` is set, tapping the
/// attack key there (a lever, a barrel). After a death, once something has carried her off (a
/// teleport), and at a turn that finds her where the last one did not leave her, it picks the
/// route up again at the point nearest the hero (going on past the point she reached last rather
/// than back to it); a point it has used is used again only after ten seconds; and where
/// something blocks the way for long, it goes back along the route. Held fast on the way to an
/// enemy, it rolls out to one side, then the other, then back. With `widgets` it also presses on
/// through comics and score screens, and in a story it buys upgrades in the shop as each level
/// begins. It does nothing in a main menu.
///
/// The hammer style plays as the least careful player: only the X key in a fight, no roll ever
/// (it walks aside to get free on the way), no shopping.
enum class AutoplayerStyle { Player, Hammer };
std::unique_ptr<Autoplayer> MakeAutoplayer(std::filesystem::path routes = {},
                                           const engine::WidgetSystem* widgets = nullptr,
                                           AutoplayerStyle style = AutoplayerStyle::Player);

}  // namespace playtest
