// A whole table's story on the running window: the waiter takes an order and prints the bill on a
// printer of the system, the cashier takes 1000.00 in cash for a due of 850.00 in the payment
// dialog, the fiscal receipt and the customer display show the change, the table is free, and the
// paid check is in the cash drawer and the order history, also after a restart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "checks/device_test_support.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/cups_queue.h"
#include "support/files.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/waiter_run.h"
#include "ui/common/widget_prompts.h"

namespace qv {
namespace {

QString Money(const char* text) {
    QString value = QString::fromUtf8(text);
    value.replace(u'.', SystemDecimalSeparator());
    return value;
}

// The two lines the customer display's window shows, trimmed.
QStringList DisplayLines() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("CustomerDisplayWindow")) {
            return {window->findChild<QLabel*>(QStringLiteral("CustomerDisplayUpperLine"))->text().trimmed(),
                    window->findChild<QLabel*>(QStringLiteral("CustomerDisplayLowerLine"))->text().trimmed()};
        }
    }
    return {};
}

void PrepareFolder(const QString& folder, const QString& billPrinter) {
    test::PrepareWaiterFolder(folder, [&](Settings& s) {
        s.CheckBox_IspSensor = false;  // amounts typed, not on the keypad
        s.ServiceChargeKind = kServicePercent;
        s.ServiceChargeValue = 5;
        s.Radio_MetdRashObs1 = 1;  // of the dishes' sum
        s.CheckBox_COb = true;
        s.PrinterClient = billPrinter;
        s.SpinEdit_KolCopChek = 1;
        s.CheckBox_IspSposOpl = true;
        s.Check_IspFisReg = true;
        s.Radio_VibFisReg0 = 1;  // the first registrar kind
        s.Check_IspDispPok = true;
        s.Radio_VibDispPok0 = 1;
        s.CheckBox_IstorZakz = true;
        s.IspolZvuk = false;
        s.CheckBox_PoslNadpB = false;  // the display keeps the change instead of the closing text
    });
}

struct PaymentRun : test::WaiterRun {
    explicit PaymentRun(const QString& folder) : WaiterRun(folder) {}

    // Plov, Mors and a steak on table 1: 2 x 150.00, 1 x 99.99 and 1 x 494.74 with 10 % off.
    void takeOrder() {
        signIn();
        ASSERT_FALSE(terminal.hall.HallSignedOut);
        AListStol& order = *terminal.hall.TableList[terminal.hall.CurrentTableIndex]
                                ->PLStol[terminal.hall.CurrentCheckIndex];
        const std::pair<const char*, std::pair<Real, Real>> lines[] = {
            {"Плов", {2, 150}}, {"Морс", {1, 99.99}}, {"Стейк", {1, 494.74}}};
        Integer id = 31;
        for (const auto& [name, figures] : lines) {
            auto dish = test::WaiterMenuDish(id++, QString::fromUtf8(name), figures.second);
            auto line = std::make_unique<AListStolB>();
            FillLineFromDish(*line, *dish);
            line->Kol = figures.first;
            order.PLStol.push_back(std::move(line));
        }
        order.Skidka = 10;
        order.Naim_OB = QStringLiteral("Анна");
        order.Otvets = kResponsibleWaiter;
        AssignCheckNumber(terminal, order);
        terminal.run.TableStateDirty = true;
    }
    QStringList journal() const {
        return test::SimplifiedLines(test::ReadFileText(inFolder(QStringLiteral("fiscal-journal.txt"))));
    }
};

TEST(PaymentPath, BillThenCashPaymentFreesTheTableAndBooksTheCheckThatSurvivesARestart) {
    QTemporaryDir home;
    test::CupsQueue bills;
    PrepareFolder(home.path(), bills.name());
    {
        PaymentRun run(home.path());
        run.start();
        run.takeOrder();

        // The bill.
        QTest::mouseClick(run.find<QPushButton>("ButtonLabel_Chek"), Qt::LeftButton);
        const QStringList printed = bills.WaitForJobs(1);
        ASSERT_EQ(printed.size(), 1);
        const QString bill = printed[0].simplified();
        for (const QString& expected :
             {QStringLiteral("Плов"), QStringLiteral("Морс"), Money("150.00"), Money("99.99"),
              QStringLiteral("Сумма ") + Money("894.73"), QStringLiteral("Скидка (10%) ") + Money("89.47"),
              QStringLiteral("Обслуживание (5"), QStringLiteral("К оплате ") + Money("850.00")}) {
            EXPECT_TRUE(bill.contains(expected)) << expected.toStdString() << "\n" << bill.toStdString();
        }
        EXPECT_TRUE(run.check().BPChek);

        // The payment, in the real dialog.
        WidgetPrompts windowPrompts(run.terminal.texts, &run.window, &run.terminal.settings);
        run.script.paymentWindow = &windowPrompts;
        QString totalShown;
        QString changeShown;
        QString cashlessShown;
        {
            const test::ModalAnswer answer([&](QWidget* dialog) {
                totalShown = run.find<QLabel>("ButtonLabel34")->text();
                auto* cash = test::Child<QLineEdit>(dialog, "Edit_Nal");
                cash->selectAll();
                QTest::keyClicks(cash, Money("1000.00"));
                changeShown = test::Child<QLineEdit>(dialog, "Edit_Sdach")->text();
                cashlessShown = test::Child<QLineEdit>(dialog, "Edit_Elektr")->text();
                QTest::mouseClick(test::Child<QPushButton>(dialog, "Button_Opl"), Qt::LeftButton);
            });
            run.find<QLabel>("ButtonLabel34")->clear();  // only the payment fills it from here on
            run.script.yesNoCancelAnswers.push_back(YesNoCancel::No);  // no second client check
            QTest::mouseClick(run.find<QPushButton>("ButtonLabel_Oplat"), Qt::LeftButton);
        }
        EXPECT_EQ(totalShown, Money("850.00"));  // the order screen's total while it is paid
        EXPECT_EQ(changeShown, Money("150.00"));
        EXPECT_TRUE(cashlessShown.isEmpty());

        const QString receipt = run.journal().join(u'\n');
        EXPECT_TRUE(receipt.contains(QStringLiteral("1000.00"))) << receipt.toStdString();
        EXPECT_TRUE(receipt.contains(QStringLiteral("150.00"))) << receipt.toStdString();
        EXPECT_EQ(DisplayLines(), QStringList({QStringLiteral("Сдача - Наличные"), Money("150.00")}));
        EXPECT_TRUE(run.check().PLStol.empty());
        ASSERT_EQ(run.terminal.cash.CashList.size(), 1u);
        const AListKas& entry = *run.terminal.cash.CashList[0];
        EXPECT_DOUBLE_EQ(entry.Nalich, 1000);
        EXPECT_DOUBLE_EQ(entry.Sdacha, 150);
        EXPECT_DOUBLE_EQ(entry.Sum_Itg, 850);
        EXPECT_EQ(entry.PLStol->size(), 3u);
        ASSERT_EQ(run.terminal.cash.CashHistoryList.size(), 1u);
        run.script.paymentWindow = nullptr;
    }
    // After a restart the cash drawer and the history still hold the paid check.
    PaymentRun again(home.path());
    again.start();
    ASSERT_EQ(again.terminal.cash.CashList.size(), 1u);
    ASSERT_EQ(again.terminal.cash.CashHistoryList.size(), 1u);
    EXPECT_DOUBLE_EQ(again.terminal.cash.CashHistoryList[0]->Sum_Itg, 850);
    EXPECT_TRUE(again.terminal.hall.TableList[0]->PLStol[0]->PLStol.empty());
}

}  // namespace
}  // namespace qv
