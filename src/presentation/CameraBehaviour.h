#pragma once
// The camera rig: keeps the main camera behind and above the hero, eases after it, and owns the
// two effects of a decisive blow, slow motion (the time scale) and a narrowed field of view.
// It also plays shake clips on the main camera and scripted rig clips behind HUD fades.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Animation;
}
class CameraOffsetBehaviour;

class CameraBehaviour : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CameraBehaviour";

    engine::Object* Target = nullptr;              ///< the hero
    engine::Animation* Animation = nullptr;        ///< the main camera's clips (shakes)
    engine::Animation* ParentAnimation = nullptr;  ///< the rig's own clips (scripted moves)
    CameraOffsetBehaviour* Offset = nullptr;       ///< on the hero: where the camera should be
    engine::Transform* CameraTransform = nullptr;  ///< the rig's own transform
    engine::Transform* TargetTransform = nullptr;  ///< the hero's transform

    /// The scene's rig: set when it is created, cleared by Game before every scene change.
    static inline CameraBehaviour* Instance = nullptr;
    ~CameraBehaviour() override;

    /// Level time in seconds until which the follow is off (a clip owns the camera).
    float DisabledTime = 0;

    // Field-of-view easing: elapsed, duration, start, end, current value, finished.
    float CurrentFovTime = 0, FovTime = 0, FovStart = 0, FovCameraEnd = 0, CurrentCameraFov = 0;
    bool FovCameraOk = true;
    // Time-scale easing, the same roles.
    float CurrentShiftTime = 0, ShiftTime = 0, TimeScaleStart = 1, TimeScaleEnd = 1,
          TimeScaleCurrent = 1;
    bool ShiftOk = true;
    /// The main camera's field of view at level start, in degrees.
    float BaseFov = 0;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void AfterStep() override;

    /// Eases the time scale to `newTimeScale` over `inTime` seconds and makes the hero
    /// invulnerable meanwhile; cancels a pending "InterpolateScaleFovBack".
    void InterpolateTimeScale(float newTimeScale, float inTime);
    /// Eases the field of view to `newFov` over `inTime` seconds; cancels a pending restore.
    void InterpolateFov(float newFov, float inTime);
    /// Eases both back (to 1 and BaseFov over 0.4 s) and ends the hero's invulnerability.
    void InterpolateScaleFovBack();
    void InterpolateBlur(float /*newBlur*/, float /*inTime*/) {}
    /// "shakeCombo1".."shakeCombo3" for combo level 0..2; nothing when the clip is absent.
    void ComboShake(int comboLevel);
    void BigInjuryShake();
    /// With `overrideBehaviour` the clip plays behind a HUD fade and stops the follow for its
    /// length; otherwise it is cross-faded in over 0.5 s. Nothing when the clip is absent.
    void PlayCameraAnim(const std::string& animName, bool overrideBehaviour, bool fade);
    /// Snaps the rig to the camera point without easing.
    void Reset();
    /// Resumes the follow at once from `pos`, looking at `lookAt` (after a teleport).
    void Activate(const engine::Vec3& pos, const engine::Vec3& lookAt);

private:
    engine::Routine FadeInOutAndCameraPlay(std::string animName);
    engine::Routine FadeInOutAndCameraPlayEnd(float delay);
};
