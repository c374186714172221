// The HUD every level uses, loaded from the baked content: every element the HUD writes is
// wired, and the animated pieces (hit counter, save lantern, combo names, blood) play out and
// clear themselves.

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetSystem.h"
#include "presentation/PresentationTypes.h"
#include "ui/JoystackCc.h"
#include "ui/NewPCControl.h"
#include "ui/NewPhoneControl.h"
#include "ui/NewShop.h"
#include "ui/NewUIManager.h"
#include "ui/UiTypes.h"
#include "ui/VornixManage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Loads the baked HUD template into a real world and checks its wiring and its timed animations.
// The constructor registers the component types and the sound loader, adds the input and widget
// systems, instantiates the template and runs two frames. Tests then call the HUD's methods and
// advance the world in steps of a sixtieth of a second, through Frames() or RunUntil(), until the
// pieces hide or remove themselves. Content errors collect in one list that tests compare with an
// empty one.
class HudTemplate : public ::testing::Test {
protected:
    HudTemplate() {
        // Preferences outlive a fixture, so they are cleared here and again in the destructor; a
        // stored button layout or stick option would otherwise reach the next test.
        engine::Preferences::DeleteAll();
        // Types and loaders are registered before the template is loaded, since it is made of
        // components of these types.
        engine::AnimationSystem::RegisterTypes(world->Types());
        world->Types().Add<engine::AudioSource>();
        engine::SoundClip::RegisterLoader(world->GetResources());
        RegisterPresentationTypes(world->Types());
        RegisterUiTypes(world->Types());
        // Set before loading, so that errors in the template itself are recorded too.
        world->onContentError = [this](const engine::ContentError& e) {
            errors.push_back(e.file + " " + e.place + ": " + e.reason);
        };
        world->AddSystem(input);
        world->AddSystem(widgets);
        render.SetScreenSize(1280, 720);
        auto* hudTemplate = world->GetResources().Load<engine::Template>("Hud/Hud");
        if (hudTemplate) world->Instantiate(*hudTemplate);
        // Taken from the static Instance and not from what Instantiate returns, so each test
        // asserts that it is not null before using it.
        hud = NewUIManager::Instance;
        Frames(2);
    }
    ~HudTemplate() override {
        // Members are destroyed in reverse order, widgets and input before world, so both are
        // taken out of the world while they still exist.
        world->RemoveSystem(widgets);
        world->RemoveSystem(input);
        VornixManage::instance.reset();
        engine::Preferences::DeleteAll();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1.0f / 60);
    }
    /// Runs up to `seconds` of frames until `done`.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frames. A
        // limit of 2 seconds allows at most 120 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
        // Asked once more, so a condition met by the very last frame still counts.
        return done();
    }

    // Declared before the systems that take a reference to it, so it is built first and destroyed
    // after them.
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(
        engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"});
    engine::RenderSystem render{*world};
    engine::AnimationSystem animation{*world};
    engine::InputSystem input;
    engine::WidgetSystem widgets{*world};
    NewUIManager* hud = nullptr;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(HudTemplate, WiresEveryElementTheHudWrites) {
    // Compared with an empty list and not just by size, so a failure prints the messages, which
    // often explain a null pointer reported below.
    EXPECT_EQ(errors, std::vector<std::string>{});
    ASSERT_NE(hud, nullptr);
    // Plain pointers to const void let elements of different types share one table; the name tells
    // which one is missing.
    const std::vector<std::pair<const char*, const void*>> wired{
        {"Audio", hud->Audio},
        {"joystackCc", hud->joystackCc},
        {"hpScrollbar", hud->hpScrollbar},
        {"maxHpScrollbar", hud->maxHpScrollbar},
        {"money", hud->money},
        {"messageObj", hud->messageObj},
        {"messageText", hud->messageText},
        {"comboProgressObj", hud->comboProgressObj},
        {"spriteX", hud->spriteX},
        {"spriteY", hud->spriteY},
        {"comboProgressBack", hud->comboProgressBack},
        {"hitObj", hud->hitObj},
        {"hitAnim", hud->hitAnim},
        {"hitText", hud->hitText},
        {"shop", hud->shop},
        {"ingame", hud->ingame},
        {"pcControl", hud->pcControl},
        {"save", hud->save},
        {"bloodlAnim", hud->bloodlAnim},
        {"bloodRAnim", hud->bloodRAnim},
        {"bloodm", hud->bloodm},
        {"fadeImg", hud->fadeImg},
        {"all", hud->all},
        {"phone", hud->phone},
        {"phoneControl", hud->phoneControl},
        {"joyMove", hud->joyMove},
    };
    for (const auto& [name, p] : wired) EXPECT_NE(p, nullptr) << name;
    // Every combo has its name and every step of the longest combo its icon.
    EXPECT_EQ(hud->comboMessageAnim.size(), 6u);
    EXPECT_EQ(hud->comboProgressItem.size(), 5u);
    // The stick, X, O and roll, in the editor in the same order.
    EXPECT_EQ(hud->allPhoneCBtn.size(), 4u);
    ASSERT_NE(hud->phoneControl, nullptr);
    EXPECT_EQ(hud->phoneControl->allBtn.size(), hud->allPhoneCBtn.size());
    // The editor and the HUD share stored positions by index, as with btn_0_posx for the first
    // button. If the two lists were ordered differently, dragging one button would move another.
    for (size_t i = 0; i < hud->allPhoneCBtn.size(); ++i) {
        ASSERT_NE(hud->allPhoneCBtn[i], nullptr) << i;
        ASSERT_NE(hud->phoneControl->allBtn[i], nullptr) << i;
        EXPECT_EQ(hud->allPhoneCBtn[i]->GetObject().Name(),
                  hud->phoneControl->allBtn[i]->GetObject().Name())
            << i;
    }
    ASSERT_NE(hud->pcControl, nullptr);
    for (engine::Text* caption :
         {hud->pcControl->up, hud->pcControl->down, hud->pcControl->left, hud->pcControl->right,
          hud->pcControl->ax, hud->pcControl->ao, hud->pcControl->roll, hud->pcControl->shop,
          hud->pcControl->touch})
        EXPECT_NE(caption, nullptr);
    // Panels wait closed; the touch controls show from the start.
    EXPECT_FALSE(hud->ingame->ActiveSelf());
    EXPECT_FALSE(hud->pcControl->GetObject().ActiveSelf());
    EXPECT_FALSE(hud->phoneControl->GetObject().ActiveSelf());
    EXPECT_FALSE(hud->shop->GetObject().ActiveSelf());
    // Asks about the whole chain of parents, as a control that is active itself is still hidden
    // under an inactive parent.
    EXPECT_TRUE(hud->phone->ActiveInHierarchy());
}

TEST_F(HudTemplate, AnimatedPiecesPlayOutAndClearThemselves) {
    ASSERT_NE(hud, nullptr);
    hud->SetHitsCount(7);
    // A third of a second: long enough to show that a running count stays up and does not fade by
    // itself at once.
    Frames(20);
    EXPECT_TRUE(hud->hitObj->ActiveSelf());
    EXPECT_EQ(hud->hitText->GetText(), "7");
    hud->SetHitsCount(0);
    // A count of zero only starts the fade, so the object is given up to 120 frames to switch
    // itself off.
    EXPECT_TRUE(RunUntil([&] { return !hud->hitObj->ActiveSelf(); }, 2)) << "hits fade away";

    hud->ShowSaveProgress();
    EXPECT_TRUE(hud->save->GetObject().ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !hud->save->GetObject().ActiveSelf(); }, 4));

    hud->ShowComboMessage(2);
    // The index counts from zero, so 2 is the third name; its neighbour must stay off.
    engine::Object& name = hud->comboMessageAnim[2]->GetObject();
    EXPECT_TRUE(name.ActiveSelf());
    EXPECT_FALSE(hud->comboMessageAnim[1]->GetObject().ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !name.ActiveSelf(); }, 4));
}

TEST_F(HudTemplate, BloodSplashesRemoveThemselves) {
    ASSERT_NE(hud, nullptr);
    engine::Transform& splashes = hud->bloodm->GetTransform();
    bool thrown = false;
    // A call may throw no splash, so up to 19 seeds are tried, stopping at the first that leaves a
    // child. Fixed seeds make every run take the same path.
    for (uint64_t seed = 1; seed < 20 && !thrown; ++seed) {
        engine::Random::Seed(seed);
        hud->ShowBloodSplash();
        thrown = splashes.ChildCount() > 0;
    }
    ASSERT_TRUE(thrown) << "sixteen tries throw a splash now and then";
    // Checked again here, so that an error raised while a splash is created fails the test as
    // well.
    EXPECT_EQ(errors, std::vector<std::string>{});
    Frames(1);
    for (const engine::Transform* splash : splashes.Children()) {
        const engine::Vec3 p = splash->LocalPosition();
        // The ranges are half open: x = -400 passes and x = 400 fails.
        EXPECT_TRUE(p.x >= -400 && p.x < 400 && p.y >= -200 && p.y < 200);
    }
    EXPECT_TRUE(RunUntil([&] { return splashes.ChildCount() == 0; }, 3));
    EXPECT_TRUE(RunUntil(
        [&] {
            // The two side animations are separate from the thrown splashes and have to switch
            // themselves off too.
            return !hud->bloodlAnim->GetObject().ActiveSelf() &&
                   !hud->bloodRAnim->GetObject().ActiveSelf();
        },
        3));
}
