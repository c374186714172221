#pragma once
// The GUI layout table: where each on-screen control and HUD element sits, as fractions of the
// screen, and which cell of the interface atlas draws it.
//
// Screen rectangles are lower-left corner, width and height, as fractions of the screen width
// (left, width) and height (bottom, height), from the screen's lower-left corner. Atlas cells are
// pixels of the atlas: left column, the row of the cell's lower edge counted from the atlas's top
// edge, width and height.
//
// Every getter turns fractions into pixels by one rule, against the screen size at the time of
// the call (nothing is cached): the product is taken in single precision and rounded up; a
// height of exactly -1 makes the element square (its height is its pixel width). Single
// precision matters: 0.05 x 1280 rounds up to 64, where the same product in double precision
// would give 65.

#include "engine/input/Input.h"
#include "engine/math/Math.h"

#include <array>
#include <memory>

class Sprite;

namespace GuiPixels {

/// A height fraction that makes an element square.
inline constexpr float Square = -1;

/// fraction x screen width, in single precision, rounded up.
int AlongWidth(float fraction);
/// fraction x screen height, in single precision, rounded up.
int AlongHeight(float fraction);
/// A height: AlongHeight, or the pixel width for a square element (height fraction -1).
int Height(float heightFraction, float widthFraction);

}  // namespace GuiPixels

/// One row of the layout table: a screen rectangle in fractions and its atlas cell in pixels.
struct GuiRect {
    float left, bottom, width, height;
    int uvLeft, uvTop, uvWidth, uvHeight;
};

/// A screen rectangle with its atlas cell; the base of the singleton records.
class GuiElementData {
public:
    GuiElementData() = default;
    explicit GuiElementData(const GuiRect& r)
        : _ScreenLeft(r.left),
          _ScreenBottom(r.bottom),
          _ScreenWidth(r.width),
          _ScreenHeight(r.height),
          _UvLeft(r.uvLeft),
          _UvTop(r.uvTop),
          _UvWidth(r.uvWidth),
          _UvHeight(r.uvHeight) {}
    virtual ~GuiElementData() = default;

    float _ScreenLeft = 0, _ScreenBottom = 0, _ScreenWidth = 0, _ScreenHeight = 0;
    int _UvLeft = 0, _UvTop = 0, _UvWidth = 0, _UvHeight = 0;
    /// Set by whoever draws the element; null until then.
    ::Sprite* Sprite = nullptr;

    // Pixels, by the rule above.
    int ScreenLeft() const { return GuiPixels::AlongWidth(_ScreenLeft); }
    int ScreenBottom() const { return GuiPixels::AlongHeight(_ScreenBottom); }
    int ScreenWidth() const { return GuiPixels::AlongWidth(_ScreenWidth); }
    int ScreenHeight() const { return GuiPixels::Height(_ScreenHeight, _ScreenWidth); }
    int UvLeft() const { return _UvLeft; }
    int UvTop() const { return _UvTop; }
    int UvWidth() const { return _UvWidth; }
    int UvHeight() const { return _UvHeight; }
    /// The middle of the pixel rectangle, halves by integer division.
    engine::Vec2 Center() const;

    /// Within the pixel rectangle, edges included.
    bool IsInside(const engine::Touch& touch) const;
    /// Closer than `radius` pixels to Center.
    bool IsInside(const engine::Touch& touch, float radius) const;
};

/// A record made on first use, one per kind.
template <class Record>
class GuiRecord : public GuiElementData {
public:
    using GuiElementData::GuiElementData;

    static inline std::unique_ptr<Record> _Instance;
    static Record& Instance() {
        if (!_Instance) _Instance = std::make_unique<Record>();
        return *_Instance;
    }
};

namespace GuiLayout {
// left, bottom, width, height (fractions); atlas left, row, width, height (pixels).
inline constexpr GuiRect ButtonX{0.92f, 0.35f, 0.07f, GuiPixels::Square, 364, 114, 114, 114};
inline constexpr GuiRect ButtonY{0.84f, 0.225f, 0.07f, GuiPixels::Square, 364, 228, 114, 114};
inline constexpr GuiRect ButtonRoll{0.8f, 0.06f, 0.07f, GuiPixels::Square, 364, 342, 114, 114};
inline constexpr GuiRect ButtonUse{0.87f, 0.14f, 0.07f, GuiPixels::Square, 484, 228, 114, 114};
inline constexpr GuiRect ButtonShop{0.06f, 0.85f, 0.06f, GuiPixels::Square, 364, 114, 114, 114};
inline constexpr GuiRect ButtonInGameMenu{0.95f, 0.9f, 0.05f, 0.1f, 388, 624, 58, 66};
inline constexpr GuiRect Joystick{0.08f, 0.14f, 0.12f, GuiPixels::Square, 192, 170, 170, 170};
// One digit's rectangle; the cell is the first digit of the strip.
inline constexpr GuiRect MoneyNumbers{0.272f, 0.83f, 0.026f, 0.05f, 252, 782, 26, 36};
inline constexpr GuiRect HitNumbers{0.802f, 0.79f, 0.05f, 0.12f, 0, 496, 50, 76};
inline constexpr GuiRect Saving{0.04f, 0.76f, 0.154f, 0.064f, 336, 742, 154, 44};
inline constexpr GuiRect MessageDeath{0.334f, 0.508f, 0.36f, 0.148f, 0, 418, 360, 98};
inline constexpr GuiRect MessageHajime{0.334f, 0.508f, 0.36f, 0.118f, 0, 320, 360, 72};
inline constexpr GuiRect MessageRoundDone{0.334f, 0.508f, 0.36f, 0.118f, 0, 246, 360, 72};
inline constexpr GuiRect ShopButtonOk{0.698f, 0.136f, 0.18f, 0.05f, 330, 694, 180, 40};
inline constexpr GuiRect ShopButtonBack{0.16f, 0.136f, 0.16f, 0.05f, 528, 762, 160, 40};
}  // namespace GuiLayout

#define SG_GUI_RECORD(Name, Row)                                                                 \
    class Name : public GuiRecord<Name> { /* NOLINT(bugprone-macro-parentheses): a class name */ \
    public:                                                                                      \
        Name() : GuiRecord<Name>(GuiLayout::Row) {}                                              \
    }

SG_GUI_RECORD(GuiButtonX, ButtonX);                    ///< X attack button
SG_GUI_RECORD(GuiButtonY, ButtonY);                    ///< O attack button
SG_GUI_RECORD(GuiButtonRoll, ButtonRoll);              ///< roll button
SG_GUI_RECORD(GuiButtonUse, ButtonUse);                ///< use button
SG_GUI_RECORD(GuiButtonShop, ButtonShop);              ///< shop button
SG_GUI_RECORD(GuiButtonInGameMenu, ButtonInGameMenu);  ///< pause button
SG_GUI_RECORD(GuiJoystick, Joystick);                  ///< stick base
SG_GUI_RECORD(GuiMoneyNumbers, MoneyNumbers);          ///< money digits
SG_GUI_RECORD(GuiHitNumbers, HitNumbers);              ///< hit-counter digits
SG_GUI_RECORD(GuiSaving, Saving);                      ///< saving indicator
SG_GUI_RECORD(GuiMessageDeath, MessageDeath);          ///< centre message: death
SG_GUI_RECORD(GuiMessageHajime, MessageHajime);        ///< centre message: dojo round start
SG_GUI_RECORD(GuiMessageRoundDone, MessageRoundDone);  ///< centre message: round or area cleared
SG_GUI_RECORD(GuiShopButtonOk, ShopButtonOk);          ///< shop OK: leave keeping the upgrades
SG_GUI_RECORD(GuiShopButtonBack, ShopButtonBack);      ///< shop Back: leave undoing the upgrades

#undef SG_GUI_RECORD

// The static records: each rectangle is four static fractions `_<P>ScreenLeft` ... with pixel
// getters `<P>ScreenLeft()` ...; each atlas cell four static ints `<P>UvLeft` ...
#define SG_GUI_RECT(P, L, B, W, H)                                                                 \
    static inline float _##P##ScreenLeft = (L), _##P##ScreenBottom = (B), _##P##ScreenWidth = (W), \
                        _##P##ScreenHeight = (H);                                                  \
    static int P##ScreenLeft() {                                                                   \
        return GuiPixels::AlongWidth(_##P##ScreenLeft);                                            \
    }                                                                                              \
    static int P##ScreenBottom() {                                                                 \
        return GuiPixels::AlongHeight(_##P##ScreenBottom);                                         \
    }                                                                                              \
    static int P##ScreenWidth() {                                                                  \
        return GuiPixels::AlongWidth(_##P##ScreenWidth);                                           \
    }                                                                                              \
    static int P##ScreenHeight() {                                                                 \
        return GuiPixels::Height(_##P##ScreenHeight, _##P##ScreenWidth);                           \
    }
#define SG_GUI_CELL(P, L, T, W, H) \
    static inline int P##UvLeft = (L), P##UvTop = (T), P##UvWidth = (W), P##UvHeight = (H);

/// The stick knob, centred on the stick base.
class GuiJoystickHat {
public:
    static constexpr float WidthFraction = 0.07f;
    static int ScreenWidth() { return GuiPixels::AlongWidth(WidthFraction); }
    static int ScreenHeight() { return ScreenWidth(); }
    static int ScreenLeft();
    static int ScreenBottom();
    SG_GUI_CELL(, 484, 114, 114, 114)
    static inline ::Sprite* Sprite = nullptr;
};

/// The ring drawn over a pressed control, one sprite per control.
class GuiButtonSelect {
public:
    SG_GUI_CELL(, 484, 342, 114, 114)
    static inline ::Sprite *SpriteX = nullptr, *SpriteO = nullptr, *SpriteUse = nullptr,
                           *SpriteRoll = nullptr, *SpriteJoystick = nullptr;
};

class GuiHealthBar {
public:
    SG_GUI_RECT(B, 0.028f, 0.82f, 0.36f, 0.166f)  ///< frame
    SG_GUI_CELL(B, 0, 594, 360, 96)
    SG_GUI_RECT(H, 0.124f, 0.898f, 0.212f, 0.04f)  ///< health fill
    SG_GUI_CELL(H, 372, 594, 1, 24)
    SG_GUI_RECT(HB, 0.124f, 0.898f, 0.212f, 0.04f)  ///< fill background
    SG_GUI_CELL(HB, 378, 594, 1, 24)
};

class GuiCombatProgress {
public:
    /// One combo-step icon, and the cells of the X, O, F and L icons.
    SG_GUI_RECT(CP, 0.896f, 0.604f, 0.03f, GuiPixels::Square)
    SG_GUI_CELL(X, 346, 866, 30, 36)
    SG_GUI_CELL(O, 376, 866, 30, 36)
    SG_GUI_CELL(F, 406, 866, 30, 36)
    SG_GUI_CELL(L, 436, 866, 30, 36)
    /// The combo message; its cell is chosen by combo index 0 to 5.
    SG_GUI_RECT(CM, 0.712f, 0.742f, 0.17f, 0.11f)
    static inline std::array<int, 6> CMUvLeft{684, 854, 856, 514, 856, 686};
    static inline std::array<int, 6> CMUvTop{554, 554, 936, 554, 1024, 984};
    static inline int CMUvWidth = 170, CMUvHeight = 88;
    /// The hits caption.
    SG_GUI_RECT(H, 0.73f, 0.68f, 0.16f, 0.16f)
    SG_GUI_CELL(H, 366, 416, 144, 72)
};

/// Sixteen places for blood splashes, squares of `_Size` of the screen width; four splash kinds.
class GuiBlood {
public:
    static constexpr int Places = 16;
    static inline std::array<float, Places> _BloodLeft{
        0.185f, 0.2f,  0.25f,  0.367f, 0.391f, 0.343f, 0.52f,  0.48f,
        0.484f, 0.52f, 0.575f, 0.688f, 0.66f,  0.67f,  0.665f, 0.805f};
    static inline std::array<float, Places> _BloodBottom{
        0.406f, 0.62f, 0.478f, 0.667f, 0.461f, 0.31f,  0.72f,  0.57f,
        0.39f,  0.26f, 0.455f, 0.781f, 0.6f,   0.356f, 0.236f, 0.53f};
    static inline float _Size = 0.084f;
    static inline std::array<int, 4> UvLeft{0, 0, 84, 84};
    static inline std::array<int, 4> UvTop{84, 168, 84, 168};
    static inline int UvWidth = 84, UvHeight = 84;

    static int BloodLeft(int index) { return GuiPixels::AlongWidth(_BloodLeft.at(index)); }
    static int BloodBottom(int index) { return GuiPixels::AlongHeight(_BloodBottom.at(index)); }
    static int BloodSize() { return GuiPixels::AlongWidth(_Size); }
};

/// The eight buttons of the sprite shop (health, sword, six combos) with their captions, the
/// first step icon and lock of each combo, and the sword lock. Left values alternate between
/// the left column (even indices) and the right one (odd).
class GuiShopComboButtons {
public:
    enum class E_Button : int32_t {
        Money = 0,  ///< the health button
        SwordLv,
        Combo1,
        Combo2,
        Combo3,
        Combo4,
        Combo5,
        Combo6,
    };
    static constexpr int ButtonCount = 8;
    static constexpr int ComboCount = 6;

    static inline std::array<float, 2> _BScreenLeft{0.158f, 0.524f};
    static inline std::array<float, ButtonCount> _BScreenBottom{0.716f, 0.716f, 0.488f, 0.488f,
                                                                0.346f, 0.346f, 0.204f, 0.204f};
    static inline float _BScreenWidth = 0.346f, _BScreenHeight = 0.14f;
    static inline int BUvLeft = 0, BUvBottom = 984, BUvWidth = 346, BUvHeight = 80;

    static inline std::array<float, 2> _CScreenLeft{0.166f, 0.532f};
    static inline std::array<float, ButtonCount> _CScreenBottom{0.766f, 0.766f, 0.56f, 0.56f,
                                                                0.42f,  0.42f,  0.28f, 0.28f};
    static inline float _CScreenWidth = 0.248f, _CScreenHeight = 0.04f;
    static inline std::array<int, ButtonCount> CUvLeft{348, 348, 0, 0, 0, 0, 0, 0};
    static inline std::array<int, ButtonCount> CUvBottom{956, 984, 634, 754, 724, 694, 664, 784};
    static inline int CUvWidth = 248, CUvHeight = 30;

    static inline std::array<float, 2> _IScreenLeft{0.178f, 0.546f};
    static inline std::array<float, ComboCount> _IScreenBottom{0.516f, 0.516f, 0.376f,
                                                               0.376f, 0.236f, 0.236f};
    static inline float _IScreenWidth = 0.024f, _IScreenHeight = GuiPixels::Square;

    static inline std::array<float, ComboCount> _LScreenLeft{0, 0, 0.304f, 0.668f, 0.304f, 0.668f};
    static inline std::array<float, ComboCount> _LScreenBottom{0, 0, 0.38f, 0.38f, 0.24f, 0.24f};
    static inline float _LScreenWidth = 0.064f, _LScreenHeight = GuiPixels::Square;

    SG_GUI_RECT(CL, 0.668f, 0.55f, 0.06f, GuiPixels::Square)  ///< sword lock

    /// Set by the drawer.
    static inline std::array<::Sprite*, ButtonCount> Buttons{};
    static inline std::array<::Sprite*, ButtonCount> Captions{};

    static int BScreenLeft(int index) { return GuiPixels::AlongWidth(_BScreenLeft[index & 1]); }
    static int BScreenBottom(int index) { return GuiPixels::AlongHeight(_BScreenBottom.at(index)); }
    static int BScreenWidth(int /*index*/) { return GuiPixels::AlongWidth(_BScreenWidth); }
    static int BScreenHeight(int /*index*/) {
        return GuiPixels::Height(_BScreenHeight, _BScreenWidth);
    }
    static int CScreenLeft(int index) { return GuiPixels::AlongWidth(_CScreenLeft[index & 1]); }
    static int CScreenBottom(int index) { return GuiPixels::AlongHeight(_CScreenBottom.at(index)); }
    static int CScreenWidth() { return GuiPixels::AlongWidth(_CScreenWidth); }
    static int CScreenHeight() { return GuiPixels::Height(_CScreenHeight, _CScreenWidth); }
    static int IScreenLeft(int combo) { return GuiPixels::AlongWidth(_IScreenLeft[combo & 1]); }
    static int IScreenBottom(int combo) { return GuiPixels::AlongHeight(_IScreenBottom.at(combo)); }
    static int IScreenWidth() { return GuiPixels::AlongWidth(_IScreenWidth); }
    static int IScreenHeight() { return GuiPixels::Height(_IScreenHeight, _IScreenWidth); }
    static int LScreenLeft(int combo) { return GuiPixels::AlongWidth(_LScreenLeft.at(combo)); }
    static int LScreenBottom(int combo) { return GuiPixels::AlongHeight(_LScreenBottom.at(combo)); }
    static int LScreenWidth() { return GuiPixels::AlongWidth(_LScreenWidth); }
    static int LScreenHeight() { return GuiPixels::Height(_LScreenHeight, _LScreenWidth); }

    /// The middle of button `index`'s pixel rectangle.
    static engine::Vec2 GetCenter(int index);
};

/// The sprite shop's buy dialog.
class GuiShopBuyInfo {
public:
    /// A square as wide as the screen: it covers a landscape screen whole.
    SG_GUI_RECT(S, 0, 0, 1, GuiPixels::Square)  ///< full-screen shade
    SG_GUI_CELL(S, 816, 1022, 1, 1)
    SG_GUI_RECT(B, 0.25f, 0.35f, 0.5f, 0.3f)  ///< panel
    SG_GUI_CELL(B, 512, 784, 512, 230)
    SG_GUI_RECT(C, 0.375f, 0.564f, 0.25f, 0.04f)  ///< caption (the button's caption cell)
    SG_GUI_RECT(I, 0.29f, 0.472f, 0.42f, 0.08f)   ///< information text, by button index
    static inline int IUvLeft = 602, IUvWidth = 424, IUvHeight = 58;
    static inline std::array<int, GuiShopComboButtons::ButtonCount> IUvTop{406, 464, 58,  116,
                                                                           174, 232, 290, 348};
    SG_GUI_RECT(Ok, 0.652f, 0.345f, 0.08f, 0.118f)  ///< Buy button
    SG_GUI_CELL(Ok, 514, 448, 80, 88)
    SG_GUI_RECT(Cancel, 0.27f, 0.366f, 0.116f, 0.08f)  ///< Cancel area, not drawn
};

/// A frame counter's place; nothing draws it.
class GuiFPS {
public:
    SG_GUI_RECT(, 0.96f, 0.8f, 0.026f, GuiPixels::Square)
    SG_GUI_CELL(, 254, 785, 26, 42)
    static inline std::array<::Sprite*, 2> NumberSprites{};
};

#undef SG_GUI_RECT
#undef SG_GUI_CELL

/// A digit group of the sprite interface: one sprite per digit, element 0 the units.
class GuiNumbers {
public:
    static constexpr int DigitCount = 6;
    std::array<::Sprite*, DigitCount> Sprites{};
    ::Sprite* Minus = nullptr;
    int UvLeft = 0, UvTop = 0;      ///< the cell of digit 0; digit d lies d widths to the right
    int UvWidth = 0, UvHeight = 0;  ///< one digit's cell
    int MinusLeftScreen = 0, MinusBottomScreen = 0;  ///< pixel place of the minus sign
};

class GuiObjectsData {};
