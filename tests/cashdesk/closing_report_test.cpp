// The closing report of a cash day: its period in words and the closed day's figures.
#include "cashdesk/closing_report.h"

#include <gtest/gtest.h>

#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// The whole part counts days and the fraction is the time of day, so kToday - 1 + 22.0 / 24 is
// 22:00 of the day before, as the first expected period reads.
constexpr TDateTime kToday = 45001;  // 16.03.2023

TEST(ClosingReport, ThePeriodInWordsLeavesOutAStartThatIsNoDate) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
    AListZDen day;
    day.VremNach = kToday - 1 + 22.0 / 24;
    day.VremZkr = kToday + 2.5 / 24;
    // A period that crosses midnight names each end with its own time and date, 22:00 of the 15th
    // to 02:30 of the 16th.
    EXPECT_EQ(ClosingPeriodText(terminal, day), "22:00  15 марта 2023 года - 02:30  16 марта 2023 года");
    // A start of zero counts as no date, so only the closing moment is written.
    day.VremNach = 0;
    EXPECT_EQ(ClosingPeriodText(terminal, day), "02:30  16 марта 2023 года");
}

TEST(ClosingReport, TheClosedDaysFiguresAreTheTemplatesVariables) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
    AListZDen day;
    day.KasDen = static_cast<Integer>(kToday);
    day.Smena = 2;
    // 0.4 of a day is 9.6 hours and 0.9 is 21.6 hours, hence 09:36 and 21:36 in DatZ.
    day.VremNach = kToday + 0.4;
    day.VremZkr = kToday + 0.9;
    day.Chekov = 3;
    day.Gostey = 6;
    day.ChekSkid = 1;
    day.ChekVnes = 1;
    day.ChekIzyt = 2;
    day.Summa = 1025;
    day.SummSkid = 15;
    day.VnesenDn = 500;
    day.IzyatDn = 200.5;
    day.SummaZkr = 1225;
    day.Nalich = 1000.25;
    day.Avans = 100;
    day.Zakril = QStringLiteral("Ольга");
    CashReport report;
    SetClosingReportVariables(terminal, day, report);
    // ZakKsSumbn is never set on the day but derived: the closing sum of 1225 less 1000.25 in cash
    // gives 224.75. GostObsl and SummObsl are never set and come out as zero; money has two
    // decimals, counts none.
    const std::pair<const char*, const char*> expected[] = {
        {"KassDen", "Кассовый день: 16.03.2023"},
        {"KassSmena", "2"},
        {"DatZ", "09:36  16 марта 2023 года - 21:36  16 марта 2023 года"},
        {"Chekov", "3"},
        {"Gostey", "6"},
        {"ChekSkid", "1"},
        {"GostObsl", "0"},
        {"ChekVnesen", "1"},
        {"ChekIzyat", "2"},
        {"Summa", "1025.00"},
        {"SummSkid", "15.00"},
        {"SummObsl", "0.00"},
        {"SummVnesen", "500.00"},
        {"SummIzyat", "200.50"},
        {"ZakKs", "Ольга"},
        {"ZakKsSum", "1225.00"},
        {"ZakKsSumnn", "1000.25"},
        {"ZakKsSumbn", "224.75"},
        {"ZakKsSumAB", "100.00"},
    };
    for (const auto& [name, value] : expected) {
        // The variable's name goes with a failure, since the loop alone would not tell which one
        // differed.
        EXPECT_EQ(report.Variable(QString::fromLatin1(name)), QString::fromUtf8(value)) << name;
    }
}

}  // namespace
}  // namespace qv
