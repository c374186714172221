#pragma once
// Where the sprite shop puts its panel strips, captions, digit groups and icons, and which atlas
// cells draw them. The records follow the layout table: screen rectangles in fractions of the
// screen (left and width of its width, bottom and height of its height, from the lower-left
// corner), atlas cells in pixels of "Gui/Gui4G" (left column, the row of the cell's lower edge
// counted from the atlas top, width, height). Every pixel getter reads the screen size when it
// is called, so a new screen size shows at the next read.
//
// The shop buttons, their captions, step icons and locks, the buy dialog, OK and Back have their
// rectangles in the layout table itself (GuiShopComboButtons, GuiShopBuyInfo, GuiShopButtonOk,
// GuiShopButtonBack).

#include "ui/GuiElementData.h"

#include <array>

namespace GuiShopLayout {
// left, bottom, width, height (fractions); atlas left, row, width, height (pixels).
// The twelve strips share the panel's left edge and width.
inline constexpr float PanelLeft = 0.112f, PanelWidth = 0.8f;
inline constexpr GuiRect BackgroundMiddle{PanelLeft, 0.116f, PanelWidth, 0.815f, 0, 1016, 800, 2};
inline constexpr GuiRect BackgroundTop{PanelLeft, 0.925f, PanelWidth, 0.006f, 0, 1010, 800, 6};
inline constexpr GuiRect BackgroundBottom{PanelLeft, 0.112f, PanelWidth, 0.006f, 0, 1024, 800, 6};
inline constexpr GuiRect BackgroundTopTop{PanelLeft, 0.92f, PanelWidth, 0.002f, 0, 1004, 800, 2};
inline constexpr GuiRect BackgroundTopMiddle{PanelLeft, 0.71f, PanelWidth, 0.21f, 0, 998, 800, 2};
inline constexpr GuiRect BackgroundTopBottom{PanelLeft, 0.71f, PanelWidth, 0.002f, 0, 1004, 800, 2};
inline constexpr GuiRect BackgroundMiddleTop{PanelLeft, 0.698f, PanelWidth, 0.002f,
                                             0,         1004,   800,        2};
inline constexpr GuiRect BackgroundMiddleMiddle{PanelLeft, 0.196f, PanelWidth, 0.502f,
                                                0,         998,    800,        2};
inline constexpr GuiRect BackgroundMiddleBottom{PanelLeft, 0.194f, PanelWidth, 0.002f,
                                                0,         1004,   800,        2};
inline constexpr GuiRect BackgroundDownTop{PanelLeft, 0.184f, PanelWidth, 0.002f, 0, 1004, 800, 2};
inline constexpr GuiRect BackgroundDownMiddle{PanelLeft, 0.126f, PanelWidth, 0.058f,
                                              0,         998,    800,        2};
inline constexpr GuiRect BackgroundDownBottom{PanelLeft, 0.124f, PanelWidth, 0.002f,
                                              0,         1004,   800,        2};
inline constexpr GuiRect KarmaCaption{0.16f, 0.865f, 0.14f, 0.05f, 348, 824, 140, 40};
inline constexpr GuiRect ComboCaption{0.16f, 0.648f, 0.22f, 0.04f, 0, 824, 230, 40};
}  // namespace GuiShopLayout

#define SG_SHOP_RECORD(Name, Row)                                                                \
    class Name : public GuiRecord<Name> { /* NOLINT(bugprone-macro-parentheses): a class name */ \
    public:                                                                                      \
        Name() : GuiRecord<Name>(GuiShopLayout::Row) {}                                          \
    }

// Panel strips, back to front as the shop adds them. The six of the upper block are left out
// in survival runs, which have no money, health or sword to show.
SG_SHOP_RECORD(GuiShopBackgroundMiddle, BackgroundMiddle);              ///< panel backdrop
SG_SHOP_RECORD(GuiShopBackgroundTop, BackgroundTop);                    ///< top edge
SG_SHOP_RECORD(GuiShopBackgroundBottom, BackgroundBottom);              ///< bottom edge
SG_SHOP_RECORD(GuiShopBackgroundTopTop, BackgroundTopTop);              ///< line
SG_SHOP_RECORD(GuiShopBackgroundTopMiddle, BackgroundTopMiddle);        ///< money, health, sword
SG_SHOP_RECORD(GuiShopBackgroundTopBottom, BackgroundTopBottom);        ///< line
SG_SHOP_RECORD(GuiShopBackgroundMiddleTop, BackgroundMiddleTop);        ///< line
SG_SHOP_RECORD(GuiShopBackgroundMiddleMiddle, BackgroundMiddleMiddle);  ///< the combos
SG_SHOP_RECORD(GuiShopBackgroundMiddleBottom, BackgroundMiddleBottom);  ///< line
SG_SHOP_RECORD(GuiShopBackgroundDownTop, BackgroundDownTop);            ///< line
SG_SHOP_RECORD(GuiShopBackgroundDownMiddle, BackgroundDownMiddle);      ///< OK and Back
SG_SHOP_RECORD(GuiShopBackgroundDownBottom, BackgroundDownBottom);      ///< line
SG_SHOP_RECORD(GuiShopComboCaption, ComboCaption);  ///< caption over the combo block

#undef SG_SHOP_RECORD

/// The money caption, with a second rectangle for the units digit of the money counter.
class GuiShopKarmaCaption : public GuiRecord<GuiShopKarmaCaption> {
public:
    GuiShopKarmaCaption() : GuiRecord<GuiShopKarmaCaption>(GuiShopLayout::KarmaCaption) {}

    float _NScreenLeft = 0.444f, _NScreenBottom = 0.865f, _NScreenWidth = 0.03f,
          _NScreenHeight = 0.034f;
    int NScreenLeft() const { return GuiPixels::AlongWidth(_NScreenLeft); }
    int NScreenBottom() const { return GuiPixels::AlongHeight(_NScreenBottom); }
    int NScreenWidth() const { return GuiPixels::AlongWidth(_NScreenWidth); }
    int NScreenHeight() const { return GuiPixels::AlongHeight(_NScreenHeight); }
};

// A static rectangle: four fractions and their pixel getters.
#define SG_SHOP_RECT(L, B, W, H)                                                    \
    static inline float _ScreenLeft = (L), _ScreenBottom = (B), _ScreenWidth = (W), \
                        _ScreenHeight = (H);                                        \
    static int ScreenLeft() {                                                       \
        return GuiPixels::AlongWidth(_ScreenLeft);                                  \
    }                                                                               \
    static int ScreenBottom() {                                                     \
        return GuiPixels::AlongHeight(_ScreenBottom);                               \
    }                                                                               \
    static int ScreenWidth() {                                                      \
        return GuiPixels::AlongWidth(_ScreenWidth);                                 \
    }                                                                               \
    static int ScreenHeight() {                                                     \
        return GuiPixels::Height(_ScreenHeight, _ScreenWidth);                      \
    }
// A static atlas cell.
#define SG_SHOP_CELL(L, T, W, H) \
    static inline int UvLeft = (L), UvTop = (T), UvWidth = (W), UvHeight = (H);

/// The leftmost price digit of the health button.
class GuiHealthNumbers {
public:
    SG_SHOP_RECT(0.388f, 0.778f, 0.024f, 0.03f)
};
/// The health level digit.
class GuiHealthLevel {
public:
    SG_SHOP_RECT(0.342f, 0.778f, 0.022f, 0.03f)
};
/// The leftmost price digit of the sword button.
class GuiSwordNumbers {
public:
    SG_SHOP_RECT(0.754f, 0.778f, 0.024f, GuiPixels::Square)
};
/// A place for a sword level digit; the shop shows none.
class GuiSwordLevel {
public:
    SG_SHOP_RECT(0.698f, 0.778f, 0.02f, GuiPixels::Square)
};

/// The leftmost price digit of each combo, by combo index.
class GuiComboNumbers {
public:
    static inline std::array<float, 6> _ScreenLeft{0.388f, 0.754f, 0.388f, 0.754f, 0.388f, 0.754f};
    static inline std::array<float, 6> _ScreenBottom{0.516f, 0.516f, 0.376f,
                                                     0.376f, 0.236f, 0.236f};
    static inline float _ScreenWidth = 0.024f, _ScreenHeight = GuiPixels::Square;

    static int ScreenLeft(int combo) { return GuiPixels::AlongWidth(_ScreenLeft.at(combo)); }
    static int ScreenBottom(int combo) { return GuiPixels::AlongHeight(_ScreenBottom.at(combo)); }
    static int ScreenWidth() { return GuiPixels::AlongWidth(_ScreenWidth); }
    static int ScreenHeight() { return GuiPixels::Height(_ScreenHeight, _ScreenWidth); }
};

/// The shop's digit 0; the digits 1 to 9 follow to the right, one cell width apart.
class GuiShopNumbers {
public:
    SG_SHOP_CELL(346, 894, 24, 26)
};
/// A combo step on the X attack.
class GuiShopIconX {
public:
    SG_SHOP_CELL(346, 924, 32, 30)
};
/// A combo step on the O attack.
class GuiShopIconY {
public:
    SG_SHOP_CELL(378, 924, 32, 30)
};
/// A combo step not bought yet.
class GuiShopIconLock {
public:
    SG_SHOP_CELL(410, 924, 32, 30)
};
/// A combo the sword is not good enough for yet, or the sword itself in a survival run.
class GuiShopIconBigLock {
public:
    SG_SHOP_CELL(254, 744, 62, 64)
};

#undef SG_SHOP_RECT
#undef SG_SHOP_CELL
