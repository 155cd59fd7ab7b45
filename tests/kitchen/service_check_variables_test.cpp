// What the service check of a fixed order is filled with: the head's variables and the data set's
// rows. How the built-in template draws such data is kept in tests/report's golden files.
#include <gtest/gtest.h>

#include "kitchen/service_check_lines.h"
#include "kitchen/service_check_report.h"
#include "kitchen_order_fixture.h"

namespace qv {
namespace {

class ServiceCheckVariablesTest : public test::KitchenOrderTest {};

// The order gets three lines, and only the lines ChooseServiceCheckLines keeps for the role list
// {0} are copied into the cash's SalesLineList. Both the head variables and the data set are then
// built from that terminal state, not from the order.
TEST_F(ServiceCheckVariablesTest, TheHeadAndLinesOfAFixedOrder) {
    Settings& s = terminal.settings;
    s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
    s.Panel_IspDanBO = true;
    Order().Naim_OB = QStringLiteral("Анна");
    Order().Otvets = kResponsibleWaiter;
    Order().Klient = 3;
    AddLine(QStringLiteral("Борщ"), 2).Modif = QStringLiteral("без сметаны");
    AddLine(QStringLiteral("Котлета по-киевски с картофельным пюре и соусом"), 1).Prim = kNoteTakeAway;
    AddLine(QStringLiteral("Чай"), 3, 0, 1);

    // The tea's last AddLine argument gives it a different role, so the choice leaves it out.
    // Because only printLines reach SalesLineList, the data set below can never show it.
    const ChosenLines chosen = ChooseServiceCheckLines(s, Order(), {0});
    for (const AListZakPr& line : chosen.printLines) {
        // Each kept line is copied into a new owned entry, so the chosen result can go out of
        // scope without touching the sales list.
        terminal.cash.SalesLineList.push_back(std::make_unique<AListZakPr>(line));
    }
    ReportData data;
    SetServiceCheckVariables(terminal, 2, Order(), terminal.Message(64), data);
    // The expected head joins the settings and order set above (the firm name, waiter name, role
    // and client count 3) with the table, check number, date and time that the fixture brings.
    // Prim_Stol is expected to read as empty text.
    const std::pair<const char*, const char*> head[] = {{"Name_Zavd", "Кафе «Ромашка»"},
                                                        {"Naznach", "Чек для кухни"},
                                                        {"Nstol", "3"},
                                                        {"Nchet", "41"},
                                                        {"NumKlient", "3"},
                                                        {"times", "12:00"},
                                                        {"datas", "16 марта 2023 года"},
                                                        {"dolznost", "Официант"},
                                                        {"rabotnik", "Анна"},
                                                        {"Prim_Stol", ""}};
    for (const auto& [name, value] : head) {
        // A missing key also reads as an empty QString here. The variable name is streamed so that
        // a failure says which entry differs.
        EXPECT_EQ(data.variables.value(QString::fromLatin1(name)), QString::fromUtf8(value)) << name;
    }

    // The tea is for another role's check; the take-away note goes with the cutlet.
    const ReportDataSet set = ServiceCheckDataSet(terminal, terminal.cash.SalesLineList);
    ASSERT_EQ(set.recordCount, 2);
    const char* const fields[] = {"nam_bludo", "porc_bludo", "edizm_bludo", "kol_bludo", "modif"};
    // Both rows share portion 100 and unit г. The modif field is a line break followed by the
    // text: the modifier for the borscht, and for the cutlet the text of its take-away note bit.
    const char* const rows[][5] = {
        {"Борщ", "100", "г", "2", "\nбез сметаны"},
        {"Котлета по-киевски с картофельным пюре и соусом", "100", "г", "1", "\nНа вынос"}};
    for (int record = 0; record < 2; ++record) {
        for (int field = 0; field < 5; ++field) {
            EXPECT_EQ(set.Field(record, QString::fromLatin1(fields[field])),
                      QString::fromUtf8(rows[record][field]))
                << record << " " << fields[field];
        }
    }
}

}  // namespace
}  // namespace qv
