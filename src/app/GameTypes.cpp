/*
 * Fills the registry by calling the register function of each game module in turn; a module's
 * types become known to it through that module's call here.
 */
#include "app/GameTypes.h"

#include "ai/AiTypes.h"
#include "animation/AnimationTypes.h"
#include "characters/CharactersTypes.h"
#include "engine/scene/World.h"
#include "legacy_ui/LegacyUiTypes.h"
#include "presentation/PresentationTypes.h"
#include "ui/UiTypes.h"
#include "world/WorldTypes.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
    RegisterWorldTypes(types);
    RegisterPresentationTypes(types);
    RegisterCharactersTypes(types);
    RegisterAiTypes(types);
    RegisterAnimationTypes(types);
    RegisterUiTypes(types);
    RegisterLegacyUiTypes(types);
}
