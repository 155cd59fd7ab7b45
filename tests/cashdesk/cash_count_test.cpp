// Counting and clearing the cash drawer: the lines of the count, the registrar's interim report
// before it, the report period it starts again, and the password and question that guard the
// clearing.
#include "cashdesk/cash_count.h"

#include <gtest/gtest.h>

#include "checks/cash_desk_fixture.h"
#include "files/action_log_codes.h"
#include "i18n/message_lines.h"
#include "model/money.h"

namespace qv {
namespace {

using test::kTestNow;

// Fifteen spaces pad each line of the count on both sides, so the expected text must match this
// padding character for character.
const QString kMargin(15, QLatin1Char(' '));

// Builds one expected line: margin, caption, two spaces, the amount as already formatted, " руб."
// and the margin again. The count's text is compared against these exactly, so any change to the
// spacing fails here.
QString Line(const char* caption, const char* amount) {
    return kMargin + QString::fromUtf8(caption) + QStringLiteral("  ") + QString::fromUtf8(amount) +
           QStringLiteral(" руб.") + kMargin;
}

// The fixture's storage stays connected to the terminal for the drawer's lifetime. With registrar
// true, Check_IspFisReg is set and the count goes through the registrar journal.
struct Drawer : test::CashDesk {
    explicit Drawer(bool registrar = false) : CashDesk(FiscalRegistrarKind::Atol) {
        terminal.settings.Check_IspFisReg = registrar;
        terminal.services.ConnectStorage(&storage);
    }
    // Runs before the member storage is destroyed, so the connection made in the constructor is
    // dropped while storage still exists. The cast gives the null pointer the storage's pointer
    // type.
    ~Drawer() { terminal.services.ConnectStorage(static_cast<test::RecordingStorage*>(nullptr)); }
    // Adds one record to CashList, dated just before kTestNow. Its total, cash, change and advance
    // go into Sum_Itg, Nalich, Sdacha and Avans.
    void Hold(Real total, Real cash, Real change, Real advance) {
        auto paid = std::make_unique<AListKas>();
        paid->Dat = kTestNow - 0.01;
        paid->NChek = 1;
        paid->Sum_Itg = total;
        paid->Nalich = cash;
        paid->Sdacha = change;
        paid->Avans = advance;
        terminal.cash.CashList.push_back(std::move(paid));
    }
    test::RecordingStorage storage;
};

TEST(CashCount, ShowsTheTakingsTheCashAndTheAdvancesUnderItsCaption) {
    struct Case {
        const char* name;
        bool paymentMethods;
        std::vector<std::array<Real, 4>> records;  // total, cash, change, advance
        QStringList lines;
    };
    // Worked numbers. With payment methods, 850 + 400 gives the caption's 1250.00, and the cash
    // line's 850.00 is 1000 less the 150 of Sdacha. In the third case, 300 − 100 gives 200.00, 280
    // − 100 gives 180.00, and the 20 in Avans gets its own line. Without payment methods only the
    // caption line is shown.
    const Case cases[] = {
        {"an empty drawer", false, {}, {Line("Касса составляет", "0.00")}},
        {"payment methods add the cash",
         true,
         {{850, 1000, 150, 0}, {400, 0, 0, 0}},
         {Line("Касса составляет", "1250.00"), Line("Наличные", "850.00")}},
        {"advances get their own line",
         true,
         {{300, 280, 0, 20}, {-100, -100, 0, 0}},
         {Line("Касса составляет", "200.00"), Line("Наличные", "180.00"), Line("Аванс / Бонус", "20.00")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawer drawer;
        drawer.terminal.settings.CheckBox_IspSposOpl = c.paymentMethods;
        for (const auto& r : c.records) {
            drawer.Hold(r[0], r[1], r[2], r[3]);
        }
        // An old period start, so the check after the count can see that the count moved it
        // forward.
        drawer.terminal.cash.ReportPeriodFrom = 1;
        EXPECT_TRUE(CountCash(drawer.terminal, [](int) {}));
        ASSERT_EQ(drawer.prompts.messages.size(), 1u);
        const auto& shown = drawer.prompts.messages[0];
        // The shown text is the expected lines joined by a blank line between each pair.
        EXPECT_EQ(shown.text, c.lines.join(QStringLiteral("\n\n")));
        EXPECT_EQ(shown.caption, QStringLiteral("Касса"));
        EXPECT_EQ(shown.kind, MessageKind::Information);
        // The reports start again from the working day.
        EXPECT_GT(drawer.terminal.cash.ReportPeriodFrom, kTestNow - 1);
    }
}

TEST(CashCount, TheRegistrarPrintsItsInterimReportFirstAndItsFailureEndsTheCount) {
    {
        Drawer drawer(true);
        drawer.Hold(850, 850, 0, 0);
        EXPECT_TRUE(CountCash(drawer.terminal, [](int) {}));
        const QString journal = drawer.Journal().join(u'\n');
        EXPECT_TRUE(journal.contains(QStringLiteral("ОТЧЁТ БЕЗ ГАШЕНИЯ"))) << journal.toStdString();
        EXPECT_FALSE(journal.contains(QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ")));
        EXPECT_EQ(drawer.prompts.messages.size(), 1u);
    }
    {
        Drawer drawer(true);
        // Set so the last check can prove that a failed registrar leaves the report period where
        // it was.
        drawer.terminal.cash.ReportPeriodFrom = 1;
        // Blocking the journal file makes the registrar's interim report fail; the file is
        // unblocked again before the checks.
        test::BlockFile(drawer.JournalPath());
        drawer.prompts.yesNoAnswers.push_back(false);  // no second attempt
        EXPECT_FALSE(CountCash(drawer.terminal, [](int) {}));
        test::UnblockFile(drawer.JournalPath());
        // The registrar error is the only code logged; the count itself leaves no entry.
        EXPECT_EQ(drawer.log.Codes(), std::vector<int>{kLogRegistrarError});
        ASSERT_EQ(drawer.prompts.messages.size(), 1u);
        EXPECT_TRUE(drawer.prompts.messages[0].caption.isEmpty()) << "only the registrar's failure is told";
        EXPECT_EQ(drawer.terminal.cash.ReportPeriodFrom, 1);
    }
}

TEST(ClearCash, EmptiesTheDrawerAfterThePasswordAndTheQuestion) {
    struct Case {
        const char* name;
        const char* password;
        bool yes;
        bool cleared;
    } cases[] = {
        {"cleared", "2024", true, true},
        {"a wrong password", "99", true, false},
        {"a No", "2024", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawer drawer;
        Settings& s = drawer.terminal.settings;
        s.CheckBox_ParolZakDen = true;
        // The stored password the cases answer against. "99" fails it, and a No stops even the
        // right password.
        s.Password_ParolZakDen = QStringLiteral("2024");
        drawer.Hold(850, 850, 0, 0);
        drawer.prompts.passwordAnswers.push_back(QString::fromUtf8(c.password));
        drawer.prompts.yesNoAnswers.push_back(c.yes);
        EXPECT_EQ(ClearCash(drawer.terminal), c.cleared);
        EXPECT_EQ(drawer.terminal.cash.CashList.empty(), c.cleared);
        // The storage sees one DrawerEmptied call only when the drawer was really cleared.
        EXPECT_EQ(drawer.storage.Count("DrawerEmptied"), c.cleared ? 1 : 0);
        EXPECT_EQ(drawer.log.Codes(), c.cleared ? std::vector<int>{kLogCashCleared} : std::vector<int>{});
        if (c.cleared) {
            EXPECT_EQ(drawer.prompts.questions.back().text.trimmed(),
                      QStringLiteral("Вы хотите очистить кассу?"));
            // Earlier messages are dropped so that messages[0] is the new count's, which after
            // clearing starts at 0.00.
            drawer.prompts.messages.clear();
            ASSERT_TRUE(CountCash(drawer.terminal, [](int) {}));
            EXPECT_TRUE(drawer.prompts.messages[0].text.startsWith(Line("Касса составляет", "0.00")));
        }
    }
}

}  // namespace
}  // namespace qv
