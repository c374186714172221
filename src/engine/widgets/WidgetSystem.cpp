/*
 * Hit tests, drawing and the lists of visible buttons and texts share one walk, ForEachObject, so
 * the graphic drawn last is also the one that the pointer finds. Events hands the input system's
 * pointer events to HandlePointer, which finds the object under the pointer, updates that
 * pointer's entry in pointers_ and sends the handler calls. Handlers may change the scene, so the
 * code checks whether the world is frozen between calls and fetches pointer state again. Draw
 * first brings the widget states up to date and then turns the graphics' quads into pixels in the
 * draw list. Widgets and canvases are held by raw pointer and have to be removed before they are
 * gone.
 */
#include "engine/widgets/WidgetSystem.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A pressed pointer becomes a drag once it has moved this far from where it went down.
constexpr float DragThresholdPixels = 5;
/// Below this opacity a text does not count as shown.
constexpr float VisibleAlpha = 0.01f;

// Projects the point along z onto the widget's plane and takes it back into local units, so a
// turned or scaled widget is tested against its own rectangle and not against its bounding box.
bool Inside(const WidgetFrame& frame, Vec2 pixels) {
    const Vec3 origin = math::TransformPoint(frame.toWorld, Vec3{0});
    const Vec3 normal = math::Normalized(Vec3(frame.toWorld[2]));
    if (std::abs(normal.z) < 1e-6f) return false;
    const Vec3 from{pixels.x, pixels.y, 0};
    const Vec3 hit = from + Vec3{0, 0, glm::dot(origin - from, normal) / normal.z};
    const Vec3 local = math::TransformPoint(glm::inverse(frame.toWorld), hit);
    return frame.rect.Contains({local.x, local.y});
}

// Disabled handlers do not count; PointerTargetAt then goes on to the parents.
bool HasPointerHandler(const Object& o) {
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return true;
    return false;
}

bool OnScreen(Vec2 p, Vec2 screen) {
    return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

}  // namespace

WidgetSystem::WidgetSystem(World& world) : world_(world) {
    RegisterTypes(world.Types());
    RegisterSpriteLoader(world.GetResources());
}

WidgetSystem::~WidgetSystem() {
    // Widgets may outlive the system; with the pointer cleared, their destructor does not call
    // Remove.
    for (Widget* w : widgets_) w->system_ = nullptr;
    for (Canvas* c : canvases_) c->system_ = nullptr;
}

void WidgetSystem::RegisterTypes(TypeRegistry& types) {
    types.Add<Canvas>();
    types.Add<Widget>();
    types.Add<Image>();
    types.Add<Text>();
    types.Add<Button>();
    types.Add<Toggle>();
    types.Add<Scrollbar>();
}

Font* WidgetSystem::GetFont() {
    // Draw asks for the font every frame, so a failed load is remembered and not tried again.
    if (!font_ && !fontFailed_) {
        font_ = Font::Load(SG_FONT_FILE);
        fontFailed_ = !font_;
    }
    return font_.get();
}

Canvas* WidgetSystem::CanvasOf(const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent())
        if (auto* c = t->GetObject().Get<Canvas>()) return c;
    return nullptr;
}

void WidgetSystem::Remove(Widget& widget) {
    // Pointer states refer to objects by raw pointer and must let go of this one before its widget
    // is gone.
    Forget(widget.GetObject());
    widgets_.erase(&widget);
}

// The pointer keeps its entry and its position, but with `pressed` cleared the later release finds
// no target and sends neither OnPointerUp nor a click.
void WidgetSystem::Forget(const Object& object) {
    for (auto& [id, p] : pointers_) {
        if (p.hovered == &object) p.hovered = nullptr;
        if (p.pressed == &object) {
            p.pressed = nullptr;
            p.dragging = false;
        }
    }
}

void WidgetSystem::SceneUnloading() {
    // The entries point at objects of the scene that is going away. With no entry left, the next
    // event of a pointer starts with a zero delta.
    pointers_.clear();
}

std::vector<Canvas*> WidgetSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortOrder != b->SortOrder) return a->SortOrder < b->SortOrder;
        // Breaks ties between equal sort orders. The set is ordered by address, which would not
        // give a repeatable drawing order.
        return a->GetObject().Id() < b->GetObject().Id();
    });
    return out;
}

template <class F>
void WidgetSystem::ForEachObject(F&& fn) const {
    for (Canvas* canvas : SortedCanvases()) {
        const WidgetFrame root = canvas->Frame();
        // The lambda takes itself as `self` so that it can recurse.
        auto visit = [&](auto& self, const Transform& t, const WidgetFrame& parent) -> void {
            const Object& o = t.GetObject();
            // A canvas below another one is drawn as a screen of its own.
            if (!o.ActiveInHierarchy() || (&o != &canvas->GetObject() && o.Get<Canvas>())) return;
            // The canvas's own object uses the canvas frame as it is; ChildFrame would place it
            // inside itself.
            const WidgetFrame frame =
                &o == &canvas->GetObject() ? root : widgets::ChildFrame(parent, o);
            fn(const_cast<Object&>(o), frame, *canvas);
            // Children come after their parent, so they are drawn over it and win the hit test.
            for (const Transform* child : t.Children()) self(self, *child, frame);
        };
        visit(visit, canvas->GetTransform(), root);
    }
}

// --- pointer events ---

Graphic* WidgetSystem::Raycast(Vec2 pixels) const {
    Graphic* top = nullptr;
    ForEachObject([&](Object& o, const WidgetFrame& frame, Canvas&) {
        if (!o.Get<Widget>()) return;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            // There is no early exit: a later match replaces an earlier one, which leaves the
            // graphic drawn last.
            if (g && g->RaycastTarget && g->IsActiveAndEnabled() && Inside(frame, pixels)) top = g;
        }
    });
    return top;
}

Object* WidgetSystem::PointerTargetAt(Vec2 pixels) const {
    const Graphic* hit = Raycast(pixels);
    // Climbs from the hit graphic to the nearest object with a registered widget and an enabled
    // handler, so a press on a button's label reaches the button. The climb ends at the first
    // canvas, after trying the canvas object itself. A hit with no handler above it gives null;
    // what lies beneath the graphic is not searched.
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        Object& o = t->GetObject();
        const Widget* w = o.Get<Widget>();
        if (w && widgets_.contains(const_cast<Widget*>(w)) && HasPointerHandler(o)) return &o;
        if (o.Get<Canvas>()) break;
    }
    return nullptr;
}

PointerData WidgetSystem::DataFor(int pointerId, const PointerState& state, Vec2 delta) const {
    PointerData d;
    d.pointerId = pointerId;
    d.position = state.position;
    d.delta = delta;
    d.pressPosition = state.pressPosition;
    d.dragging = state.dragging;
    return d;
}

namespace {

/// Sends one event to every enabled pointer handler of `target`; stops once a scene load is asked.
void Send(Object* target, void (PointerHandler::*event)(const PointerData&), const PointerData& d) {
    if (!target || !target->ActiveInHierarchy()) return;
    // Collected before the first call, so that a handler that adds components does not disturb the
    // loop over them.
    std::vector<PointerHandler*> handlers;
    for (const auto& c : target->Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->IsActiveAndEnabled())
            handlers.push_back(h);
    for (PointerHandler* h : handlers) {
        if (target->GetWorld().Frozen()) return;
        (h->*event)(d);
    }
}

}  // namespace

void WidgetSystem::SetHovered(int pointerId, Object* target) {
    PointerState& st = pointers_[pointerId];
    if (st.hovered == target) return;
    Object* old = st.hovered;
    // Stored before the events go out: if the exit handler disables the new target's widget,
    // Forget can still find the pointer and clear it.
    st.hovered = target;
    const PointerData d = DataFor(pointerId, st, Vec2{0});
    Send(old, &PointerHandler::OnPointerExit, d);
    if (world_.Frozen()) return;
    Send(target, &PointerHandler::OnPointerEnter, d);
}

void WidgetSystem::HandlePointer(const PointerEvent& e) {
    const bool mouse = e.pointerId == MousePointer;
    // Only the left mouse button presses widgets.
    if (mouse && e.button != 0 && (e.phase == PointerPhase::Down || e.phase == PointerPhase::Up))
        return;
    // Asked before operator[] creates the entry. A first event has no earlier position and gets a
    // zero delta; after that, going from (10, 10) to (13, 14) gives (3, 4).
    const bool known = pointers_.contains(e.pointerId);
    PointerState& st = pointers_[e.pointerId];
    const Vec2 delta = known ? e.position - st.position : Vec2{0};
    st.position = e.position;
    Object* under = PointerTargetAt(e.position);

    switch (e.phase) {
        case PointerPhase::Down: {
            SetHovered(e.pointerId, under);
            if (world_.Frozen()) return;
            // Fetched again because the hover handlers may have changed the map; operator[] makes
            // a fresh entry if the old one is gone.
            PointerState& s = pointers_[e.pointerId];
            // Null when the press lands on no target; the moves that follow then send no drag and
            // the release sends no click.
            s.pressed = under;
            s.pressPosition = e.position;
            s.dragging = false;
            Send(under, &PointerHandler::OnPointerDown, DataFor(e.pointerId, s, delta));
            break;
        }
        case PointerPhase::Move: {
            SetHovered(e.pointerId, under);
            if (world_.Frozen()) return;
            PointerState& s = pointers_[e.pointerId];
            if (!s.pressed) break;
            // Measured from the press point, so small steps add up: pressed at (100, 100), a move
            // to (103, 104) is exactly 5 pixels and starts the drag. The same move also sends the
            // first OnDrag. From then on the flag holds until release, even if the pointer comes
            // back.
            if (!s.dragging && glm::length(e.position - s.pressPosition) >= DragThresholdPixels) {
                s.dragging = true;
                Send(s.pressed, &PointerHandler::OnBeginDrag, DataFor(e.pointerId, s, delta));
                if (world_.Frozen()) return;
            }
            // The OnBeginDrag handler may have disabled the widget, and Forget then clears both
            // fields, so they are read afresh.
            PointerState& after = pointers_[e.pointerId];
            if (after.dragging && after.pressed)
                Send(after.pressed, &PointerHandler::OnDrag, DataFor(e.pointerId, after, delta));
            break;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            // Copied out and cleared before any handler runs, so the pointer already counts as
            // released during the calls below.
            Object* pressed = st.pressed;
            const bool dragging = st.dragging;
            st.pressed = nullptr;
            st.dragging = false;
            PointerData d = DataFor(e.pointerId, st, delta);
            // DataFor has read the cleared flag; the handlers still need to know whether this
            // release ends a drag.
            d.dragging = dragging;
            Send(pressed, &PointerHandler::OnPointerUp, d);
            if (world_.Frozen()) return;
            // A release over the pressed object clicks even after a drag; a handler can tell the
            // cases apart by `dragging` in the data. The order is up, click, end of drag.
            if (pressed && under == pressed) Send(pressed, &PointerHandler::OnPointerClick, d);
            if (world_.Frozen()) return;
            if (dragging) Send(pressed, &PointerHandler::OnEndDrag, d);
            if (world_.Frozen()) return;
            if (!mouse) {
                // A lifted finger hovers over nothing.
                SetHovered(e.pointerId, nullptr);
                // Erased after the exit event, because SetHovered would create the entry again.
                pointers_.erase(e.pointerId);
            }
            break;
        }
    }
}

void WidgetSystem::Events() {
    const InputSystem* input = InputSystem::Current();
    if (!input) return;
    // A copy, so the loop does not depend on the input system's list while handlers run.
    const std::vector<PointerEvent> events = input->PointerEvents();
    for (const PointerEvent& e : events) {
        if (world_.Frozen()) return;
        HandlePointer(e);
    }
}

// --- drawing ---

Vec2 WidgetSystem::ScreenSize() const {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void WidgetSystem::Draw() {
    if (!target_) drawList_.Clear();
    DrawList2D& list = DrawList();
    // States first, so that a button listed after its image still tints it this frame.
    ForEachObject([](Object& o, const WidgetFrame&, Canvas&) {
        for (const auto& c : o.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* bar = dynamic_cast<Scrollbar*>(c.get())) bar->UpdateHandle();
            if (auto* s = dynamic_cast<Selectable*>(c.get())) s->ApplyState();
        }
    });
    GraphicContext context;
    context.font = GetFont();
    std::vector<UIVertex> quads;
    std::vector<Vertex2D> pixels;
    ForEachObject([&](Object& o, const WidgetFrame& frame, Canvas& canvas) {
        if (!o.Get<Widget>()) return;
        context.scale = canvas.Scale();
        // Text lands on whole pixels when nothing turns it.
        const bool upright = frame.toWorld[0][1] == 0 && frame.toWorld[1][0] == 0;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            // Nothing here empties `quads`, so BuildMesh has to leave just this graphic's vertices
            // in it.
            const Texture* texture = g->BuildMesh(quads, context);
            const bool snap = upright && dynamic_cast<Text*>(g);
            Vec2 shift{0};
            if (snap && !quads.empty()) {
                // One shift, taken from the first vertex, moves the whole text and so keeps the
                // spacing of its letters. A first vertex at (10.3, 20.6) shifts everything by
                // (-0.3, 0.4).
                const Vec3 p = math::TransformPoint(frame.toWorld, Vec3{quads[0].position, 0});
                shift = Vec2{std::round(p.x), std::round(p.y)} - Vec2{p.x, p.y};
            }
            pixels.clear();
            // Four vertices make a quad, and the bound leaves out an incomplete last group: 10
            // vertices give two quads.
            for (size_t q = 0; q + 3 < quads.size(); q += 4) {
                Vertex2D corners[4];
                for (int k = 0; k < 4; ++k) {
                    const UIVertex& v = quads[q + k];
                    const Vec3 p = math::TransformPoint(frame.toWorld, Vec3{v.position, 0});
                    corners[k] = {Vec2{p.x, p.y} + shift, v.uv, v.color};
                }
                list.AddQuad(texture, corners);
            }
        }
    });
}

// --- what is on the screen ---

std::vector<WidgetSystem::ButtonInfo> WidgetSystem::VisibleButtons() const {
    std::vector<ButtonInfo> out;
    ForEachObject([&](Object& o, const WidgetFrame&, Canvas&) {
        const Widget* w = o.Get<Widget>();
        if (!w) return;
        for (const auto& c : o.Components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            // Scrollbars are selectable too but are not listed as buttons.
            if (!s || !s->IsActiveAndEnabled() || dynamic_cast<Scrollbar*>(s)) continue;
            const std::vector<HandlerBinding>* bindings = nullptr;
            if (auto* b = dynamic_cast<Button*>(s)) bindings = &b->OnClick;
            if (auto* t = dynamic_cast<Toggle*>(s)) bindings = &t->OnValueChanged;
            const Vec2 center = w->ScreenRect().Center();
            // Uses the same hit test as a real press. A button whose centre lies under another
            // object's panel drops out, while one covered by its own label stays, since the label
            // leads up to it.
            if (!OnScreen(center, ScreenSize()) || PointerTargetAt(center) != &o) continue;
            ButtonInfo info;
            if (bindings && !bindings->empty()) {
                info.handler = bindings->front().Handler;
                info.argument = bindings->front().Argument();
            }
            info.center = center;
            // A button that is not interactable stays in the list, with `enabled` false.
            info.enabled = s->Interactable;
            info.object = &o;
            out.push_back(std::move(info));
            // One entry per object, even if it carries several selectables.
            break;
        }
    });
    return out;
}

std::vector<std::string> WidgetSystem::VisibleTexts() const {
    std::vector<std::string> out;
    ForEachObject([&](Object& o, const WidgetFrame&, Canvas&) {
        const Widget* w = o.Get<Widget>();
        if (!w) return;
        for (const auto& c : o.Components()) {
            auto* t = dynamic_cast<Text*>(c.get());
            if (!t || !t->IsActiveAndEnabled() || t->GetText().empty()) continue;
            if (t->DrawnColor().a < VisibleAlpha) continue;
            const Rect r = w->ScreenRect();
            const Vec2 screen = ScreenSize();
            // Unlike a button, whose centre must be on the screen, a text counts if any part of it
            // is: one that starts at x -40 and is 50 wide still reaches 10 pixels in.
            if (r.x > screen.x || r.y > screen.y || r.x + r.width < 0 || r.y + r.height < 0)
                continue;
            out.push_back(t->GetText());
        }
    });
    return out;
}

}  // namespace engine
