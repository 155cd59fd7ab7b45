// The main window's life cycle in-process, under the offscreen platform, driven by named widgets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/main_controller.h"
#include "model/terminal.h"
#include "support/files.h"
#include "support/running_window.h"
#include "ui/devices/customer_display_window.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {
namespace {

// The running window plus two helpers: reading a tool bar hint and writing the language file
// before start.
struct Program : test::RunningWindow {
    QString toolTip(const char* name) { return find<QToolButton>(name)->toolTip(); }
    // The language index file the program reads at start: four bytes, low byte first.
    void writeLanguageIndex(qint32 index) {
        // The index goes out low byte first. For example, 16 becomes 0x10, 0, 0, 0, and -1 becomes
        // four 0xFF bytes.
        const char bytes[4] = {static_cast<char>(index & 0xFF), static_cast<char>((index >> 8) & 0xFF),
                               static_cast<char>((index >> 16) & 0xFF),
                               static_cast<char>((index >> 24) & 0xFF)};
        test::WriteFileBytes(inFolder(QStringLiteral("yazik.txt")), QByteArray(bytes, 4));
    }
};

TEST(MainWindowLifecycle, StartsOnTheWelcomePageInRussianAndTouchEntersTheHall) {
    Program program;
    program.start();
    EXPECT_EQ(program.window.currentPage(), MainPage::Welcome);
    EXPECT_EQ(program.window.windowTitle(), QStringLiteral(" Quorvel 2.09"));
    EXPECT_EQ(program.toolTip("ToolButton_Hall"), QStringLiteral("Режим Бармена / Официанта"));
    // The start-up flag is cleared once start has finished.
    EXPECT_FALSE(program.terminal.run.StartupFlag);
    EXPECT_TRUE(program.controller->timers().Timer1->isActive());
    EXPECT_TRUE(
        program.window.findChild<QLabel*>("StatusPanel2")->text().contains(QStringLiteral("Сегодня")));

    // A click anywhere on the welcome page enters the hall, which is mode 1, and starts the timer
    // that saves the table state.
    QTest::mouseClick(program.window.findChild<WelcomePage*>("TabSheet_Privestv"), Qt::LeftButton);
    EXPECT_EQ(program.window.currentPage(), MainPage::Hall);
    EXPECT_EQ(program.terminal.run.CurrentMode, 1);
    EXPECT_TRUE(program.controller->timers().Timer3->isActive())
        << "the table state is saved while in the hall";
}

TEST(MainWindowLifecycle, LanguageIndexFileSelectsEnglishAndBadValuesKeepRussian) {
    struct Case {
        qint32 index;
        const char* hallHint;
    };
    // Only 1 selects English. 16, -1 and 0 all leave the Russian hint.
    const Case cases[] = {{1, "Barman / waiter mode"},
                          {16, "Режим Бармена / Официанта"},
                          {-1, "Режим Бармена / Официанта"},
                          {0, "Режим Бармена / Официанта"}};
    for (const Case& c : cases) {
        Program program;
        // The file is written before start because the program reads it only while starting.
        program.writeLanguageIndex(c.index);
        program.start();
        EXPECT_EQ(program.toolTip("ToolButton_Hall"), QString::fromUtf8(c.hallHint))
            << "yazik.txt = " << c.index;
    }
}

TEST(MainWindowLifecycle, ToolBarItemsShowTheirModePages) {
    Program program;
    program.start();
    const std::pair<const char*, MainPage> items[] = {{"ToolButton_Admin", MainPage::Admin},
                                                      {"ToolButton_Hall", MainPage::Hall},
                                                      {"ToolButton_Kitchen", MainPage::Kitchen},
                                                      {"ToolButton_Cash", MainPage::CashClosing},
                                                      {"ToolButton_Settings", MainPage::Settings}};
    for (const auto& [name, page] : items) {
        QTest::mouseClick(program.window.findChild<QToolButton*>(name), Qt::LeftButton);
        EXPECT_EQ(program.window.currentPage(), page) << name;
        // The table-state timer runs only while the hall page is shown, and it stops again when
        // another page is chosen.
        EXPECT_EQ(program.controller->timers().Timer3->isActive(), page == MainPage::Hall) << name;
    }
    // The loop ends on the settings item, so the status panel names that page.
    EXPECT_EQ(program.window.findChild<QLabel*>("StatusPanel1")->text(), QStringLiteral("Настройки"));
}

TEST(MainWindowLifecycle, FixedKitchenWorkplaceOpensTheKitchenWithOnlyItsItem) {
    Program program;
    program.terminal.settings.FixedWorkplace = true;
    // Kind 2 is the kitchen workplace. It opens the kitchen page and leaves only the kitchen and
    // settings items enabled.
    program.terminal.settings.FixedWorkplaceKind = 2;
    program.start();
    EXPECT_EQ(program.window.currentPage(), MainPage::Kitchen);
    const char* names[] = {"ToolButton_Admin", "ToolButton_Hall", "ToolButton_Kitchen", "ToolButton_Cash",
                           "ToolButton_Settings"};
    // The flags follow the order of the names above.
    const bool enabled[] = {false, false, true, false, true};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(program.window.findChild<QToolButton*>(names[item])->isEnabled(), enabled[item])
            << names[item];
    }
}

TEST(MainWindowLifecycle, KioskStateCoversTheScreenAndRemembersTheNormalWindow) {
    Program program;
    program.terminal.settings.KioskWindow = true;
    program.start();
    EXPECT_TRUE(program.window.isKioskState());
    EXPECT_TRUE(program.window.windowFlags() & Qt::FramelessWindowHint);
    // While the kiosk window covers the screen, the settings keep the normal window's left edge of
    // 50 and width of 800.
    EXPECT_EQ(program.terminal.settings.WindowLeft, 50);
    EXPECT_EQ(program.terminal.settings.WindowWidth, 800);
}

TEST(MainWindowLifecycle, ClosingRunsTheCloseStepsOnceAndStopsEveryTimer) {
    Program program;
    program.start();
    program.window.close();
    EXPECT_TRUE(program.terminal.run.ClosingFlag);
    // Every timer the controller lists is checked, and none may still run after closing.
    for (QTimer* timer : program.controller->timers().all()) {
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// With the customer display switched on, the display window and the device it uses exist and are
// shown after start. Closing sets both back to null.
TEST(MainWindowLifecycle, CustomerDisplayIsCreatedOnFirstShowAndReleasedAtClose) {
    Program program;
    program.terminal.settings.Check_IspDispPok = true;
    program.start();
    ASSERT_NE(program.controller->customerDisplayWindow(), nullptr);
    EXPECT_TRUE(program.controller->customerDisplayWindow()->isVisible());
    EXPECT_TRUE(program.controller->devices().atolDisplay != nullptr);
    EXPECT_FALSE(program.terminal.run.DevicesOff.customerDisplay);
    program.window.close();
    EXPECT_EQ(program.controller->customerDisplayWindow(), nullptr);
    EXPECT_EQ(program.controller->devices().atolDisplay, nullptr);
}

}  // namespace
}  // namespace qv
