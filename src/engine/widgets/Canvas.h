#pragma once
// The root of a screen of widgets: a reference size in canvas units, scaled to fit the window.
//
// The scale blends between fitting the width and fitting the height (in log space, so that 0.5
// is the geometric mean). With the default, scale by height, a 1280x720 layout keeps its height on
// every screen and gains or loses width from 4:3 to 21:9; anchors keep corners in their corners.

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

namespace engine {

class WidgetSystem;

class Canvas : public Component {
public:
    static constexpr std::string_view TypeName = "Canvas";

    Vec2 ReferenceSize{1280, 720};  ///< canvas units
    float MatchHeight = 1;          ///< 0 fits the width, 1 the height
    int SortOrder = 0;              ///< higher draws later and takes pointer events first

    Canvas() = default;
    ~Canvas() override;

    void Describe(Fields& fields) override;

    /// Pixels per canvas unit.
    float Scale() const;
    /// The canvas rectangle: centred on the screen, in canvas units.
    WidgetFrame Frame() const;

protected:
    void Attached() override;

private:
    friend class WidgetSystem;
    WidgetSystem* system_ = nullptr;
};

}  // namespace engine
