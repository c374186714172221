#include "ui/UiTypes.h"

#include "engine/scene/World.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"

void RegisterUiTypes(engine::TypeRegistry& types) {
    types.Add<LanguageText>();
    types.Add<NewUIManager>();
    types.Add<NewBlood>();
}
