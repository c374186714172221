/*
 * Writes achievement reports to the log, checking the range first because the number indexes a
 * fixed array.
 */
#include "presentation/Achievements.h"

#include "engine/scene/Log.h"

void Achievements::UnlockAchievement(int index) {
    if (index < 0 || index >= Count) {
        engine::Log::Info("achievement {} is not in the table", index);
        return;
    }
    engine::Log::Info("achievement {} unlocked (id {})", index,
                      achievements[static_cast<size_t>(index)]);
}
