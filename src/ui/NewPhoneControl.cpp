/*
 * Saves and restores the local positions of the transforms in allBtn. The keys use a button's
 * index in that list, so reordering it would swap stored places.
 */
#include "ui/NewPhoneControl.h"

#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"

// Index 2 on axis x gives "btn_2_posx".
std::string ButtonPositionKey(size_t index, char axis) {
    return "btn_" + std::to_string(index) + "_pos" + axis;
}

// A button never saved gets the origin, the same place SetDefault uses.
engine::Vec3 StoredButtonPosition(size_t index) {
    return {engine::Preferences::GetFloat(ButtonPositionKey(index, 'x'), 0),
            engine::Preferences::GetFloat(ButtonPositionKey(index, 'y'), 0), 0};
}

void NewPhoneControl::Describe(engine::Fields& fields) {
    fields("allBtn", allBtn);
    fields.Handler("Init", [this](const engine::HandlerArg&) { Init(); });
    fields.Handler("Save", [this](const engine::HandlerArg&) { Save(); });
    fields.Handler("SetDefault", [this](const engine::HandlerArg&) { SetDefault(); });
}

void NewPhoneControl::Init() {
    for (size_t i = 0; i < allBtn.size(); ++i)
        if (allBtn[i]) allBtn[i]->SetLocalPosition(StoredButtonPosition(i));
}

void NewPhoneControl::Save() {
    for (size_t i = 0; i < allBtn.size(); ++i) {
        // An empty slot is skipped but keeps its index.
        if (!allBtn[i]) continue;
        const engine::Vec3 p = allBtn[i]->LocalPosition();
        engine::Preferences::SetFloat(ButtonPositionKey(i, 'x'), p.x);
        engine::Preferences::SetFloat(ButtonPositionKey(i, 'y'), p.y);
    }
}

// Moves the buttons without storing anything; until Save runs, Init still brings back the stored
// places.
void NewPhoneControl::SetDefault() {
    for (engine::Transform* button : allBtn)
        if (button) button->SetLocalPosition(engine::Vec3{0});
}
