#pragma once
// A world with input and widgets on a headless screen, and helpers to build screens and to point
// at them the way the platform layer does.

#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::testing {

class WidgetFixture : public ::testing::Test {
protected:
    WidgetFixture() {
        world.AddSystem(input);
        world.AddSystem(widgets);
        render.SetScreenSize(1280, 720);
    }
    ~WidgetFixture() override {
        world.RemoveSystem(widgets);
        world.RemoveSystem(input);
    }

    void SetScreen(int width, int height) { render.SetScreenSize(width, height); }

    Canvas& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        Object& o = world.CreateObject(name);
        auto& canvas = o.AddComponent<Canvas>();
        canvas.SortOrder = sortOrder;
        return canvas;
    }

    /// A widget of `size` units, anchored and pivoted at `anchor`, placed at `position`.
    Widget& MakeWidget(Transform& parent, const std::string& name, Vec2 size,
                       Vec2 position = {0, 0}, Vec2 anchor = {0.5f, 0.5f}) {
        Object& o = world.CreateObject(name, &parent);
        o.GetTransform().SetLocalPosition({position, 0});
        auto& w = o.AddComponent<Widget>();
        w.AnchorMin = w.AnchorMax = w.Pivot = anchor;
        w.Size = size;
        return w;
    }

    /// A widget with a plain image that takes pointer events.
    Image& MakeImage(Transform& parent, const std::string& name, Vec2 size,
                     Vec2 position = {0, 0}) {
        Widget& w = MakeWidget(parent, name, size, position);
        return w.GetObject().AddComponent<Image>();
    }

    void Frame() { world.Frame(1.0f / 60); }

    // One pointer action, seen in the next frame.
    void MouseMove(Vec2 p) {
        input.MouseMove(p.x, p.y);
        Frame();
    }
    void MouseDown(Vec2 p) {
        input.MouseButton(0, true, p.x, p.y);
        Frame();
    }
    void MouseUp(Vec2 p) {
        input.MouseButton(0, false, p.x, p.y);
        Frame();
    }
    void Click(Vec2 p) {
        MouseDown(p);
        MouseUp(p);
    }
    void Touch(int finger, TouchPhase phase, Vec2 p) { input.TouchEvent(finger, phase, p.x, p.y); }

    World world;
    RenderSystem render{world};
    InputSystem input;
    WidgetSystem widgets{world};
};

}  // namespace engine::testing
