// "Печать Чека" in the running window: a waiter's bill comes out of the client printer from the
// button and from Ctrl+Shift+C and the check tab shows it printed; the settings section "Чек" chooses
// the printer, the template and its design, and the next bill prints from them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "app/settings_page_program.h"
#include "files/local_data_file.h"
#include "model/terminal.h"
#include "support/cups_queue.h"
#include "support/modal_dialog.h"
#include "support/staff.h"
#include "support/waiter_run.h"
#include "ui/report/template_editor.h"
#include "ui/settings/client_check_section.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

// One dish type with borscht and the waiter Анна; the client check on the printer "pdf:bills".
void PrepareMenu(Terminal& t) {
    // PrepareMenu writes straight into the terminal's settings, so it serves both a terminal that
    // is then saved to a folder and the settings program's own terminal before it starts.
    Settings& s = t.settings;
    s.CheckBox_PokPriv = false;
    test::UsePersonalPasswords(s);
    // Of the three check switches set here, only CheckBox_COb is turned on.
    s.CheckBox_CK = false;
    s.CheckBox_CB = false;
    s.CheckBox_COb = true;
    // Bills reads PDFs from the "bills" subfolder of the program folder, and that is where the
    // tests expect this printer's output to appear.
    s.PrinterClient = QStringLiteral("pdf:bills");
    test::AddBorschtMenu(t);
    test::AddWaiterAnna(t);
}

// The terminal here is built only to write local data into `folder`. The running window started
// afterwards reads its menu, waiter and settings from there. `billsAtPaymentOnly` sets
// CheckBox_ChekOplatZal, the switch the second test shows hiding the bill button.
void PrepareFolder(const QString& folder, bool billsAtPaymentOnly) {
    Terminal t;
    t.Paths = ProgramPaths::FromFolder(folder);
    PrepareMenu(t);
    t.settings.CheckBox_ChekOplatZal = billsAtPaymentOnly;
    // ASSERT in a void helper returns only from this function, so a failed save lets the calling
    // test go on and fail later.
    ASSERT_EQ(SaveLocalData(t), LocalDataSaveOutcome::Saved);
}

// Анна signs in and takes two borscht at the table the hall opens on.
template <class Run>
void TakeOrder(Run& run) {
    // This answer is queued for the password prompt the access button raises. The check that the
    // hall is no longer signed out is what shows "111" was accepted.
    run.script.passwordAnswers.push_back(QStringLiteral("111"));
    // `template` is needed because `Run` is a dependent type.
    QTest::mouseClick(run.template find<QPushButton>("ButtonLabel_Dostup"), Qt::LeftButton);
    ASSERT_FALSE(run.terminal.hall.HallSignedOut);
    auto* dishes = run.template find<QListWidget>("ListBox2");
    ASSERT_GT(dishes->count(), 0);
    // The centre of the first dish's row. Each double-click on it adds one borscht, and the 600
    // EUR the last test expects rests on these two lines.
    const QPoint borscht = dishes->visualItemRect(dishes->item(0)).center();
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, borscht);
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {}, borscht);
}

// This indexes the hall's current table and current check without bounds checks, so it is valid
// only after TakeOrder has opened an order.
const AListStol& CurrentOrder(const Terminal& t) {
    return *t.hall.TableList[t.hall.CurrentTableIndex]->PLStol[t.hall.CurrentCheckIndex];
}

// QDir::Time sorts newest first and Reversed flips it, so the texts come oldest first and bills[1]
// is the later print. A missing folder gives an empty list.
QStringList Bills(const QString& folder) {
    QStringList texts;
    for (const QFileInfo& file :
         QDir(QDir(folder).filePath(QStringLiteral("bills")))
             .entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed)) {
        texts << test::PdfText(file.filePath());
    }
    return texts;
}

TEST(BillWindow, TheButtonAndTheShortcutPrintTheBillAndTheCheckTabShowsItPrinted) {
    QTemporaryDir home;
    PrepareFolder(home.path(), false);
    test::RunningWindow run(home.path());
    run.start();
    TakeOrder(run);
    auto* bill = run.find<QPushButton>("ButtonLabel_Chek");
    ASSERT_FALSE(bill->isHidden());
    auto* tabs = run.find<QTabBar>("PageControlKZ");
    ASSERT_GT(tabs->count(), 0);
    // Before printing, the current check tab carries no icon; its appearing after the click is
    // what marks the bill as printed.
    EXPECT_TRUE(tabs->tabIcon(tabs->currentIndex()).isNull());

    // Bills is read right after the click, so the test relies on the PDF being on disk by the time
    // the click returns.
    QTest::mouseClick(bill, Qt::LeftButton);
    QStringList bills = Bills(run.folder());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_TRUE(bills[0].contains(QStringLiteral("Отложенный счёт № 1"))) << bills[0].toStdString();
    EXPECT_TRUE(bills[0].contains(QStringLiteral("Борщ")));
    EXPECT_TRUE(bills[0].contains(QStringLiteral("К оплате")));
    EXPECT_TRUE(bills[0].contains(QStringLiteral("Официант: Анна")));
    EXPECT_TRUE(CurrentOrder(run.terminal).BPChek);
    EXPECT_FALSE(tabs->tabIcon(tabs->currentIndex()).isNull()) << "the check tab shows the printed bill";
    // Printing a bill shows no message to the waiter.
    EXPECT_TRUE(run.script.messages.empty());

    // The shortcut prints the same order again: a second file, and its number is still 1, so a
    // reprint does not advance the bill number.
    run.trigger("ActionShift_C");
    bills = Bills(run.folder());
    ASSERT_EQ(bills.size(), 2);
    EXPECT_TRUE(bills[1].contains(QStringLiteral("Отложенный счёт № 1")));
}

TEST(BillWindow, WithBillsAtPaymentOnlyTheButtonIsHiddenAndTheShortcutDoesNothing) {
    QTemporaryDir home;
    PrepareFolder(home.path(), true);
    test::RunningWindow run(home.path());
    run.start();
    TakeOrder(run);
    // The switch hides the button outright rather than disabling it.
    EXPECT_TRUE(run.find<QPushButton>("ButtonLabel_Chek")->isHidden());
    run.trigger("ActionShift_C");
    // With the switch on, the shortcut writes no file and leaves BPChek unset.
    EXPECT_TRUE(Bills(run.folder()).isEmpty());
    EXPECT_FALSE(CurrentOrder(run.terminal).BPChek);
}

using Program = test::SettingsPageProgram;

ClientCheckSection* ShowCheckSection(Program& program) {
    // Selecting the row in the link bar switches the settings page to that section, which is then
    // found by its object name.
    program.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(SettingsPage::ClientCheck);
    return program.find<ClientCheckSection>("TabSheet_NChek");
}

TEST(BillWindow, TheCheckSectionShowsItsControlsWithTheirCaptions) {
    Program program;
    program.start();
    ShowCheckSection(program);
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(SettingsPage::ClientCheck)->text().trimmed(),
              QStringLiteral("Чек"));
    const struct {
        const char* name;
        const char* text;
    } captions[] = {
        {"Label_PecChekKl", "Печатать чек для:"},
        {"CheckBox_COb", "клиента"},
        {"Button_PrinterOb", "Выбор принтера"},
        {"Label_DublPrinterKl", "Дублирующие принтеры для:"},
        {"CheckBox_COb2", "клиента"},
        {"Button_PrinterOb2", "Выбор принтера"},
        {"Button_Fail_Kl", "Выбрать шаблон чека"},
        {"Button_Disin_Kl", "Дизайнер чека для клиента"},
        {"Button_Disin_Dost", "Дизайнер чека для доставки"},
        {"Label_PorcOtr", "Величину порции отражать, как"},
        {"RadioBox_PorcOtr1", "одиночная"},
        {"RadioBox_PorcOtr2", "сумма"},
        {"CheckBox_Dob_DE", "Добавлять к цене денежную единицу"},
        {"CheckBox_PoslNadpB", "Последняя надпись"},
        {"CheckBox_PetDanDK", "Печатать данные Дисконтной Карты"},
        {"CheckBox_ChekOplatZal", "Печать чеков для зала только при оплате"},
    };
    // The loop compares each widget's Qt "text" property, so labels, check boxes, radio buttons
    // and push buttons are checked alike. ASSERT_NE stops the test at the first missing name.
    for (const auto& caption : captions) {
        QWidget* widget = program.find<QWidget>(caption.name);
        ASSERT_NE(widget, nullptr) << caption.name;
        // The caption, whatever lines a narrow row breaks it into.
        EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(caption.text)) << caption.name;
    }
    EXPECT_TRUE(program.find<QCheckBox>("CheckBox_COb")->isChecked());
    EXPECT_TRUE(program.find<QRadioButton>("RadioBox_PorcOtr1")->isChecked());
    EXPECT_EQ(program.find<QLineEdit>("Edit_Dob_DE")->text(), QStringLiteral("руб."));
    // Edit_Dob_DE stays disabled until CheckBox_Dob_DE is checked, as the last test relies on.
    EXPECT_FALSE(program.find<QLineEdit>("Edit_Dob_DE")->isEnabled()) << "while the unit is not added";
    EXPECT_EQ(program.find<QLineEdit>("Edit_PoslNadp")->text(), QStringLiteral("Приятного аппетита"));
}

TEST(BillWindow, TheTemplateChosenAndDesignedInTheCheckSectionPrintsTheNextBill) {
    Program program;
    PrepareMenu(program.terminal);
    program.start();
    ClientCheckSection* section = ShowCheckSection(program);

    // A file chosen from the program folder is kept by its bare name; a file that is not there changes
    // nothing.
    const QString chosen = program.inFolder(QStringLiteral("my_bill.qvr"));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>MY BILL</p>");
    file.close();
    // `answer` is captured by reference, so the stub returns whatever it holds when the button is
    // pressed.
    QString answer = chosen;
    // The stub stands in for the file dialog and checks that it is titled for the check file and
    // opens in the program folder.
    section->setTemplateFileQuestion([&](const QString& start, const QString& title) {
        EXPECT_EQ(title, QStringLiteral("Открыть файл чека"));
        EXPECT_EQ(start, program.folder());
        return answer;
    });
    QTest::mouseClick(program.find<QPushButton>("Button_Fail_Kl"), Qt::LeftButton);
    EXPECT_EQ(program.find<QLineEdit>("EditF_Kl")->text(), QStringLiteral("my_bill.qvr"));

    // With the field cleared the designer starts from the built-in check; the edited check is saved and
    // named in the field.
    program.find<QLineEdit>("EditF_Kl")->clear();
    // ModalAnswer drives the designer dialog while it is modal. The qobject_cast fails the test if
    // the dialog is not a TemplateEditor.
    const test::ModalAnswer design([&](QWidget* dialog) {
        auto* editor = qobject_cast<TemplateEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        auto* rich = test::Child<QTextEdit>(editor, "TemplateEditorRich");
        QTextCursor memo = rich->document()->find(QStringLiteral("Посетителей"));
        ASSERT_FALSE(memo.isNull());
        rich->setTextCursor(memo);
        // A key event with text replaces the selected word in the QTextEdit, as typing would.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Гостей"));
        QCoreApplication::sendEvent(rich, &typed);
        test::Press(editor, "TemplateEditorSave");
        test::Press(editor, "TemplateEditorClose");
    });
    QTest::mouseClick(program.find<QPushButton>("Button_Disin_Kl"), Qt::LeftButton);
    // The edited built-in check is saved under frxReport_ChekZal.qvr, and that name replaces the
    // cleared field.
    EXPECT_EQ(program.find<QLineEdit>("EditF_Kl")->text(), QStringLiteral("frxReport_ChekZal.qvr"));
    program.find<QCheckBox>("CheckBox_Dob_DE")->setChecked(true);
    program.type("Edit_Dob_DE", QStringLiteral("EUR"));

    // Leaving for the hall applies the section's choices to the settings, as the next two checks
    // show.
    program.click("ToolButton_Hall");
    ASSERT_EQ(program.window.currentPage(), MainPage::Hall);
    EXPECT_EQ(program.terminal.settings.EditF_Kl, QStringLiteral("frxReport_ChekZal.qvr"));
    EXPECT_EQ(program.terminal.settings.CurrencyName, QStringLiteral("EUR"));
    TakeOrder(program);
    QTest::mouseClick(program.find<QPushButton>("ButtonLabel_Chek"), Qt::LeftButton);
    const QStringList bills = Bills(program.folder());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_TRUE(bills[0].contains(QStringLiteral("Гостей"))) << bills[0].toStdString();
    EXPECT_FALSE(bills[0].contains(QStringLiteral("Посетителей")));
    // Either decimal separator is accepted, so the check does not depend on the locale's decimal
    // point.
    EXPECT_TRUE(bills[0].contains(QStringLiteral("600,00 EUR")) ||
                bills[0].contains(QStringLiteral("600.00 EUR")))
        << bills[0].toStdString();
}

}  // namespace
}  // namespace qv
