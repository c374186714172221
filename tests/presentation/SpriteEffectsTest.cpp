/*
 * Checks the blood decals, growing splatters and shadows that an effects manager lays down as
 * quads of the sprite batcher beside it on the same object. Decals and splatters gather in one
 * list that is trimmed in fixed steps, while released shadows stay in a list of their own, hidden,
 * for the next client. Sprite pointers stay usable after a removal because the batcher keeps its
 * slots, so tests hold on to them and look at their client.
 */
#include "EffectsFixture.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace {

using engine::Vec3;

class SpriteEffects : public EffectsFixture {
protected:
    // Each call makes a new batcher of 8 slots in the ground plane, with the effects manager
    // placed after it on the object and linked to it.
    SpriteEffectsManager& Manager() {
        auto& o = Effects(8, 1, R"(, {"type": "SpriteEffectsManager"})");
        auto* effects = o.Get<SpriteEffectsManager>();
        EXPECT_EQ(SpriteEffectsManager::Instance, effects);
        EXPECT_EQ(effects->SpriteManager, o.Get<SpriteManager>());
        return *effects;
    }
    int Named(const std::string& name) const {
        auto objects = const_cast<SpriteEffects*>(this)->W().Objects();
        // Skips objects already marked destroyed, since they can still be in the world's list. The
        // template keyword is needed because the lambda's parameter is generic.
        return static_cast<int>(std::count_if(objects.begin(), objects.end(), [&](auto* o) {
            // Slot objects take their client's name; count only the clients.
            return o->Name() == name && !o->IsDestroyed() && !o->template Get<Sprite>();
        }));
    }
    // One corner is enough, as these quads lie flat and share one height.
    static float CornerY(const SpriteManager& m, const Sprite& s) { return m.vertices[s.mv1].y; }
};

}  // namespace

TEST_F(SpriteEffects, DecalsAboveTheLimitGoOldestFirstOnePerStepWithTheirObjects) {
    auto& effects = Manager();
    auto& spot = Client({3, 0, 4});
    // Two more than the 30 that may stay, so the steps below bring the list to 31, then 30, and
    // later steps leave it alone.
    for (int i = 0; i < 32; ++i) effects.CreateBlood(spot.GetTransform());
    ASSERT_EQ(effects.Sprites.size(), 32u);
    EXPECT_EQ(Named("splash"), 32);
    Sprite* oldest = effects.Sprites[0];
    Sprite* second = effects.Sprites[1];
    const float size = oldest->width();
    EXPECT_GE(size, 0.9f);
    EXPECT_LE(size, 1.3f);
    EXPECT_EQ(oldest->height(), size);

    Frames(1, 0.02f);  // one fixed step
    EXPECT_EQ(effects.Sprites.size(), 31u);
    EXPECT_EQ(effects.Sprites[0], second);
    EXPECT_EQ(oldest->client(), nullptr);
    Frames(1, 0.02f);
    EXPECT_EQ(effects.Sprites.size(), 30u);
    Frames(5, 0.02f);
    EXPECT_EQ(effects.Sprites.size(), 30u);
    EXPECT_EQ(Named("splash"), 30);  // the removed decals' objects went with them

    effects.ReleaseBloodSprites();
    Frames(1);
    EXPECT_TRUE(effects.Sprites.empty());
    EXPECT_EQ(Named("splash"), 0);
}

TEST_F(SpriteEffects, SplattersCountTowardsTheLimitOnlyOnceGrown) {
    auto& effects = Manager();
    auto& body = Client({0, 0, 0});

    // A final size below the starting 0.5 is listed at once, at the small starting quad.
    effects.CreateBloodSlatter(body.GetTransform(), 0.4f, 0.4f);
    ASSERT_EQ(effects.Sprites.size(), 1u);
    EXPECT_EQ(effects.Sprites[0]->width(), 0.2f);

    effects.CreateBloodSlatter(body.GetTransform(), 1, 1);
    EXPECT_EQ(effects.Sprites.size(), 1u);
    // Found through its slot, since a splatter still growing is not in the manager's list; slot 0
    // belongs to the first one.
    Sprite* growing = effects.SpriteManager->sprites[1];
    // Paused, it does not grow.
    engine::Time::SetScale(0);
    Frames(30, 0.02f);
    EXPECT_EQ(effects.Sprites.size(), 1u);
    EXPECT_FLOAT_EQ(growing->width(), 0.5f);
    // The time scale is global, so leaving it at 0 would stop later tests too.
    engine::Time::SetScale(1);
    Frames(20, 0.02f);  // 0.4 s at 0.8 per second
    // 0.5 + 0.4 x 0.8 = 0.82.
    EXPECT_NEAR(growing->width(), 0.82f, 0.02f);
    EXPECT_EQ(effects.Sprites.size(), 1u);
    Frames(20, 0.02f);
    // Another 0.4 s would give 1.14, so the growth stops at the requested size, and only then is
    // the splatter listed.
    EXPECT_FLOAT_EQ(growing->width(), 1.0f);
    ASSERT_EQ(effects.Sprites.size(), 2u);
    EXPECT_EQ(effects.Sprites[1], growing);
}

TEST_F(SpriteEffects, ShadowsAreReusedResizedAndLaidOnTheGround) {
    Ground(0);
    auto& effects = Manager();
    auto& boss = Client({0, 1, 0});
    auto& peasant = Client({5, 1, 0});

    effects.CreateShadow(boss, 4, 4);
    ASSERT_EQ(effects.Shadows.size(), 1u);
    Sprite* shadow = effects.Shadows[0];
    EXPECT_EQ(shadow->lowerLeftUV(), effects.SpriteManager->PixelCoordToUVCoord(172, 213));
    Frames(1);
    // 0.2 above the ground, whatever the height of the client.
    EXPECT_NEAR(CornerY(*effects.SpriteManager, *shadow), 0.2f, 1e-4f);
    const Vec3 corner = effects.SpriteManager->vertices[shadow->mv1];
    EXPECT_NEAR(corner.x, -2, 1e-4f);
    EXPECT_NEAR(corner.z, 2, 1e-4f);

    effects.ReleaseShadow(boss);
    EXPECT_TRUE(shadow->hidden());
    Frames(1);
    // The update of shadows in each frame must pass over hidden ones, or this corner would be laid
    // on the ground again.
    EXPECT_EQ(effects.SpriteManager->vertices[shadow->mv1], Vec3(0));

    effects.CreateShadow(peasant, 1, 1);
    EXPECT_EQ(effects.Shadows.size(), 1u);
    // The same quad serves the new client, with its size set anew from 4 to 1.
    EXPECT_EQ(shadow->client(), &peasant);
    EXPECT_FALSE(shadow->hidden());
    EXPECT_EQ(shadow->width(), 1.0f);
    peasant.GetTransform().SetPosition({5, 2, 0});
    Frames(1);
    // The client stands at x 5 and half the width is 0.5, so the left edge is at 4.5.
    EXPECT_NEAR(effects.SpriteManager->vertices[shadow->mv1].x, 4.5f, 1e-4f);
    EXPECT_NEAR(CornerY(*effects.SpriteManager, *shadow), 0.2f, 1e-4f);

    effects.CreateShadow(boss, 4, 4);  // none hidden: a second quad
    EXPECT_EQ(effects.Shadows.size(), 2u);
    effects.ReleaseShadows();
    EXPECT_TRUE(effects.Shadows.empty());
    // Releasing all gives both slots back to the batcher, unlike releasing one client's shadow,
    // which keeps its slot.
    EXPECT_EQ(effects.SpriteManager->availableBlocks.size(), 8u);
}

TEST_F(SpriteEffects, AShadowWithNoGroundBelowFollowsItsClient) {
    auto& effects = Manager();
    auto& hero = Client({0, 3, 0});
    effects.CreateShadow(hero, 1.3f, 1.3f);
    Frames(1);
    // With nothing to land on, the shadow takes the client's height of 3 plus the same lift of
    // 0.2.
    EXPECT_NEAR(CornerY(*effects.SpriteManager, *effects.Shadows[0]), 3.2f, 1e-4f);
}
