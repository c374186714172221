/*
 * Checks a batcher that draws many quads as one mesh, where each sprite owns a slot of four
 * vertices and six triangle indices. Adding, moving, hiding or removing a sprite changes the
 * batcher's own arrays at once, and the next frame copies them to the mesh. Tests therefore read
 * the arrays directly after a call, but run a frame before they look at the mesh. Slots are made
 * in blocks and handed out from a queue of free ones.
 */
#include "EffectsFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

#include <array>
#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;
using Plane = SpriteManager::SPRITE_PLANE;

class SpriteBatcher : public EffectsFixture {
protected:
    // Returned by value in the order top left, bottom left, bottom right, top right, so a result
    // can be kept and compared after the sprite has changed.
    static std::array<Vec3, 4> Corners(const SpriteManager& m, const Sprite& s) {
        return {m.vertices[s.mv1], m.vertices[s.mv2], m.vertices[s.mv3], m.vertices[s.mv4]};
    }
    // Slot n owns the indices from 6n to 6n + 5; slot 1 starts at 6.
    static std::array<int, 6> Triangles(const SpriteManager& m, int slot) {
        std::array<int, 6> t{};
        for (int i = 0; i < 6; ++i) t[i] = m.triIndices[6 * slot + i];
        return t;
    }
};

// Compares with a tolerance because turning a quad leaves rounding errors, such as a tiny number
// where 0 is expected.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST_F(SpriteBatcher, GrowsByWholeBlocksAndRewritesTheMeshAfterTheFrame) {
    auto& batcher = Batcher(8);
    // A block of 8 slots needs 8 x 4 = 32 vertices and 8 x 6 = 48 indices, which are 16 triangles.
    // All of them exist before the first sprite is added.
    EXPECT_EQ(batcher.sprites.size(), 8u);
    EXPECT_EQ(batcher.vertices.size(), 32u);
    EXPECT_EQ(batcher.triIndices.size(), 48u);
    EXPECT_EQ(batcher.availableBlocks.size(), 8u);
    Frames(1);
    EXPECT_EQ(batcher.mesh->VertexCount(), 32u);
    EXPECT_EQ(batcher.mesh->TriangleCount(), 16u);
    // The vertices hold world positions, so an offset of the batcher's own object would shift
    // every quad a second time.
    EXPECT_EQ(batcher.GetTransform().Position(), Vec3(0));

    auto& client = Client({0, 0, 0});
    // Eight sprites use up the first block without growing it; the ninth takes index 8, the first
    // slot of a second block.
    for (int i = 0; i < 8; ++i) batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    EXPECT_EQ(batcher.sprites.size(), 8u);
    Sprite* ninth = batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    EXPECT_EQ(ninth->index, 8);
    EXPECT_EQ(batcher.sprites.size(), 16u);
    EXPECT_TRUE(batcher.vertCountChanged);
    // Every slot's vertex array follows the enlarged one.
    EXPECT_EQ(batcher.sprites[0]->meshVerts, &batcher.vertices);
    Frames(1);
    // The frame has handed the arrays over, so no change is left pending.
    EXPECT_FALSE(batcher.vertCountChanged || batcher.vertsChanged || batcher.uvsChanged ||
                 batcher.colorsChanged);
    EXPECT_EQ(batcher.mesh->VertexCount(), 64u);
    EXPECT_EQ(batcher.mesh->Data().positions, batcher.vertices);
    // With 16 slots, 15 is the last valid index; one past it gives null, not a read beyond the
    // end.
    EXPECT_EQ(batcher.GetSprite(15), batcher.sprites[15]);
    EXPECT_EQ(batcher.GetSprite(16), nullptr);
}

TEST_F(SpriteBatcher, SlotsKeepTheWindingInForceWhenTheyWereMade) {
    // Blocks of one slot make the second AddSprite build its slot after the winding has changed,
    // while slot 0 was built at creation.
    auto& batcher = Batcher(1);
    auto& client = Client({0, 0, 0});
    batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    batcher.winding = SpriteManager::WINDING_ORDER::CW;
    batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    // Slot 1 has base vertex 4, so its indices are the offsets 0, 3, 1 and 3, 2, 1: the same two
    // triangles as slot 0, each run the other way round.
    EXPECT_EQ(Triangles(batcher, 0), (std::array<int, 6>{0, 1, 3, 3, 1, 2}));
    EXPECT_EQ(Triangles(batcher, 1), (std::array<int, 6>{4, 7, 5, 7, 6, 5}));
}

TEST_F(SpriteBatcher, CornersFollowThePlaneAndTheClientsTransform) {
    struct Case {
        int plane;
        std::array<Vec3, 4> corners;
    };
    // Width 2 and height 1 give half sizes of 1 and 0.5. Plane 0 spans x and y, plane 1 spans x
    // and z, and plane 2 spans z and y with the width along z.
    const Case cases[] = {
        {0, {Vec3(-1, 0.5f, 0), Vec3(-1, -0.5f, 0), Vec3(1, -0.5f, 0), Vec3(1, 0.5f, 0)}},
        {1, {Vec3(-1, 0, 0.5f), Vec3(-1, 0, -0.5f), Vec3(1, 0, -0.5f), Vec3(1, 0, 0.5f)}},
        {2, {Vec3(0, 0.5f, -1), Vec3(0, -0.5f, -1), Vec3(0, -0.5f, 1), Vec3(0, 0.5f, 1)}},
    };
    for (const auto& c : cases) {
        auto& batcher = Batcher(4, c.plane);
        auto& client = Client({0, 0, 0});
        Sprite* s = batcher.AddSprite(&client, 2, 1, Vec2(0), Vec2(1), false);
        auto got = Corners(batcher, *s);
        for (int i = 0; i < 4; ++i) ExpectNear(got[i], c.corners[i], "corner");
    }

    // A client moved, turned a quarter about y (+z towards +x) and scaled twice.
    auto& batcher = Batcher(4, 1);
    auto& client = Client({10, 1, 0});
    client.GetTransform().SetRotation(engine::math::Euler(0, 90, 0));
    client.GetTransform().SetLocalScale(Vec3(2));
    Sprite* s = batcher.AddSprite(&client, 2, 1, Vec2(0), Vec2(1), false);
    // Corner 1 starts at (-1, 0, 0.5), doubles to (-2, 0, 1), turns to (1, 0, 2) and, moved by the
    // client's position, ends at (11, 1, 2).
    ExpectNear(Corners(batcher, *s)[0], Vec3(11, 1, 2), "turned corner 1");
    EXPECT_EQ(s->dummyGO->Name(), "client");
}

TEST_F(SpriteBatcher, PixelRectanglesCountRowsFromTheTopOfTheAtlas) {
    auto& batcher = Batcher(4);
    auto& client = Client({0, 0, 0});
    // The given pixel is the rectangle's lower left corner, with y counted down from the top of
    // the 512 pixel atlas: u = 128 / 512 = 0.25 and v = 1 - 128 / 512 = 0.75. The height then
    // reaches upwards, to v = 1.
    Sprite* s = batcher.AddSprite(&client, 1, 1, 128, 128, 128, 128, false);
    EXPECT_EQ(s->lowerLeftUV(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(s->uvDimensions(), Vec2(0.25f, 0.25f));
    // Corners 1..4: top left, bottom left, bottom right, top right of the rectangle.
    EXPECT_EQ(batcher.UVs[s->uv1], Vec2(0.25f, 1.0f));
    EXPECT_EQ(batcher.UVs[s->uv2], Vec2(0.25f, 0.75f));
    EXPECT_EQ(batcher.UVs[s->uv3], Vec2(0.5f, 0.75f));
    EXPECT_EQ(batcher.UVs[s->uv4], Vec2(0.5f, 1.0f));

    s->SetColor({1, 0, 0, 0.5f});
    Frames(1);
    EXPECT_EQ(batcher.mesh->Data().uvs, batcher.UVs);
    EXPECT_EQ(batcher.mesh->Data().colors[s->cv3], engine::Color(1, 0, 0, 0.5f));
}

TEST_F(SpriteBatcher, HiddenQuadsKeepTheirSlotAndRemovedOnesQueueBehindTheFreeOnes) {
    // Three slots for two sprites leave slot 2 free, which the check on the order of reuse at the
    // end depends on.
    auto& batcher = Batcher(3);
    auto& client = Client({0, 0, 0});
    Sprite* a = batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    Sprite* b = batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), true);
    EXPECT_EQ(batcher.activeBlocks.size(), 1u);
    // Billboards are listed apart from the other shown quads, so each list holds one.
    EXPECT_EQ(batcher.activeBillboards.size(), 1u);
    const auto shown = Corners(batcher, *a);

    a->SetHidden(true);
    EXPECT_TRUE(a->hidden());
    EXPECT_TRUE(batcher.activeBlocks.empty());
    // A hidden quad still sits in the mesh, but with all its corners at one point it covers no
    // area. Unlike a removed one, it keeps its client, from which its corners are worked out again
    // when shown.
    EXPECT_EQ(Corners(batcher, *a), (std::array<Vec3, 4>{}));
    EXPECT_EQ(a->client(), &client);

    // Showing a quad that is not hidden, or that has no client, changes nothing.
    batcher.ShowSprite(b);
    EXPECT_EQ(batcher.activeBillboards.size(), 1u);
    a->SetHidden(false);
    EXPECT_FALSE(a->hidden());
    EXPECT_EQ(Corners(batcher, *a), shown);
    EXPECT_EQ(batcher.activeBlocks.size(), 1u);

    batcher.RemoveSprite(a);
    batcher.RemoveSprite(a);  // a second removal must not free the slot twice
    EXPECT_EQ(a->client(), nullptr);
    EXPECT_EQ(Corners(batcher, *a), (std::array<Vec3, 4>{}));
    // The free slots are now 2 and 0, in that order.
    EXPECT_EQ(batcher.availableBlocks.size(), 2u);
    batcher.ShowSprite(a);
    EXPECT_TRUE(batcher.activeBlocks.empty());

    // The slot that was free before comes first, then the freed one, then a new block.
    EXPECT_EQ(batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false)->index, 2);
    EXPECT_EQ(batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false), a);
    EXPECT_EQ(batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false)->index, 3);
}

TEST_F(SpriteBatcher, ABlockSizeBelowOneStillGivesEveryQuadASlot) {
    // Growing by zero slots would leave none to hand out. Three sprites end in exactly three
    // slots, so the block size acts as 1 here.
    auto& batcher = Batcher(0);
    auto& client = Client({0, 0, 0});
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false), nullptr);
    EXPECT_EQ(batcher.sprites.size(), 3u);
}

TEST_F(SpriteBatcher, BillboardsTurnWithTheMainCameraEachFrame) {
    auto& batcher = Batcher(2, 0);
    auto& camera = W().CreateObject("camera").AddComponent<engine::Camera>();
    camera.IsMain = true;
    camera.GetTransform().SetRotation(engine::math::Euler(0, 90, 0));
    auto& client = Client({0, 0, 5});
    Sprite* s = batcher.AddSprite(&client, 2, 2, Vec2(0), Vec2(1), true);
    // The turn happens within the frame and before the mesh is written, as the last check shows.
    // Corner 1 goes from (-1, 1, 0) to (0, 1, 1) under the camera's quarter turn, and the client
    // at z 5 brings it to z 6.
    Frames(1);
    // The XY quad now lies across x: its left edge is at z + 1.
    ExpectNear(Corners(batcher, *s)[0], Vec3(0, 1, 6), "billboard corner 1");
    EXPECT_EQ(batcher.mesh->Data().positions, batcher.vertices);
}

TEST_F(SpriteBatcher, QuadsAreDrawnWhereverTheyGoNotOnlyNearTheOrigin) {
    engine::RenderSystem render{W()};
    render.SetScreenSize(640, 360);
    W().AddSystem(render);
    auto& batcher = Batcher(4);
    auto& camera = W().CreateObject("camera").AddComponent<engine::Camera>();
    camera.IsMain = true;
    auto& client = Client({0, 0, 0});
    batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    // A shadow follows its fighter far across the level after the mesh was first built, with
    // the camera above it.
    for (float z : {40.0f, -60.0f}) {
        client.GetTransform().SetPosition({0, 0, z});
        // Works out the corners anew from the client's position, which was just changed.
        batcher.Transform(batcher.sprites[0]);
        camera.GetTransform().SetPosition({0, 10, z - 5});
        camera.GetTransform().LookAt({0, 0, z});
        Frames(2);
        // Visibility depends on the mesh's bounds. Bounds left at the origin would fail here: for
        // z 40 the camera stands at z 35 and looks forward and down, with the origin behind it.
        EXPECT_TRUE(batcher.meshRenderer->IsVisible()) << "quad at z " << z;
    }
    // The render system is local to this test and is destroyed before the world, so it must be
    // taken out first.
    W().RemoveSystem(render);
}

TEST_F(SpriteBatcher, GroundedQuadsDropOntoLayerTenWithinFiveUnits) {
    struct Case {
        float groundTop;  // NAN: no ground
        float clientY;
        float expectedY;
    };
    // From height 1 the ground at 0 is within reach. From height 6 it is six units down, too far,
    // so the quad stays at its client's height, as it does with no ground at all.
    const Case cases[] = {{0, 1, 0}, {0, 6, 6}, {NAN, 1, 1}};
    for (const auto& c : cases) {
        if (!std::isnan(c.groundTop)) Ground(c.groundTop);
        auto& batcher = Batcher(1);
        auto& client = Client({0, c.clientY, 0});
        Sprite* s = batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
        s->TransformToGround();
        for (const auto& v : Corners(batcher, *s))
            EXPECT_NEAR(v.y, c.expectedY, 1e-4f) << "client at " << c.clientY;
        // The slab must be gone before the next case, or the one without ground would find it; the
        // frame below carries out the destruction.
        for (auto* o : W().Objects())
            if (o->Name() == "ground") o->Destroy();
        Frames(1);
    }
}

TEST_F(SpriteBatcher, TextureAnimationsPlayOnceRepeatOrSwingBack) {
    struct Case {
        int loopCycles;
        bool loopReverse;
        std::vector<int> frames;  // -1: finished
    };
    // Reset leaves frame 0 as the current one, so the first step gives 1. A loop count of 0 plays
    // once, 1 repeats once and -1 goes on without end. Swinging back shows the end frames twice,
    // hence 2, 2 and 0, 0.
    const Case cases[] = {
        {0, false, {1, 2, -1}},
        {1, false, {1, 2, 0, 1, 2, -1}},
        {-1, true, {1, 2, 2, 1, 0, 0, 1, 2, 2}},
    };
    for (const auto& c : cases) {
        UVAnimation anim;
        // Cells are taken row by row from a grid of 2 by 2 and stop after 3, so the fourth cell is
        // left out.
        anim.BuildUVAnim(Vec2(0), Vec2(0.25f, 0.5f), 2, 2, 3, 10);
        ASSERT_EQ(anim.frames, (std::vector<Vec2>{{0, 0}, {0.25f, 0}, {0, 0.5f}}));
        anim.loopCycles = c.loopCycles;
        anim.loopReverse = c.loopReverse;
        anim.Reset();
        std::vector<int> got;
        // Bounded by the expected length, because the endless case never reports an end.
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Vec2 frame;
            if (!anim.GetNextFrame(frame)) {
                got.push_back(-1);
                break;
            }
            got.push_back(anim.curFrame);
        }
        EXPECT_EQ(got, c.frames) << "loops " << c.loopCycles << " reverse " << c.loopReverse;
    }

    // On a quad: stepped by name at the frame rate, the delegate called once it ends.
    auto& batcher = Batcher(1);
    auto& client = Client({0, 0, 0});
    Sprite* s = batcher.AddSprite(&client, 1, 1, Vec2(0), Vec2(1), false);
    auto anim = std::make_unique<UVAnimation>();
    anim->name = "burn";
    anim->BuildUVAnim(Vec2(0), Vec2(0.25f, 0.5f), 2, 2, 3, 10);
    s->AddAnimation(std::move(anim));
    int finished = 0;
    s->SetAnimCompleteDelegate([&] { ++finished; });
    s->PlayAnim("burn");
    // Starting an animation steps it at once, so the quad already shows frame 1.
    EXPECT_EQ(s->lowerLeftUV(), Vec2(0.25f, 0));
    // This is 0.6 s, or six steps at 10 frames per second, well past the end. The quad stays on
    // the last frame and the delegate is not called again.
    Frames(12, 0.05f);
    EXPECT_EQ(s->lowerLeftUV(), Vec2(0, 0.5f));
    EXPECT_EQ(finished, 1);
}
