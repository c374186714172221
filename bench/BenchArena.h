#pragma once
// Training-hall fights for the benchmarks: the hall from the baked content with one round of
// 12 or 48 fighters out at once, the autoplayer at the keys, nobody allowed to die.

#include "engine/platform/App.h"
#include "playtest/Autoplayer.h"
#include "playtest/Controls.h"

#include <filesystem>
#include <memory>
#include <string>

class Agent;

class BenchArena {
public:
    /// The game, in the arena with `enemies` fighters out (they come out on the first call).
    static BenchArena& Get(int enemies);
    ~BenchArena();
    BenchArena(const BenchArena&) = delete;
    BenchArena& operator=(const BenchArena&) = delete;

    /// One frame of game time (1/60 s), without drawing.
    void Frame();
    /// Living enemies in the arena.
    int Fighting() const;
    /// An enemy in the arena, or null.
    Agent* AnEnemy() const;
    bool Ready() const { return ready_; }

private:
    BenchArena();
    void Enter(int enemies);
    void KeepEveryoneAlive();
    /// The arena scene is up (the level controller of an unloaded scene is not cleared).
    bool InArena() const;

    std::filesystem::path content_;
    std::unique_ptr<engine::App> app_;
    std::unique_ptr<playtest::Autoplayer> autoplayer_;
    std::unique_ptr<playtest::Controls> controls_;
    int enemies_ = 0;
    std::string scene_;
    bool ready_ = false;
};
