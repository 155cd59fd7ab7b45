// The hall page and the table scheme under the offscreen platform, driven through their named
// widgets: choosing tables and checks, the order list following, the board's buttons, the guests,
// adding a check, and arranging the scheme.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "app/main_controller.h"
#include "hall/orders/table_board.h"
#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/money.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/named_widgets.h"
#include "support/running_window.h"
#include "support/scripted_prompts.h"
#include "support/staff.h"
#include "support/test_terminal.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/order_list_view.h"
#include "ui/hall/table_button.h"
#include "ui/hall/table_properties_dialog.h"
#include "ui/hall/table_scheme_page.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

// Fixture for the hall tests. SetUp prepares a terminal through test::PrepareTestTerminal with
// twelve tables, gives table index 3 lines on checks 0 and 2 and table index 7 one line, then
// builds and shows a HallPage on it. The tests press its widgets by object name and read the
// outcome back from terminal.hall and from the page's order model.
class HallPageTest : public testing::Test {
  protected:
    void SetUp() override {
        // ASSERT_TRUE in SetUp ends the test before its body if the terminal cannot be prepared,
        // so no test runs on a half-built terminal.
        ASSERT_TRUE(test::PrepareTestTerminal(terminal, prompts));
        terminal.settings.TableCount = 12;
        terminal.settings.IspolZvuk = false;
        // The lines go in before the page is built, so the page opens on these orders. The tests
        // expect these amounts: check 0 of table index 3 is 2 × 150 = 300, its check 2 is 40 + 210
        // = 250, and table index 7 is 3 × 90 = 270.
        AddLine(3, 0, "Борщ", 2, 150);
        AddLine(3, 2, "Чай", 1, 40);
        AddLine(3, 2, "Сырники", 1, 210);
        AddLine(7, 0, "Кофе", 3, 90);

        // The page must be shown and exposed first, because the visibility checks on buttons and
        // tabs only hold on a shown window under the offscreen platform.
        page = std::make_unique<HallPage>(terminal);
        page->resize(1024, 700);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    // Appends one owned line to the order GetOrder gives for the table and check. Kol × Cena is
    // the amount the expected totals are built from, and every line carries the same ID 11.
    void AddLine(int table, int check, const char* name, double kol, double cena) {
        auto line = std::make_unique<AListStolB>();
        line->ID = 11;
        line->Naim = QString::fromUtf8(name);
        line->Kol = kol;
        line->Cena = cena;
        line->NotSkid = false;
        GetOrder(terminal, table, check).lines->push_back(std::move(line));
    }

    template <class T>
    T* Find(const char* name) const {
        return test::Child<T>(page.get(), name);
    }

    // The names in the order list, the rows the view added left out.
    QStringList ListedNames() const {
        const OrderListModel* model = page->orderList()->orderModel();
        QStringList names;
        // Stops at lineCount rather than rowCount, because the model's rowCount also counts the
        // row ListedTotal reads, which holds no dish name.
        for (int row = 0; row < model->lineCount(); ++row) {
            names << model->index(row, static_cast<int>(OrderColumn::Name)).data().toString();
        }
        return names;
    }

    QString ListedTotal() const {
        const OrderListModel* model = page->orderList()->orderModel();
        // Reads the Amount column of the model's last row. The tests compare it with MoneyText, so
        // the check does not depend on how money is formatted.
        return model->index(model->rowCount() - 1, static_cast<int>(OrderColumn::Amount)).data().toString();
    }

    void ClickTab(int position) {
        QTabBar* tabs = Find<QTabBar>("PageControlKZ");
        // Clicks the centre of the tab's rectangle so the change goes through the tab bar's own
        // mouse handling, as a user's tap would.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(position).center());
    }

    Terminal terminal;
    test::ScriptedPrompts prompts;
    std::unique_ptr<HallPage> page;
};

TEST_F(HallPageTest, ClickingATableAndACheckShowsTheirOrder) {
    // Button names count from zero while captions count from one. SpeedButtonN3 is table index 3,
    // shown as table № 4; its check index 0 shows as 4.1 and check index 2 as 4.3.
    QTest::mouseClick(Find<TableButton>("SpeedButtonN3"), Qt::LeftButton);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 3);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 0);
    EXPECT_EQ(ListedNames(), QStringList{QStringLiteral("Борщ")});
    EXPECT_EQ(ListedTotal(), MoneyText(terminal.settings, 300));
    EXPECT_EQ(Find<QLabel>("Label_Stol")->text(), QStringLiteral("Заказ столика № 4.1"));
    QTabBar* tabs = Find<QTabBar>("PageControlKZ");
    ASSERT_TRUE(tabs->isVisible());
    // Only checks 0 and 2 were given lines, and the bar holds two tabs, the second named for check
    // index 2.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral(" 4.3 "));
    EXPECT_TRUE(Find<TableButton>("SpeedButtonN3")->isChecked());

    ClickTab(1);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);
    // The table's PozZak keeps the chosen check, which is what brings check 2 back when the table
    // is pressed again further on.
    EXPECT_EQ(terminal.hall.TableList[3]->PozZak, 2);
    EXPECT_EQ(ListedNames(), (QStringList{QStringLiteral("Чай"), QStringLiteral("Сырники")}));
    EXPECT_EQ(ListedTotal(), MoneyText(terminal.settings, 250));
    EXPECT_EQ(Find<QLabel>("Label_Stol")->text(), QStringLiteral("Заказ столика № 4.3"));
    EXPECT_EQ(tabs->currentIndex(), 1);

    QTest::mouseClick(Find<TableButton>("SpeedButtonN7"), Qt::LeftButton);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 7);
    EXPECT_EQ(ListedNames(), QStringList{QStringLiteral("Кофе")});
    // Table index 7 has a single check, so its tab bar is hidden and the label carries no check
    // number.
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_EQ(Find<QLabel>("Label_Stol")->text(), QStringLiteral("Заказ столика № 8"));
    EXPECT_FALSE(Find<TableButton>("SpeedButtonN3")->isChecked());

    // Back on table 4 its remembered check comes up again.
    QTest::mouseClick(Find<TableButton>("SpeedButtonN3"), Qt::LeftButton);
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 2);
    EXPECT_EQ(ListedNames(), (QStringList{QStringLiteral("Чай"), QStringLiteral("Сырники")}));

    // An empty table empties the list but names the table.
    QTest::mouseClick(Find<TableButton>("SpeedButtonN0"), Qt::LeftButton);
    // Table index 0 has no lines, so the model has no rows at all, not even the total row.
    EXPECT_EQ(page->orderList()->orderModel()->rowCount(), 0);
    EXPECT_EQ(Find<QLabel>("Label_Stol")->text(), QStringLiteral("Заказ столика № 1"));
}

TEST_F(HallPageTest, BoardButtonsFitTheFingerAndFollowTheTableCount) {
    const QList<TableButton*> all = page->findChildren<TableButton*>();
    // The board holds one button per table of TableCount as set in SetUp, and each button is at
    // least kMinTouchButtonSize on both sides.
    ASSERT_EQ(all.size(), 12);
    for (const TableButton* button : all) {
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_GE(button->width(), kMinTouchButtonSize);
        EXPECT_GE(button->height(), kMinTouchButtonSize);
    }
    EXPECT_EQ(Find<TableButton>("SpeedButtonN3")->look().lineCount, 2 + 1);

    TableButton* eleventh = Find<TableButton>("SpeedButtonN10");
    // Lowering TableCount to 5 hides the buttons from index 5 on but keeps index 4. Raising it
    // back to 12 shows the same button object again (the pointers compare equal) and the count
    // stays twelve, so buttons are hidden rather than rebuilt.
    terminal.settings.TableCount = 5;
    emit terminal.notifications.settingsApplied();
    EXPECT_FALSE(eleventh->isVisible());
    EXPECT_TRUE(Find<TableButton>("SpeedButtonN4")->isVisible());
    terminal.settings.TableCount = 12;
    emit terminal.notifications.settingsApplied();
    EXPECT_EQ(Find<TableButton>("SpeedButtonN10"), eleventh);
    EXPECT_TRUE(eleventh->isVisible());
    EXPECT_EQ(page->findChildren<TableButton*>().size(), 12);

    // A table that gets its first line is repainted as taken.
    terminal.settings.ColorButton_Neopl = 0x0000FF;
    AddLine(5, 0, "Чай", 1, 40);
    emit terminal.notifications.tableChanged(5);
    EXPECT_EQ(Find<TableButton>("SpeedButtonN5")->look().captionColour, QColor(255, 0, 0));
}

TEST_F(HallPageTest, ChoosingGuestsFollowsThePerGuestCharge) {
    Settings& s = terminal.settings;
    // The guest combo follows SpinEdit_Klient, giving eight entries. With a per-guest charge of 50
    // the total grows by 50 per guest: one guest gives 270 + 50, four guests give 270 + 200.
    s.CheckBox_Klient = true;
    s.SpinEdit_Klient = 8;
    s.CheckBox_NadbObsluz = true;
    s.ServiceChargeKind = kServicePerGuest;
    s.ServiceChargeValue = 50;
    emit terminal.notifications.settingsApplied();
    QTest::mouseClick(Find<TableButton>("SpeedButtonN7"), Qt::LeftButton);

    QComboBox* guests = Find<QComboBox>("OfficeComboBox_Klient");
    ASSERT_TRUE(guests->isVisible());
    ASSERT_EQ(guests->count(), 8);
    EXPECT_EQ(guests->itemText(0), QStringLiteral("  1"));
    EXPECT_EQ(guests->currentIndex(), 0);
    EXPECT_EQ(ListedTotal(), MoneyText(s, 270 + 50));

    guests->setCurrentIndex(3);
    // QComboBox::setCurrentIndex does not emit activated, so the signal is emitted by hand to act
    // as the user's pick.
    emit guests->activated(3);
    EXPECT_EQ(GetOrder(terminal, 7, 0).order->Klient, 4);
    EXPECT_EQ(ListedTotal(), MoneyText(s, 270 + 200));

    // Refused while editing is locked: the combo goes back to the check's guests.
    terminal.hall.OrderEditLocked = true;
    // With OrderEditLocked the choice of seven guests is refused: Klient stays 4 and the combo is
    // put back on index 3.
    guests->setCurrentIndex(6);
    emit guests->activated(6);
    EXPECT_EQ(GetOrder(terminal, 7, 0).order->Klient, 4);
    EXPECT_EQ(guests->currentIndex(), 3);
}

TEST_F(HallPageTest, AddingACheckGivesItATab) {
    QTest::mouseClick(Find<TableButton>("SpeedButtonN7"), Qt::LeftButton);
    QTabBar* tabs = Find<QTabBar>("PageControlKZ");
    ASSERT_FALSE(tabs->isVisible());
    // Triggering Dobav_Chek on table index 7 adds check index 1, selects it and shows the bar with
    // its tab current. The new check is empty, so the model has no rows.
    Find<QAction>("Dobav_Chek")->trigger();
    EXPECT_EQ(terminal.hall.CurrentCheckIndex, 1);
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(page->orderList()->orderModel()->rowCount(), 0);

    ClickTab(0);
    EXPECT_EQ(ListedNames(), QStringList{QStringLiteral("Кофе")});
    EXPECT_EQ(tabs->count(), 2);  // the new check keeps its tab
}

TEST_F(HallPageTest, TheSchemeChoosesTablesAndIsArrangedByDragging) {
    // The scheme page is built on its own, apart from the fixture's hall page, and its buttons
    // come from CreateTableButtons.
    TableSchemePage scheme(terminal);
    scheme.resize(1024, 700);
    scheme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scheme));
    terminal.hall.TableList[2]->Left = 100;
    terminal.hall.TableList[2]->Top = 60;
    terminal.hall.TableList[9]->Left = -40;  // moved past the edge before: shown at 0
    // CreateTableButtons runs after the positions change, so each SpeedButtonS button is placed
    // from the new Left and Top values.
    scheme.CreateTableButtons();

    auto* second = scheme.findChild<TableButton*>(QStringLiteral("SpeedButtonS2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->geometry(), QRect(100, 60, 50, 50));
    EXPECT_EQ(scheme.findChild<TableButton*>(QStringLiteral("SpeedButtonS9"))->x(), 0);

    // The spy counts tableChosen emissions. The signal carries the chosen button's object name as
    // its first argument.
    QSignalSpy chosen(&scheme, &TableSchemePage::tableChosen);
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("SpeedButtonS2"));

    // Sends a mouse event straight to the widget with the given local and global points. A move
    // reports the left button as held, as a drag does, and sendEvent delivers the event at once,
    // so the geometry can be checked right after.
    const auto send = [](QWidget* widget, QEvent::Type type, QPoint local, QPoint global,
                         Qt::MouseButton button) {
        QMouseEvent event(
            type, QPointF(local), QPointF(global), button,
            type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(button),
            Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    // In arranging mode a press, move and release reshape the button instead of choosing the
    // table.
    scheme.setArranging(true);
    // Moved by its middle: 30 to the right, 20 down; the click does not choose the table.
    send(second, QEvent::MouseButtonPress, QPoint(25, 25), QPoint(500, 500), Qt::LeftButton);
    send(second, QEvent::MouseMove, QPoint(55, 45), QPoint(530, 520), Qt::NoButton);
    send(second, QEvent::MouseButtonRelease, QPoint(55, 45), QPoint(530, 520), Qt::LeftButton);
    // The move follows the global point: going from 500,500 to 530,520 shifts the button from
    // 100,60 to 130,80. The new place is written back to the table record and the data is marked
    // changed.
    EXPECT_EQ(second->geometry(), QRect(130, 80, 50, 50));
    EXPECT_EQ(terminal.hall.TableList[2]->Left, 130);
    EXPECT_EQ(terminal.hall.TableList[2]->Top, 80);
    EXPECT_TRUE(terminal.run.DataChanged);
    EXPECT_EQ(chosen.count(), 1);

    // Resized by its lower right corner, never beyond the limits.
    send(second, QEvent::MouseButtonPress, QPoint(47, 47), QPoint(600, 600), Qt::LeftButton);
    send(second, QEvent::MouseMove, QPoint(97, 20), QPoint(650, 573), Qt::NoButton);
    send(second, QEvent::MouseButtonRelease, QPoint(97, 20), QPoint(650, 573), Qt::LeftButton);
    // The press at 47,47 lies near the lower right corner of the 50 × 50 button. The global move
    // of +50, −27 gives a width of 100 and a height of 23, which the expectation shows held at 30.
    EXPECT_EQ(second->geometry(), QRect(130, 80, 100, 30));
    EXPECT_EQ(terminal.hall.TableList[2]->Width, 100);
    EXPECT_EQ(terminal.hall.TableList[2]->Height, 30);
}

TEST_F(HallPageTest, TablePropertiesAreEditedInTheirDialog) {
    // Panel_IspDopStol is switched on and staff member 6 is added before the dialog opens.
    // FillList(4) chooses table index 4, and the second staff entry is expected to be that member,
    // whose id lands in ID_OB.
    terminal.settings.Panel_IspDopStol = true;
    test::AddStaffMember(terminal, 6, QStringLiteral("Анна"));
    TablePropertiesDialog dialog(terminal);
    dialog.FillList(4);
    EXPECT_EQ(dialog.chosenTable(), 4);

    dialog.findChild<QLineEdit*>(QStringLiteral("Edit_NameStol"))->setText(QStringLiteral("Терраса"));
    dialog.findChild<QComboBox*>(QStringLiteral("ComboBoxEx_FIO_Rab"))->setCurrentIndex(1);
    dialog.setChosenColour(0x00FF00);
    // Pressing Button_IspDopStol writes the typed name, the staff member and the chosen colour
    // into the table record.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Button_IspDopStol")), Qt::LeftButton);

    EXPECT_EQ(terminal.hall.TableList[4]->NameStol, QStringLiteral("Терраса"));
    EXPECT_EQ(terminal.hall.TableList[4]->ID_OB, 6);
    EXPECT_EQ(terminal.hall.TableList[4]->Color, 0x00FF00);
    // The board shows the new name at once.
    EXPECT_EQ(Find<TableButton>("SpeedButtonN4")->look().caption, QStringLiteral("Терраса"));
    // The dialog's table list shows all twelve tables. Row 4 carries the new name in its second
    // column and stays current after the change.
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("ListView_NStol"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 12);
    EXPECT_EQ(list->topLevelItem(4)->text(1), QStringLiteral("Терраса"));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(4));
}

TEST(HallPageInWindowTest, TheWindowCarriesTheHallAndTheSchemeWithTheirCaptions) {
    // RunningWindow supplies a terminal, a main window and, after start, a controller.
    // CheckBox_PokPriv is set before start so it is in place when the window comes up.
    test::RunningWindow running;
    Terminal& terminal = running.terminal;
    TAForm1& window = running.window;
    terminal.settings.CheckBox_PokPriv = false;
    running.start();
    MainController& controller = *running.controller;
    ASSERT_NE(controller.hallPage(), nullptr);
    ASSERT_NE(controller.tableSchemePage(), nullptr);

    // These captions are the window's texts as shown in its named widgets, and the label names
    // table № 1 before any table is pressed.
    EXPECT_EQ(window.findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->title(), QStringLiteral("Столики"));
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("ButtonLabel_Oplat"))->text(),
              QStringLiteral("Оплачено"));
    auto* list = window.findChild<OrderListView*>(QStringLiteral("ListView3"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Наименование"));
    EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("Dobav_Chek"))->text(),
              QStringLiteral("Добавить чек"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label_Stol"))->text(),
              QStringLiteral("Заказ столика № 1"));

    // The scheme opens from the hall when it is in use, and a table chosen there opens in the hall.
    terminal.settings.Check_PokStoli = true;
    // Check_PokStoli only takes effect once ApplySettingsToScreens runs. After that the hall page
    // is current and its ButtonLabel_Stoli opens the scheme.
    controller.ApplySettingsToScreens();
    ASSERT_EQ(window.currentPage(), MainPage::Hall);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonLabel_Stoli")), Qt::LeftButton);
    EXPECT_EQ(window.currentPage(), MainPage::TableScheme);
    // A click on SpeedButtonS6 returns to the hall with table index 6 current and its board button
    // checked.
    QTest::mouseClick(window.findChild<TableButton*>(QStringLiteral("SpeedButtonS6")), Qt::LeftButton);
    EXPECT_EQ(window.currentPage(), MainPage::Hall);
    EXPECT_EQ(terminal.hall.CurrentTableIndex, 6);
    EXPECT_TRUE(window.findChild<TableButton*>(QStringLiteral("SpeedButtonN6"))->isChecked());
}

}  // namespace
}  // namespace qv
