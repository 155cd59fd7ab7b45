// The payment dialog driven through its named widgets: amounts typed and paid, cancelled, the whole
// due by F11 / F12, the contact field and the "Фискальный" box by the settings and its password,
// the numeric keypad on a touch screen; and the window's Yes/No/Cancel box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "model/money.h"
#include "model/terminal.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"
#include "ui/common/widget_prompts.h"
#include "ui/dialogs/payment_dialog.h"

namespace qv {
namespace {

using test::ModalAnswer;
using test::Press;
using test::ScriptedPrompts;

// The due amount for every test. With it, 500 in cash leaves 850 − 500 = 350 for cashless, and
// 1000 in cash gives 150 in change.
constexpr Real kDue = 850;

template <class Widget>
Widget* Find(const QWidget* dialog, const char* name) {
    // Returns whatever test::Child finds. Several callers dereference the result straight away.
    return test::Child<Widget>(dialog, name);
}

QString TextOf(const QWidget* dialog, const char* name) {
    const auto* edit = Find<QLineEdit>(dialog, name);
    // Gives "<missing>" instead of an empty text when no line edit has that name, so a missing
    // field cannot pass an isEmpty() check.
    return edit != nullptr ? edit->text() : QStringLiteral("<missing>");
}

// Replaces what the field holds by typing, as a person does.
void TypeInto(QWidget* dialog, const char* name, const QString& text) {
    // Focus and select-all make the typed keys replace the old text instead of adding to it. When
    // no field has that name, nothing is typed.
    if (auto* edit = Find<QLineEdit>(dialog, name)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
}

// Each test gets a fresh terminal prepared with the scripted prompts. The assertion in SetUp stops
// the test before any dialog is built if preparation fails.
class PaymentDialogTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(test::PrepareTestTerminal(terminal, script)); }

    // Formats a value with the terminal's own settings, so expectations match the dialog's
    // formatting.
    QString Money(Real value) const { return MoneyText(terminal.settings, value); }

    Terminal terminal;
    // Records the questions the code asks and holds queued answers such as passwordAnswers. The
    // tests read it back through questions, QuestionsOfKind and AllAnswersUsed.
    ScriptedPrompts script;
};

TEST_F(PaymentDialogTest, CashTypedShowsTheChangeAndEnterPays) {
    // AskPayment shows the dialog modally; the ModalAnswer callback acts on the opened window, and
    // AskPayment returns once that window closes.
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    const ModalAnswer answer([this](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("TAForm14"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Способ оплаты"));
        EXPECT_EQ(Find<QPushButton>(dialog, "Button_Opl")->text(), QStringLiteral("Оплатить"));
        EXPECT_EQ(Find<QLabel>(dialog, "Label_Nal")->text(), QStringLiteral("Наличные"));
        EXPECT_EQ(Find<QLabel>(dialog, "Label_Elektr")->text(), QStringLiteral("Безналичные"));
        EXPECT_EQ(Find<QLabel>(dialog, "Label_Sdach")->text(), QStringLiteral("Сдача"));
        EXPECT_TRUE(Find<QLineEdit>(dialog, "Edit_Summa")->isReadOnly());
        // At the start the read-only total and the cash field both hold the whole due, and
        // cashless holds 0.
        EXPECT_EQ(TextOf(dialog, "Edit_Summa"), Money(kDue));
        EXPECT_EQ(TextOf(dialog, "Edit_Nal"), Money(kDue));
        EXPECT_EQ(TextOf(dialog, "Edit_Elektr"), Money(0));

        // Without touch control a click on the cash field must ask nothing; the touch test below
        // shows the keypad appearing otherwise.
        QTest::mouseClick(Find<QLineEdit>(dialog, "Edit_Nal"), Qt::LeftButton);
        EXPECT_TRUE(script.questions.empty()) << "no keypad without touch control";
        // Cash below the due puts the rest into cashless and leaves change empty. Cash above the
        // due reverses this: change becomes 1000 − 850 = 150 and cashless is cleared.
        TypeInto(dialog, "Edit_Nal", QStringLiteral("500"));
        EXPECT_EQ(TextOf(dialog, "Edit_Elektr"), Money(350));
        EXPECT_TRUE(TextOf(dialog, "Edit_Sdach").isEmpty());
        TypeInto(dialog, "Edit_Nal", QStringLiteral("1000"));
        EXPECT_EQ(TextOf(dialog, "Edit_Sdach"), Money(150));
        EXPECT_TRUE(TextOf(dialog, "Edit_Elektr").isEmpty());
        // Return in the cash field pays and closes the dialog, which ends AskPayment.
        QTest::keyClick(Find<QLineEdit>(dialog, "Edit_Nal"), Qt::Key_Return);
    });
    const std::optional<PaymentAmounts> paid = prompts.AskPayment(terminal, kDue);
    ASSERT_TRUE(paid.has_value());
    EXPECT_DOUBLE_EQ(paid->due, kDue);
    EXPECT_DOUBLE_EQ(paid->cash, 1000);
    EXPECT_DOUBLE_EQ(paid->change, 150);
    // Cashless() is 0 because the cash alone covered the due. With the default settings the
    // receipt is fiscal.
    EXPECT_DOUBLE_EQ(paid->Cashless(), 0);
    EXPECT_TRUE(paid->fiscalReceipt);
}

TEST_F(PaymentDialogTest, NoNumberKeepsTheDialogOpenAndEscCancels) {
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    // Uses no fixture state, so the expected change is formatted with default Settings, not the
    // terminal's.
    const ModalAnswer answer([](QWidget* dialog) {
        // The cases mirror the cash field: 1000 in cashless clears cash and leaves 1000 − 850 =
        // 150 in change.
        TypeInto(dialog, "Edit_Elektr", QStringLiteral("1000"));
        EXPECT_TRUE(TextOf(dialog, "Edit_Nal").isEmpty());
        EXPECT_EQ(TextOf(dialog, "Edit_Sdach"), MoneyText(Settings(), 150));
        // A text that is not a number clears both derived fields, so no change survives from the
        // earlier 1000.
        TypeInto(dialog, "Edit_Elektr", QStringLiteral("one"));
        EXPECT_TRUE(TextOf(dialog, "Edit_Nal").isEmpty());
        EXPECT_TRUE(TextOf(dialog, "Edit_Sdach").isEmpty()) << "no change left from the last amount";
        // Paying without a usable amount leaves the dialog open; Esc then closes it, and
        // AskPayment gives nullopt.
        Press(dialog, "Button_Opl");
        EXPECT_TRUE(dialog->isVisible()) << "nothing to pay with";
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(prompts.AskPayment(terminal, kDue), std::nullopt);
}

TEST_F(PaymentDialogTest, WholeDueByButtonOrKeyAndTheMethodOpensTheNextPayment) {
    // Built directly rather than through AskPayment, so the test shows it itself and reads
    // amounts() after paying.
    PaymentDialog dialog(terminal, kDue);
    dialog.show();
    TypeInto(&dialog, "Edit_Nal", QStringLiteral("1000"));
    // The method button moves the whole due into cashless, zeroes cash, clears change, and stores
    // the method in terminal.run.LastPaymentMethod.
    Press(&dialog, "Button_Elektr");
    EXPECT_EQ(TextOf(&dialog, "Edit_Elektr"), Money(kDue));
    EXPECT_EQ(TextOf(&dialog, "Edit_Nal"), Money(0));
    EXPECT_TRUE(TextOf(&dialog, "Edit_Sdach").isEmpty());
    EXPECT_EQ(terminal.run.LastPaymentMethod, PaymentMethod::Cashless);
    Press(&dialog, "Button_Opl");
    ASSERT_TRUE(dialog.amounts().has_value());
    EXPECT_DOUBLE_EQ(dialog.amounts()->cash, 0);
    EXPECT_DOUBLE_EQ(dialog.amounts()->Cashless(), kDue);

    // This second dialog reads the stored method. It opens with the due in cashless and focus on
    // that field.
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    const ModalAnswer answer([this](QWidget* next) {
        EXPECT_EQ(TextOf(next, "Edit_Elektr"), Money(kDue)) << "opens on the method chosen last";
        EXPECT_EQ(TextOf(next, "Edit_Nal"), Money(0));
        EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(next, "Edit_Elektr"));
        // F11 moves the whole due into cash. Keypad Enter then pays like Return, and the stored
        // method becomes Cash.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        EXPECT_EQ(TextOf(next, "Edit_Nal"), Money(kDue));
        EXPECT_EQ(TextOf(next, "Edit_Elektr"), Money(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    });
    const std::optional<PaymentAmounts> paid = prompts.AskPayment(terminal, kDue);
    ASSERT_TRUE(paid.has_value());
    EXPECT_DOUBLE_EQ(paid->cash, kDue);
    EXPECT_EQ(terminal.run.LastPaymentMethod, PaymentMethod::Cash);
}

// Which parts show for which settings is the rule's table; here the window follows the rule.
TEST_F(PaymentDialogTest, ContactAndFiscalBoxAreShownByTheRegistrarSettings) {
    // All four combinations of the two settings are checked against PaymentDialogShapeFor: contact
    // field and label, fiscal box, and dialog height.
    for (const bool registrar : {false, true}) {
        for (const bool mayIgnore : {false, true}) {
            SCOPED_TRACE(testing::Message() << registrar << mayIgnore);
            terminal.settings.Check_IspFisReg = registrar;
            terminal.settings.Check_RazrIgnorFisReg = mayIgnore;
            const PaymentDialogShape shape = PaymentDialogShapeFor(terminal.settings);
            PaymentDialog dialog(terminal, kDue);
            dialog.show();
            EXPECT_EQ(Find<QLineEdit>(&dialog, "Edit_Kontakt")->isVisible(), shape.contactShown);
            EXPECT_EQ(Find<QLabel>(&dialog, "Label_Kontakt")->isVisible(), shape.contactShown);
            EXPECT_EQ(Find<QCheckBox>(&dialog, "Check_PechFisReg")->isVisible(), shape.fiscalBoxShown);
            EXPECT_EQ(dialog.height(), shape.height);
        }
    }
    // After the loops both settings are true, and that combination must show the fiscal box.
    EXPECT_TRUE(PaymentDialogShapeFor(terminal.settings).fiscalBoxShown) << "the last one showed all";
}

// The registrar is on, ignoring it is allowed, and password "123" guards clearing the box. The box
// starts ticked and green.
TEST_F(PaymentDialogTest, ClearingTheFiscalBoxNeedsItsPasswordAndTheContactIsPassedOn) {
    terminal.settings.Check_IspFisReg = true;
    terminal.settings.Check_RazrIgnorFisReg = true;
    terminal.settings.Check_IgnorFisReg = true;
    terminal.settings.Password_IgnorFisReg = QStringLiteral("123");
    PaymentDialog dialog(terminal, kDue);
    dialog.show();
    auto* box = Find<QCheckBox>(&dialog, "Check_PechFisReg");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Фискальный"));
    EXPECT_EQ(Find<QLabel>(&dialog, "Label_Kontakt")->text(), QStringLiteral("Телефон / E-mail"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::green));

    // Two answers are queued, a wrong "9" and then the right "123", one for each Space press.
    script.passwordAnswers = {QStringLiteral("9"), QStringLiteral("123")};
    QTest::keyClick(box, Qt::Key_Space);
    // A wrong password ticks the box again and keeps it green. The right one clears it and turns
    // it red, after exactly two password questions.
    EXPECT_TRUE(box->isChecked()) << "a wrong password ticks it again";
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::green));
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(script.QuestionsOfKind(ScriptedPrompts::QuestionKind::Password), 2);

    // The typed contact is passed into the amounts unchanged. AllAnswersUsed confirms both queued
    // passwords were consumed.
    TypeInto(&dialog, "Edit_Kontakt", QStringLiteral("+7 900 000-00-00"));
    Press(&dialog, "Button_Opl");
    ASSERT_TRUE(dialog.amounts().has_value());
    EXPECT_FALSE(dialog.amounts()->fiscalReceipt);
    EXPECT_EQ(dialog.amounts()->contact, QStringLiteral("+7 900 000-00-00"));
    EXPECT_TRUE(script.AllAnswersUsed());
}

TEST_F(PaymentDialogTest, TouchScreenTakesTheAmountOnTheKeypad) {
    // Touch control is on, and the widget prompts become the terminal's prompts, so the keypad
    // opens as a real modal window.
    terminal.settings.CheckBox_IspSensor = true;
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    terminal.SetPrompts(&prompts);
    PaymentDialog dialog(terminal, kDue);
    dialog.show();
    {
        // Each ModalAnswer sits in its own block, so it answers only the keypad opened by the
        // click inside that block.
        const ModalAnswer keypad([](QWidget* opened) {
            EXPECT_EQ(opened->objectName(), QStringLiteral("TAForm7"));
            EXPECT_TRUE(Find<QLineEdit>(opened, "Edit_Klav")->text().isEmpty());
            // Keys 1, 0, 0, 0 then OK put 1000 into cash. That gives 150 in change and clears
            // cashless.
            for (const char* key : {"Button_Key1", "Button_Key0", "Button_Key0", "Button_Key0"}) {
                Press(opened, key);
            }
            Press(opened, "Button_KeyOk");
        });
        QTest::mouseClick(Find<QLineEdit>(&dialog, "Edit_Nal"), Qt::LeftButton);
    }
    EXPECT_EQ(TextOf(&dialog, "Edit_Nal"), Money(1000));
    EXPECT_EQ(TextOf(&dialog, "Edit_Sdach"), Money(150));
    EXPECT_TRUE(TextOf(&dialog, "Edit_Elektr").isEmpty());
    {
        // A keypad closed with Esc leaves the amounts as they were.
        const ModalAnswer closed([](QWidget* opened) { QTest::keyClick(opened, Qt::Key_Escape); });
        QTest::mouseClick(Find<QLineEdit>(&dialog, "Edit_Elektr"), Qt::LeftButton);
    }
    EXPECT_EQ(TextOf(&dialog, "Edit_Sdach"), Money(150)) << "a closed keypad changes nothing";
    Press(&dialog, "Button_Opl");
    ASSERT_TRUE(dialog.amounts().has_value());
    EXPECT_DOUBLE_EQ(dialog.amounts()->cash, 1000);
    EXPECT_DOUBLE_EQ(dialog.amounts()->change, 150);
    // Restores the scripted prompts, so the terminal does not keep pointing at the local prompts
    // once the test ends.
    terminal.SetPrompts(&script);
}

TEST_F(PaymentDialogTest, YesNoCancelBoxGivesTheAnswerPressed) {
    WidgetPrompts prompts(terminal.texts, nullptr, &terminal.settings);
    // The question comes from the terminal's messages and must appear unchanged as the box's text.
    const QString question = terminal.Message(95);
    struct Case {
        QMessageBox::StandardButton button;  // 0 for Esc
        const char* caption;
        YesNoCancel answer;
    };
    // The NoButton row stands for Esc, which must give Cancel just like the Cancel button.
    const Case cases[] = {
        {QMessageBox::Yes, "Да", YesNoCancel::Yes},
        {QMessageBox::No, "Нет", YesNoCancel::No},
        {QMessageBox::Cancel, "Отмена", YesNoCancel::Cancel},
        {QMessageBox::NoButton, "", YesNoCancel::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const ModalAnswer answer([&c, &question](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("MessageBox_YesNoCancel"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Внимание"));
            EXPECT_EQ(box->text(), question);
            // The Esc case returns before looking up a button, because NoButton has none.
            if (c.button == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            QAbstractButton* button = box->button(c.button);
            ASSERT_NE(button, nullptr);
            // Captions are stored as UTF-8 literals and converted before they are compared.
            EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
            QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(prompts.AskYesNoCancel(question), c.answer);
    }
}

}  // namespace
}  // namespace qv
