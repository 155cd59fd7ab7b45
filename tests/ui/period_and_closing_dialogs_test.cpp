// The dialogs of the cash desk: the report period (`TAForm9`) and the cash day closing (`TAForm13`),
// driven by their object names.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "cashdesk/cash_day_closing.h"
#include "cashdesk/report_period.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "support/named_widgets.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"
#include "ui/dialogs/cash_day_closing_dialog.h"
#include "ui/dialogs/period_dialog.h"

namespace qv {
namespace {

// A day number. Whole numbers in these periods count days, and fractions are the time of day.
constexpr Integer kToday = 45001;

TEST(PeriodDialogWindow, ShowsTheGroupingOrTheCashDaysBoxAndGivesThePeriodTyped) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
    // 10.0 / 24 of a day is 10:00, which the start time field must show.
    terminal.cash.ReportPeriodFrom = kToday + 10.0 / 24;
    // 0.00001 of a day is under a second before midnight, so the end falls at 23:59:59 and some.
    terminal.cash.ReportPeriodTo = kToday + 1 - 0.00001;
    terminal.cash.PeriodGrouping = kGroupByMonths;
    {
        // With true the dialog has grouping radio buttons but no cash-days box; with false it is
        // the reverse.
        PeriodDialog dialog(terminal, true);
        EXPECT_EQ(test::Child<QLineEdit>(&dialog, "TimeEdit_S")->text(), "10:00");
        EXPECT_TRUE(test::Child<QRadioButton>(&dialog, "RadioBox_TD3")->isChecked());
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox_TD4")), nullptr);
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox_PokVseComp")), nullptr)
            << "all terminals only in database mode";
        test::Child<QDateEdit>(&dialog, "DateEdit_S")->setDate(ToQDate(kToday - 3));
        test::Child<QLineEdit>(&dialog, "TimeEdit_S")->setText(QStringLiteral("08:30"));
        test::Press(&dialog, "RadioBox_TD6");
        test::Press(&dialog, "Button_OK");
        ASSERT_TRUE(dialog.choice().has_value());
        // The start becomes three days earlier at 08:30 (8.5 / 24). The end keeps the stored day
        // cut to the minute: 23:59 = 23/24 + 59/1440.
        EXPECT_NEAR(dialog.choice()->from, kToday - 3 + 8.5 / 24, 1e-9);
        EXPECT_NEAR(dialog.choice()->to, kToday + 23.0 / 24 + 59.0 / 1440, 1e-9);
        // RadioBox_TD6 chooses grouping by weekdays.
        EXPECT_EQ(dialog.choice()->grouping, kGroupByWeekdays);
    }
    {
        PeriodDialog dialog(terminal, false);
        EXPECT_EQ(dialog.findChild<QRadioButton*>(QStringLiteral("RadioBox_TD1")), nullptr);
        // Ticking the cash-days box gives kGroupCashDaysOnly as the grouping.
        test::Press(&dialog, "CheckBox_TD4");
        test::Press(&dialog, "Button_OK");
        ASSERT_TRUE(dialog.choice().has_value());
        EXPECT_EQ(dialog.choice()->grouping, kGroupCashDaysOnly);
    }
    {
        PeriodDialog dialog(terminal, false);
        test::Press(&dialog, "Button_Cansel");
        // Closing with this button leaves no choice at all.
        EXPECT_FALSE(dialog.choice().has_value());
    }
}

TEST(CashDayClosingWindow, StaysOpenOnARefusalAndTakesAChoiceThatCanBeClosed) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
    // Shift 1 of today in CashDayList makes OK on shift 1 show kMsgCashDayShiftClosed and leave
    // the dialog without a choice.
    auto day = std::make_unique<AListZDen>();
    day->KasDen = kToday;
    day->Smena = 1;
    terminal.cash.CashDayList.push_back(std::move(day));

    CashDayClosingDialog dialog(terminal);
    EXPECT_EQ(test::Child<QDateEdit>(&dialog, "DateEditZD")->date(), ToQDate(kToday)) << "today at first";
    EXPECT_EQ(test::Child<QComboBox>(&dialog, "Combo_Smena")->currentText(), "1");
    test::Press(&dialog, "Button_OK");
    EXPECT_EQ(test::MessagesShown(prompts, terminal, kMsgCashDayShiftClosed), 1);
    EXPECT_FALSE(dialog.choice().has_value());

    // Index 1 is shift 2, as choice()->shift confirms below. With no closer name yet, OK shows
    // kMsgEnterCloserName instead.
    test::Child<QComboBox>(&dialog, "Combo_Smena")->setCurrentIndex(1);
    test::Press(&dialog, "Button_OK");
    EXPECT_EQ(test::MessagesShown(prompts, terminal, kMsgEnterCloserName), 1);
    EXPECT_FALSE(dialog.choice().has_value());

    // The spaces around the name are trimmed in the choice.
    test::Child<QLineEdit>(&dialog, "Edit1")->setText(QStringLiteral("  Ольга "));
    test::Press(&dialog, "Button_OK");
    ASSERT_TRUE(dialog.choice().has_value());
    EXPECT_EQ(dialog.choice()->closer, "Ольга");
    EXPECT_EQ(dialog.choice()->cashDate, kToday);
    EXPECT_EQ(dialog.choice()->shift, 2);
}

}  // namespace
}  // namespace qv
