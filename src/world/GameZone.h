#pragma once
// A story level's combat area. Walking in makes it the checkpoint; its spawn zones hold the
// fights; once all are over it shows the level exit or enables the next zone and heals the
// hero. It also offers the hero its levers and lets the hero's blows break its props.

#include "core/EnumNames.h"
#include "world/GameZoneBaze.h"

#include <vector>

class BreakableObject;
class InteractionGameObject;
class LoadNextLevel;
class SpawnZone;

class GameZone : public GameZoneBaze {
public:
    static constexpr std::string_view TypeName = "GameZone";

    enum class E_State : int32_t {
        E_WAITING_FOR_START = 0,
        E_IN_PROGRESS = 1,
        E_ACCOMPLISHED = 2,
        E_FINISHED = 3,  ///< never set
    };
    SG_NESTED_ENUM_TABLE(E_State, {"E_WAITING_FOR_START", E_State::E_WAITING_FOR_START},
                         {"E_IN_PROGRESS", E_State::E_IN_PROGRESS},
                         {"E_ACCOMPLISHED", E_State::E_ACCOMPLISHED},
                         {"E_FINISHED", E_State::E_FINISHED})

    E_State State = E_State::E_WAITING_FOR_START;
    std::vector<SpawnZone*> SpawnZones;
    std::vector<InteractionGameObject*> InteractionObjects;
    std::vector<BreakableObject*> BreakableObjects;
    /// The level exit; the zone that holds it is the level's last. Optional.
    ::LoadNextLevel* LoadNextLevel = nullptr;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void FixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Enable() override;
    void SetInProgress() override { State = E_State::E_IN_PROGRESS; }
    void Reset() override;
    /// The nearest usable lever strictly within `maxLen` of `center`.
    InteractionGameObject* GetNearestInteractionObject(const engine::Vec3& center,
                                                       float maxLen) override;
    bool IsInteractionObjectInRange(const engine::Vec3& center, float maxLen) override;
    /// The hero's blow breaks every whole prop within its weapon's reach.
    void BreakBreakableObjects(Agent* attacker) override;
    /// Switches every still usable object on or off, last first.
    void EnableAllActiveInteraction(bool enable);

private:
    void ShowExit(bool show);
    /// No fight left: the exit shows, or the next zone opens and the hero is healed.
    void OnAllFightsOver();
};
