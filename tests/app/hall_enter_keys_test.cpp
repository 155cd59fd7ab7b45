// Enter and Ctrl+Enter in the running hall while a typed table or modifier number may have started
// (Ctrl and Shift start one): an entry without a digit leaves both keys to their commands, and the
// numeric pad's Enter works as Return wherever Return does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/waiter_run.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// The dish list holds the focus with dish `row` selected, as a click in double-click mode leaves it.
void SelectDish(test::WaiterRun& run, int row) {
    auto* dishes = run.find<QListWidget>(QStringLiteral("ListBox2"));
    QTest::mouseClick(dishes->viewport(), Qt::LeftButton, {}, test::ListRowCentre(dishes, row));
    ASSERT_EQ(dishes->currentRow(), row);
    ASSERT_EQ(QApplication::focusWidget(), dishes);
}

class HallEnterKeys : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        test::PrepareWaiterFolder(home.path());  // touch control: quantities on the keypad
        run = std::make_unique<test::WaiterRun>(home.path());
        run->start();
        run->signIn();
        ASSERT_FALSE(run->terminal.hall.HallSignedOut);
    }

    QTemporaryDir home;
    std::unique_ptr<test::WaiterRun> run;
};

TEST_F(HallEnterKeys, CtrlEnterFromTheKeyboardAddsTheDishAskingItsQuantity) {
    run->typeTable(Qt::Key_5);
    SelectDish(*run, 1);
    run->script.keypadAnswers.push_back(3);
    // The keyboard sends Ctrl first, which starts a typed table number.
    run->key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(run->script.QuestionsOfKind(ScriptedPrompts::QuestionKind::KeypadNumber), 1);
    EXPECT_EQ(run->script.questions.back().text, QStringLiteral("k"));
    EXPECT_DOUBLE_EQ(run->script.questions.back().initialNumber, 1);
    ASSERT_NE(run->line(QStringLiteral("Солянка")), nullptr);
    EXPECT_DOUBLE_EQ(run->line(QStringLiteral("Солянка"))->Kol, 3);
    EXPECT_EQ(run->terminal.hall.CurrentTableIndex, 4);
    EXPECT_TRUE(run->script.AllAnswersUsed());
}

TEST_F(HallEnterKeys, EnterRightAfterACtrlOrShiftClickSelectionCorrectsTheQuantity) {
    run->typeTable(Qt::Key_5);
    auto* dishes = run->find<QListWidget>(QStringLiteral("ListBox2"));
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, test::ListRowCentre(dishes, 0));
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, test::ListRowCentre(dishes, 1));
    ASSERT_EQ(run->check().PLStol.size(), 2u);

    OrderListView* list = run->controller->hallPage()->orderList();
    // One line selected by a click with a modifier held; the key goes down before the click, and a
    // typed number starts with it.
    const auto clickWith = [&](Qt::Key key, Qt::KeyboardModifier modifier, int row) {
        QTest::keyPress(list, key);
        const QRect rect = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifier, rect.center());
        QTest::keyRelease(list, key);
        ASSERT_EQ(list->currentIndex().row(), row);
        ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
    };

    // Ctrl-click on a line of an empty selection.
    list->setFocus();
    list->clearSelection();
    clickWith(Qt::Key_Control, Qt::ControlModifier, 0);
    run->script.keypadAnswers.push_back(4);
    run->key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(run->check().PLStol[0]->Kol, 4);

    // Shift-click on the focused line.
    run->selectLine(QStringLiteral("Солянка"));
    clickWith(Qt::Key_Shift, Qt::ShiftModifier, 1);
    run->script.keypadAnswers.push_back(2);
    run->key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(run->check().PLStol[1]->Kol, 2);

    EXPECT_EQ(run->script.QuestionsOfKind(ScriptedPrompts::QuestionKind::KeypadNumber), 2);
    EXPECT_TRUE(run->script.AllAnswersUsed());
}

TEST_F(HallEnterKeys, TheNumericPadsEnterWorksAsReturn) {
    ASSERT_NE(run->terminal.hall.CurrentTableIndex, 5);

    // It ends a typed table number at once.
    run->key(Qt::Key_Control);
    run->key(Qt::Key_6, Qt::KeypadModifier);
    run->key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(run->terminal.hall.CurrentTableIndex, 5);

    // It hands the bar-code field in.
    auto* barCode = run->find<QLineEdit>(QStringLiteral("Edit_Strih"));
    barCode->setText(QStringLiteral("4600000000011"));
    QTest::keyClick(barCode, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_NE(run->line(QStringLiteral("Котлета")), nullptr);
    EXPECT_TRUE(barCode->text().isEmpty());

    // It corrects the quantity of the focused line.
    run->selectLine(QStringLiteral("Котлета"));
    run->script.keypadAnswers.push_back(2);
    run->key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(run->line(QStringLiteral("Котлета"))->Kol, 2);

    // With Ctrl it adds the selected dish asking its quantity.
    SelectDish(*run, 1);
    run->script.keypadAnswers.push_back(4);
    run->key(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    ASSERT_NE(run->line(QStringLiteral("Солянка")), nullptr);
    EXPECT_DOUBLE_EQ(run->line(QStringLiteral("Солянка"))->Kol, 4);
    EXPECT_EQ(run->terminal.hall.CurrentTableIndex, 5);
    EXPECT_TRUE(run->script.AllAnswersUsed());
}

}  // namespace
}  // namespace qv
