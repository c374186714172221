/*
 * Moves a height at limited speed towards the HeightOffset entry picked by HeightType, so a change
 * of type gives a glide: 11 to 9 at speed 1 takes two seconds.
 */
#include "presentation/CameraTargetAttributes.h"

#include "engine/scene/Time.h"

void CameraTargetAttributes::Describe(engine::Fields& fields) {
    fields("HeightOffset", HeightOffset);
    fields("HeightType", HeightType);
    fields("DistanceModifier", DistanceModifier);
    fields("VelocityLookAhead", VelocityLookAhead);
    fields("MaxLookAhead", MaxLookAhead);
    fields("HieghtSpeed", HieghtSpeed);
}

void CameraTargetAttributes::Start() {
    CurrentHeightOffset = HeightOffset[0];
}

void CameraTargetAttributes::Step() {
    const auto i = static_cast<size_t>(HeightType);
    // A negative value becomes a huge size_t, so this one test rejects it too.
    if (i >= HeightOffset.size()) return;
    CurrentHeightOffset = engine::math::MoveTowards(CurrentHeightOffset, HeightOffset[i],
                                                    HieghtSpeed * engine::Time::Delta());
}

void CameraTargetAttributes::ReSpawn(const engine::Transform& /*spawnTransform*/) {
    HeightType = E_HeightType::E_CALM;
    // Set directly, without easing, as in Start.
    CurrentHeightOffset = HeightOffset[0];
}
