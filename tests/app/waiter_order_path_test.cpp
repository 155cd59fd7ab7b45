// A waiter's whole order in the running window, driven by the named widgets and actions: signing
// in, opening a table by its typed number, adding dishes from the lists, by function key and by bar
// code, a modifier (chosen and typed) and a note, a quantity on the keypad, a removal with a reason,
// a discount and a service charge, a split, moving the order to another table, and finding that
// table exactly as left after the program is closed and started again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/main_controller.h"
#include "files/local_data_file.h"
#include "hall/order_view.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/running_window.h"
#include "support/scripted_prompts.h"
#include "support/staff.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/order_list_view.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

std::unique_ptr<AListBl> Dish(Integer id, const QString& name, Real price, const QString& barCode = {}) {
    auto dish = std::make_unique<AListBl>();
    dish->ID = id;
    dish->Blud_Isp = true;
    dish->Naim_Bl = name;
    dish->Naim_nBl = name;
    dish->Cena = price;
    dish->Porciy = 100;
    dish->Strih = barCode;
    dish->Otvets = 0;
    return dish;
}

// The terminal's folder as the administrator left it: a small menu, a waiter, a function key and
// the options this waiter's evening needs.
void PrepareFolder(const QString& folder) {
    Terminal t;
    t.Paths = ProgramPaths::FromFolder(folder);
    Settings& s = t.settings;
    s.CheckBox_PokPriv = false;
    test::UsePersonalPasswords(s);
    s.CheckBox_IspSensor = true;  // quantities, discounts and targets on the keypad
    s.CheckBox_IspStrih = true;
    s.CheckBox_NadbObsluz = true;
    s.CheckBox_IzmNadbObsluz = true;
    s.ServiceChargeKind = 0;  // a fixed amount
    s.CheckBox_VUchetUdal = true;
    s.CheckBox_VUchetUdalPS = true;  // a removal asks its reason
    const char* types[] = {"Супы", "Горячее"};
    Integer id = 1;
    for (const char* typeName : types) {
        auto type = std::make_unique<AListTip>();
        type->ID = id;
        type->Tip_Isp = true;
        type->Naim_Tip = QString::fromUtf8(typeName);
        t.catalogue.DishTypeList.push_back(std::move(type));
    }
    t.catalogue.DishTypeList[0]->Bludi.push_back(Dish(11, QStringLiteral("Борщ"), 300));
    t.catalogue.DishTypeList[0]->Bludi.push_back(Dish(12, QStringLiteral("Солянка"), 350));
    t.catalogue.DishTypeList[1]->Bludi.push_back(
        Dish(21, QStringLiteral("Котлета"), 400, QStringLiteral("4600000000011")));
    t.catalogue.DishTypeList[1]->Bludi.push_back(Dish(22, QStringLiteral("Плов"), 380));
    FillLineFromDish(*t.hall.HotKeyDishes[0], *t.catalogue.DishTypeList[1]->Bludi[1]);  // F1: плов
    test::AddWaiterAnna(t);
    auto modifier = std::make_unique<AListModif>();
    modifier->ID = 3;
    modifier->Modif = QStringLiteral("без лука");
    t.catalogue.ModifierList.push_back(std::move(modifier));
    ASSERT_EQ(SaveLocalData(t), LocalDataSaveOutcome::Saved);
}

struct ProgramRun : test::RunningWindow {
    explicit ProgramRun(const QString& folder) : RunningWindow(folder) {}
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : static_cast<QWidget*>(&window), key, modifiers);
        // A second key at the very same clock time counts as the same key: a person is slower.
        QTest::qWait(3);
    }
    // The waiter with password 111 signs in with the access button.
    void signIn() {
        script.passwordAnswers.push_back(QStringLiteral("111"));
        QTest::mouseClick(find<QPushButton>(QStringLiteral("ButtonLabel_Dostup")), Qt::LeftButton);
    }
    // A table by its typed number of one digit.
    void typeTable(Qt::Key digit) {
        key(Qt::Key_Control);
        key(digit);
        key(Qt::Key_Return);
    }
    const AListStol& check() {
        return *terminal.hall.TableList[terminal.hall.CurrentTableIndex]
                    ->PLStol[terminal.hall.CurrentCheckIndex];
    }
    // Selects the order list's row of the line named `name`.
    void selectLine(const QString& name) {
        OrderListView* list = controller->hallPage()->orderList();
        const auto& lines = check().PLStol;
        for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
            if (lines[row]->Naim == name) {
                list->setFocus();
                list->clearSelection();
                list->setCurrentIndex(list->model()->index(row, 1));
                list->selectRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no line " << name.toStdString();
    }
    const AListStolB* line(const QString& name) {
        for (const auto& l : check().PLStol) {
            if (l->Naim == name) {
                return l.get();
            }
        }
        return nullptr;
    }
};

struct LineSnapshot {
    QString name;
    Real quantity;
    Real price;
    Byte notes;
    QString modifier;
    bool operator==(const LineSnapshot&) const = default;
};

std::vector<LineSnapshot> Snapshot(const AListStol& check) {
    std::vector<LineSnapshot> lines;
    for (const auto& l : check.PLStol) {
        lines.push_back({l->Naim, l->Kol, l->Cena, l->Prim, l->Modif});
    }
    return lines;
}

TEST(WaiterOrderPath, AWholeOrderIsTakenMovedAndFoundAgainAfterARestart) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PrepareFolder(home.path());
    std::vector<LineSnapshot> left;
    Real totalLeft = 0;
    Byte discountLeft = 0;
    Real serviceLeft = 0;
    {
        ProgramRun run(home.path());
        run.start();
        ASSERT_EQ(run.window.currentPage(), MainPage::Hall);
        run.signIn();
        ASSERT_FALSE(run.terminal.hall.HallSignedOut);

        // Table 5 by its typed number.
        run.typeTable(Qt::Key_5);
        ASSERT_EQ(run.terminal.hall.CurrentTableIndex, 4);

        // From the lists: the second type, its first dish by a double click.
        auto* types = run.find<QListWidget>(QStringLiteral("ListBox1"));
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                          types->visualItemRect(types->item(1)).center());
        auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
        ASSERT_EQ(dishes->item(0)->text().left(7), QStringLiteral("Котлета"));
        const QPoint first = dishes->visualItemRect(dishes->item(0)).center();
        QTest::mouseClick(dishes->viewport(), Qt::LeftButton, {}, first);
        EXPECT_TRUE(run.check().PLStol.empty());  // a single click only selects
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, first);
        ASSERT_EQ(run.check().PLStol.size(), 1u);

        // By function key and by bar code (the same cutlet again joins its line).
        run.trigger("BAction1");
        auto* barCode = run.find<QLineEdit>(QStringLiteral("Edit_Strih"));
        barCode->setText(QStringLiteral("4600000000011"));
        QTest::keyClick(barCode, Qt::Key_Return);
        ASSERT_EQ(run.check().PLStol.size(), 2u);
        EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Котлета"))->Kol, 2);
        EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Плов"))->Kol, 1);

        // The first type's soup, then a modifier chosen in its window and a note.
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {},
                          types->visualItemRect(types->item(0)).center());
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                           dishes->visualItemRect(dishes->item(0)).center());
        run.selectLine(QStringLiteral("Борщ"));
        run.script.modifierAnswers.push_back(ModifierChoice{QStringLiteral("без сметаны"), 0});
        run.trigger("Dobav_Modif");
        EXPECT_EQ(run.line(QStringLiteral("Борщ"))->Modif, QStringLiteral("без сметаны"));
        run.selectLine(QStringLiteral("Плов"));
        run.trigger("NaVinos");
        EXPECT_EQ(run.line(QStringLiteral("Плов"))->Prim, 2);
        // A modifier by its typed number.
        run.selectLine(QStringLiteral("Плов"));
        run.key(Qt::Key_Shift);
        run.key(Qt::Key_1);
        run.key(Qt::Key_Return);
        EXPECT_EQ(run.line(QStringLiteral("Плов"))->Modif, QStringLiteral("без лука"));

        // The cutlets become three on the keypad.
        run.selectLine(QStringLiteral("Котлета"));
        run.script.keypadAnswers.push_back(3);
        run.trigger("Vvod_Kol");
        EXPECT_DOUBLE_EQ(run.line(QStringLiteral("Котлета"))->Kol, 3);

        // Another soup is ordered and taken off again with a reason.
        QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                           dishes->visualItemRect(dishes->item(1)).center());
        ASSERT_NE(run.line(QStringLiteral("Солянка")), nullptr);
        run.selectLine(QStringLiteral("Солянка"));
        run.script.yesNoAnswers.push_back(true);
        run.script.removalReasonAnswers.push_back(
            RemovalReasonChoice{QStringLiteral("Гость передумал"), false});
        run.trigger("UdalL3");
        EXPECT_EQ(run.line(QStringLiteral("Солянка")), nullptr);
        ASSERT_EQ(run.terminal.cash.RemovedDishList.size(), 1u);
        EXPECT_EQ(run.terminal.cash.RemovedDishList[0]->Prim, QStringLiteral("Гость передумал"));

        // 10 % off and a service charge, on the keypad.
        run.script.keypadAnswers.push_back(10);
        run.trigger("Skidka_Zak");
        run.script.keypadAnswers.push_back(50);
        run.trigger("Obsluz_Zak");
        EXPECT_EQ(run.check().Skidka, 10);
        EXPECT_DOUBLE_EQ(run.check().Obsluz, 50);

        // The three cutlets are split into portions.
        run.selectLine(QStringLiteral("Котлета"));
        run.trigger("RazdelBl");
        EXPECT_EQ(run.check().PLStol.size(), 5u);

        // The whole order goes to table 7.
        run.script.keypadAnswers.push_back(70);
        run.trigger("PerenesZakaz");
        ASSERT_EQ(run.terminal.hall.CurrentTableIndex, 6);
        EXPECT_TRUE(run.terminal.hall.TableList[4]->PLStol[0]->PLStol.empty());
        left = Snapshot(run.check());
        discountLeft = run.check().Skidka;
        serviceLeft = run.check().Obsluz;
        totalLeft = RebuildOrderView(run.terminal, false).total;
        EXPECT_GT(totalLeft, 0);
        EXPECT_TRUE(run.script.AllAnswersUsed());
        run.window.close();
        ASSERT_TRUE(run.terminal.run.ClosingFlag);
    }
    {
        ProgramRun again(home.path());
        again.start();
        const AListStol& table7 = *again.terminal.hall.TableList[6]->PLStol[0];
        EXPECT_EQ(Snapshot(table7), left);
        EXPECT_EQ(table7.Skidka, discountLeft);
        EXPECT_DOUBLE_EQ(table7.Obsluz, serviceLeft);
        again.terminal.hall.CurrentTableIndex = 6;
        again.terminal.hall.CurrentCheckIndex = 0;
        EXPECT_DOUBLE_EQ(RebuildOrderView(again.terminal, false).total, totalLeft);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(WaiterOrderPath, WithSoundOffAddingADishIsSilent) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    PrepareFolder(home.path());
    ProgramRun run(home.path());
    run.start();
    run.terminal.settings.IspolZvuk = false;
    run.signIn();
    ASSERT_FALSE(run.terminal.hall.HallSignedOut);
    run.typeTable(Qt::Key_5);
    auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                       dishes->visualItemRect(dishes->item(0)).center());
    ASSERT_EQ(run.check().PLStol.size(), 1u);
    EXPECT_TRUE(run.script.beeps.empty());
}

}  // namespace
}  // namespace qv
