#pragma once
// The engine's first scene while the game is being built: the warden on a patch of road, a
// button that makes her strike, and a greeting in the game's three languages.

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AudioSource;
class SoundClip;
class Text;
}  // namespace engine

class ScaffoldDemo : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ScaffoldDemo";

    engine::Animation* Warden = nullptr;   ///< The warden's clip player.
    engine::Text* Counter = nullptr;       ///< Shows how often she has struck.
    engine::AudioSource* Voice = nullptr;  ///< Where her swing is heard.
    engine::SoundClip* Swing = nullptr;
    engine::Object* Turntable = nullptr;  ///< Turns slowly so that every side is seen.
    float TurnSpeed = 12;                 ///< Degrees per second.

    void Describe(engine::Fields& fields) override;
    void Step() override;

    void Strike();

private:
    int strikes_ = 0;
};
