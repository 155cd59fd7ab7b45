// Paying an order at the cash desk with the emulated registrar and card terminal: what is booked in
// the cash drawer and the history, what the card client gains, and every way a payment that does
// not go through leaves the order open, the card as it was and nothing booked.
#include "checks/order_payment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "checks/cash_desk_fixture.h"
#include "files/action_log_codes.h"
#include "hall/orders/table_board.h"
#include "i18n/message_lines.h"
#include "storage/local_file_storage.h"

namespace qv {
namespace {

using test::CashDesk;
using test::DishLine;

// Two borscht at 150.00 and a compote at 99.99, 10 % off, 5 % service of 399.99: 379.99.
const std::vector<DishLine> kExampleOrder = {{"Борщ", 150, 2}, {"Компот", 99.99, 1}};

// Cash desk with the emulated Atol registrar and the given card terminal decision. The payment
// dialog is switched on and the check tab strip points at table 0, check 0.
struct Payment : CashDesk {
    explicit Payment(CardTerminalDecision decision = CardTerminalDecision::ApproveAll)
        : CashDesk(FiscalRegistrarKind::Atol, decision) {
        terminal.settings.CheckBox_IspSposOpl = true;
        strip.tableIndex = 0;
        strip.checks = {0};
    }
    // Adds card client 77 with an advance and with past purchases in both Summa and UtogSm. The
    // returned reference stays valid while the list grows because the list holds unique_ptr.
    AListKlSkid& AddCard(Real advance, Real purchases) {
        auto client = std::make_unique<AListKlSkid>();
        client->Kod = QStringLiteral("77");
        client->Avans = advance;
        client->Summa = purchases;
        client->UtogSm = purchases;
        client->Skidka = 3;
        terminal.customers.CardClientList.push_back(std::move(client));
        return *terminal.customers.CardClientList.back();
    }
    // The dialog's answer: `cash` handed over for the due, the rest by card.
    void AnswerDialog(Real due, Real cash) {
        PaymentAmounts amounts;
        amounts.due = due;
        amounts.cash = cash;
        // Change is given only when the cash exceeds the due, and it is rounded by the terminal's
        // settings: 1000 handed over for 379.99 gives 620.01.
        amounts.change = cash > due ? RoundMoney(terminal.settings, cash - due) : 0;
        // Answers are queued and the dialog takes them in order.
        prompts.paymentAnswers.push_back(amounts);
    }
    PaymentOutcome Pay() { return PayOrder(terminal, 0, 0); }
    const AListStol& check() { return *terminal.hall.TableList[0]->PLStol[0]; }

    // A reference into the terminal, so the constructor's settings change the hall's own strip.
    CheckTabStrip& strip = terminal.hall.CheckTabs;
};

TEST(OrderPayment, CashWithChangeIsBookedWithTheOrdersFiguresAndTheSlotIsFree) {
    Payment desk;
    desk.Order(kExampleOrder);
    // The first line's base-language name; the history copy is expected to carry it.
    desk.terminal.hall.TableList[0]->PLStol[0]->PLStol[0]->Naim_nBl = QStringLiteral("Borscht");
    desk.AnswerDialog(379.99, 1000);
    // Answers No to the check question that comes after the dialog.
    desk.prompts.yesNoCancelAnswers.push_back(YesNoCancel::No);

    ASSERT_EQ(desk.Pay(), PaymentOutcome::Paid);

    ASSERT_EQ(desk.terminal.cash.CashList.size(), 1u);
    const AListKas& entry = *desk.terminal.cash.CashList[0];
    EXPECT_EQ(entry.NStol, 0);
    EXPECT_EQ(entry.NChek, 17);
    EXPECT_EQ(entry.Naim_OB, QStringLiteral("Анна"));
    EXPECT_EQ(entry.Skidka, 10);
    EXPECT_DOUBLE_EQ(entry.Summa, 399.99);
    EXPECT_DOUBLE_EQ(entry.SumSkid, 40);
    EXPECT_DOUBLE_EQ(entry.Obsluz, 20);
    // The booked figures: 399.99 - 40.00 + 20.00 = 379.99, for 3 dishes (2 + 1).
    EXPECT_DOUBLE_EQ(entry.Sum_Itg, 379.99);
    EXPECT_DOUBLE_EQ(entry.KolBl, 3);
    EXPECT_DOUBLE_EQ(entry.Nalich, 1000);
    EXPECT_DOUBLE_EQ(entry.Sdacha, 620.01);
    EXPECT_EQ(entry.Dat, test::kTestNow);
    EXPECT_EQ(entry.PLStol->size(), 2u);
    // After payment the order's lines and check number are cleared, which frees the slot.
    EXPECT_TRUE(desk.check().PLStol.empty());
    EXPECT_EQ(desk.check().NChek, 0);

    // The history keeps its own copy, named in the base language.
    ASSERT_EQ(desk.terminal.cash.CashHistoryList.size(), 1u);
    const AListKas& copy = *desk.terminal.cash.CashHistoryList[0];
    // The line lists are distinct, so a change to one booking cannot show in the other.
    EXPECT_NE(copy.PLStol, entry.PLStol);
    EXPECT_EQ((*copy.PLStol)[0]->Naim, QStringLiteral("Borscht"));

    const QString journal = desk.Journal().join(u'\n');
    EXPECT_TRUE(journal.contains(QStringLiteral("Наличными 1000.00"))) << journal.toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("Сдача 620.01")));
    // Exactly one log code is written, the one for the paid check.
    EXPECT_EQ(desk.log.Codes(), std::vector<int>{kLogCheckPaid});
}

TEST(OrderPayment, APaymentThatDoesNotGoThroughLeavesTheOrderOpenTheCardAsItWasAndNothingBooked) {
    struct Case {
        const char* name;
        CardTerminalDecision decision;
        std::function<void(Payment&)> arrange;
        int message;  // shown, or -1
    };
    const Case cases[] = {
        {"the dialog is cancelled", CardTerminalDecision::ApproveAll, [](Payment&) {}, -1},
        {"the check question is cancelled", CardTerminalDecision::ApproveAll,
         [](Payment& d) {
             // The card's advance of 300 leaves 379.99 - 300 = 79.99 to ask for; cancelling the
             // question that follows stops the payment.
             d.AnswerDialog(79.99, 100);
             d.prompts.yesNoCancelAnswers.push_back(YesNoCancel::Cancel);
         },
         -1},
        {"the card is declined", CardTerminalDecision::DeclineAll,
         [](Payment& d) {
             // No cash is handed over, so the whole 79.99 goes to a card terminal that declines
             // it.
             d.AnswerDialog(79.99, 0);
             d.prompts.yesNoCancelAnswers.push_back(YesNoCancel::No);
         },
         -1},
        {"no waiter is chosen", CardTerminalDecision::ApproveAll,
         [](Payment& d) { d.terminal.hall.TableList[0]->PLStol[0]->Naim_OB.clear(); }, kMsgChooseWaiter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Payment desk(c.decision);
        AListKlSkid& card = desk.AddCard(300, 4800);
        // A copy of the card taken before paying, compared whole afterwards.
        const AListKlSkid cardBefore = card;
        AListStol& order = desk.Order(kExampleOrder);
        order.Kod = card.Kod;
        const Byte discountBefore = order.Skidka;
        c.arrange(desk);

        EXPECT_EQ(desk.Pay(), PaymentOutcome::NotPaid);

        EXPECT_TRUE(desk.terminal.cash.CashList.empty());
        EXPECT_TRUE(desk.terminal.cash.CashHistoryList.empty());
        EXPECT_EQ(desk.check().PLStol.size(), 2u);
        EXPECT_EQ(desk.check().Skidka, discountBefore);
        EXPECT_DOUBLE_EQ(desk.check().Avans, 0);
        AListKlSkid cardAfter = card;
        // Izm is copied over from the old card, so the comparison covers every other field.
        cardAfter.Izm = cardBefore.Izm;
        EXPECT_EQ(cardAfter, cardBefore);
        const auto codes = desk.log.Codes();
        // Only paid-check codes are counted, so other entries in the log do not fail the case.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), kLogCheckPaid), 0);
        if (c.message >= 0) {
            EXPECT_EQ(test::MessagesShown(desk.prompts, desk.terminal, c.message), 1);
        }
    }
}

TEST(OrderPayment, TheCardsAdvancePaysAndItsPurchasesGrow) {
    struct Case {
        Real cardAdvance;
        bool dialogAsked;
        Real orderAdvance, cardLeft;
    } cases[] = {
        {1000, false, 379.99, 620.01},  // the advance covers it all: nothing is left to ask for
        {300, true, 300, 0},
    };
    // With 1000 on the card the advance covers 379.99 and 620.01 is left. With 300 the whole
    // advance is used and the remaining 79.99 is asked for in the dialog.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardAdvance);
        Payment desk;
        AListKlSkid& card = desk.AddCard(c.cardAdvance, 4800);
        AListStol& order = desk.Order(kExampleOrder);
        order.Kod = card.Kod;
        if (c.dialogAsked) {
            desk.AnswerDialog(79.99, 100);
        }
        desk.prompts.yesNoCancelAnswers.push_back(YesNoCancel::No);

        ASSERT_EQ(desk.Pay(), PaymentOutcome::Paid);

        // No queued dialog answer may be left over, so in the second case the dialog must have
        // taken its answer.
        EXPECT_EQ(desk.prompts.paymentAnswers.empty(), true);
        ASSERT_EQ(desk.terminal.cash.CashList.size(), 1u);
        EXPECT_DOUBLE_EQ(desk.terminal.cash.CashList[0]->Avans, c.orderAdvance);
        EXPECT_DOUBLE_EQ(card.Avans, c.cardLeft);
        // In both cases the card's purchases grow by the due of 379.99.
        EXPECT_DOUBLE_EQ(card.Summa, 4800 + 379.99);
        EXPECT_TRUE(card.Izm);
    }
}

TEST(OrderPayment, TheDiscountKeptAsBonusMakesTheGuestPayTheUndiscountedSum) {
    Payment desk;
    // The discount is kept as a bonus on the card's advance, and the queued yes answer accepts
    // this.
    desk.terminal.settings.Check_SkidLozNaAvans = true;
    AListKlSkid& card = desk.AddCard(5, 0);
    AListStol& order = desk.Order(kExampleOrder);
    order.Kod = card.Kod;
    desk.prompts.yesNoAnswers.push_back(true);
    desk.AnswerDialog(419.99, 500);
    desk.prompts.yesNoCancelAnswers.push_back(YesNoCancel::No);

    ASSERT_EQ(desk.Pay(), PaymentOutcome::Paid);

    ASSERT_EQ(desk.terminal.cash.CashList.size(), 1u);
    const AListKas& entry = *desk.terminal.cash.CashList[0];
    // The guest pays 399.99 + 20.00 service = 419.99. The 40.00 discount is still booked, but the
    // order's rate becomes 0, and the card's advance goes from 5 to 5 + 40 = 45.
    EXPECT_DOUBLE_EQ(entry.Sum_Itg, 419.99);
    EXPECT_DOUBLE_EQ(entry.SumSkid, 40);
    EXPECT_EQ(entry.Skidka, 0);
    EXPECT_DOUBLE_EQ(card.Avans, 45);
    ASSERT_FALSE(desk.prompts.questions.empty());
    // The question may show either decimal separator.
    EXPECT_TRUE(desk.prompts.questions[0].text.contains(QStringLiteral("45.00")) ||
                desk.prompts.questions[0].text.contains(QStringLiteral("45,00")));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The program's files of a folder, by name.
std::map<QString, QByteArray> FilesOf(const QString& folder) {
    // Reads each regular file of the folder whole; a file that fails to open is left out.
    std::map<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            files[info.fileName()] = file.readAll();
        }
    }
    return files;
}

// Whatever moment a crash cuts the payment short, each file the payment rewrites is there whole,
// old or new: in every mix of them the order is either still open and unbooked or paid and booked
// once.
TEST(OrderPayment, ACrashAtAnyMomentLeavesTheOrderOpenOrPaidAndBookedOnce) {
    QTemporaryDir folder;
    std::map<QString, QByteArray> before;
    std::map<QString, QByteArray> after;
    {
        test::ScriptedPrompts prompts;
        auto terminal = test::NewTerminalIn(folder.path(), prompts);
        LocalFileStorage storage;
        // The payment writes through this storage. It is disconnected before the block ends,
        // because it is declared after the terminal and so is destroyed first.
        terminal->services.ConnectStorage(&storage);
        AListStol& order = *terminal->hall.TableList[0]->PLStol[0];
        auto line = std::make_unique<AListStolB>();
        line->Naim = QStringLiteral("Борщ");
        line->Kol = 2;
        line->Cena = 150;
        order.PLStol.push_back(std::move(line));
        order.NChek = 5;
        terminal->settings.CheckBox_IspSposOpl = false;  // paid in cash without the dialog
        // Everything is saved before paying, which gives the old contents of every file.
        ASSERT_TRUE(storage.SaveSettings(*terminal));
        storage.WriteAllChecks(*terminal);
        storage.SaveHistory(*terminal);
        // Flushed so that the files on disk are complete before they are read.
        storage.Flush();
        before = FilesOf(folder.path());

        prompts.yesNoCancelAnswers.push_back(YesNoCancel::No);
        ASSERT_EQ(PayOrder(*terminal, 0, 0), PaymentOutcome::Paid);
        storage.Flush();
        after = FilesOf(folder.path());
        terminal->services.ConnectStorage(static_cast<LocalFileStorage*>(nullptr));
    }
    std::vector<QString> changed;
    for (const auto& [name, bytes] : after) {
        // before[name] inserts an empty array for a file first written by the payment, so that
        // file counts as changed and its old version is its absence.
        if (before[name] != bytes) {
            changed.push_back(name);
        }
    }
    ASSERT_GE(changed.size(), 2u);  // at least the table state and the history

    // Each bit of mix picks the old or the new version of one changed file, 2^n mixes in all; with
    // changed {A, B}, mix 2 keeps A old and takes B new.
    for (unsigned mix = 0; mix < (1u << changed.size()); ++mix) {
        QTemporaryDir restart;
        for (const auto& [name, bytes] : after) {
            std::size_t index = 0;
            while (index < changed.size() && changed[index] != name) {
                ++index;
            }
            // Files not in changed are the same in both states, so the new copy is taken.
            const bool takeNew = index == changed.size() || (mix & (1u << index)) != 0;
            const QByteArray& content = takeNew ? bytes : before[name];
            // A null old version means the file did not exist before payment, so it is left out of
            // the restart folder.
            if (content.isNull()) {
                continue;
            }
            QFile file(restart.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        test::ScriptedPrompts prompts;
        auto terminal = test::NewTerminalIn(restart.path(), prompts);
        LocalFileStorage storage;
        // Loads the mixed folder the way a restart would.
        storage.LoadSettings(*terminal);
        storage.LoadOpenChecks(*terminal);
        storage.LoadHistory(*terminal);
        const bool open = !terminal->hall.TableList[0]->PLStol[0]->PLStol.empty();
        const std::size_t booked = terminal->cash.CashList.size();
        // The order must be either open with nothing booked, or paid and booked exactly once.
        EXPECT_TRUE((open && booked == 0) || (!open && booked == 1)) << "mix " << mix;
        // The history may hold the payment at most once.
        EXPECT_LE(terminal->cash.CashHistoryList.size(), 1u);
    }
}

}  // namespace
}  // namespace qv
