// A whole cash day on the running window: three tables paid (one with a discount, one with a
// service charge set by hand, one partly by card), money put into the drawer and taken out on the
// keypad, and the day closed with " Закрытие кассового дня " in the real closing dialog. The
// closing report is the spreadsheet in the report folder, read back cell by cell; the registrar's
// journal holds its Z-report; the owner's mail arrives at the test's mail server with the workbook
// attached; after a restart the closed day is kept and the settings page shows its report again as
// a "_copy".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_controller.h"
#include "checks/device_test_support.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/record_operations.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/smtp_server.h"
#include "support/temporary_home.h"
#include "support/test_terminal.h"
#include "support/waiter_run.h"
#include "support/xlsx_reading.h"
#include "ui/common/widget_prompts.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

using test::SmtpServer;

void PrepareFolder(const QString& folder, const SmtpServer& server) {
    test::PrepareWaiterFolder(folder, [&](Settings& s) {
        s.Pok_Predupr = false;
        s.IspolZvuk = false;
        s.CheckBox_COb = false;
        s.ServiceChargeValue = 0;  // a charge only where one is set by hand
        s.CheckBox_IspSposOpl = true;
        s.Check_IspFisReg = true;
        s.Radio_VibFisReg0 = 1;
        s.Check_IspPayCARD = true;
        s.CheckBox_IstorZakz = true;
        s.CheckBox_RazrIzyt_Deneg = true;
        s.ReportsToScreen = true;
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
        s.CheckBox_OtprOtchMail = true;
        s.Edit_OtchMail = QStringLiteral("owner@example.org");
        s.Edit_PNHost = QStringLiteral("127.0.0.1");
        s.SpinEdit_PNPort = server.port();
        s.Edit_PNLogin = SmtpServer::Login();
        s.PasswordEdit_PNParol = SmtpServer::Password();
        s.Edit_PNEmail = QStringLiteral("cafe@cafe.example");
    });
}

struct DayRun : test::WaiterRun {
    explicit DayRun(const QString& folder) : WaiterRun(folder) {}

    // Table `digit`: the lines given, a discount, a service charge set by hand; paid with `cash`
    // of the due in cash and the rest by card.
    void payTable(Qt::Key digit, const std::vector<std::pair<const char*, std::pair<Real, Real>>>& lines,
                  Byte discount, Real service, std::optional<Real> cash = std::nullopt) {
        typeTable(digit);
        AListStol& order = *terminal.hall.TableList[terminal.hall.CurrentTableIndex]
                                ->PLStol[terminal.hall.CurrentCheckIndex];
        Integer id = 40 + static_cast<Integer>(terminal.hall.CurrentTableIndex) * 5;
        for (const auto& [name, figures] : lines) {
            auto dish = test::WaiterMenuDish(id++, QString::fromUtf8(name), figures.second);
            auto line = std::make_unique<AListStolB>();
            FillLineFromDish(*line, *dish);
            line->Kol = figures.first;
            order.PLStol.push_back(std::move(line));
        }
        order.Skidka = discount;
        order.Klient = 2;
        order.IzmObsl = service > 0;
        order.Obsluz = service;
        AssignCheckNumber(terminal, order);
        terminal.run.TableStateDirty = true;
        const Real due = OrderTotals(terminal.settings, order).total;
        script.paymentAnswers.push_back(PaymentAmounts{due, cash.value_or(due), 0, true, {}});
        QTest::mouseClick(find<QPushButton>("ButtonLabel_Oplat"), Qt::LeftButton);
        ASSERT_TRUE(order.PLStol.empty()) << "table " << terminal.hall.CurrentTableIndex + 1 << " not paid";
    }
    QStringList journal() const {
        return test::SimplifiedLines(test::ReadFileText(inFolder(QStringLiteral("fiscal-journal.txt"))));
    }
};

QString CellText(const test::XlsxSheet& sheet, const char* name) {
    const auto found = sheet.cells.find(QString::fromLatin1(name));
    return found == sheet.cells.end() ? QString() : found->second.text;
}

// The figures of the day as the workbook shows them, by cell.
void ExpectTheDaysFigures(const test::XlsxSheet& sheet, const QString& today) {
    ASSERT_TRUE(sheet.problem.isEmpty()) << sheet.problem.toStdString();
    const std::pair<const char*, QString> cells[] = {
        {"A1", QStringLiteral("Кафе «Ромашка»")},
        {"A3", QStringLiteral("Кассовый день: ") + today + QStringLiteral(" №1")},
        // 360.00 (10 % off 400.00), 525.00 (500.00 and 25.00 service), 400.00.
        {"B7", QStringLiteral("3")},
        {"C7", QStringLiteral("6")},
        {"D7", QStringLiteral("1285.00")},
        {"B8", QStringLiteral("1")},
        {"D8", QStringLiteral("40.00")},
        {"B9", QStringLiteral("1")},
        {"D9", QStringLiteral("25.00")},
        {"B10", QStringLiteral("1")},
        {"D10", QStringLiteral("500.00")},
        {"B11", QStringLiteral("1")},
        {"D11", QStringLiteral("200.00")},
        {"A13", QStringLiteral("Закрыл кассу: Ольга")},
        // What the closer hands over counts the money put in and taken out: 1285.00 + 500.00 - 200.00,
        // of which cash 985.00 + 300.00.
        {"D13", QStringLiteral("1585.00")},
        {"A14", QStringLiteral("Наличные")},
        {"D14", QStringLiteral("1285.00")},
        {"A15", QStringLiteral("Безналичные")},
        {"D15", QStringLiteral("300.00")},
    };
    for (const auto& [name, text] : cells) {
        EXPECT_EQ(CellText(sheet, name), text) << name;
    }
}

TEST(CashDayClosingPath, ADayIsPaidClosedReportedMailedAndShownAgainAfterARestart) {
    test::TemporaryHome home;
    QTemporaryDir folder;
    SmtpServer server;
    PrepareFolder(folder.path(), server);
    QString today;
    QString workbook;
    {
        DayRun run(folder.path());
        run.start();
        run.controller->UseMailCertificates(server.caFile());
        today = ToQDate(CurrentTime(run.terminal)).toString(QStringLiteral("dd.MM.yyyy"));
        run.signIn();
        ASSERT_FALSE(run.terminal.hall.HallSignedOut);
        run.payTable(Qt::Key_1, {{"Плов", {2, 150}}, {"Морс", {1, 100}}}, 10, 0);
        run.payTable(Qt::Key_2, {{"Стейк", {1, 500}}}, 0, 25);
        run.payTable(Qt::Key_3, {{"Борщ", {2, 200}}}, 0, 0, 100);  // 300.00 by card
        ASSERT_EQ(run.terminal.cash.CashList.size(), 3u);

        run.click("ToolButton_Cash");
        ASSERT_EQ(run.window.currentPage(), MainPage::CashClosing);
        run.script.keypadAnswers = {500, 200};
        test::Press(&run.window, "Vnesen_DenegSredstv");
        test::Press(&run.window, "Izyat_DenegSredstv");
        ASSERT_EQ(run.terminal.cash.CashList.size(), 5u);

        // The closing, in the real dialog: a name is typed, the first shift of today is kept.
        WidgetPrompts windowPrompts(run.terminal.texts, &run.window, &run.terminal.settings);
        run.script.closingWindow = &windowPrompts;
        run.script.yesNoAnswers.push_back(true);  // "Вы уверены, что хотите закрыть кассовый день?"
        {
            const test::ModalAnswer answer([](QWidget* dialog) {
                EXPECT_EQ(dialog->objectName(), "TAForm13");
                test::Child<QLineEdit>(dialog, "Edit1")->setText(QStringLiteral("Ольга"));
                test::Press(dialog, "Button_OK");
            });
            test::Press(&run.window, "Zakrit_Kassa");
        }
        run.script.closingWindow = nullptr;
        ASSERT_EQ(run.terminal.cash.CashDayList.size(), 1u);
        EXPECT_TRUE(run.terminal.cash.CashList.empty());
        EXPECT_EQ(run.window.statusPanel(1)->text(), run.terminal.Message(kMsgCashDayClosing));

        ASSERT_EQ(run.script.openedDocuments.size(), 1);
        workbook = run.script.openedDocuments[0];
        EXPECT_EQ(QFileInfo(workbook).fileName(),
                  QStringLiteral("Закрытие кассового дня ") + today + ".xlsx");
        EXPECT_EQ(QFileInfo(workbook).absolutePath(),
                  home.Path(QStringLiteral("Documents/Закрытие кассы и Отчёты Quorvel 2.09")));
        ExpectTheDaysFigures(test::ReadXlsx(workbook), today);

        const QString journal = run.journal().join(u'\n');
        const QString zReport = journal.mid(journal.lastIndexOf(QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ")));
        for (const QString& line : {QStringLiteral("ОТЧЁТ С ГАШЕНИЕМ"), QStringLiteral("Продажи (3) 1285.00"),
                                    QStringLiteral("Внесено 500.00"), QStringLiteral("Изъято 200.00"),
                                    QStringLiteral("Смена 1 закрыта")}) {
            EXPECT_TRUE(zReport.contains(line)) << line.toStdString() << "\n" << journal.toStdString();
        }

        // The mail goes out while the window goes on; the owner gets the workbook.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.ReceivedCount() == 1; }, 60000));
        const test::ReceivedMail mail = server.Received(0);
        EXPECT_EQ(mail.subject, QStringLiteral("Закрытие кассового дня ") + today + QStringLiteral(" - 1"));
        EXPECT_EQ(mail.to, QStringLiteral("owner@example.org"));
        EXPECT_EQ(mail.from, QStringLiteral("\"Quorvel 2.09\" <cafe@cafe.example>"));
        EXPECT_TRUE(mail.body.contains(QStringLiteral("Закрыл кассу: Ольга"))) << mail.body.toStdString();
        EXPECT_TRUE(mail.body.contains(QStringLiteral("1285.00"))) << mail.body.toStdString();
        ASSERT_EQ(mail.attachments.size(), 1u);
        EXPECT_EQ(mail.attachments[0].name, QFileInfo(workbook).fileName());
        EXPECT_EQ(mail.attachments[0].content, test::ReadFileBytes(workbook));
        EXPECT_TRUE(run.script.AllAnswersUsed());
    }

    // After a restart: the closed day is kept, the drawer is empty, and the settings page shows the
    // day's report again under its own name with "_copy", leaving the first file as it was.
    DayRun again(folder.path());
    again.start();
    ASSERT_EQ(again.terminal.cash.CashDayList.size(), 1u);
    EXPECT_EQ(again.terminal.cash.CashDayList[0]->Zakril, QStringLiteral("Ольга"));
    EXPECT_TRUE(again.terminal.cash.CashList.empty());
    const QByteArray first = test::ReadFileBytes(workbook);

    again.click("ToolButton_Settings");
    ASSERT_EQ(again.window.currentPage(), MainPage::Settings);
    again.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(SettingsPage::CashClosing);
    again.find<QDateEdit>("DateEdit_PokZD")->setDate(QDate::fromString(today, QStringLiteral("dd.MM.yyyy")));
    again.find<QComboBox>("Combo_Smena")->setCurrentIndex(0);
    test::Press(&again.window, "Button_PokZD");
    ASSERT_EQ(again.script.openedDocuments.size(), 1);
    const QString copy = again.script.openedDocuments[0];
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("Закрытие кассового дня ") + today + "_copy.xlsx");
    ExpectTheDaysFigures(test::ReadXlsx(copy), today);
    EXPECT_EQ(test::ReadFileBytes(workbook), first);

    // A shift that was never closed is told.
    again.find<QComboBox>("Combo_Smena")->setCurrentIndex(1);
    test::Press(&again.window, "Button_PokZD");
    EXPECT_EQ(test::MessagesShown(again.script, again.terminal, kMsgNoSuchCashDay), 1);
    EXPECT_EQ(again.script.openedDocuments.size(), 1);
}

}  // namespace
}  // namespace qv
