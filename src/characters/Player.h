#pragma once
// How every part of the game reaches the hero.

class ComponentPlayer;

class Player {
public:
    /// The hero's controller; set when it is created, cleared before each scene change.
    static inline ComponentPlayer* Instance = nullptr;
};
