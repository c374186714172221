#pragma once
// The sun: a directional light shining along its transform's forward. The first enabled one
// lights the scene; shading is per vertex.

#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    static constexpr std::string_view TypeName = "Light";

    engine::Color Color{1, 0.95f, 0.85f, 1};
    float Intensity = 1;

    void Describe(Fields& fields) override {
        fields("Color", Color);
        fields("Intensity", Intensity);
    }
    ~Light() override;

    /// The light of the world's scene now, or null.
    static Light* Active(const World& world);

protected:
    void Attached() override;
};

}  // namespace engine
