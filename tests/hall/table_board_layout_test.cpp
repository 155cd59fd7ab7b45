// Placing the table buttons of the board and of the scheme, and the measures of the hall page.
#include <gtest/gtest.h>

#include "hall/orders/table_board_layout.h"
#include "model/terminal.h"

namespace qv {
namespace {

// Every button lies inside the content, none overlaps another and none is smaller than a finger.
void ExpectUsableBoard(const BoardLayout& layout, int tableCount, const char* what) {
    // This is an ASSERT so that the loops below never index past the end of buttons when the count
    // is wrong.
    ASSERT_EQ(static_cast<int>(layout.buttons.size()), tableCount) << what;
    const QRect content(QPoint(0, 0), layout.contentSize);
    for (int i = 0; i < tableCount; ++i) {
        const QRect& button = layout.buttons[i];
        EXPECT_GE(button.width(), kMinTouchButtonSize) << what << " table " << i;
        EXPECT_GE(button.height(), kMinTouchButtonSize) << what << " table " << i;
        EXPECT_TRUE(content.contains(button)) << what << " table " << i;
        // Starting j at i + 1 checks each pair once; for 20 tables that is 190 overlap checks.
        for (int j = i + 1; j < tableCount; ++j) {
            EXPECT_FALSE(button.intersects(layout.buttons[j])) << what << " tables " << i << ", " << j;
        }
    }
}

// For example, 20 tables on 900 x 400 give 5 rows and 4 columns, a height of 400 / 5 = 80 and a
// width of (900 - 3) / 4 = 224. Table 7 sits in column 1, row 2, at QRect(1 + 224, 160, 224, 80).
// Each column is shifted one more pixel, which leaves a one-pixel gap between columns.
TEST(BoardLayoutTest, ColumnsOfFiveTablesFillTheBoard) {
    const QSize area(900, 400);
    struct Case {
        int tables;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {1, 1, 1}, {3, 3, 1}, {5, 5, 1}, {6, 5, 2}, {10, 5, 2}, {11, 5, 3}, {20, 5, 4}, {21, 5, 5},
    };
    for (const Case& c : cases) {
        const BoardLayout layout = LayOutBoardButtons(c.tables, area);
        EXPECT_EQ(layout.rows, c.rows) << c.tables;
        EXPECT_EQ(layout.columns, c.columns) << c.tables;
        const int height = 400 / c.rows;
        const int width = (900 - (c.columns - 1)) / c.columns;
        // This is the vertical offset of the whole grid: the height left over after the rows,
        // minus one, floored at 0. When the rows divide 400 exactly, 400 - 400 - 1 = -1, so the
        // grid starts at 0.
        const int top = 400 - height * c.rows - 1;
        for (int t = 0; t < c.tables; ++t) {
            const int column = t / c.rows;
            const int row = t % c.rows;
            EXPECT_EQ(layout.buttons[t],
                      QRect(column + width * column, height * row + std::max(0, top), width, height))
                << c.tables << " tables, table " << t;
        }
        // The font is the smaller button side divided by 1.6 and truncated; for 80 x 224 buttons,
        // 80 / 1.6 = 50.
        EXPECT_EQ(layout.fontSize, static_cast<int>(std::min(height, width) / 1.6)) << c.tables;
        EXPECT_EQ(layout.contentSize, area) << c.tables;
        ExpectUsableBoard(layout, c.tables, "900x400");
    }
}

// With a height of 301, each of the 3 rows is 301 / 3 = 100 high, and the leftover is 301 - 300 -
// 1 = 0. The buttons therefore span 0..299, and the last pixel row stays unused.
TEST(BoardLayoutTest, ThreeTablesShareTheHeightInThirds) {
    const BoardLayout layout = LayOutBoardButtons(3, QSize(300, 301));
    for (const QRect& button : layout.buttons) {
        EXPECT_EQ(button.height(), 100);
        EXPECT_EQ(button.width(), 300);
    }
    EXPECT_EQ(layout.buttons[0].top(), 0);
    EXPECT_EQ(layout.buttons[2].bottom(), 299);
}

TEST(BoardLayoutTest, StaysUsableByFingerOnSmallAndLargeScreens) {
    // Board areas of a 1024 x 768 and a 1920 x 1080 touch screen at the remembered board height and
    // at the highest, with few and with all tables.
    struct Case {
        const char* what;
        QSize area;
        int tables;
        bool scrolls;
    };
    const Case cases[] = {
        {"1024 low, 20", QSize(1000, 170), 20, false},   {"1024 low, 300", QSize(1000, 170), 300, true},
        {"1024 high, 60", QSize(1000, 460), 60, false},  {"1920 low, 20", QSize(1890, 170), 20, false},
        {"1920 high, 300", QSize(1890, 460), 300, true}, {"tiny", QSize(20, 10), 7, true},
    };
    for (const Case& c : cases) {
        const BoardLayout layout = LayOutBoardButtons(c.tables, c.area);
        ExpectUsableBoard(layout, c.tables, c.what);
        // Scrolling is inferred from the content being larger than the visible area in either
        // direction.
        const bool scrolls =
            layout.contentSize.width() > c.area.width() || layout.contentSize.height() > c.area.height();
        EXPECT_EQ(scrolls, c.scrolls) << c.what;
        // The content is never smaller than the area, so the buttons always fill at least the
        // visible board.
        EXPECT_GE(layout.contentSize.width(), c.area.width()) << c.what;
        EXPECT_GE(layout.contentSize.height(), c.area.height()) << c.what;
    }
    // A low board stacks fewer buttons per column rather than shrinking them.
    const BoardLayout low = LayOutBoardButtons(20, QSize(1000, 170));
    // 170 / 3 = 56 per row, so 3 rows use 168 of the 170 pixels.
    EXPECT_EQ(low.rows, 3);
    EXPECT_EQ(low.buttons[0].height(), 56);
}

TEST(BoardLayoutTest, NoTablesNoButtons) {
    EXPECT_TRUE(LayOutBoardButtons(0, QSize(500, 500)).buttons.empty());
    // Zero and negative counts both give an empty layout rather than failing.
    EXPECT_TRUE(LayOutBoardButtons(-3, QSize(500, 500)).buttons.empty());
}

TEST(SchemeLayoutTest, StoredPlacesAreKeptOnTheScreen) {
    const QSize screen(1024, 768);
    struct Case {
        int left, top, width, height;
        QRect shown;
    };
    // A position at or past the screen edge (left 1024, top 768) or before it (negative) is shown
    // at 0, while a position one pixel inside is kept even when the button runs off screen. Sides
    // below 30, including negative ones, show as 30.
    const Case cases[] = {
        {10, 20, 80, 60, QRect(10, 20, 80, 60)}, {-40, 20, 80, 60, QRect(0, 20, 80, 60)},
        {10, -1, 80, 60, QRect(10, 0, 80, 60)},  {1024, 767, 80, 60, QRect(0, 767, 80, 60)},
        {5, 768, 10, -4, QRect(5, 0, 30, 30)},   {1023, 0, 500, 500, QRect(1023, 0, 500, 500)},
    };
    for (const Case& c : cases) {
        AListStolK table;
        table.Left = c.left;
        table.Top = c.top;
        table.Width = c.width;
        table.Height = c.height;
        EXPECT_EQ(SchemeButtonRect(table, screen), c.shown) << c.left << "," << c.top;
    }
}

TEST(SchemeLayoutTest, FontIsHalfTheSmallestSideButAtLeastTwenty) {
    // The smallest side among all rects is 90, and half of it is 45. In the second call the
    // smallest side is 30, whose half of 15 is raised to the floor of 20; no rects also gives 20.
    EXPECT_EQ(SchemeFontSize({QRect(0, 0, 120, 90), QRect(0, 0, 100, 200)}), 45);
    EXPECT_EQ(SchemeFontSize({QRect(0, 0, 120, 90), QRect(0, 0, 30, 200)}), 20);
    EXPECT_EQ(SchemeFontSize({}), 20);
}

TEST(SchemeLayoutTest, TheLowerRightCornerResizesWithinLimits) {
    const QSize size(80, 60);
    // The grab zone is the last seven pixels in each direction: x 73..79 of 80 and y 53..59 of 60.
    // A point one pixel outside it on either axis moves the button instead.
    EXPECT_EQ(SchemeGrabAt(QPoint(73, 53), size), SchemeGrab::Resize);
    EXPECT_EQ(SchemeGrabAt(QPoint(79, 59), size), SchemeGrab::Resize);
    EXPECT_EQ(SchemeGrabAt(QPoint(72, 59), size), SchemeGrab::Move);
    EXPECT_EQ(SchemeGrabAt(QPoint(79, 52), size), SchemeGrab::Move);
    EXPECT_EQ(SchemeGrabAt(QPoint(10, 10), size), SchemeGrab::Move);

    // The drag offset is added to the size and each side is clamped to 30..500. For example, 60 -
    // 10 = 50 stays, 80 - 70 = 10 becomes 30, and 60 + 900 becomes 500.
    EXPECT_EQ(SchemeResizedSize(size, QPoint(20, -10)), QSize(100, 50));
    EXPECT_EQ(SchemeResizedSize(size, QPoint(-70, 900)), QSize(30, 500));
    EXPECT_EQ(SchemeResizedSize(size, QPoint(1000, -1000)), QSize(500, 30));
}

TEST(SchemeLayoutTest, ArrangedPlacesGoIntoTheTableRecord) {
    Terminal terminal;
    // The stored left stays negative, while a width of 12 is raised to 30 before it is written.
    ASSERT_TRUE(StoreSchemeGeometry(terminal, 7, QRect(-15, 40, 12, 90)));
    const AListStolK& table = *terminal.hall.TableList[7];
    EXPECT_EQ(table.Left, -15);  // kept as placed; shown at 0 next time
    EXPECT_EQ(table.Top, 40);
    EXPECT_EQ(table.Width, 30);
    EXPECT_EQ(table.Height, 90);
    EXPECT_TRUE(terminal.run.DataChanged);
    EXPECT_EQ(SchemeButtonRect(table, QSize(800, 600)).topLeft(), QPoint(0, 40));

    terminal.run.DataChanged = false;
    // Indexes -1 and kTableCount are refused without touching any record or the DataChanged flag.
    EXPECT_FALSE(StoreSchemeGeometry(terminal, -1, QRect(0, 0, 50, 50)));
    EXPECT_FALSE(StoreSchemeGeometry(terminal, kTableCount, QRect(0, 0, 50, 50)));
    EXPECT_FALSE(terminal.run.DataChanged);
}

TEST(HallActionButtonsTest, FollowTheirSettings) {
    Terminal terminal;
    Settings& s = terminal.settings;
    const auto visible = [&terminal](HallActionButton button) {
        return HallActionButtonsVisible(terminal)[static_cast<std::size_t>(button)];
    };
    // A fresh terminal: client check printed, kitchen and barman checks, automatic adding, cards,
    // payment button.
    EXPECT_EQ(HallActionButtonsVisible(terminal),
              (std::array<bool, kHallActionButtonCount>{false, false, false, true, true, false, false, false,
                                                        true, true}));

    // Printing the client check only at payment hides the check button, and so does zero check
    // copies, which also hides the kitchen order button.
    s.CheckBox_ChekOplatZal = true;
    EXPECT_FALSE(visible(HallActionButton::Chek));
    s.CheckBox_ChekOplatZal = false;
    s.SpinEdit_KolCopChek = 0;
    EXPECT_FALSE(visible(HallActionButton::Chek));
    EXPECT_FALSE(visible(HallActionButton::ZakKuh));
    s.SpinEdit_KolCopChek = 1;
    s.CheckBox_COb = false;
    s.CheckBox_COb2 = true;
    EXPECT_TRUE(visible(HallActionButton::Chek));

    s.CheckBox_CK = false;
    s.CheckBox_CB = false;
    EXPECT_FALSE(visible(HallActionButton::ZakKuh));
    s.CheckBox_CKs2 = true;
    EXPECT_TRUE(visible(HallActionButton::ZakKuh));
    s.CheckBox_ChekOplatKuh = true;
    EXPECT_FALSE(visible(HallActionButton::ZakKuh));

    s.Panel_IspDanBO = true;
    s.CheckBox_IspCvOfPar = true;
    // Dostup needs both settings on and at least one entry on the staff list.
    EXPECT_FALSE(visible(HallActionButton::Dostup));  // nobody on the staff list
    terminal.catalogue.StaffList.push_back(std::make_unique<AListOB>());
    EXPECT_TRUE(visible(HallActionButton::Dostup));

    s.CheckBox_IspSensor = true;
    s.Check_TabelVrem = true;
    s.Check_PokStoli = true;
    s.CheckBox_AvtoDobav = false;
    s.CheckBox_IspDostavka = true;
    s.CheckBox_IspDK = false;
    s.CheckBox_UbrKnOpl = true;
    for (const HallActionButton button :
         {HallActionButton::SensorPM, HallActionButton::TabelVrem, HallActionButton::Stoli,
          HallActionButton::DobZak, HallActionButton::Dostavka}) {
        EXPECT_TRUE(visible(button)) << HallActionButtonName(button).toStdString();
    }
    // With CheckBox_UbrKnOpl set, the payment button is hidden.
    EXPECT_FALSE(visible(HallActionButton::DK));
    EXPECT_FALSE(visible(HallActionButton::Oplat));
    // The names returned are the widget object names, with differing prefixes per button.
    EXPECT_EQ(HallActionButtonName(HallActionButton::TabelVrem), QStringLiteral("Button_TabelVrem"));
    EXPECT_EQ(HallActionButtonName(HallActionButton::Oplat), QStringLiteral("ButtonLabel_Oplat"));
}

TEST(HallMeasuresTest, FollowTheWindow) {
    Settings settings;
    EXPECT_TRUE(BoardVisible(settings));
    settings.Check_PokStoli = true;
    EXPECT_TRUE(BoardVisible(settings));
    // The board is hidden only once Check_PokStoliBO is cleared while Check_PokStoli is on.
    settings.Check_PokStoliBO = false;
    EXPECT_FALSE(BoardVisible(settings));

    struct Limits {
        int tables, minimum;
    };
    for (const Limits c :
         {Limits{1, 150}, Limits{2, 162}, Limits{4, 225}, Limits{5, 251}, Limits{300, 251}}) {
        EXPECT_EQ(BoardPanelHeightLimits(c.tables).minimum, c.minimum) << c.tables;
        EXPECT_EQ(BoardPanelHeightLimits(c.tables).maximum, 541) << c.tables;
    }

    EXPECT_EQ(TableLabelFontHeight(180), 20);
    EXPECT_EQ(TableLabelFontHeight(900), 28);
    // A negative height gives font 0, and a very short window still allows one drop-down entry.
    EXPECT_EQ(TableLabelFontHeight(-4), 0);
    EXPECT_EQ(ComboDropDownCount(768), 23);
    EXPECT_EQ(ComboDropDownCount(100), 1);
    EXPECT_EQ(TotalLabelFontSize(41), 36);
}

}  // namespace
}  // namespace qv
