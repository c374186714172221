#include "core/Tools.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneFixture.h"
#include "engine/widgets/Sprite.h"
#include "ui/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

class ToolsTest : public engine::testing::SceneFixture {
protected:
    ToolsTest() { W().AddSystem(input); }
    ~ToolsTest() override { W().RemoveSystem(input); }

    /// Presses `keys` in one frame and releases them in the next.
    void PressTogether(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) input.KeyEvent(k, true);
        Frames(1);
    }
    void ReleaseAll() {
        input.ReleaseAll();
        Frames(1);
    }

    engine::InputSystem input;
};

}  // namespace

TEST_F(ToolsTest, TheLowestKeyOfAFrameWinsAndMouseButtonsAreNoKeys) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        KeyCode code;  // GetKeyDownCode
        bool anyKey;   // AnyKeyDown
    };
    const Case cases[] = {
        {{}, KeyCode::None, false},
        {{KeyCode::Mouse0}, KeyCode::Mouse0, false},
        {{KeyCode::Mouse6}, KeyCode::Mouse6, false},
        {{KeyCode::Space}, KeyCode::Space, true},
        // A key and a mouse button together: the key has the lower code.
        {{KeyCode::Mouse0, KeyCode::W, KeyCode::Space}, KeyCode::Space, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        PressTogether(c.keys);
        EXPECT_EQ(Tools::GetKeyDownCode(), c.code) << engine::KeyName(c.code);
        EXPECT_EQ(Tools::AnyKeyDown(), c.anyKey) << engine::KeyName(c.code);
        // The key found is named in the log.
        if (c.code != KeyCode::None) {
            EXPECT_EQ(log.Of(engine::LogLevel::Info).back(), engine::KeyName(c.code));
        }
        // Still held in the next frame, but nothing went down in it.
        Frames(1);
        EXPECT_EQ(Tools::GetKeyDownCode(), KeyCode::None);
        EXPECT_FALSE(Tools::AnyKeyDown());
        ReleaseAll();
    }
}

TEST_F(ToolsTest, AMissingSpritePathGivesNullWithAnErrorLine) {
    LogCapture log;
    EXPECT_EQ(Tools::CreatSprite("Image/NoSuchPage"), nullptr);
    EXPECT_EQ(log.Of(engine::LogLevel::Error),
              std::vector<std::string>{"Image/NoSuchPage  is null ==============="});
}
