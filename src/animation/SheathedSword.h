#pragma once
// Keeps a sheathed sword in its scabbard whatever the body does. A fighter that walks in with
// its sword sheathed holds it by the hilt in its idle and walking clips, but its flinches,
// falls and deaths are shared with the drawn sword and would swing the blade about in its hand.
// While the blackboard says the weapon is not in hand, the sword bone is laid into the
// scabbard bone after the clips have posed the body, as the sheathed idle holds it; while the
// sheathing clip plays, the hand carries it home.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Animation;
class Transform;
}  // namespace engine

class Agent;

class SheathedSword : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SheathedSword";

    std::string SwordBone = "sword";
    std::string ScabbardBone = "saya";

    void Describe(engine::Fields& fields) override {
        fields("SwordBone", SwordBone);
        fields("ScabbardBone", ScabbardBone);
    }
    void Start() override;
    void AfterStep() override;

private:
    Agent* m_Owner = nullptr;
    engine::Animation* m_Clips = nullptr;
    engine::Transform* m_Sword = nullptr;
    engine::Transform* m_Scabbard = nullptr;
    // The sword's place and turn in the scabbard's frame, as the sheathed idle holds it.
    engine::Vec3 m_InScabbard{0};
    engine::Quat m_TurnInScabbard{1, 0, 0, 0};
    // The sword bone's own pose in the hand as the clips last set it, and as it was laid in. A
    // clip that does not key the bone leaves it where it was laid, so it is put back by hand.
    engine::Vec3 m_InHand{0};
    engine::Quat m_TurnInHand{1, 0, 0, 0};
    engine::Vec3 m_PlaceLaidIn{0};
    engine::Quat m_TurnLaidIn{1, 0, 0, 0};
    bool m_Ready = false;
    bool m_LaidIn = false;
};
