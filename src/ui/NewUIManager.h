#pragma once
// The live in-game interface of a level scene: the full-screen fade, the centre message, the
// health bars, the money counter, the combo strip and messages, the hit counter, the save
// indicator and the blood splashes; also the input glue (keys and the on-screen stick), the
// pause panel, the control settings and the shop's handlers. The world and the fighters reach
// it through Instance, which is null between scenes: callers that can run without a HUD test it.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Image;
class Scrollbar;
class Sprite;
class Text;
class Toggle;
class Widget;
}  // namespace engine
class JoystackCc;
class NewShop;
class NewPCControl;
class NewPhoneControl;

class NewUIManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewUIManager";

    /// The centre message kinds; kind n shows the language text "message_" + n.
    enum class E_HudMessageType : int32_t {
        E_NONE = 0,  ///< hides the message
        E_DEATH = 1,
        E_DOJO_START = 2,
        E_AREA_CLEAR = 3,
        E_GO = 4,
        E_NEW_COMBO = 5,
    };

    /// The scene's HUD: set when it is created, cleared by Game before every scene change.
    static inline NewUIManager* Instance = nullptr;

    engine::AudioSource* Audio = nullptr;  ///< plays the button click
    JoystackCc* joystackCc = nullptr;      ///< the on-screen stick knob
    engine::Scrollbar* hpScrollbar = nullptr;
    engine::Scrollbar* maxHpScrollbar = nullptr;
    engine::Text* money = nullptr;
    engine::Object* messageObj = nullptr;
    engine::Text* messageText = nullptr;
    engine::Object* comboProgressObj = nullptr;
    engine::Sprite* spriteX = nullptr;  ///< strip icon of an X attack
    engine::Sprite* spriteY = nullptr;  ///< strip icon of any other attack
    std::vector<engine::Image*> comboProgressItem;
    engine::Widget* comboProgressBack = nullptr;
    std::vector<engine::Animator*> comboMessageAnim;  ///< one per combo index
    engine::Object* hitObj = nullptr;
    engine::Animator* hitAnim = nullptr;
    engine::Text* hitText = nullptr;
    NewShop* shop = nullptr;
    engine::Object* ingame = nullptr;  ///< the pause panel
    NewPCControl* pcControl = nullptr;
    engine::Animator* save = nullptr;
    engine::Animator* bloodlAnim = nullptr;
    engine::Animator* bloodRAnim = nullptr;
    engine::Object* bloodm = nullptr;  ///< parent of spawned blood splashes
    engine::Image* fadeImg = nullptr;
    std::vector<engine::Transform*> allPhoneCBtn;  ///< the on-screen buttons
    engine::Object* all = nullptr;                 ///< root of the HUD
    engine::Object* phone = nullptr;               ///< root of the touch controls
    NewPhoneControl* phoneControl = nullptr;
    engine::Toggle* joyMove = nullptr;  ///< on: a fixed stick

    // The fade: the opacity moves once per frame by alphaDifference x frame time / duration
    // towards targetAlpha, clamped to 0..1. It starts opaque, so the screen is black until the
    // first FadeIn.
    float currentAlpha = 1;
    float currentDuration = 0;  ///< seconds
    int fadeDirection = 0;      ///< +1 towards opaque, -1 towards clear, 0 idle
    float targetAlpha = 0;
    float alphaDifference = 0;
    engine::Color alphaColor = engine::Color::Black();
    bool isUse = false;  ///< the X action uses an object instead of attacking
    float speed = 90;    ///< stick deflection of a movement key

    /// Money shown at most, by the count and by SetMoney.
    static constexpr int MaxShownMoney = 99999;
    /// Seconds the money count takes.
    static constexpr float MoneyCountTime = 0.3f;
    /// Width of the combo strip background: steps x StripStepWidth + StripMargin, canvas units.
    static constexpr float StripStepWidth = 44.29f;
    static constexpr float StripMargin = 20;

    ~NewUIManager() override;
    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;

    // --- display ---
    /// Fades the screen towards clear (callers pass 0) over `duration` seconds.
    void FadeIn(float duration, float to);
    /// Fades the screen towards opaque (callers pass 1) over `duration` seconds.
    void FadeOut(float duration, float to);
    void ShowMessage(E_HudMessageType type);
    /// Points where 100 fills a bar.
    void SetHealthPercent(float currentHealth, float maxHealth);
    /// Counts from `oldValue` to `newValue` over 0.3 s, or shows `newValue` at once when it is
    /// 0 or unchanged.
    void SetMoney(int oldValue, int newValue);
    void ShowMoney(int num);
    void ShowComboProgress(const std::vector<E_AttackType>& steps);
    void ShowComboMessage(int comboIndex);
    /// Shows the hit counter; 0 plays its end animation and leaves the number.
    void SetHitsCount(int hits);
    void ShowSaveProgress();
    void ShowBloodSplash();
    void PlayButtonSound();
    void SwitchToUseMode() { isUse = true; }
    void SwitchToCombatMode() { isUse = false; }
    void ShowShopInfo(bool /*showBuy*/, int /*index*/) {}
    void HideShopInfo(bool /*ok*/) {}
    void ResetControls() {}
    void UIReset() {}

    // --- input, pause panel and control settings ---
    /// Hands the movement keys to the hero as a stick vector; true when a key moved it.
    bool KeyBoard();
    void AtkX();
    void AtkO();
    void Roll();
    void Use();
    void ShowIngameMenu();
    void HideIngameMenu();
    void DoQuit();
    void SetPhoneBtn();
    void SetPhone();
    void SetJoyWH();
    void SetPhoneJoyMove();
    void OpenPhoneControl();
    void ShowPCControls();
    void ClosePhoneControl();
    void HidePCControls();
    /// Opens the key-binding panel over the pause panel, with its captions filled in.
    void OpenKeyBinding();

    // --- shop ---
    void ShowShop();
    void HideShop(bool saveResult);

private:
    /// The operations that scene data binds buttons and toggles to.
    void DescribeHandlers(engine::Fields& fields);
    /// Escape closes the topmost open panel, or pauses when none is open.
    void Escape();
    /// One frame of the fade.
    void FadeStep();
    engine::Routine ShowNumbers(int from, int to, float time);
};

/// A spawned blood splash: turns its picture at random, plays "bloodanim" and removes itself
/// when the animation has run once.
class NewBlood : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewBlood";

    engine::Transform* blood = nullptr;
    engine::Animator* anim = nullptr;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Step() override;
};
