#include "animation/SheathedSword.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "engine/animation/Animation.h"

void SheathedSword::Start() {
    m_Owner = GetObject().Get<Agent>();
    m_Clips = GetObject().Get<engine::Animation>();
    m_Sword = GetTransform().FindDeep(SwordBone);
    m_Scabbard = GetTransform().FindDeep(ScabbardBone);
    m_Ready = false;
    m_LaidIn = false;
    if (!m_Owner || !m_Clips || !m_Sword || !m_Scabbard || !m_Owner->AnimSet) return;
    const char* idle = m_Owner->AnimSet->GetIdleAnim(m_Owner->BlackBoard.WeaponSelected,
                                                     E_WeaponState::NotInHands);
    if (!idle || !m_Clips->Has(idle)) return;
    // Where the sheathed idle's hand holds the sword is where it sits in the scabbard. This
    // frame's clips pose the body again before it is drawn.
    m_Clips->Sample(idle, 0);
    m_InScabbard = m_Scabbard->InverseTransformPoint(m_Sword->Position());
    m_TurnInScabbard = engine::math::Inverse(m_Scabbard->Rotation()) * m_Sword->Rotation();
    m_Ready = true;
}

void SheathedSword::AfterStep() {
    if (!m_Ready) return;
    const BlackBoard& bb = m_Owner->BlackBoard;
    bool sheathed = bb.WeaponState == E_WeaponState::NotInHands;
    // Going back in, the sword is in the hand until the clip has put it home.
    const char* sheathe = m_Owner->AnimSet->GetHideWeaponAnim(bb.WeaponSelected);
    if (sheathed && sheathe && *sheathe && m_Clips->IsPlaying(sheathe)) sheathed = false;

    // What the clips set this frame is the pose in the hand; what they left is the laid one.
    const bool placeKeyed = !m_LaidIn || m_Sword->LocalPosition() != m_PlaceLaidIn;
    const bool turnKeyed = !m_LaidIn || m_Sword->LocalRotation() != m_TurnLaidIn;
    if (placeKeyed) m_InHand = m_Sword->LocalPosition();
    if (turnKeyed) m_TurnInHand = m_Sword->LocalRotation();

    if (!sheathed) {
        if (!m_LaidIn) return;
        m_Sword->SetLocalPosition(m_InHand);
        m_Sword->SetLocalRotation(m_TurnInHand);
        m_LaidIn = false;
        return;
    }
    m_Sword->SetPositionAndRotation(m_Scabbard->TransformPoint(m_InScabbard),
                                    m_Scabbard->Rotation() * m_TurnInScabbard);
    m_PlaceLaidIn = m_Sword->LocalPosition();
    m_TurnLaidIn = m_Sword->LocalRotation();
    m_LaidIn = true;
}
