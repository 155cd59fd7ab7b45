/*
 * Turns table counts, area and window sizes and settings into the hall page's geometry: the grid
 * of board buttons, clamped rectangles and one shared font for scheme buttons, the move-or-resize
 * choice while arranging the scheme, which action buttons show, and measures derived from widget
 * sizes. Every function only computes from its arguments except StoreSchemeGeometry, which writes
 * a table record and marks the terminal's data changed.
 */
#include "hall/orders/table_board_layout.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/terminal.h"

namespace qv {

namespace {

constexpr int kRowsPerColumn = 5;
constexpr int kBoardMinHeight = 251;
constexpr int kBoardMaxHeight = 541;
constexpr int kSchemeMinFont = 20;
constexpr int kLabelMaxFont = 28;
constexpr int kDropDownReservedHeight = 140;
constexpr int kDropDownItemHeight = 27;

// Indexed by the HallActionButton value, so the names must stay in the enum's order and count.
constexpr std::array<const char*, kHallActionButtonCount> kActionButtonNames = {
    "ButtonLabel_SensorPM", "Button_TabelVrem",   "ButtonLabel_Stoli",  "ButtonLabel_Chek",
    "ButtonLabel_ZakKuh",   "ButtonLabel_DobZak", "ButtonLabel_Dostup", "ButtonLabel_Dostavka",
    "ButtonLabel_DK",       "ButtonLabel_Oplat",
};

}  // namespace

BoardLayout LayOutBoardButtons(int tableCount, QSize area, int minButtonSize) {
    BoardLayout layout;
    // No tables gives an empty layout: zero rows and columns and a default, invalid content size.
    if (tableCount <= 0) {
        return layout;
    }
    const int usableHeight = std::max(0, area.height());
    const int width = std::max(0, area.width());
    const int minSide = std::max(1, minButtonSize);

    int rows = tableCount < 6 ? tableCount : kRowsPerColumn;
    int height = usableHeight / rows;
    // Example: 12 tables in 300x200 with minimum 48 give 200 / 5 = 40 < 48, so rows become
    // clamp(200 / 48 = 4, 1, 5) = 4 of 50 pixels. An area lower than one minimum button still gets
    // one row of minimum height and the content grows taller.
    if (height < minSide) {
        // Fewer buttons per column rather than buttons too small to hit.
        rows = std::clamp(usableHeight / minSide, 1, rows);
        height = std::max(minSide, usableHeight / rows);
    }
    // Continuing: 3 columns of (300 - 2) / 3 = 99 pixels; columns that would be narrower are held
    // at the minimum and the content widens instead.
    const int columns = (tableCount + rows - 1) / rows;
    const int gaps = columns - 1;
    const int buttonWidth = std::max(minSide, (width - gaps) / columns);
    // The height left below the rows, less one pixel, goes above the first row: 5 rows of 40 in
    // 203 give top = 2.
    const int top = std::max(0, usableHeight - height * rows - 1);

    layout.rows = rows;
    layout.columns = columns;
    // Continuing the example: min(50, 99) / 1.6 = 31.25, truncated to 31.
    layout.fontSize = static_cast<int>(std::trunc(std::min(height, buttonWidth) / 1.6));
    layout.buttons.reserve(tableCount);
    for (int t = 0; t < tableCount; ++t) {
        const int column = t / rows;
        const int row = t % rows;
        // x = column * (buttonWidth + 1) leaves the one-pixel gap between columns; rows touch.
        layout.buttons.emplace_back(column + buttonWidth * column, height * row + top, buttonWidth, height);
    }
    layout.contentSize =
        QSize(std::max(width, columns * buttonWidth + gaps), std::max(usableHeight, top + rows * height));
    return layout;
}

QRect SchemeButtonRect(const AListStolK& table, QSize screen) {
    // Sides are only raised to kSchemeMinSide here, not capped at kSchemeMaxSide.
    const int left = table.Left < 0 || table.Left >= screen.width() ? 0 : table.Left;
    const int top = table.Top < 0 || table.Top >= screen.height() ? 0 : table.Top;
    return QRect(left, top, std::max<int>(kSchemeMinSide, table.Width),
                 std::max<int>(kSchemeMinSide, table.Height));
}

int SchemeFontSize(const std::vector<QRect>& shownButtons) {
    if (shownButtons.empty()) {
        return kSchemeMinFont;
    }
    int smallest = std::numeric_limits<int>::max();
    for (const QRect& rect : shownButtons) {
        // Both sides of every shown button count: sides 50 and 30 give 30 / 2 = 15, raised to 20.
        smallest = std::min({smallest, rect.width(), rect.height()});
    }
    return std::max(kSchemeMinFont, smallest / 2);
}

SchemeGrab SchemeGrabAt(QPoint pressInButton, QSize buttonSize) {
    // With a 100x60 button, a press at (94, 54) resizes; one at (94, 20) moves.
    const bool nearRight = pressInButton.x() >= buttonSize.width() - kSchemeResizeMargin;
    const bool nearBottom = pressInButton.y() >= buttonSize.height() - kSchemeResizeMargin;
    return nearRight && nearBottom ? SchemeGrab::Resize : SchemeGrab::Move;
}

QSize SchemeResizedSize(QSize sizeAtPress, QPoint pointerMoved) {
    return QSize(std::clamp(sizeAtPress.width() + pointerMoved.x(), kSchemeMinSide, kSchemeMaxSide),
                 std::clamp(sizeAtPress.height() + pointerMoved.y(), kSchemeMinSide, kSchemeMaxSide));
}

// The position is stored as given, without the screen check SchemeButtonRect applies when reading
// it back.
bool StoreSchemeGeometry(Terminal& terminal, int tableIndex, const QRect& rect) {
    if (tableIndex < 0 || static_cast<std::size_t>(tableIndex) >= terminal.hall.TableList.size() ||
        terminal.hall.TableList[tableIndex] == nullptr) {
        return false;
    }
    AListStolK& table = *terminal.hall.TableList[tableIndex];
    table.Left = rect.left();
    table.Top = rect.top();
    table.Width = std::max(kSchemeMinSide, rect.width());
    table.Height = std::max(kSchemeMinSide, rect.height());
    terminal.MarkDataChanged();
    return true;
}

QString HallActionButtonName(HallActionButton button) {
    return QString::fromLatin1(kActionButtonNames[static_cast<std::size_t>(button)]);
}

std::array<bool, kHallActionButtonCount> HallActionButtonsVisible(const Terminal& terminal) {
    const Settings& s = terminal.settings;
    std::array<bool, kHallActionButtonCount> visible{};
    const auto set = [&visible](HallActionButton button, bool shown) {
        visible[static_cast<std::size_t>(button)] = shown;
    };
    // Any of these eight flags allows ZakKuh; Chek and ZakKuh also need a positive
    // SpinEdit_KolCopChek, and Dostup a non-empty staff list.
    const bool anyServiceCheck = s.CheckBox_CK || s.CheckBox_CB || s.CheckBox_CO || s.CheckBox_CKs ||
                                 s.CheckBox_CK2 || s.CheckBox_CB2 || s.CheckBox_CO2 || s.CheckBox_CKs2;
    set(HallActionButton::SensorPM, s.CheckBox_IspSensor);
    set(HallActionButton::TabelVrem, s.Check_TabelVrem);
    set(HallActionButton::Stoli, s.Check_PokStoli);
    set(HallActionButton::Chek,
        (s.CheckBox_COb || s.CheckBox_COb2) && !s.CheckBox_ChekOplatZal && s.SpinEdit_KolCopChek > 0);
    set(HallActionButton::ZakKuh, anyServiceCheck && !s.CheckBox_ChekOplatKuh && s.SpinEdit_KolCopChek > 0);
    set(HallActionButton::DobZak, !s.CheckBox_AvtoDobav);
    set(HallActionButton::Dostup,
        s.Panel_IspDanBO && s.CheckBox_IspCvOfPar && !terminal.catalogue.StaffList.empty());
    set(HallActionButton::Dostavka, s.CheckBox_IspDostavka);
    set(HallActionButton::DK, s.CheckBox_IspDK);
    set(HallActionButton::Oplat, !s.CheckBox_UbrKnOpl);
    return visible;
}

bool BoardVisible(const Settings& settings) {
    // Hidden only when Check_PokStoli is on and Check_PokStoliBO is off.
    return !settings.Check_PokStoli || settings.Check_PokStoliBO;
}

HeightLimits BoardPanelHeightLimits(int tableCount) {
    HeightLimits limits{kBoardMinHeight, kBoardMaxHeight};
    if (tableCount >= 1 && tableCount <= 4) {
        // Integer division: one table gives 251 / 5 + 100 = 150, four give 251 / 2 + 100 = 225.
        limits.minimum = kBoardMinHeight / (6 - tableCount) + 100;
    }
    return limits;
}

int TableLabelFontHeight(int labelWidth) {
    // A 180-wide label gets 20; 300 wide gives 33, held at 28; a negative width gives 0.
    return std::min(std::max(0, labelWidth) / 9, kLabelMaxFont);
}

int ComboDropDownCount(int windowHeight) {
    // A 680-high window shows (680 - 140) / 27 = 20 entries; one of 166 or less still shows 1.
    return std::max(1, (windowHeight - kDropDownReservedHeight) / kDropDownItemHeight);
}

int TotalLabelFontSize(int labelHeight) {
    // Truncates nine tenths of the height: 45 gives 40.5, so 40.
    return static_cast<int>(std::trunc(labelHeight - 0.1 * labelHeight));
}

}  // namespace qv
