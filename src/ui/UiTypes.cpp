/*
 * Makes the interface's component classes known to the engine's type registry in one call; a new
 * component class needs its own line here to be included. LanguageText is declared in the
 * VornixManage header, not in one of its own.
 */
#include "ui/UiTypes.h"

#include "engine/scene/World.h"
#include "ui/DragUIObj.h"
#include "ui/Gradient.h"
#include "ui/JoystackCc.h"
#include "ui/NewComics.h"
#include "ui/NewMainMenu.h"
#include "ui/NewPCControl.h"
#include "ui/NewPhoneControl.h"
#include "ui/NewScoreManager.h"
#include "ui/NewShop.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"

void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Add<LanguageText>();
    types.Add<NewUIManager>();
    types.Add<NewBlood>();
    types.Add<NewComics>();
    types.Add<NewMainMenu>();
    types.Add<NewScoreManager>();
    types.Add<JoystackCc>();
    types.Add<DragUIObj>();
    types.Add<NewPCControl>();
    types.Add<NewPhoneControl>();
    types.Add<Gradient>();
    types.Add<NewShop>();
    types.Add<NewShopItem>();
}
