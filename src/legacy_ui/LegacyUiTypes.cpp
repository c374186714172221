#include "legacy_ui/LegacyUiTypes.h"

#include "engine/scene/World.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/SpriteUI.h"
#include "legacy_ui/UIManager.h"

void RegisterLegacyUiTypes(engine::TypeRegistry& types) {
    types.Add<SpriteUI>();
    types.Add<GuiManager>();
    types.Add<UIManagerMonoAdapter>();
}
