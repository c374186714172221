/*
 * Builds the record of one attack from its numbers and looks up the parts of its weapon trail in
 * the scene. Two constructors fill the same fields, a short form that derives the slide times and
 * a long form that takes them as given. Both end in FindTrailParts, whose flag selects the order
 * in which the trail's renderer is searched for.
 */
#include "characters/AnimAttackData.h"

#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"

#include <utility>

namespace {

/// The slide of the short form ends at this fraction of the attack phase.
constexpr float ShortFormMoveEndFraction = 0.7f;

/// The first renderer of type R below `object` (not on it), depth first.
template <class R>
R* FindInChildren(const engine::Object& object) {
    // The search starts at each child, so a renderer on the object itself is left to the caller.
    for (engine::Transform* child : object.GetTransform().Children())
        if (R* r = child->GetObject().GetInChildren<R>()) return r;
    return nullptr;
}

}  // namespace

// With an attack end of 0.5 s the slide runs from 0 to 0.35 s. Fields not listed keep their
// defaults from the class.
AnimAttackData::AnimAttackData(std::string animName, engine::Object* trail, float moveDistance,
                               float hitTime, float attackEndTime, float hitDamage, float hitAngle,
                               float hitMomentum, E_CriticalHitType criticalType,
                               bool areaKnockdown)
    : AnimName(std::move(animName)),
      MoveDistance(moveDistance),
      AttackMoveEndTime(attackEndTime * ShortFormMoveEndFraction),
      AttackEndTime(attackEndTime),
      HitTime(hitTime),
      HitDamage(hitDamage),
      HitAngle(hitAngle),
      HitMomentum(hitMomentum),
      HitCriticalType(criticalType),
      HitAreaKnockdown(areaKnockdown),
      Trail(trail) {
    FindTrailParts(false);
}

// The times are stored unchecked, so the caller must keep the slide's start, its end and the
// attack's end in order.
AnimAttackData::AnimAttackData(std::string animName, engine::Object* trail, float moveDistance,
                               float hitTime, float moveStartTime, float moveEndTime,
                               float attackEndTime, float hitDamage, float hitAngle,
                               float hitMomentum, E_CriticalHitType criticalType,
                               float criticalModificator, bool areaKnockdown, bool breakBlock,
                               bool useImpuls, bool sloMotion)
    : AnimName(std::move(animName)),
      MoveDistance(moveDistance),
      AttackMoveStartTime(moveStartTime),
      AttackMoveEndTime(moveEndTime),
      AttackEndTime(attackEndTime),
      HitTime(hitTime),
      HitDamage(hitDamage),
      HitAngle(hitAngle),
      HitMomentum(hitMomentum),
      HitCriticalType(criticalType),
      HitAreaKnockdown(areaKnockdown),
      BreakBlock(breakBlock),
      UseImpuls(useImpuls),
      CriticalModificator(criticalModificator),
      SloMotion(sloMotion),
      Trail(trail) {
    FindTrailParts(true);
}

std::string AnimAttackData::ToString() const {
    return "AnimAttackData: " + AnimName;
}

// Runs after Trail is set. A null trail is allowed: the pointers stay null and no error is logged.
void AnimAttackData::FindTrailParts(bool trailRendererFirst) {
    if (!Trail) return;
    Parent = Trail->GetTransform().Parent();
    if (engine::Transform* dust = Trail->GetTransform().Find("dust")) {
        Dust = &dust->GetObject();
        AnimationDust = Dust->Get<engine::Animation>();
        if (auto* r = Dust->GetInChildren<engine::Renderer>()) MaterialDust = r->InstanceMaterial();
    }
    if (Parent) Animation = Parent->GetObject().Get<engine::Animation>();

    engine::Renderer* renderer = nullptr;
    // The long form takes a renderer of whatever kind on the trail itself before looking at its
    // children. In both forms a plain mesh is preferred to a skinned one among the children.
    if (trailRendererFirst) {
        renderer = Trail->Get<engine::Renderer>();
        if (!renderer) renderer = FindInChildren<engine::MeshRenderer>(*Trail);
        if (!renderer) renderer = FindInChildren<engine::SkinnedMeshRenderer>(*Trail);
    } else {
        renderer = Trail->GetInChildren<engine::MeshRenderer>();
        if (!renderer) renderer = Trail->GetInChildren<engine::SkinnedMeshRenderer>();
    }
    if (renderer) Material = renderer->InstanceMaterial();
    // Only a message: the record stays in use with a null Material.
    if (!Material) engine::Log::Error("Trail - no Material");
}
