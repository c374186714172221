#include "playtest/Autoplayer.h"

namespace playtest {

std::unique_ptr<Autoplayer> MakeAutoplayer() {
    return std::make_unique<Autoplayer>();
}

}  // namespace playtest
