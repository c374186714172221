#include "playtest/Probes.h"

namespace playtest {

// The game's state is not reported yet: every probe stays empty, so "game", "zone" and "hero"
// read null and "enemies" an empty list.
void InstallGameProbes(Probes& probes) {
    (void)probes;
}

}  // namespace playtest
