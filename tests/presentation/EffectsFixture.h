#pragma once
// A scene with physics and particles, a ground slab on layer 10 when asked for, and the
// effects batcher over a 512 x 512 atlas.

#include "engine/scene/SceneFixture.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "presentation/CombatEffectsManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "presentation/SpriteManager.h"

#include <stdexcept>
#include <string>

#include <memory>
#include <vector>

class EffectsFixture : public engine::testing::SceneFixture {
protected:
    EffectsFixture() {
        W().AddSystem(physics);
        const std::vector<uint8_t> pixels(512 * 512 * 4, 255);
        atlas = engine::Texture::FromPixels(512, 512, pixels.data());
        auto material = std::make_unique<engine::Material>(engine::ShaderKind::Sprite);
        material->SetTexture("_MainTex", atlas.get());
        W().GetResources().Add(engine::Material::Kind, "fx/atlas", std::move(material));
        W().Types().Add<SpriteManager>();
        W().Types().Add<SpriteEffectsManager>();
        W().Types().Add<CombatEffectsManager>();
        W().Types().Add<engine::ParticleSystem>();
    }

    /// A batcher on its own object, made from a template so that its creation handler runs
    /// with these settings; `extra` adds components after it (JSON objects, comma first).
    engine::Object& Effects(int blockSize, int plane = 1, const std::string& extra = "") {
        const std::string name = "fx/Effects" + std::to_string(templates_++);
        WriteFile(name + ".json", R"({"components": [{"type": "SpriteManager",
            "material": "fx/atlas", "allocBlockSize": )" +
                                      std::to_string(blockSize) + R"(, "plane": )" +
                                      std::to_string(plane) + "}" + extra + "]}");
        auto* t = W().GetResources().Load<engine::Template>(name);
        engine::Object* o = t ? W().Instantiate(*t) : nullptr;
        if (!o) throw std::runtime_error("effects template broken");
        return *o;
    }
    SpriteManager& Batcher(int blockSize, int plane = 1) {
        return *Effects(blockSize, plane).Get<SpriteManager>();
    }

    /// A slab whose top face lies at height `top`.
    void Ground(float top) {
        auto& ground = W().CreateObject("ground");
        ground.SetLayer(10);
        ground.GetTransform().SetPosition({0, top - 0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().Size = {100, 1, 100};
    }

    engine::Object& Client(const engine::Vec3& at) {
        auto& o = W().CreateObject("client");
        o.GetTransform().SetPosition(at);
        return o;
    }

    engine::PhysicsSystem physics;
    engine::ParticleSystemManager particles{W()};
    std::unique_ptr<engine::Texture> atlas;

private:
    int templates_ = 0;
};
