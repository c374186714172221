/*
 * Gives each test a temporary content folder of its own and a world that reads from it, and
 * collects the content errors which that world reports. Tests write files, load a scene by name
 * and run Frames.
 */
#pragma once
// A world over a scratch content folder that a test fills with scene and template files.

#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        // The process id keeps parallel runs apart, counter_ the fixtures within one run.
        dir_ = std::filesystem::temp_directory_path() /
               ("sg-scene-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_ / "scenes");
        world_ = std::make_unique<World>(WorldOptions{dir_});
        world_->onContentError = [this](const ContentError& e) { errors.push_back(e); };
    }
    ~SceneFixture() override {
        // The world goes first, so that it is gone before its content folder is.
        world_.reset();
        std::filesystem::remove_all(dir_);
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        // The world was built while the folder held no content yet, so it has to look again after
        // a write.
        world_->GetResources().Rescan();
    }
    void WriteScene(const std::string& name, const std::string& json) {
        WriteFile("scenes/" + name + ".json", json);
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world_->Frame(dt);
    }
    World& W() { return *world_; }

    std::vector<ContentError> errors;

private:
    static inline int counter_ = 0;
    std::filesystem::path dir_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
