/*
 * Sets up the hero's clips and turns a constant table of blows into attack records. OnCreate works
 * in a fixed order: layers and speeds first, then the trail objects, then the records, which need
 * the trails to exist because each one looks up its own by name. The combo records are stored by
 * table index and are not reachable through GetFirstAttackAnim. The remaining getters map weapon
 * state, motion, object or damage type to a clip name.
 */
#include "animation/sets/AnimSetPlayer.h"

#include "engine/animation/Animation.h"
#include "engine/scene/World.h"

namespace {

using C = E_CriticalHitType;

/// One line of the hero's attack table.
struct AttackRow {
    // Used twice: as the name that receives speed and layer, and as the clip of the attack record.
    const char* Clip;
    // Kept apart from the clip because it cannot be derived from it: attackOOXO, for example, uses
    // trail_OOXX.
    const char* Trail;
    // In every row MoveStart lies before HitTime, and neither HitTime nor MoveEnd lies after
    // AttackEnd. The hit may still come after the movement: attackXOOXX stops moving at 0.3 and
    // hits at 0.35.
    float MoveDistance, HitTime, MoveStart, MoveEnd, AttackEnd, Damage, Angle, Momentum;
    E_CriticalHitType Critical;
    // Zero in exactly those rows whose critical type is None.
    float CriticalModificator;
    // BreakBlock is set only for the family that starts at index 5, and AreaKnockdown only for
    // attackXXO and attackXXOXX.
    bool AreaKnockdown, BreakBlock, UseImpuls, SloMotion;
    // Goes to the clip through SetSpeed and is not part of the attack record.
    float Speed;
};

// clang-format off
constexpr AttackRow Attacks[AnimSetPlayer::AttackCount] = {
    {"attackX",     "trail_X",     0.6f,  0.23f, 0.05f, 0.366f, 0.366f, 3,  15,  0.6f,  C::Vertical,   0.2f,  false, false, false, false, 0.9f},
    {"attackXX",    "trail_XX",    0.6f,  0.22f, 0.15f, 0.35f,  0.4f,   5,  15,  0.6f,  C::Vertical,   0.25f, false, false, false, false, 0.8f},
    {"attackXXX",   "trail_XXX",   0.7f,  0.25f, 0.2f,  0.3f,   0.366f, 10, 45,  0.75f, C::Horizontal, 0.3f,  false, false, false, false, 0.8f},
    {"attackXXXX",  "trail_XXXX",  0.8f,  0.28f, 0.22f, 0.35f,  0.366f, 12, 90,  0.8f,  C::Horizontal, 0.5f,  false, false, true,  false, 0.8f},
    {"attackXXXXX", "trail_XXXXX", 0.8f,  0.3f,  0.15f, 0.35f,  0.366f, 16, 45,  1.5f,  C::Vertical,   0.6f,  false, false, true,  true,  0.8f},
    {"attackO",     "trail_O",     0.7f,  0.38f, 0.3f,  0.4f,   0.45f,  6,  45,  0.8f,  C::Horizontal, 0.1f,  false, true,  false, false, 1.2f},
    {"attackOO",    "trail_OO",    0.7f,  0.34f, 0.1f,  0.35f,  0.4f,   10, 45,  0.8f,  C::Vertical,   0.15f, false, true,  false, false, 1.5f},
    {"attackOOO",   "trail_OOO",   1,     0.5f,  0.36f, 0.55f,  0.6f,   15, 15,  1,     C::None,       0,     false, true,  false, false, 1.1f},
    {"attackOOOX",  "trail_OOOX",  1,     0.45f, 0.15f, 0.45f,  0.533f, 20, 45,  0.5f,  C::Vertical,   0.8f,  false, true,  false, false, 1},
    {"attackOOOXX", "trail_OOOXX", 1,     0.51f, 0.15f, 0.6f,   0.7f,   25, 20,  1.8f,  C::Vertical,   1,     false, true,  true,  true,  1.4f},
    {"attackXO",    "trail_XO",    0.85f, 0.45f, 0.1f,  0.8f,   0.833f, 15, 25,  0.8f,  C::None,       0,     false, false, false, false, 1},
    {"attackXOO",   "trail_XOO",   0.8f,  0.45f, 0.2f,  0.5f,   0.55f,  20, 15,  0.8f,  C::None,       0,     false, false, false, false, 1.2f},
    {"attackXOOX",  "trail_XOOX",  0.7f,  0.4f,  0.3f,  0.7f,   0.8f,   20, 180, 1,     C::Vertical,   0.8f,  false, false, true,  false, 1.2f},
    {"attackXOOXX", "trail_XOOXX", 1.5f,  0.35f, 0.1f,  0.3f,   0.48f,  25, 20,  1.5f,  C::Vertical,   1,     false, false, true,  true,  1.2f},
    {"attackXXO",   "trail_XXO",   0.7f,  0.3f,  0.15f, 0.4f,   0.6f,   15, 90,  1,     C::None,       0,     true,  false, true,  true,  1},
    {"attackXXOX",  "trail_XXOX",  1,     0.41f, 0.11f, 0.55f,  0.6f,   20, 15,  0.7f,  C::Vertical,   1,     false, false, true,  false, 1.2f},
    {"attackXXOXX", "trail_XXOXX", 1,     0.5f,  0.1f,  0.4f,   0.6f,   20, 180, 1.2f,  C::None,       0,     true,  false, true,  true,  1.3f},
    {"attackOOX",   "trail_OOX",   0.8f,  0.45f, 0.25f, 0.5f,   0.66f,  15, 25,  0.7f,  C::Vertical,   1.2f,  false, false, true,  true,  1},
    {"attackOOXO",  "trail_OOXX",  0.7f,  0.6f,  0.2f,  0.6f,   0.7f,   20, 45,  0.7f,  C::Vertical,   1.4f,  false, false, false, false, 1},
    {"attackOOXOO", "trail_OOXXX", 1,     0.45f, 0.05f, 0.65f,  1.03f,  25, 30,  1.5f,  C::Vertical,   1.6f,  false, false, true,  true,  1.3f},
    {"attackOX",    "trail_OX",    0.7f,  0.25f, 0.15f, 0.44f,  0.45f,  20, 25,  0.8f,  C::Vertical,   0.4f,  false, false, true,  true,  1.1f},
    {"attackOXO",   "trail_OXO",   1,     0.35f, 0.25f, 0.4f,   0.55f,  20, 90,  1,     C::Horizontal, 0.5f,  false, false, true,  false, 1.2f},
    {"attackOXOX",  "trail_OXOO",  1,     0.35f, 0.15f, 0.3f,   0.5f,   20, 180, 1.2f,  C::Horizontal, 0.7f,  false, false, true,  false, 1},
    {"attackOXOXO", "trail_OXOOO", 1,     0.35f, 0.15f, 0.5f,   1.1f,   25, 180, 1.8f,  C::Horizontal, 0.9f,  false, false, true,  true,  1},
};
// clang-format on

/// The combo families in the order their clips are set up: first index and count.
constexpr struct {
    // The ranges join without a gap and add up to the whole table: 5 + 5 + 4 + 3 + 3 + 4 = 24. For
    // example {10, 4} covers indexes 10 to 13, attackXO to attackXOOXX. When rows are inserted,
    // the later First values have to move along, or some clips would miss their speed and layer.
    int First, Count;
} Families[] = {{0, 5}, {5, 5}, {10, 4}, {14, 3}, {17, 3}, {20, 4}};

}  // namespace

void AnimSetPlayer::OnCreate() {
    // An object without an Animation component skips this step and the setup goes on.
    if (auto* anims = GetObject().Get<engine::Animation>())
        anims->WrapMode = engine::WrapMode::Once;

    SetLayers({"idle", "idleSword", "run", "runSword", "walk", "walkSword"}, 0);
    SetLayers({"deathBack", "deathFront"}, 2);
    SetLayers({"injuryFrontSword", "injuryBackSword"}, 1);
    SetSpeed("injuryFrontSword", 0.9f);
    SetSpeed("injuryBackSword", 0.9f);
    SetLayers({"evadeSword"}, 1);
    SetLayers({"showSword", "hideSword", "showSwordRun", "hidSwordRun", "useLever"}, 0);
    // Each family is walked twice, first for the speeds and then for layer 1, so all its speeds
    // are set before any of its layers.
    for (const auto& family : Families) {
        for (int i = family.First; i < family.First + family.Count; ++i)
            SetSpeed(Attacks[i].Clip, Attacks[i].Speed);
        for (int i = family.First; i < family.First + family.Count; ++i)
            SetLayers({Attacks[i].Clip}, 1);
    }

    // Cleared first, so that a failed load leaves null and not a pointer from an earlier creation.
    Trails = nullptr;
    if (auto* prefab = GetWorld().GetResources().Load<engine::Template>("trails_combo01"))
        Trails = GetWorld().Instantiate(*prefab);
    if (Trails) Trails->SetActive(true);

    // The finishing blow has no trail and is not in the table. It is the one record here built
    // with angle and momentum 0, and its last flag turns slow motion on.
    AttackKnockdown = std::make_unique<AnimAttackData>(
        "attackKnockdown", nullptr, 1.5f, 0.65f, 0.2f, 0.6f, 1.f, 20.f, 0.f, 0.f,
        E_CriticalHitType::None, 0.f, false, false, false, true);
    // The index in the table becomes the index in AttackData, so the order of the rows is part of
    // what users of that array rely on.
    for (int i = 0; i < AttackCount; ++i) {
        const AttackRow& r = Attacks[i];
        engine::Object* trail = nullptr;
        // Two things can be absent, the whole trail object or the single child. In both cases the
        // trail stays null and the record is built all the same, so users of a record have to
        // allow for a blow without a trail.
        if (Trails)
            if (engine::Transform* child = Trails->GetTransform().Find(r.Trail))
                trail = &child->GetObject();
        // The arguments follow the order of the row's fields, leaving out only Speed. Neighbouring
        // floats would swap without a compile error, so both orders have to change together.
        AttackData[static_cast<size_t>(i)] = std::make_unique<AnimAttackData>(
            r.Clip, trail, r.MoveDistance, r.HitTime, r.MoveStart, r.MoveEnd, r.AttackEnd, r.Damage,
            r.Angle, r.Momentum, r.Critical, r.CriticalModificator, r.AreaKnockdown, r.BreakBlock,
            r.UseImpuls, r.SloMotion);
    }
}

const char* AnimSetPlayer::GetIdleAnim(E_WeaponType, E_WeaponState weaponState) {
    return weaponState == E_WeaponState::NotInHands ? "idle" : "idleSword";
}

const char* AnimSetPlayer::GetIdleActionAnim(E_WeaponType, E_WeaponState) {
    return "idle";
}

// Only Walk gives a walking clip; every other motion counts as running. Walk with the weapon not
// in hands gives walk, while any other motion with it drawn gives runSword. The move direction is
// ignored.
const char* AnimSetPlayer::GetMoveAnim(E_MotionType motion, E_MoveType, E_WeaponType,
                                       E_WeaponState weaponState) {
    const bool walk = motion == E_MotionType::Walk;
    if (weaponState == E_WeaponState::NotInHands) return walk ? "walk" : "run";
    return walk ? "walkSword" : "runSword";
}

// The hero has no turning clip, so callers get null and must be ready for it.
const char* AnimSetPlayer::GetRotateAnim(E_MotionType, E_RotationType) {
    return nullptr;
}

const char* AnimSetPlayer::GetRollAnim(E_WeaponType, E_WeaponState) {
    return "evadeSword";
}

const char* AnimSetPlayer::GetBlockAnim(E_BlockState, E_WeaponType) {
    return nullptr;
}

const char* AnimSetPlayer::GetKnockdowAnim(E_KnockdownState, E_WeaponType) {
    return nullptr;
}

const char* AnimSetPlayer::GetShowWeaponAnim(E_WeaponType) {
    return "showSwordRun";
}

// The name has to keep this spelling, since OnCreate puts the clip on its layer under the same
// one.
const char* AnimSetPlayer::GetHideWeaponAnim(E_WeaponType) {
    return "hidSwordRun";
}

// An object type without its own case gets idle, so the result is never null. The kind of
// interaction makes no difference.
const char* AnimSetPlayer::GetUseAnim(E_InteractionObjects objectType, E_InteractionType) {
    switch (objectType) {
        case E_InteractionObjects::UseLever:
            return "useLever";
        case E_InteractionObjects::UseExperience:
            return "attackJump";
        default:
            return "idle";
    }
}

// Only Fatality has an answer here; X and O give null, because the combo blows are taken from
// AttackData.
AnimAttackData* AnimSetPlayer::GetFirstAttackAnim(E_WeaponType, E_AttackType attackType) {
    return attackType == E_AttackType::Fatality ? AttackKnockdown.get() : nullptr;
}

AnimAttackData* AnimSetPlayer::GetChainedAttackAnim(AnimAttackData*, E_AttackType) {
    return nullptr;
}

// Only Back has its own clip; every other damage type is shown as a hit from the front.
const char* AnimSetPlayer::GetInjuryAnim(E_WeaponType, E_DamageType type) {
    return type == E_DamageType::Back ? "injuryBackSword" : "injuryFrontSword";
}

// Splits the same way as the injuries: Back falls to deathBack, everything else to deathFront.
const char* AnimSetPlayer::GetDeathAnim(E_WeaponType, E_DamageType type) {
    return type == E_DamageType::Back ? "deathBack" : "deathFront";
}
