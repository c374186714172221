/*
 * Both triggers react to entry alone and share one guard: a Mission must exist and the collider
 * must pass IsHeroController. After that, one passes its four settings to the Mission, and the
 * other sets every managed group on or off. Leaving a volume undoes nothing.
 */
#include "world/TriggerMusic.h"

#include "engine/audio/SoundClip.h"
#include "world/Hero.h"
#include "world/Mission.h"

#include <algorithm>

namespace {
// Sets the flag on every descendant too, so a child switched off separately comes on when its
// group is shown.
void SetActiveWithChildren(engine::Object& obj, bool active) {
    obj.SetActive(active);
    for (engine::Transform* child : obj.GetTransform().Children())
        SetActiveWithChildren(child->GetObject(), active);
}
}  // namespace

void TriggerMusic::Describe(engine::Fields& fields) {
    fields("Music", Music);
    fields("FadeOutTime", FadeOutTime);
    fields("FadeInTime", FadeInTime);
    fields("Volume", Volume);
    fields.Handler("Disable", [this](const engine::HandlerArg&) { Disable(); });
}

void TriggerMusic::OnTriggerEnter(engine::Collider& other) {
    if (!Mission::Instance || !IsHeroController(other)) return;
    Mission::Instance->SetNewMusic(Music, Volume, FadeOutTime, FadeInTime);
}

void TriggerShowAssets::Describe(engine::Fields& fields) {
    fields("ObjectsList", ObjectsList);
}

void TriggerShowAssets::OnTriggerEnter(engine::Collider& other) {
    if (!Mission::Instance || !IsHeroController(other)) return;
    for (engine::Object* group : Mission::Instance->ManagedObjects) {
        if (!group) continue;
        const bool show =
            std::find(ObjectsList.begin(), ObjectsList.end(), group) != ObjectsList.end();
        SetActiveWithChildren(*group, show);
    }
}
