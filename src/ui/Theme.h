#pragma once

#include <QColor>
#include <QLatin1StringView>
#include <QString>

class QApplication;

// The one dark look of Tabrino. Every colour a widget paints or a style rule
// names comes from here; widgets never write colour literals of their own.
namespace Theme {

struct Hex {
    const char *text;
    QColor color() const { return QColor(QLatin1StringView(text)); }
    operator QColor() const { return color(); }
    QString name() const { return QString::fromLatin1(text); }
};

inline constexpr Hex Panel{"#484852"};          // panels and side bars
inline constexpr Hex ToolBar{"#32323A"};        // left tool bar; controls under the pointer
inline constexpr Hex Control{"#5C5C66"};        // controls at rest
inline constexpr Hex RowHover{"#3F3F47"};       // hovered or selected outline row
inline constexpr Hex Divider{"#232329"};        // divider lines, page background
inline constexpr Hex Primary{"#0486FE"};        // selected or primary
inline constexpr Hex PrimaryHover{"#1072CC"};   // primary under the pointer
inline constexpr Hex Disabled{"#CCCCCC"};       // disabled captions and lines
inline constexpr Hex DisabledFace{"#3F3F47"};   // face of a button that cannot act now
inline constexpr Hex DisabledInk{"#8C8C96"};    // its title and border
inline constexpr Hex Knob{"#3A3A42"};           // scroller knobs
inline constexpr Hex ListPanel{"#737380"};      // open drop-down lists
inline constexpr Hex ListRowHover{"#5A5A66"};   // drop-down row under the pointer
inline constexpr Hex Frame{"#999999"};          // control borders, hints
inline constexpr Hex Text{"#FFFFFF"};           // text on dark surfaces
inline constexpr Hex Placeholder{"#999999"};    // placeholder text
inline constexpr Hex Well{"#FFFFFF"};           // light well behind black artwork (colour and loading wells)
inline constexpr Hex WellInk{"#000000"};
inline constexpr Hex Black{"#000000"};
inline constexpr Hex Clear{"#00000000"};        // no paint at all
inline constexpr Hex Alert{"#FF3B30"};          // warnings inside forms
inline constexpr Hex NoticeBar{"#F5EFCE"};      // light bar of a safety notice over a form
inline constexpr Hex RulerInk{"#B5BECC"};       // ruler ticks and numbers
inline constexpr Hex MouseMark{"#FFFF00"};      // the pointer's mark on the rulers
inline constexpr Hex SwatchRing{"#66D6FF"};     // the ring around the chosen colour swatch
inline constexpr Hex VideoDot{"#67DCFF"};       // the knob of the video progress slider
inline constexpr Hex Accent{"#67DCFF"};         // chosen view of a two-way text switch
inline constexpr Hex CellSelected{"#5B5B66"};   // chosen gallery cell
inline constexpr Hex FixedBadge{"#F29423"};     // template whose background is fixed
inline constexpr Hex SwitchOff{"#636370"};      // border of a switch that is off

// The whole style sheet, built from the constants above.
QString styleSheet();
// Its slim scroll bars alone, for a view whose room is measured against
// them whatever style the application runs.
QString scrollBarStyleSheet();
// Fusion, the dark palette and the style sheet, applied once at start.
void apply(QApplication &app);
// The focus mark drawn by custom-painted controls.
inline QColor focusMark() { return Primary.color(); }

} // namespace Theme
