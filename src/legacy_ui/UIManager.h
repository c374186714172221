/*
 * Lets a receiver of pointer events override only the callbacks it cares about. The interface
 * leaves its callbacks pure and both adapters fill them with empty bodies; the component adapter
 * can also be attached to a scene object. The two records at the end are plain data and do not
 * refer to the interface.
 */
#pragma once
// Touch and mouse callbacks for sprite elements, with a plain and a component adapter that
// ignore every call, and two small records of a touchable sprite and a pixel rectangle. The
// screens of the sprite interface read their input themselves and call none of these.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Forward declarations are enough here, since sprites are handled by pointer and touches by
// reference.
class Sprite;
namespace engine {
struct Touch;
}

// A callback added here also needs an empty body in both adapters, or they become abstract and can
// no longer be created.
class UIManager {
public:
    // Virtual, so that deleting through a UIManager pointer runs the derived destructor.
    virtual ~UIManager() = default;
    virtual void OnMouseDown(Sprite* sprite, const engine::Vec2& position) = 0;
    virtual void OnMouseUp(Sprite* sprite, const engine::Vec2& position) = 0;
    virtual void OnMouseMoved(Sprite* sprite, const engine::Vec2& position) = 0;
    // The exit callbacks carry no position, unlike the other ones.
    virtual void OnMouseExit(Sprite* sprite) = 0;
    virtual void OnTouchDown(Sprite* sprite, const engine::Vec2& position,
                             const engine::Touch& touch) = 0;
    virtual void OnTouchUp(Sprite* sprite, const engine::Vec2& position,
                           const engine::Touch& touch) = 0;
    virtual void OnTouchMoved(Sprite* sprite, const engine::Vec2& position,
                              const engine::Touch& touch) = 0;
    virtual void OnTouchExit(Sprite* sprite, const engine::Touch& touch) = 0;
};

class UIManagerAdapter : public UIManager {
public:
    void OnMouseDown(Sprite*, const engine::Vec2&) override {}
    void OnMouseUp(Sprite*, const engine::Vec2&) override {}
    void OnMouseMoved(Sprite*, const engine::Vec2&) override {}
    void OnMouseExit(Sprite*) override {}
    void OnTouchDown(Sprite*, const engine::Vec2&, const engine::Touch&) override {}
    void OnTouchUp(Sprite*, const engine::Vec2&, const engine::Touch&) override {}
    void OnTouchMoved(Sprite*, const engine::Vec2&, const engine::Touch&) override {}
    void OnTouchExit(Sprite*, const engine::Touch&) override {}
};

// The two bases are unrelated, so reaching the UIManager side from a Component pointer takes a
// dynamic_cast or a cast through this class.
class UIManagerMonoAdapter : public engine::Component, public UIManager {
public:
    static constexpr std::string_view TypeName = "UIManagerMonoAdapter";
    void OnMouseDown(Sprite*, const engine::Vec2&) override {}
    void OnMouseUp(Sprite*, const engine::Vec2&) override {}
    void OnMouseMoved(Sprite*, const engine::Vec2&) override {}
    void OnMouseExit(Sprite*) override {}
    void OnTouchDown(Sprite*, const engine::Vec2&, const engine::Touch&) override {}
    void OnTouchUp(Sprite*, const engine::Vec2&, const engine::Touch&) override {}
    void OnTouchMoved(Sprite*, const engine::Vec2&, const engine::Touch&) override {}
    void OnTouchExit(Sprite*, const engine::Touch&) override {}
};

/// A sprite with the pixel corners of the area that takes its touches.
class SpriteButton {
public:
    int TouchCount = 0;
    engine::Vec2 _screenPosition{0}, _LeftDown{0}, _RightUp{0};
    // Not owned, and may be null; the visibility methods check for that.
    Sprite* _sprite = nullptr;

    Sprite* sprite() const { return _sprite; }
    const engine::Vec2& screenPosition() const { return _screenPosition; }
    const engine::Vec2& LeftDown() const { return _LeftDown; }
    const engine::Vec2& RightUp() const { return _RightUp; }
    bool Hidden() const;
    void SetHidden(bool hidden);
};

// Stores a corner and extents, not two corners as SpriteButton does: (10, 20, 100, 50) reaches x =
// 110 and y = 70.
struct UiRect {
    int Left = 0, Bottom = 0, Width = 0, Height = 0;
    UiRect() = default;
    UiRect(int left, int bottom, int width, int height)
        : Left(left), Bottom(bottom), Width(width), Height(height) {}
};
