#pragma once
// The base of every state of a fighter's animation machine. The machine activates a state with
// the action that selected it (OnActivate clears the finished flag and runs Initialize), offers
// it every new action while it runs (HandleNewAction; true when absorbed), steps it once per
// frame (Update) and, once it is finished, deactivates it (OnDeactivate completes the action)
// and falls back to the idle state. A state that is done calls Release from its Update.
//
// The helpers below are what every state shares: moving the body through its character
// controller, cross-fading clips, the sword trail, and the timed turn and slide patterns.
// Deadlines are absolute scaled times (Now()) and clocks advance by the scaled frame time, so
// nothing here moves on while the game is paused.

#include "engine/math/Math.h"
#include "engine/scene/Routine.h"

#include <string_view>

namespace engine {
class Animation;
class Transform;
}  // namespace engine

class Agent;
class AgentAction;
class AnimAttackData;
class AnimSet;
class BlackBoard;

class AnimState {
public:
    AnimState(engine::Animation* anims, Agent* owner);
    virtual ~AnimState() = default;
    AnimState(const AnimState&) = delete;
    AnimState& operator=(const AnimState&) = delete;

    /// SetFinished(false), then Initialize(action).
    virtual void OnActivate(AgentAction* action);
    virtual void OnDeactivate() {}
    /// SetFinished(true).
    virtual void Release();
    /// False: not absorbed.
    virtual bool HandleNewAction(AgentAction* /*action*/) { return false; }
    virtual void Update() {}
    virtual bool IsFinished() { return m_Finished; }
    virtual void SetFinished(bool finished) { m_Finished = finished; }
    virtual void Initialize(AgentAction* /*action*/) {}

    engine::Animation* AnimEngine = nullptr;
    bool m_Finished = true;  ///< True until first activated.
    Agent* Owner = nullptr;
    engine::Transform* Transform = nullptr;
    engine::Transform* RootTransform = nullptr;  ///< The owner's child "root", or null.

    // --- body movement ---
    /// Moves the owner by this frame's displacement. Success needs ground below and, unless
    /// `slide`, no contact at the sides; a failed move leaves the owner where it was. While the
    /// frame time is 0 (paused) nothing moves and the move counts as done.
    bool Move(const engine::Vec3& velocity, bool slide = true);
    /// As Move, but any contact, or ground within 3 m below, counts as success.
    bool MoveEx(const engine::Vec3& velocity);
    /// Ground (layer 10) within 5 m below a point 1 m above `pos`.
    bool IsGroundThere(const engine::Vec3& pos) const;

    // --- clips ---
    /// Cross-fades to the clip; one that is already playing starts again from its beginning
    /// with the same fade. A null name does nothing.
    void CrossFade(const char* anim, float fadeInTime);
    /// Blends the clip to full weight.
    void Blend(const char* anim, float fadeInTime);

    // --- weapon trail; started as routines of the owner's Agent ---
    engine::Routine ShowTrail(AnimAttackData* data, float speed, float delay, float dustDelay);
    engine::Routine ShowTrailDust(AnimAttackData* data);

protected:
    // --- the owner's record and clip book ---
    BlackBoard& BB() const;
    ::AnimSet* Set() const;
    /// Seconds of scaled time since the level was loaded.
    static float Now();
    static float Delta();

    // --- direction helpers ---
    /// The vector without its height, normalised (zero stays zero).
    static engine::Vec3 Flat(const engine::Vec3& v);
    /// The rotation whose forward is `dir` and whose up is the world up.
    static engine::Quat LookAlong(const engine::Vec3& dir);
    /// Degrees between the owner's rotation and `rotation`.
    float AngleTo(const engine::Quat& rotation) const;

    /// The way to face another fighter: the unit direction from the owner to where `other`
    /// stands, and the degrees the owner turns to face it. The owner's own forward and 0 when
    /// `other` is null or stands on the owner's spot.
    struct Facing {
        engine::Vec3 Direction;
        float Angle = 0;
    };
    Facing FacingTowards(const Agent* other) const;

    // --- shared timed patterns ---
    enum class E_Ease { Linear, Hermite, Sinerp };
    /// The interpolation from 0 to 1 at `t` with the easing.
    static float Eased(E_Ease ease, float t);

    /// One frame of a timed turn: the clock advances by the frame time × `clockScale` up to
    /// `duration`, and the owner turns from `start` to `final` at the eased clock / duration
    /// (spherically when `spherical`, else by a linear quaternion blend). True once the clock
    /// has reached the duration (at once for a duration of 0).
    bool TimedTurn(const engine::Quat& start, const engine::Quat& final, float& clock,
                   float duration, E_Ease ease, bool spherical = false, float clockScale = 1);
    /// One frame of holding a pose toward another fighter: while `other` is there the timed
    /// turn starts again each frame from the owner's rotation toward where `other` stands now,
    /// at `degreesPerSecond`; then the turn under way steps on (linearly) until `done`. The
    /// fields are the state's own timed turn.
    void TrackFighter(const Agent* other, float degreesPerSecond, engine::Quat& start,
                      engine::Quat& final, float& clock, float& duration, bool& done);
    /// One frame of a smoothed turn: `progress` advances by frame time × `smooth` up to 1 and
    /// the owner's rotation becomes the spherical blend at that progress.
    void SmoothedTurn(const engine::Quat& start, const engine::Quat& final, float& progress,
                      float smooth);
    /// One frame of a timed slide: the clock advances up to `duration`, and the owner moves
    /// toward the eased point between `start` and `final` through Move. True once the slide
    /// is over: the clock has reached the duration (at once for 0), or the move failed.
    bool TimedSlide(const engine::Vec3& start, const engine::Vec3& final, float& clock,
                    float duration, E_Ease ease, bool slide = true);

    /// Marks an action that a state lets go of: success when `success`, else failed; nothing
    /// when it is null or already finished.
    static void Complete(AgentAction* action, bool success = true);
};
