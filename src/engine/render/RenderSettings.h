#pragma once
// Scene-wide look: the sky and ground ambient that fill shade, and linear fog. One per scene;
// without one the defaults below apply and there is no fog.

#include "engine/scene/Component.h"

namespace engine {

class RenderSettings : public Component {
public:
    static constexpr std::string_view TypeName = "RenderSettings";

    /// Ambient from above (faces pointing up) and from below; in between they blend.
    Color AmbientSky{0.42f, 0.48f, 0.6f, 1};
    Color AmbientGround{0.22f, 0.2f, 0.2f, 1};
    bool Fog = false;
    Color FogColor{0.6f, 0.65f, 0.72f, 1};
    float FogStart = 20;  ///< metres from the camera where fog begins
    float FogEnd = 80;    ///< metres where only fog is left

    void Describe(Fields& fields) override {
        fields("AmbientSky", AmbientSky);
        fields("AmbientGround", AmbientGround);
        fields("Fog", Fog);
        fields("FogColor", FogColor);
        fields("FogStart", FogStart);
        fields("FogEnd", FogEnd);
    }
    ~RenderSettings() override;

    /// The settings of the world's scene now, or null.
    static RenderSettings* Active(const World& world);

protected:
    void Attached() override;
};

}  // namespace engine
