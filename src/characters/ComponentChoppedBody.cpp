/*
 * Drives a pooled corpse through one showing per "Activate" message. OnCreate caches the sibling
 * components once; OnMessage places the body, restarts its look and sound and launches Fadeout, a
 * routine that waits, fades the material and hands the object back to Mission. Components that
 * were not found are skipped.
 */
#include "characters/ComponentChoppedBody.h"

#include "characters/Agent.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "presentation/CombatEffectsManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "ui/NewUIManager.h"
#include "world/Mission.h"

#include <algorithm>

void ComponentChoppedBody::Describe(engine::Fields& f) {
    f("TransparentMaterial", TransparentMaterial);
    f("DiffuseMaterial", DiffuseMaterial);
}

void ComponentChoppedBody::OnCreate() {
    GameObject = &GetObject();
    Transform = &GetTransform();
    Anims = GameObject->Get<engine::Animation>();
    Audio = GameObject->Get<engine::AudioSource>();
    Renderer = GameObject->GetInChildren<engine::SkinnedMeshRenderer>();
    // The corpse holds the last pose of its fall.
    if (Anims) {
        Anims->WrapMode = engine::WrapMode::ClampForever;
        if (!Anims->DefaultClip.empty())
            Anims->State(Anims->DefaultClip)->Wrap = engine::WrapMode::ClampForever;
    }
}

void ComponentChoppedBody::OnMessage(std::string_view name, const std::any& arg) {
    if (name != "Activate") return;
    // The pointer form of any_cast yields null on another type instead of throwing, so a message
    // without a Transform pointer leaves the corpse where it is.
    if (const auto* t = std::any_cast<engine::Transform*>(&arg); t && *t)
        Transform->SetPositionAndRotation((*t)->Position(), (*t)->Rotation());
    if (Anims) Anims->Play();
    if (Audio) Audio->Play();
    // An earlier showing ended on the faded transparent material, so a reused corpse needs the
    // opaque one back.
    if (Renderer) Renderer->SetMaterial(DiffuseMaterial);
    StartRoutine(Fadeout(FadeoutDelay), "Fadeout");
    if (NewUIManager::Instance) NewUIManager::Instance->ShowBloodSplash();
}

engine::Routine ComponentChoppedBody::Fadeout(float delay) {
    if (!TransparentMaterial) co_return;
    co_await engine::Seconds(0.1f);
    if (SpriteEffectsManager::Instance)
        SpriteEffectsManager::Instance->CreateBloodSlatter(*Transform, 2, 3);
    co_await engine::Seconds(delay);
    if (CombatEffectsManager::Instance)
        CombatEffectsManager::Instance->PlayDisappearEffect(Transform->Position(),
                                                            Transform->Forward());
    if (Renderer) {
        Renderer->SetMaterial(TransparentMaterial);
        // Fetched after the swap, so the colour goes to the transparent material and not the
        // diffuse one.
        engine::Material* material = Renderer->InstanceMaterial();
        float alpha = 1;
        material->SetColor("_Color", {1, 1, 1, alpha});
        while (alpha > 0) {
            // Alpha drops by FadeRate per second, so the fade lasts about 1 / FadeRate seconds;
            // the clamp makes the last colour exactly transparent.
            alpha = std::max(0.0f, alpha - Agent::FadeRate * engine::Time::Delta());
            material->SetColor("_Color", {1, 1, 1, alpha});
            co_await engine::EndOfFrame{};
        }
    }
    if (Mission::Instance) Mission::Instance->ReturnDeadBody(GameObject);
}
