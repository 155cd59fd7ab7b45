// The order-editing windows driven through their named widgets: the numeric keypad, the modifier
// window, the removal window and the dish card of a one-off dish, and the window's prompts that
// open them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "i18n/message_catalogue.h"
#include "model/terminal.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"
#include "ui/common/widget_prompts.h"
#include "ui/dialogs/dish_card_dialog.h"
#include "ui/dialogs/modifier_dialog.h"
#include "ui/dialogs/numeric_keypad_dialog.h"
#include "ui/dialogs/removal_dialog.h"

namespace qv {
namespace {

using test::ModalAnswer;
using test::Press;
using test::ScriptedPrompts;

// Looks up a named child of a dialog through test::Child, so the tests reach widgets by the object
// names the windows give them.
template <class Widget>
Widget* Find(const QWidget* dialog, const char* name) {
    return test::Child<Widget>(dialog, name);
}

// Clicks the centre of a top-level row inside the viewport, where QTreeWidget takes its mouse
// events.
void ClickRow(QTreeWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Fixture giving each test a freshly prepared terminal, plus the scripted prompts that answer its
// questions and record its messages.
class OrderDialogsTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(test::PrepareTestTerminal(terminal, script)); }

    // Wraps a record into the owned list the catalogue keeps, so a test adds an entry in one line.
    template <class Record>
    static void Append(OwnedList<Record>& list, Record record) {
        list.push_back(std::make_unique<Record>(std::move(record)));
    }

    Terminal terminal;
    ScriptedPrompts script;
};

TEST_F(OrderDialogsTest, KeypadTypesRelativeEntriesAndRefusesAnEmptyOk) {
    NumericKeypadDialog::Options options;
    options.mode = KeypadMode::Quantity;
    options.start = 3;
    options.caption = QStringLiteral("Коррекция количества");
    options.opacityPercent = 40;
    // Quantity mode starting at 3. The window opacity is expected near 100/255, within 0.01.
    NumericKeypadDialog dialog(options, terminal.settings);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TAForm7"));
    EXPECT_EQ(dialog.windowTitle(), options.caption);
    EXPECT_NEAR(dialog.windowOpacity(), 100.0 / 255.0, 0.01);
    auto* field = Find<QLineEdit>(&dialog, "Edit_Klav");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("3"));

    // Clearing the field and pressing OK leaves the dialog open, since an empty entry gives no
    // value.
    Press(&dialog, "Button_KeyDel");
    Press(&dialog, "Button_KeyOk");
    EXPECT_TRUE(dialog.isVisible()) << "nothing typed, nothing to give";
    Press(&dialog, "Button_KeyPlus");
    // A digit from the numeric pad counts like a main-row digit. After Plus the entry is relative:
    // "+2" on the start value 3 gives 5.
    QTest::keyClick(&dialog, Qt::Key_2, Qt::KeypadModifier);  // the numeric pad types digits
    EXPECT_EQ(field->text(), QStringLiteral("+2"));
    Press(&dialog, "Button_KeyOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.value(), std::optional<Real>(5.0));

    // Service mode shows the +10 key instead of the plus key. Esc rejects and leaves no value.
    options.mode = KeypadMode::Service;
    NumericKeypadDialog money(options, terminal.settings);
    money.show();
    EXPECT_FALSE(Find<QPushButton>(&money, "Button_KeyPlus")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(&money, "Button_KeyPlus10")->isVisible());
    QTest::keyClick(&money, Qt::Key_Escape);
    EXPECT_EQ(money.result(), QDialog::Rejected);
    EXPECT_EQ(money.value(), std::nullopt);
}

TEST_F(OrderDialogsTest, ThePromptsOpenTheKeypadOfTheMode) {
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    QString caption;
    // ModalAnswer runs this callback on the dialog the prompt opens; here it types on the keypad
    // and confirms.
    const ModalAnswer answer([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        EXPECT_TRUE(Find<QLineEdit>(dialog, "Edit_Klav")->text().isEmpty());
        // The field opens empty, and 5, comma, 2 give 52 rather than 5.2, so in this mode the
        // comma adds nothing to the number.
        for (const Qt::Key key : {Qt::Key_5, Qt::Key_Comma, Qt::Key_2, Qt::Key_Enter}) {
            QTest::keyClick(dialog, key);
        }
    });
    EXPECT_EQ(prompts.AskKeypadNumber(QStringLiteral("t"), 7), std::optional<double>(52.0));
    EXPECT_EQ(caption, QStringLiteral("Введите номер стола"));
}

TEST_F(OrderDialogsTest, ModifierWindowAddsRemovesSortsAndChooses) {
    Append(terminal.catalogue.ModifierList, AListModif{5, QStringLiteral("Острый")});
    Append(terminal.catalogue.ModifierList, AListModif{6, QStringLiteral("Без лука")});
    // The dialog opens on row 1, "Без лука", as the expectation below shows.
    ModifierDialog dialog(terminal, 1, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TAForm11"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Модификаторы"));
    EXPECT_EQ(Find<QPushButton>(&dialog, "Button_DobModif")->text(), QStringLiteral(" Добавить"));
    EXPECT_EQ(Find<QPushButton>(&dialog, "Button_PrimModif")->text(), QStringLiteral(" Ввести"));
    auto* list = Find<QTreeWidget>(&dialog, "ListView_Modif");
    auto* edit = Find<QLineEdit>(&dialog, "Edit_Modif");
    ASSERT_TRUE(list != nullptr && edit != nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Без лука")) << "opens on the remembered row";

    edit->setText(QStringLiteral(" Соус 'чили' "));
    // Return in the edit field adds its text as a new entry, dropping the outer spaces and the
    // single quotes to give "Соус чили". The list grows to three rows with 3 in the new row's
    // first column, and the data is marked changed.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(2)->text(0), QStringLiteral("3"));
    EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("Соус чили"));
    EXPECT_TRUE(terminal.run.DataChanged);

    // Sorting by the text column orders the rows as Без лука, Острый, Соус чили.
    dialog.SortBy(1);  // a click on the text column's header
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Без лука"));
    EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("Соус чили"));

    ClickRow(list, 2);
    EXPECT_EQ(edit->text(), QStringLiteral("Соус чили"));
    // Removal asks first. The scripted yes lets it go through, leaving two entries in both the
    // catalogue and the list.
    script.yesNoAnswers = {true};
    Press(&dialog, "Button_UdalModif");
    ASSERT_EQ(terminal.catalogue.ModifierList.size(), 2U);
    EXPECT_EQ(list->topLevelItemCount(), 2);

    // After the removal the sorted rows are Без лука and Острый. Row 1 is therefore Острый with id
    // 5, which Button_PrimModif returns as the choice.
    ClickRow(list, 1);
    Press(&dialog, "Button_PrimModif");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.choice().has_value());
    EXPECT_EQ(dialog.choice()->text, QStringLiteral("Острый"));
    EXPECT_EQ(dialog.choice()->id, 5);
    // AllAnswersUsed confirms that the removal did ask its question.
    EXPECT_TRUE(script.AllAnswersUsed());
}

TEST_F(OrderDialogsTest, ThePromptsRememberTheModifierRowAndEscChoosesNothing) {
    Append(terminal.catalogue.ModifierList, AListModif{1, QStringLiteral("Острый")});
    Append(terminal.catalogue.ModifierList, AListModif{2, QStringLiteral("Без лука")});
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    {
        const ModalAnswer escape([](QWidget* dialog) {
            ClickRow(Find<QTreeWidget>(dialog, "ListView_Modif"), 1);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Esc gives no choice, but the row picked before it, row 1, is what the next opening comes
        // up on.
        EXPECT_EQ(prompts.ChooseModifier(terminal), std::nullopt);
    }
    const ModalAnswer doubleClick([](QWidget* dialog) {
        auto* list = Find<QTreeWidget>(dialog, "ListView_Modif");
        EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1);
        const QPoint centre = list->visualItemRect(list->topLevelItem(0)).center();
        // A double click as the mouse makes it: press and release, then the second press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    });
    // The double click on row 0 picks Острый with id 1, and the prompt returns it.
    const std::optional<ModifierChoice> chosen = prompts.ChooseModifier(terminal);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->text, QStringLiteral("Острый"));
    EXPECT_EQ(chosen->id, 1);
}

TEST_F(OrderDialogsTest, RemovalWindowLearnsATypedReasonOnEnter) {
    // One stored reason fills the combo; typed reasons are learned and added behind it.
    Append(terminal.catalogue.RemovalReasonList, AListPrimUdalBl{3, QStringLiteral("Гость передумал")});
    RemovalDialog dialog(terminal);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TAForm10"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Удаление блюда"));
    auto* reason = Find<QComboBox>(&dialog, "ComboBox_PrimUdal");
    ASSERT_NE(reason, nullptr);
    ASSERT_EQ(reason->count(), 1);
    EXPECT_EQ(reason->itemText(0), QStringLiteral("Гость передумал"));
    EXPECT_EQ(Find<QRadioButton>(&dialog, "RadioButton_Spisano")->text(), QStringLiteral("Списано"));
    EXPECT_EQ(Find<QPushButton>(&dialog, "Button_Vvod")->text(), QStringLiteral("Ввести"));

    QTest::mouseClick(Find<QRadioButton>(&dialog, "RadioButton_Spisano"), Qt::LeftButton);
    // The typed text loses its outer spaces and single quotes. Return accepts, marks the dish
    // written off as the radio button says, and stores the text as a second catalogue reason.
    reason->lineEdit()->setText(QStringLiteral(" Уронили 'на пол' "));
    QTest::keyClick(reason->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.choice().has_value());
    EXPECT_EQ(dialog.choice()->reason, QStringLiteral("Уронили на пол"));
    EXPECT_TRUE(dialog.choice()->writtenOff);
    ASSERT_EQ(terminal.catalogue.RemovalReasonList.size(), 2U);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList[1]->Prim, QStringLiteral("Уронили на пол"));
}

TEST_F(OrderDialogsTest, RemovalWindowTakesItsCaptionsThroughTheCheckedLookup) {
    // Catalogue entries 468 to 471 are replaced. Entry 470 is 20 characters long, over the 15 its
    // place allows, so it is a catalogue error.
    QStringList lines = terminal.texts.Lines();
    lines[468] = QStringLiteral("Removing a dish");
    lines[469] = QStringLiteral("Reason");
    lines[470] = QStringLiteral("Written off, sixteen");  // over the 15 characters of its place
    lines[471] = QStringLiteral("Kept");
    terminal.texts.SetLines(lines);
    QStringList reported;
    terminal.texts.SetErrorReporter([&reported](const QString& text) { reported.append(text); });

    // The window is opened twice to show that the error is reported only once and that the
    // fallback captions hold on each opening.
    for (int opening = 0; opening < 2; ++opening) {
        RemovalDialog dialog(terminal);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Removing a dish"));
        EXPECT_EQ(Find<QLabel>(&dialog, "Label_PrimUdal")->text(), QStringLiteral("Reason"));
        // From the line that does not fit on, the window keeps its own captions.
        EXPECT_EQ(Find<QRadioButton>(&dialog, "RadioButton_Spisano")->text(), QStringLiteral("Списано"));
        EXPECT_EQ(Find<QRadioButton>(&dialog, "RadioButton_NeSpisano")->text(), QStringLiteral("Не списано"));
        EXPECT_EQ(Find<QPushButton>(&dialog, "Button_Vvod")->text(), QStringLiteral("Ввести"));
    }
    // The line is a catalogue error, reported once however often the window opens.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0], CatalogueErrorText(470));
    EXPECT_TRUE(terminal.texts.HasCatalogueError());

    // A missing line is no error: the window keeps its own caption.
    lines[468].clear();
    terminal.texts.SetLines(lines);
    RemovalDialog dialog(terminal);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Удаление блюда"));
    EXPECT_EQ(reported.size(), 1);
}

TEST_F(OrderDialogsTest, RemovalWindowLeavesEnterToTheOnScreenKeyboardAndEscCancels) {
    // With CheckBox_IspSensor and CheckBox_EkranKL on, Return in the reason field does not accept
    // the window. Esc then cancels, so no reason is given and none is stored.
    terminal.settings.CheckBox_IspSensor = true;
    terminal.settings.CheckBox_EkranKL = true;
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    const ModalAnswer answer([](QWidget* dialog) {
        auto* reason = Find<QComboBox>(dialog, "ComboBox_PrimUdal");
        reason->lineEdit()->setText(QStringLiteral("Остыло"));
        QTest::keyClick(reason->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.AskRemovalReason(terminal), std::nullopt);
    EXPECT_TRUE(terminal.catalogue.RemovalReasonList.empty());
}

TEST_F(OrderDialogsTest, DishCardChecksTheOneOffDishInOrder) {
    Settings& s = terminal.settings;
    s.Panel_SpisKuh = true;
    s.Pok_Predupr = true;
    // One station with id 4 and one unit with id 3, whose name ends in a space, are what the
    // accepted dish is expected to match.
    AListKuh hotKitchen;
    hotKitchen.ID = 4;
    hotKitchen.Povar = QStringLiteral("Горячий цех");
    Append(terminal.catalogue.StationList, hotKitchen);
    Append(terminal.catalogue.UnitList, AListEdIzm{3, QStringLiteral("шт ")});
    OneOffDish preset;
    preset.portion = 250;
    preset.role = kResponsibleBarman;
    preset.unitName = QStringLiteral("г");
    DishCardDialog dialog(terminal, preset);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TAForm4"));
    auto* name = Find<QLineEdit>(&dialog, "Edit1");
    auto* portion = Find<QLineEdit>(&dialog, "Edit2");
    auto* price = Find<QLineEdit>(&dialog, "CurrencyEdit");
    auto* role = Find<QComboBox>(&dialog, "ComboBox12");
    auto* station = Find<QComboBox>(&dialog, "ComboBoxExKuh");
    auto* unit = Find<QComboBox>(&dialog, "ComboBox5");
    ASSERT_TRUE(name && portion && price && role && station && unit);
    // The card starts from the preset (portion 250, barman role and unit "г") with a default name.
    EXPECT_EQ(name->text(), QStringLiteral("Новое блюдо"));
    EXPECT_EQ(portion->text(), QStringLiteral("250"));
    EXPECT_EQ(role->count(), 4);
    EXPECT_EQ(role->currentText(), QStringLiteral("Бармен"));
    EXPECT_EQ(unit->currentText(), QStringLiteral("г"));
    // The station combo is shown only for the kitchen role.
    EXPECT_FALSE(station->isVisible()) << "a barman's dish has no kitchen station";
    role->setCurrentIndex(kResponsibleKitchen);
    EXPECT_TRUE(station->isVisible());

    struct Step {
        const char* name;
        const char* portion;
        const char* price;
        const char* message;
    };
    // Each step is refused with one message and the card stays open. The refused inputs are a name
    // equal to the default apart from case and outer spaces, a name that is empty once quotes and
    // spaces go, and a portion or price that is not a number or is negative.
    const Step refused[] = {
        {"  новое БЛЮДО ", "250", "10", "Измените наименование блюда."},
        {" '' ", "250", "10", "Измените наименование блюда."},
        {"Пирог", "много", "10", "Порция записана неверно."},
        {"Пирог", "-1", "10", "Порция записана неверно."},
        {"Пирог", "0,3", "сто", "Цена записана неверно."},
        {"Пирог", "0,3", "-5", "Цена записана неверно."},
    };
    for (const Step& step : refused) {
        SCOPED_TRACE(step.message);
        name->setText(QString::fromUtf8(step.name));
        portion->setText(QString::fromUtf8(step.portion));
        price->setText(QString::fromUtf8(step.price));
        // Messages are cleared before each press, so exactly one message per refusal can be
        // checked.
        script.messages.clear();
        Press(&dialog, "Button_Vvod");
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(script.messages.size(), 1U);
        EXPECT_EQ(script.messages[0].text.trimmed(), QString::fromUtf8(step.message));
    }

    price->clear();  // an empty price is 0, and a price of 0 is asked about
    // The scripted yes to the zero-price question keeps the card open for a new price, and the
    // answer is checked as used at the end.
    script.yesNoAnswers = {true};
    Press(&dialog, "Button_Vvod");
    EXPECT_TRUE(dialog.isVisible()) << "Yes keeps the card open to correct the price";

    // A dot and a comma both work as the decimal mark: "120.5" gives 120.5 and "0,3" gives 0.3,
    // while "60,126" becomes 60.13, rounded to two places.
    price->setText(QStringLiteral("120.5"));
    Find<QLineEdit>(&dialog, "CurrencyEdit_CenaKalk")->setText(QStringLiteral("60,126"));
    // The station is matched by name to id 4. " ШТ" matches the unit "шт " regardless of case and
    // outer spaces, giving id 3 and the trimmed name "шт".
    station->setCurrentText(QStringLiteral("Горячий цех"));
    unit->setEditText(QStringLiteral(" ШТ"));
    Press(&dialog, "Button_Vvod");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.dish().has_value());
    const OneOffDish& dish = *dialog.dish();
    EXPECT_EQ(dish.name, QStringLiteral("Пирог"));
    EXPECT_DOUBLE_EQ(dish.portion, 0.3);
    EXPECT_DOUBLE_EQ(dish.price, 120.5);
    EXPECT_DOUBLE_EQ(dish.purchasePrice, 60.13);
    EXPECT_EQ(dish.role, kResponsibleKitchen);
    EXPECT_EQ(dish.station, 4);
    EXPECT_EQ(dish.unitId, 3);
    EXPECT_EQ(dish.unitName, QStringLiteral("шт"));
    EXPECT_TRUE(script.AllAnswersUsed());
}

TEST_F(OrderDialogsTest, ThePromptsOpenTheDishCardAndCancelGivesNothing) {
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    QString caption;
    // Button_Otmena closes the card with no dish, and the callback records the caption the prompt
    // gave it.
    const ModalAnswer answer([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        Press(dialog, "Button_Otmena");
    });
    // A default OneOffDish serves as the preset, and cancelling returns nothing.
    EXPECT_EQ(prompts.AskOneOffDish(terminal, OneOffDish{}), std::nullopt);
    EXPECT_EQ(caption, QStringLiteral("Отдельное блюдо"));
}

}  // namespace
}  // namespace qv
