// The receipt a card holder gets by mail for a paid order: its exact text with and without the
// optional lines, its subject and recipient, and its way out through the terminal's mail.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "checks/receipt_mail.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"
#include "support/recording_mail.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// Card 77 with 10 % off (65.00), 10 % service of the discounted 585.00, 100.00 of the card's advance
// used with 20.00 left, 600.00 in cash and 56.50 change.
void PaidWithEverything(Settings& s, AListKas& entry) {
    // The numbers chain together. 650.00 less 10 % is 585.00, and its 10 % service is 58.50, so
    // Sum_Itg is 643.50. Less the 100.00 advance, that leaves 543.50 to pay, and 600.00 in cash
    // gives 56.50 change. These settings and entry fields are what separate the first case's
    // receipt from the second, which keeps the defaults.
    s.CheckBox_Klient = true;
    s.CheckBox_Dob_DE = true;
    s.CheckBox_NadbObsluz = true;
    s.Radio_MetdRashObs1 = 0;
    entry.Kod = QStringLiteral("77");
    entry.Skidka = 10;
    entry.SumSkid = 65;
    entry.Obsluz = 58.5;
    entry.Sum_Itg = 643.5;
    entry.Avans = 100;
    entry.Nalich = 600;
    entry.Sdacha = 56.5;
}

// One fixture serves all the cases of a test, so the table-driven test calls Arrange again for
// each case rather than relying on SetUp.
class ReceiptMailTest : public ::testing::Test {
  protected:
    test::ScriptedPrompts prompts;
    Terminal terminal;
    AListKas entry;

    void SetUp() override {
        // A failed preparation stops SetUp here, before Arrange, and gtest then skips the test
        // body.
        ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
        Arrange();
    }

    // Fresh settings and the paid order of table 5, check 17: 2 x 250.00 borscht, 1.5 x 100.00 morse.
    void Arrange() {
        // The settings and the entry are both replaced whole, so no field set by one case survives
        // into the next.
        terminal.settings = Settings{};
        entry = AListKas{};
        Settings& s = terminal.settings;
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Демо»");
        s.CheckFooterText = QStringLiteral("Приятного аппетита");
        s.CurrencyName = QStringLiteral("руб.");
        // For this value of 4, the expected head reads "Столик № 5".
        entry.NStol = 4;
        entry.NChek = 17;
        entry.Klient = 2;
        // The head's time line comes from this value: hours and minutes first, then the day, the
        // month's name and the year.
        entry.Dat = FromQDateAndTime(QDate(2026, 12, 13), QTime(14, 35));
        // The receipt line joins name, modifier and portion with commas, as "300.00 г". The next
        // dish has neither, so it shows its name alone. A quantity of 2 prints as "2", but 1.5
        // prints as "1.500".
        AddLine(QStringLiteral("Борщ"), QStringLiteral("без сметаны"), 300, QStringLiteral("г"), 2, 250);
        AddLine(QStringLiteral("Морс"), {}, 0, {}, 1.5, 100);
        // 2 × 250.00 plus 1.5 × 100.00 gives 500.00 + 150.00 = 650.00.
        entry.Summa = 650;
    }

    void AddLine(const QString& name, const QString& modifier, Real portion, const QString& unit,
                 Real quantity, Real price) {
        // Ownership of each line moves into the entry's list in the order added, which is the
        // order the expected receipt prints them.
        auto line = std::make_unique<AListStolB>();
        line->Naim = name;
        line->Modif = modifier;
        line->Porc = portion;
        line->EdIzm = unit;
        line->Kol = quantity;
        line->Cena = price;
        entry.PLStol->push_back(std::move(line));
    }
};

// The receipt of the fixture's order: its head with `tableLine`, its two lines, `sums` and the
// closing text, each number with the system's decimal separator.
QString FixtureReceipt(const char* tableLine, const char* sums) {
    // The expected text is written with points, and the replacement below adapts it to the
    // system's separator.
    QString text = QStringLiteral("Кафе «Демо»\n") + QString::fromUtf8(tableLine) +
                   QStringLiteral(
                       "\nСчёт № 17\n"
                       "14:35  13 декабря 2026 года\n"
                       "\n"
                       "Борщ, без сметаны, 300.00 г  |  2  |  250.00  |  500.00\n"
                       "Морс  |  1.500  |  100.00  |  150.00\n"
                       "\n") +
                   QString::fromUtf8(sums) + QStringLiteral("Приятного аппетита");
    // Only a point with a digit on each side is swapped, so 250.00 becomes 250,00 where the system
    // uses a comma. No other points occur in the text.
    static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
    return text.replace(point, QStringLiteral("\\1") + SystemDecimalSeparator() + QStringLiteral("\\2"));
}

TEST_F(ReceiptMailTest, TheTextLineByLine) {
    struct Case {
        const char* what;
        std::function<void(Settings&, AListKas&)> arrange;
        // This is passed to ComposeReceiptMail and appears in brackets after the advance, as in
        // "100.00 (20.00)".
        Real cardBalance;
        const char* tableLine;
        const char* sums;
    };
    const Case cases[] = {
        {"every optional line", PaidWithEverything, 20, "Столик № 5 - клиент 2",
         "Сумма  650.00 руб.\n"
         "Дисконтная Карта  77\n"
         "Скидка (10%) 65.00 руб.\n"
         "Обслуживание (10.00%) 58.50 руб.\n"
         "Аванс / Бонус  100.00 (20.00) руб.\n"
         "К оплате  543.50 руб.\n"
         "Наличные  600.00 руб.\n"
         "Сдача  56.50 руб.\n"},
        {"none of them: no guests recorded, no card, no currency unit, paid without cash",
         [](Settings&, AListKas& entry) { entry.Sum_Itg = 650; }, 0, "Столик № 5",
         "Сумма  650.00\n"
         "К оплате  650.00\n"},
        {"the card's balance alone shows the advance line; a service charge while it is off does not",
         [](Settings&, AListKas& entry) {
             // Setting Sum_Itg to Summa leaves nothing between the sum and the amount to pay.
             entry.Sum_Itg = 650;
             // With the service setting left off, this 30.00 prints no line and does not change
             // the 650.00 to pay.
             entry.Obsluz = 30;
         },
         12.5, "Столик № 5",
         "Сумма  650.00\n"
         "Аванс / Бонус  0.00 (12.50)\n"
         "К оплате  650.00\n"},
    };
    for (const Case& one : cases) {
        // SetUp ran only once for the whole loop, so each case starts from a fresh Arrange.
        Arrange();
        one.arrange(terminal.settings, entry);
        const MailMessage mail =
            ComposeReceiptMail(terminal, entry, one.cardBalance, QStringLiteral("guest@x.org"));
        EXPECT_EQ(mail.body, FixtureReceipt(one.tableLine, one.sums)) << one.what;
        EXPECT_EQ(mail.subject, QStringLiteral("Кафе «Демо» - Счёт № 17")) << one.what;
        EXPECT_EQ(mail.to, QStringLiteral("guest@x.org"));
        // A receipt mail carries no attachments.
        EXPECT_TRUE(mail.attachments.empty());
    }
}

TEST_F(ReceiptMailTest, GoesOutByTheTerminalsMailWithTheAutomaticMailNote) {
    PaidWithEverything(terminal.settings, entry);
    // The sent mail's account must carry the host and sender of these settings.
    terminal.settings.Edit_PNHost = QStringLiteral("smtp.cafe.example");
    terminal.settings.Edit_PNEmail = QStringLiteral("cafe@cafe.example");
    test::RecordingMailSender mail(terminal);

    // The recipient arrives with spaces around it, and the address actually sent is trimmed.
    MailReceipt(terminal, entry, 20, QStringLiteral(" guest@x.org "));

    ASSERT_EQ(mail.sent.size(), 1u);
    const MailMessage& sent = mail.sent[0].message;
    EXPECT_EQ(sent.to, QStringLiteral("guest@x.org"));
    EXPECT_EQ(sent.subject, QStringLiteral("Кафе «Демо» - Счёт № 17"));
    // Composing with an empty recipient yields the same body, so it serves as the reference. The
    // automatic-mail note follows after a newline.
    EXPECT_TRUE(sent.body.startsWith(ComposeReceiptMail(terminal, entry, 20, {}).body + u'\n'));
    // The body ends in the note, a newline and one space, which is the same tail SendMail adds.
    EXPECT_TRUE(sent.body.endsWith(terminal.Message(kMsgAutomaticMail) + QStringLiteral("\n ")));
    EXPECT_EQ(mail.sent[0].account.host, QStringLiteral("smtp.cafe.example"));
    EXPECT_EQ(mail.sent[0].account.senderName, QStringLiteral("Кафе «Демо»"));
    // A mail that goes out shows no prompt.
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace qv
