// The figures of the guest's check of an order of 2 x 150.00 and 1 x 99.99 under the discount,
// service-charge, advance, cash and rounding settings, and the footer lines each case shows.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

#include "checks/guest_check_fill.h"
#include "checks/guest_order_fixture.h"
#include "model/money.h"
#include "model/terminal.h"
#include "report/rendered_report.h"
#include "report/report_template.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

using test::Num;

// Fixture on table index 2 whose order has two lines totalling 399.99 (2 x 150 + 1 x 99.99), plus
// a card client with code 77 and an advance of 25.50, so each test only changes settings or order
// fields.
class GuestCheckFillTest : public test::GuestOrderTest {
  protected:
    GuestCheckFillTest() : GuestOrderTest(2) {}

    void SetUp() override {
        // The check number, three guests and the waiter's name set here feed the per-guest charge
        // (3 x 30 = 90) and the expected variables below.
        Order().NChek = 17;
        Order().Klient = 3;
        Order().Naim_OB = QStringLiteral("Анна");
        Order().Otvets = kResponsibleWaiter;
        AddLine(QStringLiteral("Плов"), 2, 150);
        AddLine(QStringLiteral("Морс"), 1, 99.99);
        auto client = std::make_unique<AListKlSkid>();
        client->Kod = QStringLiteral("77");
        client->FIO = QStringLiteral("Иванов");
        client->Avans = 25.5;
        // The card is found by code 77, the code the cases put into the order's Kod.
        terminal.customers.CardClientList.push_back(std::move(client));
    }
};

// One row of the table test. arrange changes the reset settings and order, and toPay is
// FillGuestCheck's result. variables are matched exactly by name, and shown lists the visible
// footer memos of the six; every memo not listed must be hidden.
struct FigureCase {
    const char* name;
    std::function<void(Settings&, AListStol&)> arrange;
    Real toPay;
    std::map<QString, QString> variables;
    std::vector<const char*> shown;  // of Memo18, Memo19, Memo9, Memo23, Memo16, Memo24
};

TEST_F(GuestCheckFillTest, FiguresAndFooterLinesByCase) {
    // Builds an arrange step that turns on a percentage service charge. The cases show what base
    // selects: 1 takes the percentage of the dish sum, 0 of the sum after the discount.
    const auto percentOf = [](std::uint8_t base, Real value) {
        return [=](Settings& s, AListStol&) {
            s.CheckBox_NadbObsluz = true;
            s.ServiceChargeKind = kServicePercent;
            s.ServiceChargeValue = value;
            s.Radio_MetdRashObs1 = base;
        };
    };
    const std::vector<FigureCase> cases = {
        {"plain",
         [](Settings&, AListStol&) {},
         399.99,
         {{"summa1", Num("399.99")}, {"obschay_cena", Num("399.99")}, {"summaA", ""}, {"SumKolBl", "3"}},
         {}},
        {"discount with a card",
         [](Settings&, AListStol& o) {
             // 10% of 399.99 is 39.999, shown as 40.00, leaving 359.99; code 77 links the card, so
             // its code and name are filled.
             o.Skidka = 10;
             o.Kod = QStringLiteral("77");
         },
         359.99,
         {{"procent", "10"},
          {"summa2", Num("40.00")},
          {"KodDK", "77"},
          {"FIODK", "Иванов"},
          {"obschay_cena", Num("359.99")}},
         {"Memo18", "Memo19", "Memo23"}},
        {"service percent of the dish sum",
         [&](Settings& s, AListStol& o) {
             // Base 1 takes 5% of the full 399.99, which is 19.9995 shown as 20.00, so 399.99 -
             // 40.00 + 20.00 = 379.99.
             percentOf(1, 5)(s, o);
             o.Skidka = 10;
         },
         379.99,
         {{"obsluz", Num("20.00")}, {"proc_obsluz", Num("5.00")}},
         {"Memo18", "Memo9"}},
        {"service percent after the discount",
         [&](Settings& s, AListStol& o) {
             // Base 0 takes 10% of the discounted 359.99, which is 35.999 shown as 36.00, giving
             // 359.99 + 36.00 = 395.99.
             percentOf(0, 10)(s, o);
             o.Skidka = 10;
         },
         395.99,
         {{"obsluz", Num("36.00")}, {"proc_obsluz", Num("10.00")}},
         {"Memo18", "Memo9"}},
        {"service fixed",
         [](Settings& s, AListStol&) {
             s.CheckBox_NadbObsluz = true;
             s.ServiceChargeKind = kServiceFixedAmount;
             // A fixed 50 is also reported as a percent of the dish sum: 50 / 399.99 x 100 =
             // 12.5003, shown as 12.50.
             s.ServiceChargeValue = 50;
         },
         449.99,
         {{"obsluz", Num("50.00")}, {"proc_obsluz", Num("12.50")}},
         {"Memo9"}},
        {"service per guest",
         [](Settings& s, AListStol&) {
             s.CheckBox_NadbObsluz = true;
             s.CheckBox_Klient = true;
             s.ServiceChargeKind = kServicePerGuest;
             // Charged once per guest: 30 x 3 guests = 90, so 399.99 + 90 = 489.99.
             s.ServiceChargeValue = 30;
         },
         489.99,
         {{"obsluz", Num("90.00")}, {"NumKlient", "3"}},
         {"Memo9"}},
        {"take-away line left out of the base",
         [&](Settings& s, AListStol& o) {
             percentOf(1, 10)(s, o);
             s.CheckBox_NadbObslu_NV = true;
             // Marking the second line take-away drops its 99.99 from the base, so 10% of 300 is
             // 30, which is 7.50% of 399.99.
             o.PLStol[1]->Prim = kNoteTakeAway;
         },
         429.99,
         {{"obsluz", Num("30.00")}, {"proc_obsluz", Num("7.50")}},
         {"Memo9"}},
        {"service only for waiters' orders",
         [](Settings& s, AListStol& o) {
             s.CheckBox_NadbObsluz = true;
             s.ServiceChargeKind = kServiceFixedAmount;
             s.ServiceChargeValue = 50;
             s.Panel_IspDanBO = true;
             s.CheckBox_IspObsluzOf = true;
             // With the charge limited to waiters' orders, a barman's order gets none and pays the
             // plain 399.99.
             o.Otvets = kResponsibleBarman;
         },
         399.99,
         {{"shtrih_kod", "Анна " + Num("399.99")}, {"rabotnik", "Анна"}},
         {}},
        {"advance of the order and the card",
         [](Settings&, AListStol& o) {
             // The order's advance of 100 lowers the due to 299.99; summaA also shows the card's
             // 25.50 in brackets.
             o.Avans = 100;
             o.Kod = QStringLiteral("77");
         },
         299.99,
         {{"summaA", Num("100.00 (25.50)")}, {"FIODK", ""}},
         {"Memo19", "Memo23"}},
        {"whole rounding, cash, change and the currency unit",
         [](Settings& s, AListStol& o) {
             // Rounding to a whole unit turns 399.99 into 400, and the request's currency unit is
             // appended to the money figures.
             s.PriceRounding = kRoundToOne;
             s.CheckBox_IspSposOpl = true;
             s.CheckBox_Dob_DE = true;
             o.Nalich = 500;
             o.Sdacha = 100;
         },
         400,
         {{"summa1", "400 руб"}, {"obschay_cena", "400 руб"}, {"Nal", "500 руб"}, {"Sdacha", "100 руб"}},
         {"Memo16", "Memo24"}},
    };
    // Settings are copied once so that each case starts from them. The order is shared by all
    // cases, so every field some case changes is put back by hand below.
    const Settings defaults = terminal.settings;
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.settings = defaults;
        AListStol& order = Order();
        order.Skidka = 0;
        order.Kod.clear();
        order.Avans = order.Nalich = order.Sdacha = 0;
        order.Otvets = kResponsibleWaiter;
        // Clears the take-away note that one case sets on the second line.
        order.PLStol[1]->Prim = 0;
        c.arrange(terminal.settings, order);
        // A fresh ReportData per case, so variables from an earlier case cannot satisfy this one.
        ReportData data;
        const Real toPay =
            FillGuestCheck(terminal, order, {.tableIndex = 2, .currencyUnit = QStringLiteral("руб")}, data);
        EXPECT_NEAR(toPay, c.toPay, 1e-9);
        for (const auto& [name, value] : c.variables) {
            EXPECT_EQ(data.variables.value(name), value) << name.toStdString();
        }
        for (const char* memo : {"Memo18", "Memo19", "Memo9", "Memo23", "Memo16", "Memo24"}) {
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* shown) {
                                      return QString::fromLatin1(shown) == QLatin1String(memo);
                                  }) != c.shown.end();
            // A memo missing from data.shown counts as shown through the default true, so a hidden
            // memo must be marked false explicitly.
            EXPECT_EQ(data.shown.value(QString::fromLatin1(memo), true), expected) << memo;
        }
        // The footer band is expected to be visible in every case.
        EXPECT_TRUE(data.shown.value(QStringLiteral("Footer1")));
    }
}

TEST_F(GuestCheckFillTest, PrintLinesCarryTheDishAndItsPortion) {
    Settings& s = terminal.settings;
    // A quarter portion on the first line, which has quantity 2. With portion mode 2 its sales
    // line carries 0.500; with mode 1 further down it carries the 0.250 as set.
    Order().PLStol[0]->Porc = 0.25;
    Order().PLStol[0]->Modif = QStringLiteral("острый");
    s.RadioBox_PorcOtr1 = 2;
    ReportData data;
    FillGuestCheck(terminal, Order(), {.tableIndex = 2}, data);
    // Filling the check also rebuilds the cash module's sales lines, one per order line.
    ASSERT_EQ(terminal.cash.SalesLineList.size(), 2u);
    const AListZakPr& line = *terminal.cash.SalesLineList[0];
    EXPECT_EQ(line.FIO, QStringLiteral("Плов"));
    EXPECT_EQ(line.Porc, Num("0.500"));
    EXPECT_EQ(line.Sum, Num("300.00"));
    EXPECT_EQ(line.Modif, QStringLiteral("острый"));
    EXPECT_EQ(data.DataSet(QStringLiteral("frxUserDataSet_Chek"))->recordCount, 2);

    s.RadioBox_PorcOtr1 = 1;
    s.CheckBox_NeSumBlDoZk = true;
    // Cleared so that the second fill's variables are read on their own.
    data = {};
    FillGuestCheck(terminal, Order(), {.tableIndex = 2}, data);
    EXPECT_EQ(terminal.cash.SalesLineList[0]->Porc, Num("0.250"));
    // With CheckBox_NeSumBlDoZk the dish count is the number of lines, 2, instead of the summed
    // quantities, 3, seen in the plain case.
    EXPECT_EQ(data.variables.value(QStringLiteral("SumKolBl")), QStringLiteral("2"));
    EXPECT_EQ(data.variables.value(QStringLiteral("TipSchet")), QStringLiteral("Счёт №"));
}

TEST_F(GuestCheckFillTest, NoCopiesFillsNothingUnlessForced) {
    // Zero copies makes FillGuestCheck return 0 and leave data empty unless the request forces it.
    terminal.settings.SpinEdit_KolCopChek = 0;
    ReportData data;
    EXPECT_EQ(FillGuestCheck(terminal, Order(), {.tableIndex = 2}, data), 0);
    EXPECT_TRUE(data.variables.isEmpty());
    // Forcing gives the full 399.99 even with zero copies.
    EXPECT_NEAR(FillGuestCheck(terminal, Order(), {.tableIndex = 2, .force = true}, data), 399.99, 1e-9);
}

TEST_F(GuestCheckFillTest, TheHallCheckShowsTheFiguresAndHidesEmptyLines) {
    Settings& s = terminal.settings;
    s.CheckBox_NadbObsluz = true;
    s.ServiceChargeKind = kServicePercent;
    s.ServiceChargeValue = 5;
    s.Radio_MetdRashObs1 = 1;
    Order().Skidka = 10;
    ReportData data;
    // The built-in hall template renders the figures from this fill: 399.99, a 10% discount of
    // 40.00, a 5% service charge of 20.00, a due of 379.99, and the request's closing line.
    FillGuestCheck(terminal, Order(), {.tableIndex = 2, .closingLine = QStringLiteral("Спасибо!")}, data);
    const auto report = BuiltInTemplate(QStringLiteral("frxReport_ChekZal"));
    ASSERT_TRUE(report.has_value());
    const QString text = RenderedReport(*report, data, {}).PlainText();
    for (const QString& expected :
         {QStringLiteral("Столик № 3 - Посетителей 3"), QStringLiteral("Счёт № 17"), QStringLiteral("Плов"),
          "Сумма  " + Num("399.99"), "Скидка (10%)  " + Num("40.00"),
          "Обслуживание (" + Num("5.00") + "%)  " + Num("20.00"), "К оплате  " + Num("379.99"),
          QStringLiteral("Спасибо!")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // Card, advance, cash and change are zero or empty here, so none of their lines may appear.
    for (const char* hidden : {"Дисконтная карта", "Аванс", "Наличные", "Сдача"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(hidden))) << hidden;
    }
}

}  // namespace
}  // namespace qv
