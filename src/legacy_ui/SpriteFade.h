#pragma once
// The full-screen fade of a sprite screen: one black quad of the screen's SpriteUI whose
// opacity follows the shared fade rule. A screen derives from SpriteFade<Itself> and keeps the
// fade's fields under the names every interface uses (Fade, DefaultSpriteUI, fadeDuration,
// alphaColor, currentAlpha, targetAlpha, currentDuration, fadeDirection, alphaDifference).
// The file that steps the fade includes the sprite classes.

#include "core/ScreenFade.h"
#include "engine/scene/Time.h"

template <class Screen>
class SpriteFade {
public:
    // Fades: In goes towards clear (to 0 unless told), Out towards black (to 1); without a
    // duration they take fadeDuration. A fade starts from the current opacity.
    void FadeIn() { FadeIn(Self().fadeDuration, 0); }
    void FadeIn(float duration) { FadeIn(duration, 0); }
    void FadeIn(float duration, float to) {
        ScreenFade::Begin(Self(), duration, to, ScreenFade::TowardsClear);
    }
    void FadeOut() { FadeOut(Self().fadeDuration, 1); }
    void FadeOut(float duration) { FadeOut(duration, 1); }
    void FadeOut(float duration, float to) {
        ScreenFade::Begin(Self(), duration, to, ScreenFade::TowardsBlack);
    }
    /// Sets the opacity at once.
    void SetFadeOut(float opacity) {
        Screen& s = Self();
        s.targetAlpha = s.currentAlpha = opacity;
        s.alphaColor.a = opacity;
        if (s.Fade) s.Fade->SetColor(s.alphaColor);
    }

protected:
    /// One frame of the fade: the quad takes the new opacity, and is drawn only while not clear.
    void FadeStep() {
        Screen& s = Self();
        if (!s.Fade || !s.DefaultSpriteUI) return;
        ScreenFade::Advance(s, engine::Time::Delta());
        s.Fade->SetColor(s.alphaColor);
        if (s.currentAlpha != 0)
            s.DefaultSpriteUI->ShowSprite(s.Fade);
        else
            s.DefaultSpriteUI->HideSprite(s.Fade);
    }

private:
    Screen& Self() { return static_cast<Screen&>(*this); }
};
