/*
 * Moves nobody itself: entering the volume hands this record to the ComponentPlayer on the
 * entering object, and a collider whose object has none is ignored.
 */
#include "world/Teleport.h"

#include "characters/ComponentPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Collider.h"

void Teleport::Describe(engine::Fields& fields) {
    fields("Destination", Destination);
    fields("TeleportDelay", TeleportDelay);
    fields("FadeOUtTime", FadeOUtTime);
    fields("FadeInTime", FadeInTime);
    fields("Sound", Sound);
}

void Teleport::OnTriggerEnter(engine::Collider& other) {
    if (auto* hero = other.GetObject().Get<ComponentPlayer>()) hero->Teleport(this);
}
