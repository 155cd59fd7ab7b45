#pragma once

// A waiter's terminal in the running window: the program folder as the administrator left it (a
// small menu of two types, the waiter Анна, a function key, touch control, bar codes, removal
// accounting and a service charge), and the hall driven as a person drives it: keys to the focused
// widget, signing in, a table by its typed number, and the lines of the current check.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>

#include "files/local_data_file.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/running_window.h"
#include "support/staff.h"
#include "ui/hall/hall_page.h"
#include "ui/hall/order_list_view.h"

namespace qv::test {

inline std::unique_ptr<AListBl> WaiterMenuDish(Integer id, const QString& name, Real price,
                                               const QString& barCode = {}) {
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

// The smallest menu: the type "Супы" with Борщ at 300.
inline void AddBorschtMenu(Terminal& terminal) {
    auto type = std::make_unique<AListTip>();
    type->ID = 1;
    type->Tip_Isp = true;
    type->Naim_Tip = QStringLiteral("Супы");
    type->Bludi.push_back(WaiterMenuDish(11, QStringLiteral("Борщ"), 300));
    terminal.catalogue.DishTypeList.push_back(std::move(type));
}

// Writes the terminal's folder: "Супы" (Борщ, Солянка) and "Горячее" (Котлета with a bar code,
// Плов on F1), the waiter Анна with password 111 and the modifier "без лука". `adjust` changes the
// settings where a test needs other ones.
inline void PrepareWaiterFolder(const QString& folder, const std::function<void(Settings&)>& adjust = {}) {
    Terminal t;
    t.Paths = ProgramPaths::FromFolder(folder);
    Settings& s = t.settings;
    s.CheckBox_PokPriv = false;
    UsePersonalPasswords(s);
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
    t.catalogue.DishTypeList[0]->Bludi.push_back(WaiterMenuDish(11, QStringLiteral("Борщ"), 300));
    t.catalogue.DishTypeList[0]->Bludi.push_back(WaiterMenuDish(12, QStringLiteral("Солянка"), 350));
    t.catalogue.DishTypeList[1]->Bludi.push_back(
        WaiterMenuDish(21, QStringLiteral("Котлета"), 400, QStringLiteral("4600000000011")));
    t.catalogue.DishTypeList[1]->Bludi.push_back(WaiterMenuDish(22, QStringLiteral("Плов"), 380));
    FillLineFromDish(*t.hall.HotKeyDishes[0], *t.catalogue.DishTypeList[1]->Bludi[1]);  // F1: плов
    AddWaiterAnna(t);
    auto modifier = std::make_unique<AListModif>();
    modifier->ID = 3;
    modifier->Modif = QStringLiteral("без лука");
    t.catalogue.ModifierList.push_back(std::move(modifier));
    if (adjust) {
        adjust(s);
    }
    ASSERT_EQ(SaveLocalData(t), LocalDataSaveOutcome::Saved);
}

// The middle of row `row` of a list, where a finger taps it.
inline QPoint ListRowCentre(const QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

struct WaiterRun : RunningWindow {
    explicit WaiterRun(const QString& folder) : RunningWindow(folder) {}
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

}  // namespace qv::test
