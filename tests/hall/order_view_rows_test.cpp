// The rows of the current check's view: its lines, the discount, service and total rows, the sums
// behind them, and the label and combos that follow the check.
#include <gtest/gtest.h>

#include "hall/orders/order_view.h"
#include "hall/orders/table_board.h"
#include "table_board_fixture.h"

namespace qv {
namespace {

using test::TableBoardTest;
using Kind = OrderViewRowKind;

// Decimal separator handed to RebuildOrderView and OrderRowTexts, so money texts built in this
// file use a point, as in "285.0".
const QChar kPoint = QLatin1Char('.');

// Gathers the row kinds in order, so one expectation can check the whole layout of the view.
std::vector<Kind> Kinds(const OrderView& view) {
    std::vector<Kind> kinds;
    for (const OrderViewRow& row : view.rows) {
        kinds.push_back(row.kind);
    }
    return kinds;
}

// The fixture makes table index 4, check index 2 current and puts two lines on that check: 2 at
// 100 and 1 at 100. That gives the 300 the tests below start from. Every test rebuilds the view
// from these current indices.
class OrderViewTest : public TableBoardTest {
  protected:
    void SetUp() override {
        TableBoardTest::SetUp();
        terminal.hall.CurrentTableIndex = 4;
        terminal.hall.CurrentCheckIndex = 2;
        AddLine(4, 2, 2, 100);
        AddLine(4, 2, 1, 100);
    }
    // The check the view is built from. Tests change its discount, service charge and guests
    // through this before rebuilding.
    AListStol& Current() { return Check(4, 2); }
    // tabsShown only changes the table label: with tabs the label gains the check number, as
    // TheLabelNamesTableAndCheck shows.
    OrderView Rebuild(bool tabsShown = false) { return RebuildOrderView(terminal, tabsShown, kPoint); }

    // Switches the charge on and sets its method and value. Tests that need a service row call
    // this before Rebuild.
    void UseService(std::uint8_t method, double value) {
        terminal.settings.CheckBox_NadbObsluz = true;
        terminal.settings.ServiceChargeKind = method;
        terminal.settings.ServiceChargeValue = value;
    }
};

TEST_F(OrderViewTest, LinesAreFollowedByTheTotal) {
    const OrderView view = Rebuild();
    EXPECT_TRUE(view.hasOrder);
    EXPECT_EQ(Kinds(view), (std::vector<Kind>{Kind::Line, Kind::Line, Kind::Separator, Kind::Total}));
    EXPECT_EQ(view.lineCount, 2);
    EXPECT_EQ(view.rows[0].lineIndex, 0);
    EXPECT_EQ(view.rows[1].lineIndex, 1);
    EXPECT_EQ(view.rows[0].line.Kol, 2);
    // Rows that are not order lines carry lineIndex -1 and the blank dish ID. That is what sets
    // them apart from the check's real lines.
    EXPECT_EQ(view.rows[2].lineIndex, -1);
    EXPECT_EQ(view.rows[2].line.ID, kOrderViewBlankDishId);
    EXPECT_EQ(view.rows[3].line.ID, kOrderViewBlankDishId);
    EXPECT_EQ(view.rows[3].line.Kol, 0);
    // The total row holds the sum in Cena: 2 × 100 + 1 × 100 = 300. Its quantity is left at 0.
    EXPECT_DOUBLE_EQ(view.rows[3].line.Cena, 300);
    EXPECT_DOUBLE_EQ(view.total, 300);
    // With the total shown as a row in the list, the separate total text stays empty.
    EXPECT_TRUE(view.totalText.isEmpty());
}

TEST_F(OrderViewTest, DiscountRowOnlyWithADiscount) {
    Current().Skidka = 10;
    AddLine(4, 2, 1, 50).NotSkid = true;  // takes no order discount
    const OrderView view = Rebuild();
    // The discount row has a separator on each side. The total still comes last.
    ASSERT_EQ(Kinds(view), (std::vector<Kind>{Kind::Line, Kind::Line, Kind::Line, Kind::Separator,
                                              Kind::Discount, Kind::Separator, Kind::Total}));
    const AListStolB& discount = view.rows[4].line;
    EXPECT_EQ(discount.Kol, 0);
    EXPECT_DOUBLE_EQ(discount.Porc, 10);
    // 10 % is taken only from the 300 of the two discountable lines. The 50 of the excluded line
    // takes none, so the discount is 30.
    EXPECT_DOUBLE_EQ(discount.Cena, 30);
    EXPECT_DOUBLE_EQ(view.sums.before, 350);
    // 350 at prices less the 30 discount gives 320. The total row repeats that figure.
    EXPECT_DOUBLE_EQ(view.sums.after, 320);
    EXPECT_DOUBLE_EQ(view.total, 320);
    EXPECT_DOUBLE_EQ(view.rows.back().line.Cena, 320);
}

TEST_F(OrderViewTest, ServiceRowOnlyWithTheChargeOn) {
    Current().Obsluz = 25;  // left over from when the charge was on
    OrderView view = Rebuild();
    EXPECT_EQ(Kinds(view), (std::vector<Kind>{Kind::Line, Kind::Line, Kind::Separator, Kind::Total}));
    // Rebuilding with the charge off writes 0 back into the check's stored charge, so the leftover
    // 25 does not survive.
    EXPECT_EQ(Current().Obsluz, 0);

    UseService(kServicePercent, 10);
    Current().Skidka = 20;
    AddLine(4, 2, 1, 20).Prim = kNoteTakeAway;  // exempt from the charge
    terminal.settings.Radio_MetdRashObs1 = 0;   // of the sum after the discount
    view = Rebuild();
    ASSERT_EQ(Kinds(view),
              (std::vector<Kind>{Kind::Line, Kind::Line, Kind::Line, Kind::Separator, Kind::Discount,
                                 Kind::Separator, Kind::Service, Kind::Separator, Kind::Total}));
    const AListStolB& service = view.rows[6].line;
    EXPECT_DOUBLE_EQ(service.Porc, 10);
    // 320 at prices, 256 after 20 %, less the 20 exempt: 10 % of 236.
    EXPECT_DOUBLE_EQ(service.Cena, 23.6);
    // The computed charge is stored back into the check, not only shown in the row.
    EXPECT_DOUBLE_EQ(Current().Obsluz, 23.6);
    // Total = 256 after the discount + 23.6 charge = 279.6.
    EXPECT_DOUBLE_EQ(view.total, 279.6);

    // The charge, even when it comes to nothing, still has its row.
    Current().Otvets = kResponsibleBarman;
    terminal.settings.Panel_IspDanBO = true;
    terminal.settings.CheckBox_IspObsluzOf = true;
    view = Rebuild();
    EXPECT_EQ(view.rows[6].kind, Kind::Service);
    EXPECT_DOUBLE_EQ(view.rows[6].line.Cena, 0);
    // 256 is the discounted sum alone, so the zero charge row adds nothing to the total.
    EXPECT_DOUBLE_EQ(view.total, 256);
}

TEST_F(OrderViewTest, PerGuestServiceFollowsTheGuests) {
    UseService(kServicePerGuest, 50);
    terminal.settings.CheckBox_Klient = true;
    Current().Klient = 3;
    OrderView view = Rebuild();
    // 50 per guest × 3 guests = 150; total 300 + 150 = 450. guestItem 2 is the entry for three
    // guests, one less than the count.
    EXPECT_DOUBLE_EQ(view.sums.serviceAmount, 150);
    EXPECT_DOUBLE_EQ(view.total, 450);
    EXPECT_EQ(view.guestItem, 2);

    // Entry 4 means five guests: 5 × 50 = 250, and the total becomes 300 + 250 = 550.
    ASSERT_TRUE(ChooseGuests(terminal, 4));
    view = Rebuild();
    EXPECT_DOUBLE_EQ(view.sums.serviceAmount, 250);
    EXPECT_DOUBLE_EQ(view.total, 550);
    EXPECT_EQ(view.guestItem, 4);
}

TEST_F(OrderViewTest, PerGuestServiceWithoutGuestCountingWorksAsPercent) {
    UseService(kServicePerGuest, 10);
    terminal.settings.CheckBox_Klient = false;
    Current().Klient = 3;
    const OrderView view = Rebuild();
    // 10 % of the 300.00 of the lines, whatever the guests stored in the check.
    EXPECT_DOUBLE_EQ(view.sums.serviceAmount, 30);
    EXPECT_DOUBLE_EQ(view.total, 330);
    // With no discount row, the service row sits right after the separator that follows the lines:
    // index 2 + 1 = 3.
    EXPECT_EQ(view.rows[view.lineCount + 1].kind, Kind::Service);
}

TEST_F(OrderViewTest, AServiceChargeSetByHandStays) {
    UseService(kServicePercent, 10);
    Current().Obsluz = 12.5;
    Current().IzmObsl = true;
    const OrderView view = Rebuild();
    // A charge marked as set by hand is kept as 12.5 instead of being recomputed as 10 % of 300 =
    // 30.
    EXPECT_DOUBLE_EQ(view.sums.serviceAmount, 12.5);
    EXPECT_DOUBLE_EQ(view.total, 312.5);
}

TEST_F(OrderViewTest, TheTotalCanStandOutsideTheList) {
    terminal.settings.CheckBox_PokOtdeItogo = true;
    terminal.settings.PriceRounding = 2;
    Current().Skidka = 5;
    const OrderView view = Rebuild();
    // With the total shown outside the list, the separator and total rows are left out and the
    // list ends on the discount row.
    EXPECT_EQ(Kinds(view), (std::vector<Kind>{Kind::Line, Kind::Line, Kind::Separator, Kind::Discount}));
    // 5 % of 300 is 15, so 285 remains. It appears only in totalText, formatted under
    // PriceRounding 2 with the point separator.
    EXPECT_EQ(view.totalText, QStringLiteral("285.0"));
}

TEST_F(OrderViewTest, AnEmptyCheckHasNoRowsButItsTableIsNamed) {
    terminal.hall.CurrentCheckIndex = 5;
    Check(4, 5).Obsluz = 7;
    terminal.settings.CheckBox_PokOtdeItogo = true;
    const OrderView view = Rebuild(true);
    EXPECT_FALSE(view.hasOrder);
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(view.total, 0);
    EXPECT_TRUE(view.totalText.isEmpty());
    // The label shows table index 4 and check index 5 one higher, as "5.6". tabsShown is true
    // here.
    EXPECT_EQ(view.tableLabel, QStringLiteral("Заказ столика № 5.6"));
    // Unlike a check with lines, an empty check keeps its stored charge untouched.
    EXPECT_EQ(Check(4, 5).Obsluz, 7);

    terminal.hall.CurrentTableIndex = -1;
    // With no current table the label is an empty string.
    EXPECT_EQ(Rebuild().tableLabel, QString());
}

TEST_F(OrderViewTest, AZeroTotalLeavesTheTotalRowBlank) {
    for (const auto& line : Current().PLStol) {
        line->Cena = 0;
    }
    const OrderView view = Rebuild();
    // Even with all prices zeroed the total row is still built. It sits last with a sum of 0.
    ASSERT_EQ(view.rows.back().kind, Kind::Total);
    EXPECT_EQ(view.rows.back().line.Cena, 0);
    // A zero total blanks every cell of the row, its "Итого" caption included.
    for (const QString& text : OrderRowTexts(terminal, view.rows.back(), kPoint)) {
        EXPECT_TRUE(text.isEmpty());
    }
}

TEST_F(OrderViewTest, TheLabelNamesTableAndCheck) {
    Settings& s = terminal.settings;
    struct Case {
        const char* caption;
        bool extra;
        bool tabs;
        const char* label;
    };
    // Four label cases. The caption is trimmed: "  Стол  " becomes "Стол". Tabs add the check
    // number one higher: index 2 shows as ".3". The extra-table setting shows the table's name
    // instead of its number 5. An empty caption still leaves the separating space before the name.
    const Case cases[] = {
        {"Заказ столика №", false, false, "Заказ столика № 5"},
        {"  Стол  ", false, true, "Стол 5.3"},
        {"Заказ столика №", true, true, "Заказ столика № Терраса.3"},
        {"", true, false, " Терраса"},
    };
    Table(4).NameStol = QStringLiteral("Терраса");
    for (const Case& c : cases) {
        s.BookingCaption = QString::fromUtf8(c.caption);
        s.Panel_IspDopStol = c.extra;
        EXPECT_EQ(Rebuild(c.tabs).tableLabel, QString::fromUtf8(c.label)) << c.caption;
    }
}

TEST_F(OrderViewTest, TheStaffComboFollowsTheCheck) {
    // One barman, "Анна ", stored with a trailing space. The table's own staff name "Пётр" is what
    // a fixed assignment selects.
    auto member = std::make_unique<AListOB>();
    member->ID = 4;
    member->Naim_OB = QStringLiteral("Анна ");
    member->Otvets = kResponsibleBarman;
    terminal.catalogue.StaffList.push_back(std::move(member));
    Table(4).Naim_OB = QStringLiteral("Пётр");

    struct Case {
        const char* what;
        bool staffData, personal, keepWaiter, fixed;
        const char* waiter;
        std::optional<QString> select;
        bool disable;
    };
    // An empty QString and std::nullopt are different expectations. The "kept" case expects no
    // selection value at all; the cleared and unknown cases expect an empty one. " Анна" matching
    // the stored "Анна " shows names are compared without their outer spaces.
    const Case cases[] = {
        {"no staff data", false, false, true, false, "Анна", QString(), false},
        {"picked by name", true, false, false, false, " Анна", QStringLiteral("Анна"), false},
        {"picked by name, unknown", true, false, false, false, "Мария", QString(), false},
        {"personal, with waiter", true, true, true, false, "Анна", QStringLiteral("Анна"), false},
        {"personal, no waiter, kept", true, true, true, false, "", std::nullopt, false},
        {"personal, no waiter, cleared", true, true, false, false, "", QString(), false},
        {"fixed assignment", true, true, true, true, "Анна", QStringLiteral("Пётр"), true},
    };
    for (const Case& c : cases) {
        Settings& s = terminal.settings;
        s.Panel_IspDanBO = c.staffData;
        s.CheckBox_IspCvOfPar = c.personal;
        s.CheckBox_NeOchRab = c.keepWaiter;
        s.Panel_IspDopStol = c.fixed;
        s.CheckBox_ZapOBStol = c.fixed;
        Current().Naim_OB = QString::fromUtf8(c.waiter);
        Current().Otvets = kResponsibleWaiter;
        // Each case resets every setting it uses, so no case depends on the one before it.
        const OrderView view = Rebuild();
        EXPECT_EQ(view.waiter.select, c.select) << c.what;
        EXPECT_EQ(view.waiter.disable, c.disable) << c.what;
    }

    // The check takes the role of the staff member shown for it.
    terminal.settings.Panel_IspDanBO = true;
    terminal.settings.CheckBox_IspCvOfPar = false;
    terminal.settings.Panel_IspDopStol = false;
    terminal.settings.CheckBox_ZapOBStol = false;
    Current().Naim_OB = QStringLiteral("Анна");
    Current().Otvets = kResponsibleWaiter;
    Rebuild();
    // Rebuilding copies the role of the staff member picked for the check into its Otvets: waiter
    // becomes barman.
    EXPECT_EQ(Current().Otvets, kResponsibleBarman);
}

}  // namespace
}  // namespace qv
