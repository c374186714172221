/*
 * Gives the game's shared states, levels, prices and fighter traits fixed 32-bit values, and most
 * of them a table of names. NameOf and EnumFromName find a table through the overload of EnumTable
 * that the macro declares, which is why each table stands beside its enumeration. An enumeration
 * without a table still works with both, but NameOf yields its number and EnumFromName the
 * fallback. A new member has to be entered in the enumeration and in its table, and where Max is a
 * count, Max has to be raised by hand.
 */
#pragma once
// The enumerations that the whole game shares. Values are stored and compared as they stand.

#include "core/EnumNames.h"

#include <cstdint>

// --- the run -------------------------------------------------------------------------------

/// Which screen owns the game.
enum class E_GameState : int32_t { MainMenu = 0, IngameMenu = 1, Game = 2, Tutorial = 4, Shop = 5 };
// No state has the value 3, so the values cannot be walked as a dense range, and NameOf turns a
// stray 3 into "3".
SG_ENUM_TABLE(E_GameState, {"MainMenu", E_GameState::MainMenu},
              {"IngameMenu", E_GameState::IngameMenu}, {"Game", E_GameState::Game},
              {"Tutorial", E_GameState::Tutorial}, {"Shop", E_GameState::Shop})

/// The kind of run; a member's name is the prefix of every per-run preference key.
enum class E_GameType : int32_t {
    SinglePlayer = 0,
    ChapterOnly = 1,
    Survival = 2,
    FirstTimeTutorial = 3,
    Tutorial = 4,
};
// Changing a string here changes the key prefix, so preferences saved under the old name are no
// longer found.
SG_ENUM_TABLE(E_GameType, {"SinglePlayer", E_GameType::SinglePlayer},
              {"ChapterOnly", E_GameType::ChapterOnly}, {"Survival", E_GameType::Survival},
              {"FirstTimeTutorial", E_GameType::FirstTimeTutorial},
              {"Tutorial", E_GameType::Tutorial})

enum class E_GameDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2, Hoh = 3 };
SG_ENUM_TABLE(E_GameDifficulty, {"Easy", E_GameDifficulty::Easy},
              {"Normal", E_GameDifficulty::Normal}, {"Hard", E_GameDifficulty::Hard},
              {"Hoh", E_GameDifficulty::Hoh})

enum class E_SwordLevel : int32_t { One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Max = 5 };
// Levels start at 1 and Max equals the last one, so a loop over them runs to Max inclusive. A
// switch cannot list both Three and Max, as they are the same value.
enum class E_HealthLevel : int32_t { One = 1, Two = 2, Three = 3, Max = 3 };
enum class E_ComboLevel : int32_t { One = 1, Two = 2, Three = 3, Max = 3 };

/// Prices in money of each level.
enum class E_SwordLevelPrice : int32_t {
    // The value is the price itself, not the level, so levels and prices are matched by member
    // name. Casting E_SwordLevel::Two gives 2, not 1000.
    One = 0,
    Two = 1000,
    Three = 1500,
    Four = 2000,
    Five = 3000
};
// With no name table, NameOf gives the price as text: "1500" for Two.
enum class E_HealtLevelPrice : int32_t { One = 0, Two = 1500, Three = 3000 };
enum class E_ComboLevelPrice : int32_t { One = 0, Two = 1000, Three = 2000 };

// --- fighters ------------------------------------------------------------------------------

enum class E_EnemyType : int32_t {
    // None lies below the valid indices, so it has to be ruled out before a type is used to index
    // an array.
    None = -1,
    SwordsMan = 0,
    Peasant = 1,
    TwoSwordsMan = 2,
    Bowman = 3,
    PeasantLow = 4,
    MiniBoss01 = 5,
    SwordsManLow = 6,
    // These three hold the values 7 to 9, so the range up to BossOrochi has no gaps and each
    // number in it has a name.
    notUsed03 = 7,
    notUsed04 = 8,
    notUsed05 = 9,
    BossOrochi = 10,
    // One past the last type, hence the size of an array indexed by type. Here a loop stops before
    // Max, unlike with the level enumerations.
    Max = 11,
};
// None and Max are in the table too, so EnumFromName can return either for text read from data.
SG_ENUM_TABLE(E_EnemyType, {"None", E_EnemyType::None}, {"SwordsMan", E_EnemyType::SwordsMan},
              {"Peasant", E_EnemyType::Peasant}, {"TwoSwordsMan", E_EnemyType::TwoSwordsMan},
              {"Bowman", E_EnemyType::Bowman}, {"PeasantLow", E_EnemyType::PeasantLow},
              {"MiniBoss01", E_EnemyType::MiniBoss01}, {"SwordsManLow", E_EnemyType::SwordsManLow},
              {"notUsed03", E_EnemyType::notUsed03}, {"notUsed04", E_EnemyType::notUsed04},
              {"notUsed05", E_EnemyType::notUsed05}, {"BossOrochi", E_EnemyType::BossOrochi},
              {"Max", E_EnemyType::Max})

enum class E_DeadBodyType : int32_t {
    None = -1,
    Legs = 0,
    Beheaded = 1,
    HalfBody = 2,
    SliceFrontBack = 3,
    SliceLeftRight = 4,
    // The count of body types, 0 to 4; None is not included.
    Max = 5,
};
SG_ENUM_TABLE(E_DeadBodyType, {"None", E_DeadBodyType::None}, {"Legs", E_DeadBodyType::Legs},
              {"Beheaded", E_DeadBodyType::Beheaded}, {"HalfBody", E_DeadBodyType::HalfBody},
              {"SliceFrontBack", E_DeadBodyType::SliceFrontBack},
              {"SliceLeftRight", E_DeadBodyType::SliceLeftRight}, {"Max", E_DeadBodyType::Max})

enum class E_AttackType : int32_t {
    None = -1,
    X = 0,
    O = 1,
    BossBash = 2,
    Fatality = 3,
    Counter = 4,
    Berserk = 5,
    Max = 6
};
SG_ENUM_TABLE(E_AttackType, {"None", E_AttackType::None}, {"X", E_AttackType::X},
              {"O", E_AttackType::O}, {"BossBash", E_AttackType::BossBash},
              {"Fatality", E_AttackType::Fatality}, {"Counter", E_AttackType::Counter},
              {"Berserk", E_AttackType::Berserk}, {"Max", E_AttackType::Max})

enum class E_WeaponType : int32_t { None = -1, Katana = 0, Body = 1, Bow = 2, Max = 3 };
// Valid weapons are 0 to 2; None and Max are markers around them.
SG_ENUM_TABLE(E_WeaponType, {"None", E_WeaponType::None}, {"Katana", E_WeaponType::Katana},
              {"Body", E_WeaponType::Body}, {"Bow", E_WeaponType::Bow}, {"Max", E_WeaponType::Max})

enum class E_WeaponState : int32_t {
    // Being zero, this is also what a value-initialised state holds.
    NotInHands = 0,
    Ready = 1,
    Attacking = 2,
    Reloading = 3,
    Empty = 4
};
SG_ENUM_TABLE(E_WeaponState, {"NotInHands", E_WeaponState::NotInHands},
              {"Ready", E_WeaponState::Ready}, {"Attacking", E_WeaponState::Attacking},
              {"Reloading", E_WeaponState::Reloading}, {"Empty", E_WeaponState::Empty})

enum class E_DamageType : int32_t {
    Front = 0,
    Back = 1,
    BreakBlock = 2,
    InKnockdown = 3,
    Enviroment = 4
};
// EnumFromName compares whole strings, case included, so data has to spell "Enviroment" exactly as
// here or it gets the fallback.
SG_ENUM_TABLE(E_DamageType, {"Front", E_DamageType::Front}, {"Back", E_DamageType::Back},
              {"BreakBlock", E_DamageType::BreakBlock}, {"InKnockdown", E_DamageType::InKnockdown},
              {"Enviroment", E_DamageType::Enviroment})

enum class E_CriticalHitType : int32_t { None = 0, Vertical = 1, Horizontal = 2 };
SG_ENUM_TABLE(E_CriticalHitType, {"None", E_CriticalHitType::None},
              {"Vertical", E_CriticalHitType::Vertical},
              {"Horizontal", E_CriticalHitType::Horizontal})

enum class E_MotionType : int32_t {
    // None is 0 here, not -1 as in the fighter types above, so a test for negative values does not
    // detect it.
    None = 0,
    Walk = 1,
    Run = 2,
    Sprint = 3,
    Roll = 4,
    Attack = 5,
    Block = 6,
    BlockingAttack = 7,
    Injury = 8,
    Knockdown = 9,
    Death = 10,
    AnimationDrive = 11,
};
SG_ENUM_TABLE(E_MotionType, {"None", E_MotionType::None}, {"Walk", E_MotionType::Walk},
              {"Run", E_MotionType::Run}, {"Sprint", E_MotionType::Sprint},
              {"Roll", E_MotionType::Roll}, {"Attack", E_MotionType::Attack},
              {"Block", E_MotionType::Block}, {"BlockingAttack", E_MotionType::BlockingAttack},
              {"Injury", E_MotionType::Injury}, {"Knockdown", E_MotionType::Knockdown},
              {"Death", E_MotionType::Death}, {"AnimationDrive", E_MotionType::AnimationDrive})

enum class E_MoveType : int32_t {
    None = 0,
    Forward = 1,
    Backward = 2,
    StrafeLeft = 3,
    StrafeRight = 4
};
SG_ENUM_TABLE(E_MoveType, {"None", E_MoveType::None}, {"Forward", E_MoveType::Forward},
              {"Backward", E_MoveType::Backward}, {"StrafeLeft", E_MoveType::StrafeLeft},
              {"StrafeRight", E_MoveType::StrafeRight})

enum class E_LookType : int32_t { None = 0, TrackTarget = 1 };
SG_ENUM_TABLE(E_LookType, {"None", E_LookType::None}, {"TrackTarget", E_LookType::TrackTarget})

enum class E_InteractionObjects : int32_t {
    None = 0,
    UseLever = 1,
    Trigger = 2,
    UseExperience = 3,
    TriggerAnim = 4
};
SG_ENUM_TABLE(E_InteractionObjects, {"None", E_InteractionObjects::None},
              {"UseLever", E_InteractionObjects::UseLever},
              {"Trigger", E_InteractionObjects::Trigger},
              {"UseExperience", E_InteractionObjects::UseExperience},
              {"TriggerAnim", E_InteractionObjects::TriggerAnim})

enum class E_InteractionType : int32_t { None = 0, On = 1, Off = 2 };
// Off is 2 and not 0, so a value cannot be used as a truth test: both On and Off are non-zero.
SG_ENUM_TABLE(E_InteractionType, {"None", E_InteractionType::None}, {"On", E_InteractionType::On},
              {"Off", E_InteractionType::Off})

enum class E_Direction : int32_t {
    // Starts at 0 without a None, so its values do not line up with E_MoveType: Left is 2 here,
    // which is Backward there.
    Forward = 0,
    Backward = 1,
    Left = 2,
    Right = 3,
    Up = 4,
    Down = 5
};
SG_ENUM_TABLE(E_Direction, {"Forward", E_Direction::Forward}, {"Backward", E_Direction::Backward},
              {"Left", E_Direction::Left}, {"Right", E_Direction::Right}, {"Up", E_Direction::Up},
              {"Down", E_Direction::Down})

enum class E_RotationType : int32_t { Left = 0, Right = 1 };
SG_ENUM_TABLE(E_RotationType, {"Left", E_RotationType::Left}, {"Right", E_RotationType::Right})

/// Clip keys of the block and knockdown states.
enum class E_BlockState : int32_t {
    // Block and knockdown keys overlap: 3 is HitBlocked here and Fatality in E_KnockdownState, so
    // a bare number needs its enumeration to mean anything.
    None = -1,
    Start = 0,
    Loop = 1,
    End = 2,
    HitBlocked = 3,
    Failed = 4
};
enum class E_KnockdownState : int32_t { None = -1, Down = 0, Loop = 1, Up = 2, Fatality = 3 };

/// Which animation state machine a fighter has.
enum class E_AnimFSMTypes : int32_t {
    // Numbered independently of E_EnemyType: Peasant is 3 here and 1 there, BossOrochi 11 here and
    // 10 there. Going from one to the other takes a mapping, not a cast.
    Player = 0,
    Archer = 1,
    Swordsman = 2,
    Peasant = 3,
    DoubleSwordsman = 4,
    Musketeer = 5,
    MiniBoss01 = 6,
    MiniBoss02 = 7,
    Boss01 = 8,
    Boss02 = 9,
    Boss03 = 10,
    BossOrochi = 11,
};
// The names differ between the two enumerations as well: "Swordsman" here, "SwordsMan" in
// E_EnemyType, so neither string is found in the other's table.
SG_ENUM_TABLE(E_AnimFSMTypes, {"Player", E_AnimFSMTypes::Player},
              {"Archer", E_AnimFSMTypes::Archer}, {"Swordsman", E_AnimFSMTypes::Swordsman},
              {"Peasant", E_AnimFSMTypes::Peasant},
              {"DoubleSwordsman", E_AnimFSMTypes::DoubleSwordsman},
              {"Musketeer", E_AnimFSMTypes::Musketeer}, {"MiniBoss01", E_AnimFSMTypes::MiniBoss01},
              {"MiniBoss02", E_AnimFSMTypes::MiniBoss02}, {"Boss01", E_AnimFSMTypes::Boss01},
              {"Boss02", E_AnimFSMTypes::Boss02}, {"Boss03", E_AnimFSMTypes::Boss03},
              {"BossOrochi", E_AnimFSMTypes::BossOrochi})
