// The cash closing and reports page on the running window: the drawer's story from a deposit on the
// keypad to a cleared drawer, the link bars asking the period and showing or printing what they
// build, the reports the settings do not offer, and where reports go kept over a restart.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/report_output.h"
#include "hall/access/work_modes.h"
#include "model/clock.h"
#include "support/cups_queue.h"
#include "support/waiter_run.h"

namespace qv {
namespace {

const QString kMargin(15, QLatin1Char(' '));

QString CountLine(const char* caption, const char* amount) {
    return kMargin + QString::fromUtf8(caption) + QStringLiteral("  ") + QString::fromUtf8(amount) +
           QStringLiteral(" руб.") + kMargin;
}

// A cash desk in file mode: touch control on, no questions before a movement, no client check.
void PrepareCashFolder(const QString& folder, const std::function<void(Settings&)>& adjust = {}) {
    test::PrepareWaiterFolder(folder, [&](Settings& s) {
        s.Pok_Predupr = false;
        s.CheckBox_COb = false;
        s.IspolZvuk = false;
        if (adjust) {
            adjust(s);
        }
    });
}

struct CashRun : test::RunningWindow {
    explicit CashRun(const QString& folder) : RunningWindow(folder) {}
    void enterCashMode() {
        click("ToolButton_Cash");
        ASSERT_EQ(window.currentPage(), MainPage::CashClosing);
    }
    void press(const char* name) { test::Press(&window, name); }
    // The text of the last count shown under its caption "Касса".
    QString lastCount() const {
        for (auto shown = script.messages.rbegin(); shown != script.messages.rend(); ++shown) {
            if (shown->caption == QStringLiteral("Касса")) {
                return shown->text;
            }
        }
        return {};
    }
    // A paid check in the drawer: 850.00, of which 800.00 in cash and 50.00 from a card's advance.
    void holdPaidCheck() {
        auto paid = std::make_unique<AListKas>();
        paid->Dat = CurrentTime(terminal) - 0.01;
        paid->NChek = 1;
        paid->Sum_Itg = 850;
        paid->Nalich = 800;
        paid->Avans = 50;
        terminal.cash.CashList.push_back(std::move(paid));
    }
};

TEST(CashPage, DepositWithdrawCountAndClearTheDrawer) {
    QTemporaryDir home;
    PrepareCashFolder(home.path());
    CashRun run(home.path());
    run.start();
    run.enterCashMode();
    run.holdPaidCheck();

    run.script.keypadAnswers = {500, 200};
    run.press("Vnesen_DenegSredstv");
    run.press("Izyat_DenegSredstv");
    ASSERT_EQ(run.terminal.cash.CashList.size(), 3u);

    run.press("Podsc_Kass");
    EXPECT_EQ(run.lastCount(),
              QStringList({CountLine("Касса составляет", "1150.00"), CountLine("Наличные", "1100.00"),
                           CountLine("Аванс / Бонус", "50.00")})
                  .join(QStringLiteral("\n\n")));

    run.script.yesNoAnswers.push_back(true);
    run.press("Ochist_Kass");
    EXPECT_TRUE(run.terminal.cash.CashList.empty());
    run.press("Podsc_Kass");
    EXPECT_EQ(run.lastCount(),
              CountLine("Касса составляет", "0.00") + QStringLiteral("\n\n") + CountLine("Наличные", "0.00"));
    EXPECT_TRUE(run.script.AllAnswersUsed());
}

// A sale in the history inside the period every item is given.
void AddSaleToHistory(Terminal& terminal) {
    auto sale = std::make_unique<AListKas>();
    sale->Dat = CurrentTime(terminal) - 0.1;
    sale->NChek = 1;
    sale->Sum_Itg = 300;
    sale->Nalich = 300;
    auto line = std::make_unique<AListStolB>();
    line->ID = 11;
    line->Naim = QStringLiteral("Борщ");
    line->Cena = 300;
    line->Kol = 1;
    sale->PLStol->push_back(std::move(line));
    terminal.cash.CashHistoryList.push_back(std::move(sale));
}

ReportPeriodChoice TodayPeriod(const Terminal& terminal) {
    ReportPeriodChoice period;
    period.from = CurrentTime(terminal) - 1;
    period.to = CurrentTime(terminal) + 1;
    return period;
}

// Each item offered asks its period (the grouping only for "Заказы по"), then shows what the
// report list builds for that period; an empty history ends an item that tests it with message 1241.
TEST(CashPage, EveryLinkBarItemAsksItsPeriodAndShowsWhatItBuilds) {
    QTemporaryDir home;
    PrepareCashFolder(home.path(), [](Settings& s) { s.CheckBox_IspDostavka = true; });
    CashRun run(home.path());
    run.start();
    run.enterCashMode();
    AddSaleToHistory(run.terminal);
    // On file too: a report that narrows the history in memory reads it back from its file.
    run.terminal.services.ledger().BookPayment(run.terminal, *run.terminal.cash.CashHistoryList.back());
    run.terminal.services.ledger().Flush();
    for (const CashReportEntry& entry : CashReportEntries()) {
        if (!CashReportAvailable(entry, run.terminal.settings)) {
            continue;
        }
        SCOPED_TRACE(entry.objectName);
        auto* item = run.find<QPushButton>(entry.objectName);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->text().isEmpty());
        const std::size_t asked = run.script.periodWithGrouping.size();
        const std::size_t shown = run.script.shownReports.size();
        if (entry.asksPeriod) {
            run.script.periodAnswers.push_back(TodayPeriod(run.terminal));
        }
        QTest::mouseClick(item, Qt::LeftButton);
        ASSERT_EQ(run.script.periodWithGrouping.size(), asked + (entry.asksPeriod ? 1 : 0));
        if (entry.asksPeriod) {
            EXPECT_EQ(run.script.periodWithGrouping.back(), entry.withGrouping);
        }
        if (entry.build != nullptr) {
            const std::optional<CashReport> built = BuildCashReport(run.terminal, entry);
            ASSERT_EQ(run.script.shownReports.size(), shown + (built ? 1 : 0));
            if (built) {
                EXPECT_EQ(run.script.shownReports.back().title, built->title);
            }
        }
    }
    EXPECT_TRUE(run.script.AllAnswersUsed());

    // Without a sale in the period "Все заказы" ends with message 1241.
    run.terminal.cash.CashHistoryList.clear();
    run.script.periodAnswers.push_back(TodayPeriod(run.terminal));
    run.press("LinkBar_FasReportItems1");
    EXPECT_EQ(run.script.messages.back().text.trimmed(),
              QStringLiteral("В выбранный период, продаж не было"));
}

// With "на принтер" and a printer of the system chosen on the page a report of the link bars goes
// to that printer without a dialog; back on "на экран" it is previewed.
TEST(CashPage, ThePrinterButtonAndItsPrinterSendReportsToPaper) {
    QTemporaryDir home;
    test::CupsQueue reports;
    PrepareCashFolder(home.path());
    CashRun run(home.path());
    run.start();
    run.enterCashMode();
    AddSaleToHistory(run.terminal);
    auto* printers = run.find<QComboBox>("ComboBox_PrinterOtch");
    ASSERT_GE(printers->findText(reports.name()), 0) << "the system's printers are offered";
    printers->setCurrentIndex(printers->findText(reports.name()));
    run.press("Print_Y");
    run.script.periodAnswers.push_back(TodayPeriod(run.terminal));
    run.press("LinkBar_FasReportItems1");
    const QStringList printed = reports.WaitForJobs(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(QStringLiteral("Все заказы"))) << printed[0].toStdString();
    EXPECT_TRUE(run.script.shownReports.empty());

    run.press("Print_N");
    run.script.periodAnswers.push_back(TodayPeriod(run.terminal));
    run.press("LinkBar_FasReportItems1");
    ASSERT_EQ(run.script.shownReports.size(), 1u);
    EXPECT_EQ(run.script.shownReports[0].title, QStringLiteral("Все заказы"));
}

TEST(CashPage, WhatTheSettingsDoNotOfferIsHiddenUntilTheyAreApplied) {
    QTemporaryDir home;
    PrepareCashFolder(home.path(), [](Settings& s) {
        s.CheckBox_IspDostavka = false;
        s.CheckBox_RazrIzyt_Deneg = false;
    });
    CashRun run(home.path());
    run.start();
    run.enterCashMode();
    auto* delivery = run.find<QPushButton>("LinkBar_FasReportItems10");
    EXPECT_TRUE(delivery->isHidden());
    EXPECT_FALSE(run.find<QPushButton>("Vnesen_DenegSredstv")->isEnabled());
    EXPECT_FALSE(run.find<QPushButton>("Izyat_DenegSredstv")->isEnabled());
    EXPECT_FALSE(run.find<QPushButton>("Ochist_Kass")->isHidden());
    EXPECT_FALSE(run.find<QPushButton>("Ochist_Istor")->isHidden());

    Settings& s = run.terminal.settings;
    s.CheckBox_IspDostavka = true;
    s.CheckBox_RazrIzyt_Deneg = true;
    s.DataMode = kDatabaseMode;
    run.controller->ApplySettingsToScreens();
    EXPECT_FALSE(delivery->isHidden());
    EXPECT_TRUE(run.find<QPushButton>("Ochist_Kass")->isHidden())
        << "the drawer is cleared in file mode only";
    EXPECT_TRUE(run.find<QPushButton>("Ochist_Istor")->isHidden());
    s.DataMode = 0;
    run.enterCashMode();
    EXPECT_TRUE(run.find<QPushButton>("Vnesen_DenegSredstv")->isEnabled());
    EXPECT_TRUE(run.find<QPushButton>("Izyat_DenegSredstv")->isEnabled());
}

TEST(CashPage, WhereReportsGoAndTheirFontAreKeptOverARestart) {
    QTemporaryDir home;
    PrepareCashFolder(home.path());
    const QStringList fonts = QFontDatabase::families();
    ASSERT_FALSE(fonts.isEmpty());
    const int font = static_cast<int>(fonts.size()) - 1;
    {
        CashRun run(home.path());
        run.start();
        run.enterCashMode();
        EXPECT_TRUE(run.find<QRadioButton>("Print_N")->isChecked());
        run.terminal.run.DataChanged = false;
        run.press("Print_Y");
        EXPECT_TRUE(run.terminal.run.DataChanged);
        auto* printer = run.find<QComboBox>("ComboBox_PrinterOtch");
        printer->lineEdit()->clear();
        QTest::keyClicks(printer->lineEdit(), QStringLiteral("Office_Laser"));
        run.find<QComboBox>("FontComboBox_ShriftOtch")->setCurrentIndex(font);
        EXPECT_EQ(ReportFontName(run.terminal), fonts[font]);
        run.window.close();
    }
    CashRun again(home.path());
    again.start();
    again.enterCashMode();
    EXPECT_TRUE(again.find<QRadioButton>("Print_Y")->isChecked());
    EXPECT_FALSE(again.terminal.settings.ReportsToScreen);
    EXPECT_EQ(again.find<QComboBox>("ComboBox_PrinterOtch")->currentText(), QStringLiteral("Office_Laser"));
    EXPECT_EQ(again.terminal.settings.ReportPrinter, QStringLiteral("Office_Laser"));
    EXPECT_EQ(again.find<QComboBox>("FontComboBox_ShriftOtch")->currentIndex(), font);
}

}  // namespace
}  // namespace qv
