/*
 * Drives the level HUD: fades, messages, health bars, the money counter, combo and hit displays,
 * and blood effects. Other code reaches it through Instance, which OnCreate sets and the
 * destructor clears. Most displays are written at once by the call that changes them, while money
 * counts in a routine over several frames and the fade advances with each FadeStep. Missing
 * widgets are skipped, so a scene may leave some out. NewBlood, at the end, turns a splash at
 * random and destroys its object when the animation has played through.
 */
#include "ui/NewUIManager.h"

#include "core/ResManager.h"
#include "core/ScreenFade.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "presentation/Achievements.h"
#include "presentation/SoundDataManager.h"
#include "ui/JoystackCc.h"
#include "ui/NewPCControl.h"
#include "ui/NewPhoneControl.h"
#include "ui/NewShop.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Only switches the object on; callers do this before Replay, so that the animation starts on an
// active object.
void ShowAnimator(engine::Animator* animator) {
    if (animator) animator->GetObject().SetActive(true);
}
/// Plays `state` from its beginning on layer 0.
void Replay(engine::Animator* animator, std::string_view state) {
    // The explicit start time makes a repeated call restart the animation, so a hit that lands
    // during the previous one's animation is still seen.
    if (animator) animator->Play(state, 0, 0);
}
/// The splash templates are numbered from 1 up to, not including, this.
constexpr int BloodSplashKinds = 5;
std::string BloodSplashPath(int kind) {
    return "prefab/blood" + std::to_string(kind);
}
}  // namespace

NewUIManager::~NewUIManager() {
    // A newer HUD may already have taken over Instance; destroying the old one must not clear the
    // newer one's pointer.
    if (Instance == this) Instance = nullptr;
}

void NewUIManager::Describe(engine::Fields& fields) {
    fields("Audio", Audio);
    fields("hpScrollbar", hpScrollbar);
    fields("maxHpScrollbar", maxHpScrollbar);
    fields("money", money);
    fields("messageObj", messageObj);
    fields("messageText", messageText);
    fields("comboProgressObj", comboProgressObj);
    fields("spriteX", spriteX);
    fields("spriteY", spriteY);
    fields("comboProgressItem", comboProgressItem);
    fields("comboProgressBack", comboProgressBack);
    fields("comboMessageAnim", comboMessageAnim);
    fields("hitObj", hitObj);
    fields("hitAnim", hitAnim);
    fields("hitText", hitText);
    fields("ingame", ingame);
    fields("save", save);
    fields("bloodlAnim", bloodlAnim);
    fields("bloodRAnim", bloodRAnim);
    fields("bloodm", bloodm);
    fields("fadeImg", fadeImg);
    fields("allPhoneCBtn", allPhoneCBtn);
    fields("all", all);
    fields("phone", phone);
    fields("joyMove", joyMove);
    fields("joystackCc", joystackCc);
    fields("shop", shop);
    fields("pcControl", pcControl);
    fields("phoneControl", phoneControl);
    fields("speed", speed);
    DescribeHandlers(fields);
}

void NewUIManager::OnCreate() {
    // The HUD created last wins. The shop rows find the shop through this pointer.
    Instance = this;
}

void NewUIManager::Start() {
    isUse = false;
    // A splash of each kind made and thrown away at once, so that their pictures are loaded
    // with the level and not by the first hit of a fight.
    for (int kind = 1; kind < BloodSplashKinds; ++kind) {
        // With the limit of 5 this loads "prefab/blood1" to "prefab/blood4". A template that fails
        // to load is skipped and the others are still prepared.
        auto* prefab = ResManager::GetInstance().Load<engine::Template>(BloodSplashPath(kind));
        if (engine::Object* splash = prefab ? GetWorld().Instantiate(*prefab) : nullptr) {
            splash->SetActive(false);
            splash->Destroy();
        }
    }
    // Shown as it is, uncapped, unlike the count.
    if (Game::Instance) ShowMoney(Game::Instance->Money());
    SetPhoneBtn();
    SetPhone();
}

void NewUIManager::FadeIn(float duration, float to) {
    engine::Log::Info("FadeInFadeInFadeInFadeInFadeInFadeIn  {}   {}", duration, to);
    // Only sets the fade up; the opacity changes as FadeStep is called.
    ScreenFade::Begin(*this, duration, to, ScreenFade::TowardsClear);
}

void NewUIManager::FadeOut(float duration, float to) {
    engine::Log::Info("FadeOutFadeOutFadeOutFadeOutFadeOut  {}   {}", duration, to);
    ScreenFade::Begin(*this, duration, to, ScreenFade::TowardsBlack);
}

void NewUIManager::FadeStep() {
    ScreenFade::Advance(*this, engine::Time::Delta());
    // The colour is copied on every call, also when no fade is running, so the image follows
    // alphaColor.
    if (fadeImg) fadeImg->Color = alphaColor;
}

// The text key is built from the enum's number, so a type with value 3 shows "message_3";
// renumbering the enum would change which text appears. E_NONE hides the box and leaves its last
// text in place.
void NewUIManager::ShowMessage(E_HudMessageType type) {
    if (type == E_HudMessageType::E_NONE) {
        Show(messageObj, false);
        return;
    }
    Show(messageObj, true);
    if (messageText)
        messageText->SetText(VornixManage::GetInstance().GetLanguageText(
            "message_" + std::to_string(static_cast<int>(type))));
}

// Despite the name, both values are measured against a fixed 100 and not against each other:
// health 50 with a maximum of 80 gives bar sizes 0.5 and 0.8.
void NewUIManager::SetHealthPercent(float currentHealth, float maxHealth) {
    if (hpScrollbar) hpScrollbar->SetSize(currentHealth / 100);
    if (maxHpScrollbar) maxHpScrollbar->SetSize(maxHealth / 100);
}

void NewUIManager::SetMoney(int oldValue, int newValue) {
    // A new value of 0 or an unchanged one is written at once; other changes count from the old
    // value to the new one.
    if (newValue != 0 && newValue != oldValue)
        StartRoutine(ShowNumbers(oldValue, newValue, MoneyCountTime), "ShowNumbers");
    else
        ShowMoney(std::min(newValue, MaxShownMoney));
}

void NewUIManager::ShowMoney(int num) {
    if (money) money->SetText(std::to_string(num));
}

// Expects a time other than 0, as it divides by it. Going from 100 to 150 in 0.5 seconds is 100
// per second, so a frame of 0.016 seconds gives 101.6, shown as 102.
engine::Routine NewUIManager::ShowNumbers(int from, int to, float time) {
    const float step = static_cast<float>(to - from) / time;  // per second
    // The loop ends on equality, so its end has to be capped like the value is; with a target
    // above the cap, the value would otherwise stop at the cap and never match.
    const int end = std::min(to, MaxShownMoney);
    const bool up = to > from;
    int value = from;
    while (value != end) {
        const float next = static_cast<float>(value) + step * engine::Time::Delta();
        // Stops a long frame from jumping past the target, which the equality test would then
        // miss.
        const float clamped =
            up ? std::min(next, static_cast<float>(to)) : std::max(next, static_cast<float>(to));
        // Rounding away from the start moves the figure by at least 1 in a frame where time
        // passes, even if the step is only 0.2. With time stopped the figure stands still and the
        // loop waits for the next frame.
        value = static_cast<int>(up ? std::ceil(clamped) : std::floor(clamped));
        value = std::min(value, MaxShownMoney);
        ShowMoney(value);
        co_await engine::EndOfFrame{};
    }
}

void NewUIManager::ShowComboProgress(const std::vector<E_AttackType>& steps) {
    if (steps.empty()) {
        Show(comboProgressObj, false);
        return;
    }
    Show(comboProgressObj, true);
    // Icons left from a longer combo would otherwise stay visible behind a shorter one.
    for (auto* item : comboProgressItem)
        if (item) item->GetObject().SetActive(false);
    if (comboProgressBack) {
        // Only the width follows the combo: three steps give 3 x StripStepWidth + StripMargin, and
        // the height is kept.
        const engine::Vec2 size = comboProgressBack->RectSize();
        comboProgressBack->SetRectSize(
            {static_cast<float>(steps.size()) * StripStepWidth + StripMargin, size.y});
    }
    // A combo longer than the strip shows the steps it has room for.
    const size_t shown = std::min(steps.size(), comboProgressItem.size());
    for (size_t i = 0; i < shown; ++i) {
        auto* item = comboProgressItem[i];
        if (!item) continue;
        item->GetObject().SetActive(true);
        // An attack other than X gets spriteY, whatever its type.
        item->Sprite = steps[i] == E_AttackType::X ? spriteX : spriteY;
    }
}

void NewUIManager::ShowComboMessage(int comboIndex) {
    for (auto* anim : comboMessageAnim)
        if (anim) anim->GetObject().SetActive(false);
    // The messages are already hidden by now, so an index outside the list, such as -1, serves to
    // clear the display.
    if (comboIndex < 0 || static_cast<size_t>(comboIndex) >= comboMessageAnim.size()) return;
    auto* anim = comboMessageAnim[static_cast<size_t>(comboIndex)];
    if (!anim) return;
    anim->GetObject().SetActive(true);
    anim->Play("combomessageanim");
}

void NewUIManager::SetHitsCount(int hits) {
    Show(hitObj, true);
    // Zero ends the chain: the end animation plays while the text keeps the last count.
    if (hits == 0) {
        if (hitAnim) hitAnim->Play("hitsendanim");
        return;
    }
    // Tested by equality, so a chain that goes on past 10 doesn't report it again; this relies on
    // callers passing each count in turn.
    if (hits == 10) Achievements::UnlockAchievement(11);
    if (hits == 50) Achievements::UnlockAchievement(12);
    if (hits == 100) Achievements::UnlockAchievement(13);
    if (hitText) hitText->SetText(std::to_string(hits));
    Replay(hitAnim, "hitsanim");
}

void NewUIManager::ShowSaveProgress() {
    ShowAnimator(save);
    Replay(save, "saveanim");
}

// Each of the 16 tries has a 30 percent chance of an effect, so a call gives about five on
// average, and may give none. Of those, 15 percent go to the left animation, 15 percent to the
// right one and 70 percent become splashes.
void NewUIManager::ShowBloodSplash() {
    constexpr int Tries = 16;
    for (int i = 0; i < Tries; ++i) {
        if (engine::Random::Range(0, 100) >= 30) continue;
        const int side = engine::Random::Range(0, 100);
        if (side < 15) {
            ShowAnimator(bloodlAnim);
            Replay(bloodlAnim, "bloodlanim");
        } else if (side < 30) {
            ShowAnimator(bloodRAnim);
            Replay(bloodRAnim, "bloodranim");
        } else {
            auto* prefab = ResManager::GetInstance().Load<engine::Template>(
                BloodSplashPath(engine::Random::Range(1, BloodSplashKinds)));
            if (!prefab) continue;
            engine::Object* splash = GetWorld().Instantiate(*prefab);
            if (!splash) continue;
            auto& t = splash->GetTransform();
            // The parent is set before position and scale, since both are local values: the
            // offsets below then count from bloodm. Without bloodm the splash stays unparented.
            if (bloodm) t.SetParent(&bloodm->GetTransform(), false);
            const auto x = static_cast<float>(engine::Random::Range(-400, 400));
            const auto y = static_cast<float>(engine::Random::Range(-200, 200));
            t.SetLocalPosition({x, y, 0});
            t.SetLocalScale({1, 1, 1});
        }
    }
}

void NewUIManager::PlayButtonSound() {
    if (!Audio || !SoundDataManager::Instance) return;
    // A missing clip simply means no sound.
    if (auto* clip = SoundDataManager::Instance->ControlSound()) Audio->PlayOneShot(clip);
}

void NewBlood::Describe(engine::Fields& fields) {
    fields("blood", blood);
    fields("anim", anim);
}

void NewBlood::Start() {
    if (blood)
        blood->SetLocalEulerAngles({0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    if (anim) anim->Play("bloodanim");
}

void NewBlood::Step() {
    // The state name is checked along with the time, so that progress in some other state doesn't
    // count. A normalized time of 1 means one full pass of "bloodanim".
    if (anim && anim->CurrentStateName(0) == "bloodanim" && anim->CurrentNormalizedTime(0) >= 1)
        GetObject().Destroy();
}
