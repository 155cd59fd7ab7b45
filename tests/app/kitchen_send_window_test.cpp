// "Печать Заказа" in the running window: a waiter's order reaches the kitchen printer from the
// button and from Ctrl+Shift+Z, and the button is there only when service checks are printed from
// the hall.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "files/local_data_file.h"
#include "model/terminal.h"
#include "support/cups_queue.h"
#include "support/running_window.h"
#include "support/staff.h"
#include "support/waiter_run.h"

namespace qv {
namespace {

// A folder with one dish, the waiter Анна and the kitchen check on the printer "pdf:kitchen".
void PrepareFolder(const QString& folder, bool checksAtPaymentOnly) {
    Terminal t;
    t.Paths = ProgramPaths::FromFolder(folder);
    Settings& s = t.settings;
    s.CheckBox_PokPriv = false;
    test::UsePersonalPasswords(s);
    s.CheckBox_CK = true;
    s.CheckBox_CB = false;
    s.PrinterKitchen = QStringLiteral("pdf:kitchen");
    s.CheckBox_ChekOplatKuh = checksAtPaymentOnly;
    test::AddBorschtMenu(t);
    test::AddWaiterAnna(t);
    ASSERT_EQ(SaveLocalData(t), LocalDataSaveOutcome::Saved);
}

struct KitchenRun : test::RunningWindow {
    explicit KitchenRun(const QString& folder) : RunningWindow(folder) {}
    // Анна signs in, opens table 1 and adds two borscht.
    void takeOrder() {
        script.passwordAnswers.push_back(QStringLiteral("111"));
        QTest::mouseClick(find<QPushButton>("ButtonLabel_Dostup"), Qt::LeftButton);
        ASSERT_FALSE(terminal.hall.HallSignedOut);
        auto* dishes = find<QListWidget>("ListBox2");
        ASSERT_GT(dishes->count(), 0);
        const QPoint borscht = dishes->visualItemRect(dishes->item(0)).center();
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, borscht);
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, borscht);
        ASSERT_EQ(line().Kol, 2);
    }
    AListStolB& line() {
        return *terminal.hall.TableList[terminal.hall.CurrentTableIndex]
                    ->PLStol[terminal.hall.CurrentCheckIndex]
                    ->PLStol[0];
    }
    QStringList printed() const {
        QStringList texts;
        for (const QFileInfo& file :
             QDir(inFolder(QStringLiteral("kitchen"))).entryInfoList({"*.pdf"}, QDir::Files)) {
            texts << test::PdfText(file.filePath());
        }
        return texts;
    }
};

TEST(KitchenSendWindow, TheButtonAndTheShortcutSendTheOrderToTheKitchenPrinter) {
    QTemporaryDir home;
    PrepareFolder(home.path(), false);
    KitchenRun run(home.path());
    run.start();
    run.takeOrder();
    auto* send = run.find<QPushButton>("ButtonLabel_ZakKuh");
    ASSERT_FALSE(send->isHidden());
    QTest::mouseClick(send, Qt::LeftButton);
    QStringList checks = run.printed();
    ASSERT_EQ(checks.size(), 1);
    EXPECT_TRUE(checks[0].contains(QStringLiteral("Чек для кухни")));
    EXPECT_TRUE(checks[0].contains(QStringLiteral("Борщ, 100")));
    EXPECT_TRUE(checks[0].contains(QStringLiteral("Официант: Анна"))) << checks[0].toStdString();
    EXPECT_DOUBLE_EQ(run.line().BilPet, 2);
    EXPECT_TRUE(run.script.messages.empty());

    // One more borscht, sent with Ctrl+Shift+Z: only the new one is printed.
    auto* dishes = run.find<QListWidget>("ListBox2");
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                       dishes->visualItemRect(dishes->item(0)).center());
    run.trigger("ActionShift_Z");
    checks = run.printed();
    ASSERT_EQ(checks.size(), 2);
    EXPECT_DOUBLE_EQ(run.line().BilPet, 3);
}

TEST(KitchenSendWindow, WithChecksAtPaymentOnlyTheButtonIsHiddenAndTheShortcutDoesNothing) {
    QTemporaryDir home;
    PrepareFolder(home.path(), true);
    KitchenRun run(home.path());
    run.start();
    run.takeOrder();
    EXPECT_TRUE(run.find<QPushButton>("ButtonLabel_ZakKuh")->isHidden());
    EXPECT_TRUE(
        run.find<QPushButton>("ButtonLabel_DobZak")->isHidden());  // orders go to the database by themselves
    run.trigger("ActionShift_Z");
    EXPECT_TRUE(run.printed().isEmpty());
    EXPECT_DOUBLE_EQ(run.line().BilPet, 0);
}

}  // namespace
}  // namespace qv
