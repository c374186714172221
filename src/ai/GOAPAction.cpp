/*
 * Moves world-state props between an action and the search's states, and builds action objects by
 * kind. SolvePlanWSVariable and SetPlanWSPreconditions take a state one step back from the goal;
 * the Validate methods and ApplyWSEffects play the plan forward to check it. The factory's table
 * starts from the catalogue and can be changed afterwards.
 */
#include "ai/GOAPAction.h"

#include "engine/scene/Log.h"

#include <array>

namespace {
constexpr int KeyCount = WorldState::KeyCount;

E_PropKey Key(int i) {
    return static_cast<E_PropKey>(i);
}
}  // namespace

void GOAPAction::SolvePlanWSVariable(WorldState& current, const WorldState& goal) const {
    for (int i = 0; i < KeyCount; ++i) {
        if (!WorldEffects.GetWSProperty(Key(i))) continue;
        // The value comes from the goal, not from the effect, so a mismatch between them passes
        // here and is left to ValidateWSEffects.
        if (auto* prop = goal.GetWSProperty(Key(i))) current.SetWSProperty(prop);
    }
}

void GOAPAction::SetPlanWSPreconditions(WorldState& goal) const {
    for (int i = 0; i < KeyCount; ++i)
        if (auto* prop = WorldPreconditions.GetWSProperty(Key(i))) goal.SetWSProperty(prop);
}

void GOAPAction::ApplyWSEffects(WorldState& state, const WorldState&) const {
    for (int i = 0; i < KeyCount; ++i)
        if (auto* prop = WorldEffects.GetWSProperty(Key(i))) state.SetWSProperty(prop);
}

bool GOAPAction::ValidateWSEffects(const WorldState& state, const WorldState&) const {
    return WorldEffects.GetNumUnsatisfiedWorldStateProps(state) == 0;
}

bool GOAPAction::ValidateWSPreconditions(const WorldState& state, const WorldState&) const {
    return WorldPreconditions.GetNumUnsatisfiedWorldStateProps(state) == 0;
}

// --- factory ---

namespace {
constexpr int ActionKinds = static_cast<int>(E_GOAPAction::count);

std::array<GOAPActionFactory::Maker, ActionKinds>& Table() {
    // Filled from the catalogue once, on the first call, so a later Register is not overwritten.
    // If two rows share a kind, the later one wins.
    static std::array<GOAPActionFactory::Maker, ActionKinds> table = [] {
        std::array<GOAPActionFactory::Maker, ActionKinds> t{};
        for (const auto& row : GOAPActionCatalogue()) {
            int i = static_cast<int>(row.Kind);
            if (i >= 0 && i < ActionKinds) t[i] = row.Make;
        }
        return t;
    }();
    return table;
}

bool InRange(E_GOAPAction type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < ActionKinds;
}
}  // namespace

std::unique_ptr<GOAPAction> GOAPActionFactory::Create(E_GOAPAction type, Agent* owner) {
    Maker make = InRange(type) ? Table()[static_cast<int>(type)] : nullptr;
    if (!make) {
        engine::Log::Error("GOAPActionFactory -  unknow state {}", NameOf(type));
        return nullptr;
    }
    std::unique_ptr<GOAPAction> action = make(type, owner);
    // Not done in the constructor, where a virtual call would not reach the derived class.
    if (action) action->InitAction();
    return action;
}

void GOAPActionFactory::Register(E_GOAPAction type, Maker make) {
    if (InRange(type)) Table()[static_cast<int>(type)] = make;
}

void GOAPActionFactory::Unregister(E_GOAPAction type) {
    // A null maker makes Create log an error and return null for this kind.
    Register(type, nullptr);
}
