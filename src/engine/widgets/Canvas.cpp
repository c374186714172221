/*
 * Registers the canvas with the World's WidgetSystem, if there is one, and maps canvas units to
 * screen pixels. Frame builds on Scale, and both read the screen size anew on each call, so a
 * resized window needs no notification.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"

#include <cmath>

namespace engine {

namespace {
Vec2 ScreenPixels() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}
}  // namespace

Canvas::~Canvas() {
    if (system_) system_->Remove(*this);
}

void Canvas::Attached() {
    system_ = GetWorld().GetSystem<WidgetSystem>();
    if (system_) system_->Add(*this);
}

void Canvas::Describe(Fields& fields) {
    fields("ReferenceSize", ReferenceSize);
    fields("MatchHeight", MatchHeight);
    fields("SortOrder", SortOrder);
}

float Canvas::Scale() const {
    const Vec2 screen = ScreenPixels();
    // Keeps log2 away from zero and gives Frame a divisor that is not zero.
    if (ReferenceSize.x <= 0 || ReferenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = std::log2(screen.x / ReferenceSize.x);
    const float byHeight = std::log2(screen.y / ReferenceSize.y);
    // On a 2560x1080 screen with a 1280x720 reference the ratios are 2 and 1.5: MatchHeight 1
    // gives 1.5, and 0.5 gives about 1.73.
    return std::exp2(math::Lerp(byWidth, byHeight, MatchHeight));
}

WidgetFrame Canvas::Frame() const {
    const Vec2 screen = ScreenPixels();
    const float s = Scale();
    const Vec2 units = screen / s;
    const Mat4 toWorld = math::TRS(Vec3{screen * 0.5f, 0}, math::Identity(), Vec3{s, s, 1});
    return {toWorld, {-units.x * 0.5f, -units.y * 0.5f, units.x, units.y}};
}

}  // namespace engine
