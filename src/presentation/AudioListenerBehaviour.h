#pragma once
// Turns the audio listener with the main camera, so that sounds pan as the view does.

#include "engine/scene/Component.h"

#include <string_view>

class AudioListenerBehaviour : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AudioListenerBehaviour";

    engine::Transform* CameraTransform = nullptr;  ///< the main camera's
    engine::Transform* Transform = nullptr;        ///< this object's

    void Start() override;
    void AfterStep() override;
};
