// Which order lines a service check carries and with what quantity, the note text of a line's flags,
// and the fields of the data set the template reads.
#include <gtest/gtest.h>

#include "kitchen/service_check_lines.h"
#include "kitchen/service_check_report.h"
#include "kitchen_order_fixture.h"
#include "model/money.h"

namespace qv {
namespace {

using test::kStationA;
using test::kStationNoPrinter;

class ServiceCheckLinesTest : public test::KitchenOrderTest {
  protected:
    // "name quantity" of every print line of the check.
    QStringList Printed(const ServiceCheckTarget& target) {
        QStringList printed;
        for (const AListZakPr& line :
             ChooseServiceCheckLines(terminal.settings, Order(), target).printLines) {
            printed << line.FIO + u' ' + QuantityText(line.Kol, u',');
        }
        return printed;
    }
};

TEST_F(ServiceCheckLinesTest, EachCheckCarriesItsOwnUnsentLines) {
    AddLine(QStringLiteral("Стейк"), 2, 0, 0, kStationA);
    AddLine(QStringLiteral("Суп"), 3, 1);
    AddLine(QStringLiteral("Салат"), 1, 1);  // sent
    AddLine(QStringLiteral("Чай"), 1, 0, 1);
    AddLine(QStringLiteral("Мусс"), 1, 0, 0, kStationNoPrinter);
    AddLine(QStringLiteral("Соль"), 1.0004, 1);  // 0.0004 unsent
    AddLine(QStringLiteral("Морс"), 2, 0, 1, kStationA);

    struct Case {
        const char* what;
        bool stations;
        bool fullList;
        ServiceCheckTarget target;
        QStringList expected;
    };
    const Case cases[] = {
        {"stations off: every kitchen line, unsent parts", false, false, {0}, {"Стейк 2", "Суп 2", "Мусс 1"}},
        {"stations on: the kitchen check leaves station lines out", true, false, {0}, {"Суп 2"}},
        {"the station check takes its lines of any role",
         true,
         false,
         {kStationCheckRole, kStationA},
         {"Стейк 2", "Морс 2"}},
        {"the barman check without stations", false, false, {1}, {"Чай 1", "Морс 2"}},
        {"the barman check with stations", true, false, {1}, {"Чай 1"}},
        {"full list: every line in full",
         false,
         true,
         {0},
         {"Стейк 2", "Суп 3", "Салат 1", "Мусс 1", "Соль 1"}},
        {"kept unsent: still only what is unsent",
         false,
         false,
         {0, 0, {}, true},
         {"Стейк 2", "Суп 2", "Мусс 1"}},
        {"a role without lines", false, false, {3}, {}},
    };
    for (const Case& c : cases) {
        terminal.settings.Panel_SpisKuh = c.stations;
        terminal.settings.CheckBox_PecPSZ = c.fullList;
        EXPECT_EQ(Printed(c.target), c.expected) << c.what;
    }
    // Choosing marks nothing: only a printer that takes the check does.
    EXPECT_DOUBLE_EQ(Order().PLStol[0]->BilPet, 0);
    const ChosenLines chosen = ChooseServiceCheckLines(terminal.settings, Order(), {0});
    ASSERT_EQ(chosen.nothingLeft.size(), 1u);
    EXPECT_EQ(chosen.nothingLeft[0]->Naim, QStringLiteral("Соль"));
}

TEST_F(ServiceCheckLinesTest, RoleChecksAndStationCountsFollowTheUnsentLines) {
    AddLine(QStringLiteral("Стейк"), 2, 2, 0, kStationA);
    AddLine(QStringLiteral("Суп"), 3, 3);
    const ServiceCheckTarget kitchen{0};
    EXPECT_FALSE(RoleCheckWanted(terminal.settings, Order(), kitchen));
    EXPECT_TRUE(RoleCheckWanted(terminal.settings, Order(), {0, 0, {}, true}));          // kept unsent
    EXPECT_TRUE(RoleCheckWanted(terminal.settings, Order(), {0, 0, {}, false, true}));   // prepared
    EXPECT_FALSE(RoleCheckWanted(terminal.settings, Order(), {1, 0, {}, false, true}));  // no barman line
    EXPECT_EQ(StationLinesToSend(terminal.settings, Order(), kStationA), 0);
    Order().PLStol[0]->Kol = 3;
    EXPECT_EQ(StationLinesToSend(terminal.settings, Order(), kStationA), 1);
    EXPECT_TRUE(RoleCheckWanted(terminal.settings, Order(), kitchen));
    terminal.settings.CheckBox_PecPSZ = true;
    EXPECT_EQ(StationLinesToSend(terminal.settings, Order(), 0), 1);
}

TEST_F(ServiceCheckLinesTest, NotesAndDataSetFields) {
    const struct {
        Byte prim;
        const char* text;
    } notes[] = {
        {0, ""},
        {kNoteCookLater, "Попозже"},
        {kNoteTakeAway, "На вынос"},
        {kNoteCookLater | kNoteTakeAway, "Попозже / На вынос"},
        {kNoteServed, "Подано  "},
        {kNoteServed | kNoteTakeAway, "Подано  На вынос"},
    };
    for (const auto& note : notes) {
        EXPECT_EQ(LineNoteText(terminal, note.prim), QString::fromUtf8(note.text)) << int(note.prim);
    }

    AListStolB& soup = AddLine(QStringLiteral("Суп <домашний>"), 2.5, 0);
    soup.Porc = 0.5;
    soup.Prim = kNoteCookLater;
    soup.Modif = QStringLiteral("без лука");
    terminal.settings.PriceRounding = 1;
    OwnedList<AListZakPr> lines;
    lines.push_back(std::make_unique<AListZakPr>(PrintLineOf(terminal.settings, soup, 1.25)));
    lines.push_back(std::make_unique<AListZakPr>(PrintLineOf(terminal.settings, *Order().PLStol[0], 1)));
    lines[1]->Modif.clear();
    lines[1]->Prim = 0;
    const ReportDataSet set = ServiceCheckDataSet(terminal, lines);
    EXPECT_EQ(set.name, QStringLiteral("frxUserDataSet_Chek"));
    ASSERT_EQ(set.recordCount, 2);
    const QChar sep = SystemDecimalSeparator();
    EXPECT_EQ(set.Field(0, QStringLiteral("nam_bludo")), QStringLiteral("Суп <домашний>"));
    EXPECT_EQ(set.Field(0, QStringLiteral("porc_bludo")), QStringLiteral("0") + sep + u'5');
    EXPECT_EQ(set.Field(0, QStringLiteral("edizm_bludo")), QStringLiteral("г"));
    EXPECT_EQ(set.Field(0, QStringLiteral("kol_bludo")), QuantityText(1.25));
    EXPECT_EQ(set.Field(0, QStringLiteral("cena")), MoneyText(terminal.settings, 150));
    EXPECT_EQ(set.Field(0, QStringLiteral("summa")),
              MoneyText(terminal.settings, 375));  // price × line quantity
    EXPECT_EQ(set.Field(0, QStringLiteral("modif")), QStringLiteral("\nПопозже\nбез лука"));
    EXPECT_EQ(set.Field(1, QStringLiteral("modif")), QString());
    EXPECT_EQ(set.Field(2, QStringLiteral("nam_bludo")), QString());  // past the list
}

TEST_F(ServiceCheckLinesTest, OnlyAPauseAbove50MillisecondsWaits) {
    for (const auto& [setting, pause] : {std::pair{0, 0}, {50, 0}, {51, 51}, {9999, 9999}}) {
        terminal.settings.SpinEdit_PausMChek = setting;
        EXPECT_EQ(ServiceCheckPauseMs(terminal.settings), pause) << setting;
    }
}

}  // namespace
}  // namespace qv
