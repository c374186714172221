/*
 * Keeps the camera offset in a separate scene object, so that a tween can move it while the hero
 * moves on his own. OnCreate makes that object, trigger volumes and Activate reposition it, and
 * GetCameraPosition adds a share of it to the hero's position on request. OnCreate must run before
 * GetCameraPosition, which uses MyTransform unchecked.
 */
#include "presentation/CameraOffsetBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "presentation/CameraBehaviour.h"

/// Of the offset, the share by which the camera point stands off the hero.
constexpr float OffsetShare = 0.9f;

void CameraOffsetBehaviour::Describe(engine::Fields& fields) {
    fields("DefaultOffset", DefaultOffset);
    fields.Handler("Deactivate", [this](const engine::HandlerArg&) { Deactivate(); });
}

void CameraOffsetBehaviour::OnCreate() {
    MyTransform = &GetTransform();
    Offset = &GetWorld().CreateObject("CameraOffset");
    OffsetTransform = &Offset->GetTransform();
    OffsetTransform->SetPosition(DefaultOffset);
}

void CameraOffsetBehaviour::OnDestroy() {
    if (Offset) Offset->Destroy();
    Offset = nullptr;
    // With the pointer cleared, GetCameraPosition falls back to DefaultOffset and OnTriggerEnter
    // returns early.
    OffsetTransform = nullptr;
}

void CameraOffsetBehaviour::OnMessage(std::string_view name, const std::any& arg) {
    if (name == "Activate") {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // argument must hold exactly an engine::Transform*.
        if (const auto* t = std::any_cast<engine::Transform*>(&arg); t && *t) Activate(**t);
    } else if (name == "Deactivate") {
        Deactivate();
    }
}

void CameraOffsetBehaviour::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.GetObject().Get<TriggerCamera>();
    if (!trigger || !OffsetTransform) return;
    if (!trigger->CameraOffset) {
        engine::Tween::MoveAlongPath(*OffsetTransform, {DefaultOffset}, trigger->Time);
    } else if (trigger->Time == 0) {
        // A move still running from an earlier trigger would otherwise carry the point away again.
        engine::Tween::Stop(*OffsetTransform);
        OffsetTransform->SetPosition(trigger->CameraOffset->LocalPosition());
    } else {
        engine::Tween::MoveAlongPath(*OffsetTransform, {trigger->CameraOffset->LocalPosition()},
                                     trigger->Time);
    }
}

engine::Vec3 CameraOffsetBehaviour::GetCameraPosition() const {
    const engine::Vec3 offset = OffsetTransform ? OffsetTransform->Position() : DefaultOffset;
    // With the hero at (10, 0, 5) and an offset of (0, 8, -4), the result is (10, 7.2, 1.4).
    return OffsetShare * offset + MyTransform->Position();
}

void CameraOffsetBehaviour::Activate(const engine::Transform& t) {
    if (OffsetTransform) {
        engine::Tween::Stop(*OffsetTransform);
        // A spawn turned half round about Y makes (0, 8, -4) into (0, 8, 4), behind the hero
        // again. This precedes the Reset below, which should snap to the new point.
        OffsetTransform->SetPosition(t.Rotation() * DefaultOffset);
    }
    if (CameraBehaviour::Instance) CameraBehaviour::Instance->Reset();
}

void TriggerCamera::Describe(engine::Fields& fields) {
    fields("CameraOffset", CameraOffset);
    fields("Time", Time);
    fields("DisableAfterUse", DisableAfterUse);
    fields.Handler("Disable", [this](const engine::HandlerArg&) { Disable(); });
}
