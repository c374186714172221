#pragma once
// Touch tracking beside the hero's input model: the first touch of each frame republished as
// pooled TouchEvent records to registered receivers. No receiver exists in the game yet.

#include "core/Queue.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

/// One touch with the path it has taken. Records are pooled and never destroyed.
class TouchEvent {
public:
    int Id = -1;                          ///< Finger id; -1 while pooled.
    std::vector<engine::Vec2> Positions;  ///< The first is the touch-down point.
    engine::TouchPhase CurrentPhase = engine::TouchPhase::Canceled;
    float StartTime = 0;  ///< Level time of the touch-down.

    /// The free records.
    static inline Queue<TouchEvent*> UnusedEvents;
    static inline int _id = 0;  ///< Not used.

    /// A record for a touch that has just begun, from the pool when it holds one.
    static TouchEvent* Create(const engine::Touch& touch);
    /// Back to the pool, emptied.
    static void Return(TouchEvent* event);
    /// The touch's new phase and position.
    void Update(const engine::Touch& touch);

    engine::Vec2 GetStartPos() const { return Positions.front(); }
    engine::Vec2 GetEndPos() const { return Positions.back(); }
    /// `index` from 0 to CountOfPositions() - 1.
    engine::Vec2 GetPos(int index) const { return Positions.at(static_cast<size_t>(index)); }
    int CountOfPositions() const { return static_cast<int>(Positions.size()); }
    float GetTouchTime() const;

private:
    static inline std::vector<std::unique_ptr<TouchEvent>> All;
};

class InputInterface {
public:
    virtual ~InputInterface() = default;
    virtual void ReceiveInput(TouchEvent* event) = 0;
};

class InputComponent : public engine::Component {
public:
    static constexpr std::string_view TypeName = "InputComponent";
    static constexpr int MaxTouches = 4;
    static inline InputComponent* Instance = nullptr;
    ~InputComponent() override;

    std::vector<TouchEvent*> TouchEvents;  ///< The touches being tracked.
    std::vector<InputInterface*> Receivers;

    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

    void AddReceiver(InputInterface* receiver) { Receivers.push_back(receiver); }
    void SendToReceivers(TouchEvent* event);
    /// Follows the engine's first touch of the frame.
    void ProcessTouch(const engine::Touch& touch);
};
