// The captions and colours of the table buttons by the state of the table and its checks, and the
// names the buttons carry.
#include <gtest/gtest.h>

#include "hall/orders/table_board.h"
#include "model/colour.h"
#include "support/staff.h"
#include "table_board_fixture.h"

namespace qv {
namespace {

using test::TableBoardTest;

// The state colours and the waiter's colour are all different values, so the caption colour a test
// gets back shows which branch of the state logic chose it.
constexpr TColor kUnpaid = 0x0000FF;    // red
constexpr TColor kSent = 0x00FF00;      // green
constexpr TColor kPrinted = 0xFF0000;   // blue
constexpr TColor kDelivery = 0x00FFFF;  // yellow
constexpr TColor kBooking = 0xFF00FF;   // magenta
constexpr TColor kWaiterColour = 0x808000;

// TableIndexFromButtonName reverses TableButtonName for either prefix. It returns no index for a
// missing number, a sign, trailing letters, an inner blank, another control's name, an empty name
// or an eleven-digit number.
TEST(TableButtonNames, CarryTheTableIndexAfterTheirPrefix) {
    EXPECT_EQ(TableButtonName(TableButtonKind::Board, 0), QStringLiteral("SpeedButtonN0"));
    EXPECT_EQ(TableButtonName(TableButtonKind::Scheme, 299), QStringLiteral("SpeedButtonS299"));

    struct Case {
        const char* name;
        std::optional<int> index;
    };
    const Case cases[] = {
        {"SpeedButtonN0", 0},
        {"SpeedButtonS17", 17},
        {"SpeedButtonN299", 299},
        {"SpeedButtonN", {}},
        {"SpeedButtonNx", {}},
        {"SpeedButtonN-1", {}},
        {"SpeedButtonN1a", {}},
        {"SpeedButtonN 3", {}},
        {"Label_Stol", {}},
        {"", {}},
        {"SpeedButtonN99999999999", {}},
    };
    for (const Case& c : cases) {
        // Streaming the case's name onto the expectation is the only way a failure in this loop
        // shows which input broke.
        EXPECT_EQ(TableIndexFromButtonName(QString::fromLatin1(c.name)), c.index) << c.name;
    }
}

// BoardTableCount keeps the stored count within 1..300. For example, 0 and -5 show 1, 100000 shows
// 300, and 1, 20 and 300 pass through unchanged.
TEST(BoardTableCountTest, KeepsTheSettingWithinTheBoard) {
    Settings settings;
    struct Case {
        std::int32_t stored;
        int shown;
    };
    for (const Case c :
         {Case{20, 20}, Case{1, 1}, Case{300, 300}, Case{0, 1}, Case{-5, 1}, Case{100000, 300}}) {
        settings.TableCount = c.stored;
        EXPECT_EQ(BoardTableCount(settings), c.shown) << c.stored;
    }
}

// The fixture gives each state colour a distinct value and makes table 0, check 0 current. The
// tables the tests use (1, 2, 4, 6, 8) are therefore not current and show their first check.
class TableStateTest : public TableBoardTest {
  protected:
    void SetUp() override {
        TableBoardTest::SetUp();
        Settings& s = terminal.settings;
        s.ColorButton_Neopl = kUnpaid;
        s.ColorButton_PslPetServis = kSent;
        s.ColorButton_PslPet = kPrinted;
        s.ColorButton_Dostavka = kDelivery;
        s.ColorButton_CvBron = kBooking;
        terminal.hall.CurrentTableIndex = 0;
        terminal.hall.CurrentCheckIndex = 0;
    }
};

// The caption is the table's one-based number (index 4 shows "5"). The name replaces it only when
// the extra-properties switch is on and the name is not empty. ShowTableState and TableCaption
// must agree on every case.
TEST_F(TableStateTest, CaptionIsTheNameOnlyWithExtraPropertiesAndANameSet) {
    struct Case {
        bool extra;
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {false, "", "5"},
        {false, "Терраса", "5"},
        {true, "", "5"},
        {true, "Терраса", "Терраса"},
    };
    for (const Case& c : cases) {
        terminal.settings.Panel_IspDopStol = c.extra;
        Table(4).NameStol = QString::fromUtf8(c.name);
        EXPECT_EQ(ShowTableState(terminal, 4).caption, QString::fromUtf8(c.caption)) << c.extra << c.name;
        EXPECT_EQ(TableCaption(terminal.settings, Table(4), 4), QString::fromUtf8(c.caption));
    }
}

TEST_F(TableStateTest, CaptionColourFollowsTheStateOfTheCheck) {
    enum class Setup {
        Free,
        Unpaid,
        AllSent,
        PartlySent,
        Printed,
        PrintedThenMoreLines,
        Delivery,
        DeliveryBooked,
        FreeBooked
    };
    struct Case {
        Setup setup;
        QColor colour;  // invalid: the style's own
    };
    // These cases fix the precedence of the caption colour. A booking beats delivery, delivery
    // beats an unpaid check, and a printed bill (BPChek) beats lines added after printing. A check
    // counts as sent only when each line's BilPet equals its quantity (2 of 2 and 0.5 of 0.5); 1
    // of 2 stays unpaid. A free, unbooked table keeps the style's colour.
    const Case cases[] = {
        {Setup::Free, QColor()},
        {Setup::Unpaid, ToQColor(kUnpaid)},
        {Setup::AllSent, ToQColor(kSent)},
        {Setup::PartlySent, ToQColor(kUnpaid)},
        {Setup::Printed, ToQColor(kPrinted)},
        {Setup::PrintedThenMoreLines, ToQColor(kPrinted)},
        {Setup::Delivery, ToQColor(kDelivery)},
        {Setup::DeliveryBooked, ToQColor(kBooking)},
        {Setup::FreeBooked, ToQColor(kBooking)},
    };
    for (const Case& c : cases) {
        const int t = 6;
        // The same table and check are reused by every case, so the check is reinitialised and the
        // booking cleared before each setup adds its own lines.
        InitOrder(terminal.settings, Check(t, 0), true, true);
        Table(t).ID_Bron = 0;
        switch (c.setup) {
            case Setup::Free:
                break;
            case Setup::Unpaid:
                AddLine(t, 0);
                break;
            case Setup::AllSent:
                AddLine(t, 0, 2).BilPet = 2;
                AddLine(t, 0, 0.5).BilPet = 0.5;
                break;
            case Setup::PartlySent:
                AddLine(t, 0, 2).BilPet = 1;
                break;
            case Setup::Printed:
                AddLine(t, 0).BilPet = 1;
                Check(t, 0).BPChek = true;
                break;
            case Setup::PrintedThenMoreLines:
                AddLine(t, 0).BilPet = 1;
                AddLine(t, 0);
                Check(t, 0).BPChek = true;
                break;
            case Setup::Delivery:
                AddLine(t, 0);
                Check(t, 0).ID_Dost = 4;
                break;
            case Setup::DeliveryBooked:
                AddLine(t, 0);
                Check(t, 0).ID_Dost = 4;
                Table(t).ID_Bron = 9;
                break;
            case Setup::FreeBooked:
                Table(t).ID_Bron = 9;
                break;
        }
        const TableButtonLook look = ShowTableState(terminal, t);
        EXPECT_EQ(look.captionColour, c.colour) << static_cast<int>(c.setup);
        // Without staff colours, none of these states changes the font flags. Those flags move
        // only in the staff-colour test below.
        EXPECT_TRUE(look.bold);
        EXPECT_FALSE(look.underline);
        EXPECT_FALSE(look.colourWhenDisabled);
    }
}

// Table 3 is current with check 2 (only ordered), so it shows unpaid. Table 8 is not current, so
// it shows its check 0 (printed).
TEST_F(TableStateTest, TheCurrentTableShowsItsCurrentCheckOthersTheirFirst) {
    // Check 0 is printed, check 2 only ordered, on two tables.
    for (const int t : {3, 8}) {
        AddLine(t, 0);
        Check(t, 0).BPChek = true;
        AddLine(t, 2);
    }
    terminal.hall.CurrentTableIndex = 3;
    terminal.hall.CurrentCheckIndex = 2;
    EXPECT_EQ(ShowTableState(terminal, 3).captionColour, ToQColor(kUnpaid));
    EXPECT_EQ(ShowTableState(terminal, 8).captionColour, ToQColor(kPrinted));
    // Table 3 has one line on check 0 and one on check 2, so the line count of 2 covers its checks
    // together, not just the current one.
    EXPECT_EQ(ShowTableState(terminal, 3).lineCount, 2);

    // An empty check of an occupied table still shows the table as taken.
    terminal.hall.CurrentCheckIndex = 5;
    // Check 5 has no lines, but the table holds lines on other checks, so it is shown as taken
    // rather than free.
    EXPECT_EQ(ShowTableState(terminal, 3).captionColour, ToQColor(kUnpaid));
}

// Staff colours need both CheckBox_IspCvOf and Panel_IspDanBO. The staff entry and the check's
// waiter name differ only by a leading or trailing blank, and the match still succeeds.
TEST_F(TableStateTest, StaffColoursShowTheWaiterAndUnderlineAPrintedBill) {
    Settings& s = terminal.settings;
    s.CheckBox_IspCvOf = true;
    s.Panel_IspDanBO = true;
    test::AddStaffMember(terminal, 3, QStringLiteral("Анна ")).Color = kWaiterColour;

    AddLine(2, 0).BilPet = 1;  // everything sent: the waiter's colour still wins
    Check(2, 0).Naim_OB = QStringLiteral(" Анна");
    TableButtonLook look = ShowTableState(terminal, 2);
    EXPECT_EQ(look.captionColour, ToQColor(kWaiterColour));
    EXPECT_FALSE(look.underline);
    EXPECT_TRUE(look.colourWhenDisabled);

    // With a staff colour the colour stays the waiter's, so a printed bill is shown by underlining
    // instead of by the printed colour.
    Check(2, 0).BPChek = true;
    look = ShowTableState(terminal, 2);
    EXPECT_EQ(look.captionColour, ToQColor(kWaiterColour));
    EXPECT_TRUE(look.underline);

    // A waiter who is not on the staff list: the table still shows as taken.
    Check(2, 0).Naim_OB = QStringLiteral("Пётр");
    // Staff colours are on but the waiter is not found, so the colour falls back to unpaid. It
    // does not become printed, even though BPChek is set.
    EXPECT_EQ(ShowTableState(terminal, 2).captionColour, ToQColor(kUnpaid));

    // Staff colours without staff data in orders are not used.
    s.Panel_IspDanBO = false;
    Check(2, 0).Naim_OB = QStringLiteral("Анна");
    // Once staff data are off, the ordinary state precedence returns and the printed bill shows
    // its own colour.
    EXPECT_EQ(ShowTableState(terminal, 2).captionColour, ToQColor(kPrinted));
}

// The table background and the 30% smaller caption come together. They appear when either extra
// properties or staff colours are on, and neither appears when both are off.
TEST_F(TableStateTest, BackgroundAndSmallerCaptionBelongToTheExtraProperties) {
    Settings& s = terminal.settings;
    Table(1).Color = 0x00C0FF;
    s.Check_IspFonStol = true;
    s.Check_UmenRazmSriftB = true;
    s.SpinEdit_UmenRazmSrift = 30;

    struct Case {
        bool extra;
        bool staffColours;
        bool background;
    };
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        s.Panel_IspDopStol = c.extra;
        s.CheckBox_IspCvOf = c.staffColours;
        s.Panel_IspDanBO = c.staffColours;
        const TableButtonLook look = ShowTableState(terminal, 1);
        EXPECT_EQ(look.background.isValid(), c.background) << c.extra << c.staffColours;
        EXPECT_EQ(look.fontReductionPercent, c.background ? 30 : 0);
        if (c.background) {
            EXPECT_EQ(look.background, ToQColor(0x00C0FF));
        }
    }

    // No colour of its own (0) means no background, and the background needs its switch.
    s.Panel_IspDopStol = true;
    // Even with the switches on, a table colour of 0 gives an invalid background, and so does
    // Check_IspFonStol switched off.
    Table(1).Color = 0;
    EXPECT_FALSE(ShowTableState(terminal, 1).background.isValid());
    Table(1).Color = 0x00C0FF;
    s.Check_IspFonStol = false;
    EXPECT_FALSE(ShowTableState(terminal, 1).background.isValid());
}

// The note (Prim) and the booking or delivery text (PrimV) are joined by one empty line. Either
// one alone is shown as it is, and neither gives an empty string.
TEST_F(TableStateTest, HintJoinsTheNoteAndTheBookingOrDeliveryText) {
    EXPECT_EQ(TableHintText(Table(0)), QString());
    Table(0).Prim = QStringLiteral("У окна");
    EXPECT_EQ(TableHintText(Table(0)), QStringLiteral("У окна"));
    Table(0).PrimV = QStringLiteral("Иванов, 19:00");
    EXPECT_EQ(TableHintText(Table(0)), QStringLiteral("У окна\n\nИванов, 19:00"));
    Table(0).Prim.clear();
    EXPECT_EQ(TableHintText(Table(0)), QStringLiteral("Иванов, 19:00"));
}

// An index of -1 or one past the last table (kTableCount) returns a default look rather than
// reading outside the table list.
TEST_F(TableStateTest, ATableOutsideTheListLooksEmpty) {
    EXPECT_EQ(ShowTableState(terminal, -1), TableButtonLook());
    EXPECT_EQ(ShowTableState(terminal, kTableCount), TableButtonLook());
}

}  // namespace
}  // namespace qv
