#pragma once

// Sizes and places of the hall page: the table buttons of the board, the buttons of the freely
// arranged table scheme, which action buttons the page shows, and the smaller measures that follow
// the window's size. Pure arithmetic over settings and sizes; the widgets apply the results.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

#include "model/records.h"
#include "model/settings.h"

namespace qv {

class Terminal;

// The smallest side of a button a finger can hit reliably.
inline constexpr int kMinTouchButtonSize = 48;

// The table buttons of the board.
struct BoardLayout {
    std::vector<QRect> buttons;  // table i at index i, in the coordinates of the button area
    int rows = 0;                // buttons per column
    int columns = 0;
    int fontSize = 0;
    QSize contentSize;  // wider or higher than the area when the buttons do not fit: the board scrolls
};

// Places `tableCount` buttons in `area`, the inside of the board below its title. Up to five tables
// stand in one column sharing the height; more fill columns of five, top to bottom, left to right,
// sharing the width with one pixel between columns; the remainder of the height goes above the first
// row. A button is never made smaller than `minButtonSize`: when five rows do not fit, a column holds
// fewer buttons, and when the columns do not fit, they keep the minimum width and the board scrolls.
// The caption font is the smaller side / 1.6.
BoardLayout LayOutBoardButtons(int tableCount, QSize area, int minButtonSize = kMinTouchButtonSize);

// The scheme button of a table from its stored position and size: a negative position, or one at or
// beyond the edge of the screen, becomes 0; a side below 30 becomes 30.
QRect SchemeButtonRect(const AListStolK& table, QSize screen);
// The caption font of every scheme button: half the smallest side among the shown buttons, at least
// 20.
int SchemeFontSize(const std::vector<QRect>& shownButtons);

// Arranging the scheme: a press close to both the right and the bottom edge resizes the button,
// anywhere else moves it.
enum class SchemeGrab { Move, Resize };
inline constexpr int kSchemeResizeMargin = 7;
inline constexpr int kSchemeMinSide = 30;
inline constexpr int kSchemeMaxSide = 500;
SchemeGrab SchemeGrabAt(QPoint pressInButton, QSize buttonSize);
// The size while resizing: the size at the press plus the pointer's movement, each side kept within
// 30..500.
QSize SchemeResizedSize(QSize sizeAtPress, QPoint pointerMoved);
// Keeps an arranged button's place in its table record (width and height at least 30) and marks the
// data to be saved. Returns false for a table that does not exist.
bool StoreSchemeGeometry(Terminal& terminal, int tableIndex, const QRect& rect);

// The action buttons under the board, in their order.
enum class HallActionButton {
    SensorPM,   // "Доп. функции"
    TabelVrem,  // "Табель"
    Stoli,      // "Столики"
    Chek,       // "Печать Чека"
    ZakKuh,     // "Печать Заказа"
    DobZak,     // "Отправить Заказ"
    Dostup,     // "Доступ"
    Dostavka,   // "Доставка"
    DK,         // "Дисконтная Карта"
    Oplat,      // "Оплачено"
};
inline constexpr int kHallActionButtonCount = 10;
QString HallActionButtonName(HallActionButton button);
// Which action buttons the settings call for; each shown one gets an equal share of the width.
std::array<bool, kHallActionButtonCount> HallActionButtonsVisible(const Terminal& terminal);

// The board is shown unless tables are chosen on the scheme and the board is not wanted beside it.
bool BoardVisible(const Settings& settings);

// Heights the board panel may take when its splitter moves: at least 251 (less with four tables or
// fewer), at most 541.
struct HeightLimits {
    int minimum = 0;
    int maximum = 0;
};
HeightLimits BoardPanelHeightLimits(int tableCount);

// Font height of the current table's label for its width: width / 9, at most 28.
int TableLabelFontHeight(int labelWidth);
// Entries a drop-down of the hall shows at once for the window's height; at least 1.
int ComboDropDownCount(int windowHeight);
// Font size of the total label for its height: its whole part less a tenth.
int TotalLabelFontSize(int labelHeight);

}  // namespace qv
