#pragma once
// How the level's objects find the hero: its agent, and whether a body entering a volume is the
// hero's character controller. Both are null-safe: before the hero exists nothing matches.

namespace engine {
class Collider;
}
class Agent;

/// The hero's agent, or null when the level has no hero.
Agent* HeroAgent();
/// True when `other` is the hero's character controller.
bool IsHeroController(const engine::Collider& other);
