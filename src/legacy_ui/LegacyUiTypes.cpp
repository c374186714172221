/*
 * Adds the interface's component types to the registry it is handed, one Add call for each type.
 */
#include "legacy_ui/LegacyUiTypes.h"

#include "engine/scene/World.h"
#include "legacy_ui/ComixLevel.h"
#include "legacy_ui/GuiInput.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/KeepCameraWidth.h"
#include "legacy_ui/MainMenu.h"
#include "legacy_ui/PictureQuad.h"
#include "legacy_ui/SampleRun.h"
#include "legacy_ui/ScoreManager.h"
#include "legacy_ui/SpriteUI.h"
#include "legacy_ui/UIManager.h"

// A component class of this interface that a scene should create through the registry needs its
// own line here, along with its header above.
void RegisterLegacyUiTypes(engine::TypeRegistry& types) {
    types.Add<SpriteUI>();
    types.Add<GuiManager>();
    types.Add<GuiInput>();
    types.Add<UIManagerMonoAdapter>();
    types.Add<MainMenu>();
    types.Add<ComixLevel>();
    types.Add<ComixLevelHD>();
    types.Add<PictureQuad>();
    types.Add<KeepCameraWidth>();
    types.Add<ScoreManager>();
    types.Add<SampleRun>();
}
