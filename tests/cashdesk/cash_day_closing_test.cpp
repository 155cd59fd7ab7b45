// Closing the cash day: the dialog's refusals, the closed-day record kept before the drawer is
// emptied, the prohibitions and questions, the reminder of deposits, the registrar's closing report.
#include "cashdesk/cash_day_closing.h"

#include <gtest/gtest.h>

#include "cashdesk/cash_movement.h"
#include "cashdesk/closing_mail.h"
#include "checks/cash_desk_fixture.h"
#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "support/files.h"
#include "support/recording_mail.h"
#include "support/xlsx_reading.h"

namespace qv {
namespace {

constexpr TDateTime kNow = test::kTestNow;
// A cash date in whole days; the tests close under it and its neighbours.
constexpr Integer kToday = 45001;

// A ledger that notes what the closing told it, with the closed days, the records in the drawer
// and the check counter it found then.
class ClosingLedger final : public test::RecordingStorage {
  public:
    // Captures the terminal as the closing left it at booking time: the number of closed days, the
    // drawer size, CurrentCheckNumber plus one and DataChanged. Comparing this line shows what was
    // already done when the day was booked.
    void BookClosedDay(Terminal& terminal, const AListZDen& day) override {
        told << QStringLiteral("closed day %1: days %2, drawer %3, next check %4, data changed %5")
                    .arg(day.KasDen)
                    .arg(terminal.cash.CashDayList.size())
                    .arg(terminal.cash.CashList.size())
                    .arg(terminal.settings.CurrentCheckNumber + 1)
                    .arg(terminal.run.DataChanged);
    }
};

// Connects the recording ledger as the sales ledger, switches off Pok_Predupr and the registrar,
// and starts the working day at 8/24 of a day, that is 08:00.
struct Closing : test::CashDesk {
    Closing() : CashDesk(FiscalRegistrarKind::Atol) {
        terminal.services.Connect(static_cast<SalesLedger*>(&ledger));
        terminal.settings.Pok_Predupr = false;
        terminal.settings.WorkDayStart = 8.0 / 24;
        terminal.settings.Check_IspFisReg = false;
    }
    // Disconnects the ledger while the member ledger still exists.
    ~Closing() { terminal.services.Connect(static_cast<SalesLedger*>(nullptr)); }

    // One paid check of total, all of it in Nalich, with Klient 2 and one line at that price. By
    // default it is dated a tenth of a day before kNow, inside the closing period.
    void Paid(Real total, TDateTime at = kNow - 0.1) {
        auto paid = std::make_unique<AListKas>();
        paid->Dat = at;
        paid->NChek = 7;
        paid->Klient = 2;
        paid->Sum_Itg = total;
        paid->Nalich = total;
        auto line = std::make_unique<AListStolB>();
        line->ID = 1;
        line->Cena = total;
        paid->PLStol->push_back(std::move(line));
        terminal.cash.CashList.push_back(std::move(paid));
    }
    // A day closed half a day before kNow; its VremZkr becomes the start of the next closing's
    // period.
    void ClosedBefore(Integer cashDate, int shift) {
        auto day = std::make_unique<AListZDen>();
        day->KasDen = cashDate;
        day->Smena = static_cast<Byte>(shift);
        day->VremZkr = kNow - 0.5;
        terminal.cash.CashDayList.push_back(std::move(day));
    }
    // Queues the Yes/No answer and, only with a Yes, the dialog's answer. The cases below put the
    // question before the dialog, and std::nullopt stands for a cancelled dialog.
    const AListZDen* Close(std::optional<CashDayClosingChoice> choice, bool yes = true) {
        prompts.yesNoAnswers.push_back(yes);
        if (yes) {
            prompts.closingAnswers.push_back(std::move(choice));
        }
        return CloseCashDay(terminal, [](int) {});
    }

    ClosingLedger ledger;
};

TEST(CashDayChoice, TheDialogRefusesADayAlreadyClosedALaterOneAndNoName) {
    test::ScriptedPrompts prompts;
    Terminal terminal;
    ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
    auto day = std::make_unique<AListZDen>();
    day->KasDen = kToday;
    day->Smena = 1;
    // The one closed day the choices are judged against: kToday, shift 1.
    terminal.cash.CashDayList.push_back(std::move(day));
    struct Case {
        const char* name;
        CashDayClosingChoice choice;
        int problem;
    };
    // A result of 0 accepts the choice. A name of only spaces counts as no name, and a date before
    // the last closed one is refused whatever its shift.
    const Case cases[] = {
        {"the same date and shift", {QStringLiteral("Ольга"), kToday, 1}, kMsgCashDayShiftClosed},
        {"the same date, the next shift", {QStringLiteral("Ольга"), kToday, 2}, 0},
        {"an earlier date than one closed", {QStringLiteral("Ольга"), kToday - 1, 3}, kMsgLaterCashDayClosed},
        {"no name", {QStringLiteral("   "), kToday + 1, 1}, kMsgEnterCloserName},
        {"the next date", {QStringLiteral("Ольга"), kToday + 1, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CashDayChoiceProblem(terminal, c.choice), c.problem);
    }
}

TEST(CashDayClosingTest, TheDayIsKeptWithTheHistoryBeforeTheDrawerIsEmptied) {
    Closing desk;
    desk.ClosedBefore(kToday - 1, 1);
    desk.Paid(300);
    desk.Paid(200.5);
    // With Check_NNomChetaZK on, the closing resets the check counter; starting from 57 shows that
    // it does not stay where it was.
    desk.terminal.settings.Check_NNomChetaZK = true;
    desk.terminal.settings.CurrentCheckNumber = 57;

    // The name is given with spaces around it, which the closing trims before storing it in
    // Zakril.
    const AListZDen* day = desk.Close(CashDayClosingChoice{QStringLiteral(" Ольга "), kToday, 2});
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(desk.terminal.cash.CashDayList.size(), 2u);
    EXPECT_EQ(day, desk.terminal.cash.CashDayList.back().get());
    EXPECT_EQ(day->KasDen, kToday);
    EXPECT_EQ(day->Smena, 2);
    EXPECT_EQ(day->Zakril, "Ольга");
    // Chekov 2 comes from the two checks, Gostey 4 from their Klient of 2 each, and Summa from 300
    // + 200.5.
    EXPECT_EQ(day->Chekov, 2);
    EXPECT_EQ(day->Gostey, 4);
    EXPECT_EQ(day->Summa, 500.5);
    EXPECT_EQ(day->VremNach, kNow - 0.5) << "the period starts at the last closing";
    EXPECT_EQ(day->VremZkr, kNow);
    EXPECT_TRUE(desk.terminal.cash.CashList.empty());
    EXPECT_EQ(desk.terminal.settings.CurrentCheckNumber, 0) << "the next check is number 1";
    // When the ledger booked the day, the list already held both days, the drawer was empty, the
    // counter stood at 0 and DataChanged was set.
    const QStringList told = {"closed day 45001: days 2, drawer 0, next check 1, data changed 1"};
    EXPECT_EQ(desk.ledger.told, told)
        << "the ledger keeps the day, the emptied drawer and the counter at once";
    ASSERT_FALSE(desk.log.entries.empty());
    EXPECT_EQ(desk.log.entries.back().code, kLogCashDayClosed);
    // The log text is the closed date followed by its shift, 2.
    EXPECT_EQ(desk.log.entries.back().text, "16.03.2023.  2");
    // Every queued answer was asked for: one question, one dialog and nothing left over.
    EXPECT_TRUE(desk.prompts.AllAnswersUsed());
}

TEST(CashDayClosingTest, WhatStopsAClosingChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(Closing&)> arrange;
        int message;  // 0: none
    };
    // Each case stops the closing at a different point. A message of 0 means the case must end
    // with no message at all.
    const Case cases[] = {
        {"a refused password",
         [](Closing& d) {
             d.terminal.settings.CheckBox_ParolZakDen = true;
             d.terminal.settings.Password_ParolZakDen = QStringLiteral("77");
             // A password that differs from the stored one; the closing stops without a message.
             d.prompts.passwordAnswers.push_back(QStringLiteral("12"));
         },
         0},
        {"open orders where they are forbidden",
         [](Closing& d) {
             d.terminal.settings.CheckBox_ZaprZDpOZ = true;
             // An order line with a nonzero ID on one of the tables is what counts here as an open
             // order.
             d.terminal.hall.TableList[4]->PLStol[1]->PLStol.push_back(std::make_unique<AListStolB>());
             d.terminal.hall.TableList[4]->PLStol[1]->PLStol.back()->ID = 3;
         },
         kMsgOpenOrdersNoClosing},
        {"an empty drawer where it is forbidden",
         [](Closing& d) {
             d.terminal.cash.CashList.clear();
             d.terminal.settings.CheckBox_ZaprZakPustKas = true;
             // A Yes is queued, so the closing gets past its question and stops on the empty
             // drawer.
             d.prompts.yesNoAnswers.push_back(true);
         },
         kMsgCashEmpty},
        {"No to the question", [](Closing& d) { d.prompts.yesNoAnswers.push_back(false); }, 0},
        {"the dialog cancelled",
         [](Closing& d) {
             d.prompts.yesNoAnswers.push_back(true);
             d.prompts.closingAnswers.push_back(std::nullopt);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Closing desk;
        desk.Paid(300);
        c.arrange(desk);
        // Taken after arrange, since one case empties the drawer itself.
        const std::size_t drawer = desk.terminal.cash.CashList.size();
        EXPECT_EQ(CloseCashDay(desk.terminal, [](int) {}), nullptr);
        EXPECT_TRUE(desk.terminal.cash.CashDayList.empty());
        EXPECT_EQ(desk.terminal.cash.CashList.size(), drawer);
        EXPECT_TRUE(desk.ledger.told.isEmpty());
        // MessagesShown counts the messages with the given code; for code 0 the expected count is
        // 0.
        EXPECT_EQ(test::MessagesShown(desk.prompts, desk.terminal, c.message), c.message != 0 ? 1 : 0);
    }
}

TEST(CashDayClosingTest, TheReminderWithdrawsTheDepositsBeforeTheDayIsAddedUp) {
    Closing desk;
    // Turns on the reminder question about money put into the drawer before closing.
    desk.terminal.settings.Check_NapomPerdZD = true;
    desk.Paid(300);
    desk.terminal.cash.CashList.push_back(
        CashMovementRecord(desk.terminal.Message(kMsgCashDeposit), 500, kNow - 0.05));
    desk.prompts.yesNoAnswers = {true, true};  // close the day; take the deposits out
    desk.prompts.closingAnswers.push_back(CashDayClosingChoice{QStringLiteral("Ольга"), kToday, 1});
    const AListZDen* day = CloseCashDay(desk.terminal, [](int) {});
    ASSERT_NE(day, nullptr);
    // The second question is the reminder, naming the 500.00 that was put in.
    EXPECT_EQ(desk.prompts.questions[1].text.trimmed(),
              "В кассу были внесены денежные средства:  500.00 Изъять их из кассы перед закрытием дня?");
    // The withdrawal is recorded before the day is added up: 500 in and one withdrawal of 500 out.
    // Movements count as no checks, so Chekov is 1, and Nalich comes back to the check's 300.
    EXPECT_EQ(day->VnesenDn, 500.0);
    EXPECT_EQ(day->ChekIzyt, 1);
    EXPECT_EQ(day->IzyatDn, 500.0);
    EXPECT_EQ(day->Chekov, 1);
    EXPECT_EQ(day->Nalich, 300.0);
}

TEST(CashDayClosingTest, TheRegistrarPrintsItsClosingReportWithClearing) {
    Closing desk;
    desk.terminal.settings.Check_IspFisReg = true;
    desk.Paid(300);
    ASSERT_NE(desk.Close(CashDayClosingChoice{QStringLiteral("Ольга"), kToday, 1}), nullptr);
    // The closing report with clearing, not the interim report that the count prints.
    EXPECT_TRUE(desk.Journal().join(u'\n').contains(QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ")))
        << desk.Journal().join(u'\n').toStdString();
}

// The closed day's report is saved, opened and mailed with its workbook; the registrar still
// prints when the mail fails, and a failed mail or report leaves the day closed.
TEST(CashDayClosingTest, TheReportIsSavedAndMailedAndAFailedMailLeavesTheDayClosed) {
    // Both outcomes must leave the day closed and the drawer empty; only the log code and the
    // warning differ.
    for (const bool mailGoesOut : {true, false}) {
        SCOPED_TRACE(mailGoesOut ? "the mail goes out" : "the mail fails");
        Closing desk;
        test::RecordingMailSender mail(desk.terminal);
        mail.answer = mailGoesOut ? MailResult{true, {}} : MailResult{false, QStringLiteral("no route")};
        Settings& s = desk.terminal.settings;
        s.Check_IspFisReg = true;
        s.ReportsToScreen = true;
        s.CheckBox_OtprOtchMail = true;
        // The address has spaces around it; the sent mail's address has none.
        s.Edit_OtchMail = QStringLiteral(" owner@example.com ");
        s.Edit_PNHost = QStringLiteral("smtp.example.com");
        s.Edit_PNEmail = QStringLiteral("cafe@example.com");
        desk.Paid(300);
        const AListZDen* day = desk.Close(CashDayClosingChoice{QStringLiteral("Ольга"), kToday, 2});
        ASSERT_NE(day, nullptr);

        // ReportsToScreen makes the saved workbook open once, and its D7 cell holds the day's
        // 300.00.
        ASSERT_EQ(desk.prompts.openedDocuments.size(), 1);
        const QString workbook = desk.prompts.openedDocuments[0];
        EXPECT_EQ(test::ReadXlsx(workbook).cells.at(QStringLiteral("D7")).text, "300.00");
        ASSERT_EQ(mail.sent.size(), 1u);
        const MailMessage& sent = mail.sent[0].message;
        EXPECT_EQ(sent.to, "owner@example.com");
        // Subject and body carry the closed date and shift 2, followed by the closer's name and
        // the day's sum.
        EXPECT_EQ(sent.subject, "Закрытие кассового дня 16.03.2023 - 2");
        EXPECT_EQ(sent.body, "Закрытие кассового дня 16.03.2023 - 2\n\nЗакрыл кассу: Ольга\n\n300.00");
        EXPECT_EQ(mail.sent[0].account.senderName, "Quorvel 2.09");
        ASSERT_EQ(sent.attachments.size(), 1u);
        EXPECT_EQ(sent.attachments[0].fileName, "Закрытие кассового дня 16.03.2023.xlsx");
        // The attachment is the very workbook file that was opened, byte for byte.
        EXPECT_EQ(sent.attachments[0].content, test::ReadFileBytes(workbook));

        // The last log entry records the mail's outcome, with the day's sum as its text.
        EXPECT_EQ(desk.log.entries.back().code,
                  mailGoesOut ? kLogDayClosingMailSent : kLogDayClosingMailFailed);
        EXPECT_EQ(desk.log.entries.back().text, "300.00");
        EXPECT_EQ(test::MessagesShown(desk.prompts, desk.terminal, kMsgNoMailConnection),
                  mailGoesOut ? 0 : 1);
        // The registrar's clearing report is printed whether or not the mail went out.
        EXPECT_TRUE(desk.Journal().join(u'\n').contains(QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ")));
        EXPECT_EQ(desk.terminal.cash.CashDayList.size(), 1u);
        EXPECT_TRUE(desk.terminal.cash.CashList.empty());
    }
}

TEST(CashDayClosingTest, TheMailWaitsForItsSwitchAnAddressAndTheWorkbook) {
    // Each case keeps the mail from going while the report itself still appears; a trimmed address
    // of five characters is not enough.
    const struct {
        const char* name;
        bool on;
        const char* address;
        bool templateForm;
    } cases[] = {
        {"switched off", false, "owner@example.com", false},
        {"an address of five characters", true, " a@b.c ", false},
        {"the template form has no workbook", true, "owner@example.com", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Closing desk;
        test::RecordingMailSender mail(desk.terminal);
        Settings& s = desk.terminal.settings;
        s.ReportsToScreen = true;
        s.CheckBox_OtprOtchMail = c.on;
        s.Edit_OtchMail = QString::fromUtf8(c.address);
        // RadioBox_ZK2 = 1 selects the template form, which writes no workbook to attach.
        s.RadioBox_ZK2 = c.templateForm ? 1 : 0;
        desk.Paid(300);
        ASSERT_NE(desk.Close(CashDayClosingChoice{QStringLiteral("Ольга"), kToday, 1}), nullptr);
        EXPECT_TRUE(mail.sent.empty());
        // Exactly one report appears either way, shown on screen or opened as a document.
        EXPECT_EQ(desk.prompts.shownReports.size() + desk.prompts.openedDocuments.size(), 1u);
    }
}

TEST(CashDayClosingTest, AReportThatCannotBeSavedIsToldAndTheDayStaysClosed) {
    Closing desk;
    test::RecordingMailSender mail(desk.terminal);
    desk.terminal.settings.CheckBox_OtprOtchMail = true;
    desk.terminal.settings.Edit_OtchMail = QStringLiteral("owner@example.com");
    // A plain file under the name Documents makes saving the report there fail.
    QFile blocker(desk.home.Path(QStringLiteral("Documents")));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    desk.Paid(300);
    ASSERT_NE(desk.Close(CashDayClosingChoice{QStringLiteral("Ольга"), kToday, 1}), nullptr);
    // The one message tells that the report file was not saved. No mail follows, yet the day is
    // closed and the drawer emptied.
    ASSERT_EQ(desk.prompts.messages.size(), 1u);
    EXPECT_TRUE(
        desk.prompts.messages[0].text.trimmed().startsWith(desk.terminal.Message(kMsgReportFileNotSaved)));
    EXPECT_TRUE(mail.sent.empty());
    EXPECT_EQ(desk.terminal.cash.CashDayList.size(), 1u);
    EXPECT_TRUE(desk.terminal.cash.CashList.empty());
}

}  // namespace
}  // namespace qv
