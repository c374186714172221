/*
 * Runs one current state per layer and writes its keyed values to the target objects. Play picks a
 * state and poses it at once; Advance moves each layer's time, follows Next at the end of a state
 * that does not loop, and poses again through Apply. Switching an object on or off from a track
 * can call back into this animator, so running layers are passed to Apply as copies and the
 * enabled state is checked again afterwards.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AlphaTarget.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const std::string NoState;

/// The value of sorted keys at `t`: linear between keys, held outside them.
template <class K>
auto Evaluate(const std::vector<K>& keys, float t) -> decltype(K::Value) {
    // The keys must not be empty; Apply checks each list first. With keys 0 at 0 s and 1 at 0.2 s,
    // t = 0.05 gives 0.25. Two inner keys at the same time make a jump, and the later one counts
    // from that moment on.
    if (t <= keys.front().Time) return keys.front().Value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const K& a = keys[i - 1];
        const K& b = keys[i];
        if (t < b.Time) {
            float span = b.Time - a.Time;
            float f = span > 0 ? (t - a.Time) / span : 1;
            return a.Value + (b.Value - a.Value) * f;
        }
    }
    return keys.back().Value;
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
    // Signing off empties the system's slot, which would otherwise point at a destroyed animator.
    if (system_) system_->Remove(*this);
}

void Animator::Attached() {
    if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Add(*this);
}

void Animator::OnEnable() {
    // Play clears the flag, so a state asked for before this runs is not replaced by the default.
    if (!needsDefault_) return;
    needsDefault_ = false;
    if (!DefaultState.empty()) {
        // An unknown DefaultState is logged and plays nothing; there is no fallback to the first
        // state of layer 0.
        Play(DefaultState, -1, 0);
        return;
    }
    for (auto& s : States)
        if (s.Layer == 0) {
            Play(s.Name, -1, 0);
            return;
        }
}

void Animator::OnDisable() {
    // The layers keep their states and times. On the next switch-on the default state restarts its
    // own layer, while other layers go on from where they were.
    needsDefault_ = true;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into layers_ and is invalid once a layer is added.
Animator::Running* Animator::LayerOf(int layer) {
    for (auto& r : layers_)
        if (r.layer == layer) return &r;
    return nullptr;
}

const Animator::Running* Animator::LayerOf(int layer) const {
    return const_cast<Animator*>(this)->LayerOf(layer);
}

bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int index = FindState(stateName);
    if (index < 0) {
        Log::Error("{}: no animator state named \"{}\"", GetObject().Name(), stateName);
        return false;
    }
    needsDefault_ = false;
    const AnimatorState& s = States[static_cast<size_t>(index)];
    if (layer < 0) layer = s.Layer;
    Running* r = LayerOf(layer);
    if (!r) {
        layers_.push_back({layer, -1, 0});
        r = &layers_.back();
    }
    // Negative infinity is KeepTime. It must be caught here, before it is multiplied by the length
    // below.
    bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    // The state goes on with its time untouched, and no pose is applied.
    if (keep && r->state == index) return true;
    r->state = index;
    // Turns a fraction into seconds: 0.5 of a state 1.2 s long starts at 0.6.
    r->time = keep ? 0 : normalizedTime * std::max(s.Length, 0.0f);
    // Apply may switch objects, and a handler that calls Play can grow layers_ and leave `r`
    // dangling; the copy stays valid.
    Running now = *r;
    Apply(now);
    return true;
}

const std::string& Animator::CurrentStateName(int layer) const {
    const Running* r = LayerOf(layer);
    return r && r->state >= 0 ? States[static_cast<size_t>(r->state)].Name : NoState;
}

float Animator::CurrentNormalizedTime(int layer) const {
    const Running* r = LayerOf(layer);
    if (!r || r->state < 0) return 0;
    float length = States[static_cast<size_t>(r->state)].Length;
    // A state without length counts as finished, which also avoids dividing by 0.
    return length > 0 ? r->time / length : 1;
}

void Animator::Advance(float seconds) {
    // By index, with the size read each round, because Apply may lead to a new layer being added.
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (!IsActiveAndEnabled()) return;  // a track switched the animator's object off
        Running& r = layers_[i];
        if (r.state < 0 || r.state >= static_cast<int>(States.size())) continue;
        const AnimatorState& s = States[static_cast<size_t>(r.state)];
        r.time += seconds * s.Speed;
        // Time beyond the end is dropped: a 1.2 s state that reaches 1.25 starts its Next at 0,
        // not 0.05. If Next names no known state, the last keys simply hold.
        if (!s.Loop && r.time >= s.Length && !s.Next.empty()) {
            int next = FindState(s.Next);
            if (next >= 0) {
                r.state = next;
                r.time = 0;
            }
        }
        Running now = r;
        Apply(now);
    }
}

void Animator::Apply(const Running& r) {
    if (r.state < 0 || r.state >= static_cast<int>(States.size())) return;
    const AnimatorState& s = States[static_cast<size_t>(r.state)];
    float t = r.time;
    // Only the local `t` is wrapped or clamped, so the layer's own time keeps growing. With length
    // 1.2, a time of 3 poses 0.6 in a loop and 1.2 otherwise. Times below 0 pose the start in both
    // cases.
    if (s.Length > 0)
        t = s.Loop ? std::fmod(std::max(t, 0.0f), s.Length) : std::clamp(t, 0.0f, s.Length);
    for (const AnimatorTrack& track : s.Tracks) {
        Transform* target =
            track.Target.empty() ? &GetTransform() : GetTransform().Find(track.Target);
        // The path is looked up on every call, so a missing child is skipped without a log and
        // picked up once it exists.
        if (!target) continue;
        if (!track.Position.empty()) target->SetLocalPosition(Evaluate(track.Position, t));
        if (!track.Scale.empty()) target->SetLocalScale(Evaluate(track.Scale, t));
        // Replaces the whole local rotation, so any turn about x or y is lost.
        if (!track.RotationZ.empty())
            target->SetLocalRotation(math::Euler(0, 0, Evaluate(track.RotationZ, t)));
        if (!track.Alpha.empty()) {
            float alpha = math::Clamp01(Evaluate(track.Alpha, t));
            for (const auto& c : target->GetObject().Components())
                if (auto* a = dynamic_cast<AlphaTarget*>(c.get())) a->SetAnimatedAlpha(alpha);
        }
        if (!track.Active.empty()) {
            // Keys step: the last key at or before t decides, not a blend.
            bool on = track.Active.front().Value >= 0.5f;
            // Searched from the end; before the first key, that key's value applies.
            for (auto it = track.Active.rbegin(); it != track.Active.rend(); ++it)
                if (it->Time <= t) {
                    on = it->Value >= 0.5f;
                    break;
                }
            Object& o = target->GetObject();
            if (o.ActiveSelf() != on) o.SetActive(on);
            // The switch may have turned off this animator's own object; the remaining tracks are
            // then left unapplied.
            if (!IsActiveAndEnabled()) return;
        }
    }
}

}  // namespace engine
