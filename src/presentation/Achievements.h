#pragma once
// The hook through which the game reports achievements to the platform's achievement service.
// Callers report numbers 0 to 23; the story's end on Hoh reports 30, which the table lacks.

#include "engine/scene/Component.h"

#include <array>

class Achievements : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Achievements";
    static constexpr int Count = 24;

    /// The service's identifiers, by achievement number; they come with the store listing.
    static inline std::array<int, Count> achievements{};

    /// Reports achievement `index`. This build has no achievement service, so the report is a
    /// line in the log; a number outside the table is named as such and touches nothing.
    static void UnlockAchievement(int index);
};
