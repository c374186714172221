#pragma once
// Runs the widgets: turns the frame's pointer events into widget events (input stage, after the
// input system) and fills the screen-space draw list (drawing stage, before the renderer draws it).
//
// Pointer rules: the topmost raycast target under the pointer (drawn last: later canvases by sort
// order, later objects in the hierarchy) takes the event, so a panel shields what lies under it.
// Each pointer (the mouse, every finger) has its own hovered, pressed and dragged widget. A
// cancelled touch is released like an ended one. Hit tests need no window.

#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/System.h"
#include "engine/widgets/PointerHandler.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Font;
class Graphic;
class Object;
class TypeRegistry;
class Widget;
class World;

class WidgetSystem : public System {
public:
    /// Registers the widget component types and the sprite loader with `world`.
    explicit WidgetSystem(World& world);
    ~WidgetSystem() override;
    WidgetSystem(const WidgetSystem&) = delete;
    WidgetSystem& operator=(const WidgetSystem&) = delete;

    static void RegisterTypes(TypeRegistry& types);

    /// The drawing surface in pixels (engine::Screen).
    Vec2 ScreenSize() const;

    void Events() override;
    void Draw() override;
    void SceneUnloading() override;

    /// One pointer event (Events feeds those of the input system through here).
    void HandlePointer(const PointerEvent& event);

    /// Filled by Draw; the renderer draws it after the 3D cameras. Its own list unless told to
    /// fill another one (the renderer's overlay, which the renderer empties after drawing).
    DrawList2D& DrawList() { return target_ ? *target_ : drawList_; }
    void SetDrawList(DrawList2D* target) { target_ = target; }
    /// The interface font, loaded on first use; null (logged once) when it cannot be read.
    Font* GetFont();

    /// The topmost raycast target under a point, or null.
    Graphic* Raycast(Vec2 pixels) const;
    /// The object that a press at this point would go to, or null.
    Object* PointerTargetAt(Vec2 pixels) const;

    struct ButtonInfo {
        std::string handler;  ///< of the first binding ("" when none)
        HandlerArg argument;
        Vec2 center{0};  ///< pixels
        bool enabled = false;
        Object* object = nullptr;
    };
    /// Buttons and toggles that a press at their centre would reach, in drawing order.
    std::vector<ButtonInfo> VisibleButtons() const;
    /// Non-empty, not transparent texts on the screen, in drawing order.
    std::vector<std::string> VisibleTexts() const;

    /// The canvas above `transform` (or on it), or null.
    static Canvas* CanvasOf(const Transform& transform);

private:
    friend class Widget;
    friend class Canvas;
    void Forget(const Object& object);
    void Add(Widget& widget) { widgets_.insert(&widget); }
    void Remove(Widget& widget);
    void Add(Canvas& canvas) { canvases_.insert(&canvas); }
    void Remove(Canvas& canvas) { canvases_.erase(&canvas); }
    std::vector<Canvas*> SortedCanvases() const;
    /// Calls fn(object, frame, canvas) for every active object under the active canvases, in
    /// drawing order.
    template <class F>
    void ForEachObject(F&& fn) const;

    struct PointerState {
        Vec2 position{0};
        Vec2 pressPosition{0};
        Object* hovered = nullptr;
        Object* pressed = nullptr;
        bool dragging = false;
    };
    void SetHovered(int pointerId, Object* target);
    PointerData DataFor(int pointerId, const PointerState& state, Vec2 delta) const;

    World& world_;
    DrawList2D drawList_;
    DrawList2D* target_ = nullptr;
    std::unique_ptr<Font> font_;
    bool fontFailed_ = false;
    std::set<Widget*> widgets_;
    std::set<Canvas*> canvases_;
    std::map<int, PointerState> pointers_;
};

}  // namespace engine
