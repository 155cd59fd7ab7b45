// What a newcomer meets in the running window: the demo establishment at the default window size
// shows a whole order line and its total, the window comes back where the person left it, the
// standard buttons of message boxes speak the program's language, and occupied tables stand out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "demo/demo_establishment.h"
#include "files/local_data_file.h"
#include "hall/orders/order_view.h"
#include "model/colour.h"
#include "model/terminal.h"
#include "support/modal_dialog.h"
#include "support/running_window.h"
#include "ui/common/widget_prompts.h"
#include "ui/hall/order_list_view.h"
#include "ui/hall/table_button.h"
#include "ui/main/main_window.h"
#include "ui/main/welcome_page.h"

namespace qv {
namespace {

// A program folder as `qvtool demo` leaves it.
void WriteDemoFolder(const QString& folder) {
    // Paths is set from the given folder before the demo is filled and saved, so a running window
    // started later on the same folder reads these data.
    Terminal demo;
    demo.Paths = ProgramPaths::FromFolder(folder);
    FillDemoEstablishment(demo);
    // A fatal assertion here ends only this helper, so the calling test carries on after a failed
    // save.
    ASSERT_EQ(SaveLocalData(demo), LocalDataSaveOutcome::Saved);
}

// Adds two steps the demo tests share: entering the hall from the welcome page, and finding a
// table's button by its zero-based index, so table(0) looks up the widget named SpeedButtonN0.
struct DemoRun : test::RunningWindow {
    explicit DemoRun(const QString& folder) : RunningWindow(folder) {}
    void enterHall() {
        // The click lands on the welcome page widget itself, at its centre, because QTest clicks
        // there when no position is given.
        QTest::mouseClick(window.findChild<WelcomePage*>(QStringLiteral("TabSheet_Privestv")),
                          Qt::LeftButton);
        // This fatal check returns only from enterHall; a test that calls it keeps running
        // afterwards.
        ASSERT_EQ(window.currentPage(), MainPage::Hall);
    }
    TableButton* table(int index) { return find<TableButton>(QStringLiteral("SpeedButtonN%1").arg(index)); }
};

TEST(FirstLook, TheDefaultWindowShowsTheOrderColumnsAndItsTotalUncut) {
    QTemporaryDir home;
    WriteDemoFolder(home.path());
    DemoRun run(home.path());
    run.start();
    // The column and total checks below are measured at this 800 by 670 size, so they only prove
    // the default window shows everything.
    ASSERT_EQ(run.window.size(), QSize(800, 670));
    run.enterHall();
    // Clicking the first table makes it current, so the double-click on a dish below adds the line
    // to that table's first check.
    QTest::mouseClick(run.table(0), Qt::LeftButton);
    auto* dishes = run.find<QListWidget>("ListBox2");
    ASSERT_GT(dishes->count(), 0);
    // visualItemRect gives viewport coordinates, which is why the double-click goes to the
    // viewport at the first item's centre.
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                       dishes->visualItemRect(dishes->item(0)).center());
    // With exactly one line in the check, the order list should hold that line plus the total row.
    ASSERT_EQ(run.terminal.hall.TableList[0]->PLStol[0]->PLStol.size(), 1u);
    // Pending events are handled first, so the widths below are measured on the list as laid out
    // after the new line.
    QApplication::processEvents();

    auto* list = run.find<OrderListView>("ListView3");
    const QHeaderView* header = list->horizontalHeader();
    // The header margin applies on each side of a title. If the metric were 4, margins would be 8,
    // and a title 60 pixels wide would need a column of at least 68.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < kOrderColumnCount; ++column) {
        const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
        // An empty title would make the width check pass trivially, so it stops the test.
        ASSERT_FALSE(title.isEmpty()) << column;
        EXPECT_GE(list->columnWidth(column), header->fontMetrics().horizontalAdvance(title) + margins)
            << title.toStdString() << " is cut at " << list->columnWidth(column);
    }
    const int viewportWidth = list->viewport()->width();
    // Only these four columns must fit inside the viewport; the remaining columns may lie out of
    // view.
    for (const OrderColumn column :
         {OrderColumn::Name, OrderColumn::Quantity, OrderColumn::Price, OrderColumn::Amount}) {
        const int c = static_cast<int>(column);
        // A negative position would mean the column starts scrolled off to the left.
        EXPECT_GE(list->columnViewportPosition(c), 0) << c;
        EXPECT_LE(list->columnViewportPosition(c) + list->columnWidth(c), viewportWidth)
            << list->model()->headerData(c, Qt::Horizontal).toString().toStdString()
            << " lies beyond the list of width " << viewportWidth;
    }
    // One order line plus the total row gives at least two rows, so the last index is at least 1.
    const int last = list->model()->rowCount() - 1;
    ASSERT_GE(last, 1);
    // The total row is recognised only by its first column's text containing Итого.
    EXPECT_TRUE(list->model()->index(last, 0).data().toString().contains(QStringLiteral("Итого")));
    // The Amount cell of the total row must lie wholly inside the viewport rectangle, not just
    // overlap it.
    const QRect totalRow =
        list->visualRect(list->model()->index(last, static_cast<int>(OrderColumn::Amount)));
    EXPECT_TRUE(list->viewport()->rect().contains(totalRow))
        << "the total row lies outside the list: " << totalRow.x() << "," << totalRow.y() << " "
        << totalRow.width() << "x" << totalRow.height();
}

TEST(FirstLook, TheWindowComesBackWhereThePersonLeftIt) {
    QTemporaryDir home;
    // Every coordinate differs from the first-start geometry (50, 50, 800, 670), so the restore
    // cannot pass by falling back to the default.
    const QRect placed(120, 90, 900, 700);
    {
        test::RunningWindow run(home.path());
        run.start();
        // An empty folder has no stored place, so the first start uses the default position and
        // size.
        ASSERT_EQ(run.window.geometry(), QRect(50, 50, 800, 670)) << "a first start";
        run.window.setGeometry(placed);
        // The stored geometry is read only after ClosingFlag shows the close went through.
        run.window.close();
        ASSERT_TRUE(run.terminal.run.ClosingFlag);
    }
    {
        // The data file keeps the normal window's place and size.
        Terminal stored;
        // A bare terminal loads the same folder's data file, so the stored place is checked apart
        // from any window.
        stored.Paths = ProgramPaths::FromFolder(home.path());
        LoadLocalData(stored);
        const Settings& s = stored.settings;
        EXPECT_EQ(QRect(s.WindowLeft, s.WindowTop, s.WindowWidth, s.WindowHeight), placed);
    }
    // A new run on the folder must open exactly where the first one was left.
    test::RunningWindow again(home.path());
    again.start();
    EXPECT_EQ(again.window.geometry(), placed);
}

TEST(FirstLook, MessageBoxButtonsSpeakTheProgramsLanguage) {
    struct Case {
        int languageIndex;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* close;  // a standard button the program never names itself
    };
    // Index 0 expects the Cyrillic texts and index 1 the English ones.
    const Case cases[] = {{0, "Да", "Нет", "Отмена", "Закрыть"}, {1, "Yes", "No", "Cancel", "Close"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageIndex);
        // Each case gets a fresh window, and LanguageIndex is set before start() so the start
        // applies that language.
        test::RunningWindow run;
        run.terminal.settings.LanguageIndex = static_cast<std::uint8_t>(c.languageIndex);
        run.start();
        // Real message-box prompts over the running window replace the scripted ones for this
        // case.
        WidgetPrompts prompts(run.terminal.texts, &run.window, &run.terminal.settings);
        run.terminal.SetPrompts(&prompts);
        {
            const test::ModalAnswer answer([&c](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                // This fatal check returns from the lambda only.
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
                EXPECT_EQ(box->button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
                // Clicking No is what makes AskYesNo return false below.
                box->button(QMessageBox::No)->click();
            });
            EXPECT_FALSE(run.terminal.prompts().AskYesNo(QStringLiteral("?")));
        }
        {
            const test::ModalAnswer answer([&c](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancel));
                box->button(QMessageBox::Cancel)->click();
            });
            // The Cancel click in the answer makes AskOkCancel return false.
            EXPECT_FALSE(run.terminal.prompts().AskOkCancel(QStringLiteral("?")));
        }
        // A plain box with Qt's Close button shows Qt's own translation rather than one of the
        // program's texts.
        QMessageBox standard(QMessageBox::Information, QString(), QString(), QMessageBox::Close, &run.window);
        EXPECT_EQ(standard.button(QMessageBox::Close)->text(), QString::fromUtf8(c.close))
            << "Qt's own translation of its standard buttons";
        // The scripted prompts are put back because prompts is destroyed before run at the end of
        // the loop body, and the terminal would otherwise keep a pointer to it.
        run.terminal.SetPrompts(&run.script);
    }
}

// Qt's own texts follow the language where Qt ships a translation for it, and stay in English
// where it ships none.
TEST(FirstLook, QtsOwnButtonsFollowEveryLanguageQtTranslates) {
    // Indexes 0, 4, 6 and 8 expect a translated Close; the other eight expect the English text.
    const std::pair<int, const char*> cases[] = {
        {0, "Закрыть"}, {1, "Close"}, {2, "Close"},     {3, "Close"}, {4, "Закрити"}, {5, "Close"},
        {6, "Zamknij"}, {7, "Close"}, {8, "Затваряне"}, {9, "Close"}, {10, "Close"},  {11, "Close"},
    };
    // Each language index gets its own window, started after the index is set.
    for (const auto& [languageIndex, close] : cases) {
        SCOPED_TRACE(languageIndex);
        test::RunningWindow run;
        run.terminal.settings.LanguageIndex = static_cast<std::uint8_t>(languageIndex);
        run.start();
        QMessageBox standard(QMessageBox::Information, QString(), QString(), QMessageBox::Close, &run.window);
        EXPECT_EQ(standard.button(QMessageBox::Close)->text(), QString::fromUtf8(close));
    }
}

TEST(FirstLook, TheDemoTablesShowEachStateInItsOwnColour) {
    QTemporaryDir home;
    WriteDemoFolder(home.path());
    DemoRun run(home.path());
    run.start();
    run.enterHall();
    // Table 1 unpaid, table 2 all sent to the kitchen, table 3 with its bill printed, table 4 free.
    for (int index = 0; index < 3; ++index) {
        // Each of the first three tables gets one line on its first check.
        AListStol& check = *run.terminal.hall.TableList[index]->PLStol[0];
        auto line = std::make_unique<AListStolB>();
        line->ID = 1;
        line->Naim = QStringLiteral("Чай чёрный");
        line->Kol = 1;
        line->Cena = 150;
        // BilPet is 1 for indexes 1 and 2 and 0 for index 0. Together with BPChek this gives three
        // states: index 0 (0, false), index 1 (1, false) and index 2 (1, true).
        line->BilPet = index >= 1 ? 1 : 0;
        check.PLStol.push_back(std::move(line));
        check.BPChek = index == 2;
        // The check is changed directly in the data, so the signal is what makes the table's
        // button take the new state.
        emit run.terminal.notifications.tableChanged(index);
    }
    const QColor unpaid = run.table(0)->look().captionColour;
    const QColor sent = run.table(1)->look().captionColour;
    const QColor billed = run.table(2)->look().captionColour;
    // A free table has no caption colour of its own (checked next), so its colour comes from the
    // button's palette.
    const QColor free = run.table(3)->palette().color(QPalette::Active, QPalette::ButtonText);
    EXPECT_FALSE(run.table(3)->look().captionColour.isValid()) << "a free table keeps the style's colour";
    // Each occupied state must show exactly the colour stored in the settings for it.
    EXPECT_EQ(unpaid, ToQColor(run.terminal.settings.ColorButton_Neopl));
    EXPECT_EQ(sent, ToQColor(run.terminal.settings.ColorButton_PslPetServis));
    EXPECT_EQ(billed, ToQColor(run.terminal.settings.ColorButton_PslPet));
    EXPECT_NE(unpaid, sent);
    EXPECT_NE(unpaid, billed);
    EXPECT_NE(sent, billed);
    // The occupied colours must also differ from the free table's style colour, or an occupied
    // table would not stand out.
    for (const QColor& occupied : {unpaid, sent, billed}) {
        EXPECT_NE(occupied, free) << occupied.name().toStdString();
    }

    // Without the demo, a first start keeps the data file's defaults: black for every state.
    test::RunningWindow plain;
    plain.start();
    EXPECT_EQ(plain.terminal.settings.ColorButton_Neopl, 0);
    EXPECT_EQ(plain.terminal.settings.ColorButton_PslPetServis, 0);
    EXPECT_EQ(plain.terminal.settings.ColorButton_PslPet, 0);
}

}  // namespace
}  // namespace qv
