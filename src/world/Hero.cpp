/*
 * Looks up the hero through Player::Instance on each call and keeps no pointer of its own.
 */
#include "world/Hero.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/physics/CharacterController.h"

Agent* HeroAgent() {
    if (!Player::Instance) return nullptr;
    return Player::Instance->GetObject().Get<Agent>();
}

bool IsHeroController(const engine::Collider& other) {
    if (!Player::Instance) return false;
    // Another collider type on the hero's object fails the cast and does not count.
    return dynamic_cast<const engine::CharacterController*>(&other) &&
           &other.GetObject() == &Player::Instance->GetObject();
}
