/*
 * Loads text assets through the shared resource manager and watches the log while doing so. One
 * test shows that a mixed-case path finds a lower-case file, the other that a missing resource is
 * an ordinary null result.
 */
#include "core/ResManager.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResManagerTest : public engine::testing::SceneFixture {};

}  // namespace

TEST_F(ResManagerTest, LoadLooksUpThePathInLowerCase) {
    WriteFile("image/level01_1.txt", "page one");
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so it is removed before the assertions,
    // which may leave the test early.
    int sink = engine::Log::AddSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });

    auto* page = ResManager::GetInstance().Load<engine::TextAsset>("Image/Level01_1");

    engine::Log::RemoveSink(sink);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text, "page one");
    EXPECT_EQ(page->Path(), "image/level01_1");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "resUrl : image/level01_1");
}

TEST_F(ResManagerTest, MissingResourceGivesNullWithoutAnError) {
    int problems = 0;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
        if (level != engine::LogLevel::Info) ++problems;
    });
    EXPECT_EQ(ResManager::GetInstance().Load<engine::TextAsset>("Prefab/Blood9"), nullptr);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(problems, 0);
}
