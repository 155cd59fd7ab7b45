// The demo establishment, as the run script starts it: a waiter's order sent to the kitchen comes out
// as PDF files in the demo's check folders, with no printer installed.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "demo/demo_establishment.h"
#include "files/local_data_file.h"
#include "model/terminal.h"
#include "support/cups_queue.h"
#include "support/running_window.h"

namespace qv {
namespace {

// Collects the text of every PDF under the folder's checks subfolder, its subfolders included, one
// entry per file; an empty list means no check file was written at all.
QStringList PrintedChecks(const QString& folder) {
    QStringList texts;
    QDirIterator files(folder + QStringLiteral("/checks"), {QStringLiteral("*.pdf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        texts << test::PdfText(files.next());
    }
    return texts;
}

TEST(DemoKitchenChecks, ASentOrderComesOutInTheDemosCheckFolders) {
    // The demo data is saved into this temporary folder by a terminal that goes out of scope
    // first, so the running window below loads it from the saved file, as a fresh start would.
    QTemporaryDir home;
    {
        Terminal demo;
        demo.Paths = ProgramPaths::FromFolder(home.path());
        FillDemoEstablishment(demo);
        ASSERT_EQ(SaveLocalData(demo), LocalDataSaveOutcome::Saved);
    }
    test::RunningWindow run(home.path());
    run.start();
    run.click("ToolButton_Hall");  // from the welcome page the demo opens on
    // The waiter's password is queued only when the hall comes up signed out; pressing the access
    // button then consumes that scripted answer.
    if (run.terminal.hall.HallSignedOut) {
        run.script.passwordAnswers.push_back(QStringLiteral("2222"));  // the demo's waiter
        QTest::mouseClick(run.find<QPushButton>("ButtonLabel_Dostup"), Qt::LeftButton);
        ASSERT_FALSE(run.terminal.hall.HallSignedOut);
    }
    auto* dishes = run.find<QListWidget>("ListBox2");
    ASSERT_TRUE(dishes->isVisible());
    ASSERT_GT(dishes->count(), 0);
    // Double-clicking the first dish's row adds it to the current check, which the assertion below
    // checks.
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                       dishes->visualItemRect(dishes->item(0)).center());
    // The row text up to the first " - " is taken as the dish name: a row "A - B" yields "A".
    const QString dish = dishes->item(0)->text().section(QStringLiteral(" - "), 0, 0).trimmed();
    auto* send = run.find<QPushButton>("ButtonLabel_ZakKuh");
    const auto& order = *run.terminal.hall.TableList[run.terminal.hall.CurrentTableIndex]
                             ->PLStol[run.terminal.hall.CurrentCheckIndex];
    ASSERT_FALSE(order.PLStol.empty()) << "table " << run.terminal.hall.CurrentTableIndex;
    ASSERT_TRUE(send->isVisible() && send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);

    const QStringList checks = PrintedChecks(home.path());
    ASSERT_FALSE(checks.isEmpty()) << "messages: " << run.script.messages.size();
    // Only the first ten characters of the name must appear somewhere in the joined text of all
    // check files, so a check that shortens long names still matches.
    EXPECT_TRUE(checks.join(u'\n').contains(dish.left(10))) << dish.toStdString() << "\n"
                                                            << checks.join(u'\n').toStdString();
}

}  // namespace
}  // namespace qv
