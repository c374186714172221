/*
 * Adds the presentation component classes to the engine's type registry, one Add call per class.
 */
#include "presentation/PresentationTypes.h"

#include "engine/scene/World.h"
#include "presentation/Achievements.h"
#include "presentation/ActionHelper.h"
#include "presentation/AppHelpers.h"
#include "presentation/AudioListenerBehaviour.h"
#include "presentation/CameraBehaviour.h"
#include "presentation/CameraOffsetBehaviour.h"
#include "presentation/CameraTargetAttributes.h"
#include "presentation/CombatEffectsManager.h"
#include "presentation/SceneProps.h"
#include "presentation/SoundDataManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "presentation/SpriteManager.h"

// A new component needs its header included above, since Add must see the complete class, and a
// line of its own here. Some headers supply several types: RotateObject and ScaleAnimationOnObject
// share SceneProps.h, and TriggerCamera comes with CameraOffsetBehaviour.h.
void RegisterPresentationTypes(engine::TypeRegistry& types) {
    types.Add<SoundDataManager>();
    types.Add<RotateObject>();
    types.Add<ScaleAnimationOnObject>();
    types.Add<Achievements>();
    types.Add<ActionHelper>();
    types.Add<Quit>();
    types.Add<LogResources>();
    types.Add<FpsCounter>();
    types.Add<Resolution>();
    types.Add<SpriteManager>();
    types.Add<SpriteEffectsManager>();
    types.Add<CombatEffectsManager>();
    types.Add<CameraBehaviour>();
    types.Add<CameraOffsetBehaviour>();
    types.Add<TriggerCamera>();
    types.Add<CameraTargetAttributes>();
    types.Add<AudioListenerBehaviour>();
}
