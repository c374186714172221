#pragma once
// A gate that shuts the hero in while a fight runs. Closed it shows and blocks the way; opened
// it plays its opening clip and sound and then hides (when HideWhenUnlock).

#include "core/EnumNames.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animation;
class AudioSource;
class SoundClip;
}  // namespace engine

class PadLock : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PadLock";

    enum class E_State : int32_t { E_OFF = 0, E_ON = 1 };
    SG_NESTED_ENUM_TABLE(E_State, {"E_OFF", E_State::E_OFF}, {"E_ON", E_State::E_ON})

    engine::Object* Collision = nullptr;  ///< Blocks the way while closed; optional.
    // Clip names on the gate's own clip player; empty for none.
    std::string AnimON, AnimOFF, AnimLoop;
    engine::SoundClip* SoundOn = nullptr;
    engine::SoundClip* SoundOff = nullptr;
    E_State State = E_State::E_OFF;
    bool HideWhenUnlock = true;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    void Lock();
    void Unlock();
    /// Open and hidden at once, with no clip or sound; a pending opening is dropped.
    void Reset();
    void CollisionOff();

private:
    engine::Routine Hide();
    /// Drops an opening still under way, so that it cannot free the way later.
    void CancelHide();

    engine::Animation* Anim = nullptr;
    engine::AudioSource* Audio = nullptr;
};
