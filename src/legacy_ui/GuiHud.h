#pragma once
// The HUD of the sprite interface: health bar, combo-step strip, pulsing combo message, hit
// counter with its caption, money counter (not in survival runs), saving indicator and a pool
// of sixteen blood splashes. Owned by the GuiManager, whose component runs its animations.
// Every display operation does nothing while the HUD is hidden.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "ui/GuiElementData.h"

#include <array>
#include <list>
#include <memory>
#include <vector>

class GuiManager;
class Sprite;
class SpriteUI;

class GuiHud {
public:
    static constexpr int ComboStripLength = 7;
    /// Steps that fit the strip between its two end icons.
    static constexpr int MaxComboSteps = ComboStripLength - 2;
    static constexpr int HitDigits = 2;
    static constexpr int MoneyDigits = 5;
    static constexpr int MaxHits = 99;
    static constexpr float Depth = 9;
    static constexpr float BloodDepth = 7;
    static constexpr float ComboMessageTilt = 5;  ///< degrees
    static constexpr float QuickFade = 0.2f;      ///< seconds
    static constexpr float MoneyCountTime = 0.3f;

    /// The blood-splash pool.
    struct BloodEffectsUI {
        static constexpr int MaxBloodTypes = 4;
        std::list<Sprite*> GuiSprites;       ///< free
        std::list<Sprite*> GuiSpritesInUse;  ///< on screen
    };

    std::array<Sprite*, ComboStripLength> SpriteComboProgress{};  ///< k icons left of the right end
    Sprite* SpriteHealthBackground = nullptr;                     ///< the frame
    Sprite* SpriteHealth = nullptr;                               ///< the fill
    Sprite* SpriteHealthBar = nullptr;  ///< the fill's full length at this health level
    Sprite* SpriteHitsMessage = nullptr;
    Sprite* SpriteComboMessage = nullptr;
    GuiNumbers SpriteHitNumbers;
    std::unique_ptr<GuiNumbers> SpriteMoneyNumbers;  ///< null in survival runs
    BloodEffectsUI BloodSplashes;
    bool On = false;
    bool ComboMessageOn = false;
    int HardwareIndex = 0;  ///< not used
    ::GuiManager* GuiManager = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;

    /// Makes every quad, hidden.
    void Setup(::GuiManager& manager);
    void Show();
    void Hide();
    void Reset();

    void SetHealthPercent(float currentHealth, float maxHealth);
    void ShowComboProgress(const std::vector<E_AttackType>& steps);
    void ShowComboMessage(int comboIndex);
    void SetHitsCount(int hits, bool blink);
    void SetMoney(int oldMoney, int newMoney);
    void ShowSaveProgress();
    void ShowBloodSplash();

    // Timed routines, run on the manager.
    engine::Routine ShowNumbers(GuiNumbers* numbers, int from, int to, float time);
    engine::Routine BlinkSprite(Sprite* sprite, float scale, float speed, int count,
                                float decreaseScale, float basewidth, float baseHeight);
    engine::Routine BlinkComboMessage(Sprite* sprite, float scale, float speed, int count,
                                      float decreaseScale, float basewidth, float baseHeight);
    engine::Routine ShowSprite(Sprite* sprite, float time);
    engine::Routine DisappearSprite(Sprite* sprite, float time);
    engine::Routine ShowBlood(engine::Vec2 position, int type);
    engine::Routine _ShowSaving();

private:
    void Run(engine::Routine routine);
    void SetCell(Sprite* sprite, int uvLeft, int uvTop, int uvWidth, int uvHeight);
    /// Fades in a hidden quad; a shown one is left as it is.
    void FadeInIfHidden(Sprite* sprite);
    void FadeOutIfShown(Sprite* sprite);
    void ReturnSplashes();
};
