// The template editor opened from the settings page of the running window: a memo changed in the
// rich-text view shows in the preview, is saved into the program folder with the template's band,
// named elements and page settings, and the template setting names the saved file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "app/settings_page_program.h"
#include "model/settings.h"
#include "report/html_elements.h"
#include "report/rendered_report.h"
#include "report/report_template.h"
#include "report/template_samples.h"
#include "support/cups_queue.h"
#include "support/modal_dialog.h"
#include "support/staff.h"
#include "support/waiter_run.h"
#include "ui/report/template_editor.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

using Program = test::SettingsPageProgram;
using test::Press;

// The saved template file is this name with ".qvr" appended, as the first test expects, and the
// same name picks the sample data the saved file is rendered with.
const QString kReport = QStringLiteral("frxReport_ChekKuh");

// Opens the editor with the designer button and lets `act` work in it.
void InEditor(Program& program, const std::function<void(TemplateEditor&)>& act) {
    // The printing page is selected in the settings list before the designer button is clicked.
    program.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(SettingsPage::Printing);
    // The answer is set up before the click because the editor is modal: the click below returns
    // only once the dialog closes, so everything the test does inside the editor has to run from
    // this callback.
    const test::ModalAnswer answer([&](QWidget* dialog) {
        // A failed ASSERT here returns from the callback only, so `act` is not run for a dialog
        // that is not the editor.
        auto* editor = qobject_cast<TemplateEditor*>(dialog);
        ASSERT_NE(editor, nullptr);
        act(*editor);
        // Closing the editor ends its modal loop, which lets the click below return to the test.
        Press(editor, "TemplateEditorClose");
    });
    QTest::mouseClick(program.find<QPushButton>("Button_Disin_Ost"), Qt::LeftButton);
}

// Yields an empty string when the file cannot be opened, and otherwise the whole file decoded as
// UTF-8, so it can be compared with the text that was written.
QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(TemplateEditor, AMemoChangedInTheRichViewIsPreviewedAndSavedWithBandNamesAndPage) {
    Program program;
    program.start();
    InEditor(program, [](TemplateEditor& editor) {
        // The service check's variables and fields are offered for insertion.
        auto* fields = test::Child<QListWidget>(&editor, "TemplateEditorFields");
        // Both a plain variable and a dataset field with a quoted column name must appear exactly
        // as they would be inserted, brackets included.
        EXPECT_FALSE(fields->findItems(QStringLiteral("[Nstol]"), Qt::MatchExactly).isEmpty());
        EXPECT_FALSE(
            fields->findItems(QStringLiteral("[frxUserDataSet_Chek.\"kol_bludo\"]"), Qt::MatchExactly)
                .isEmpty());
        EXPECT_TRUE(editor.previewText().contains(QStringLiteral("Посетителей 3")));  // the built-in template

        auto* rich = test::Child<QTextEdit>(&editor, "TemplateEditorRich");
        // find() selects the matched word, so the cursor carries a selection; it is null when the
        // word is absent.
        QTextCursor memo = rich->document()->find(QStringLiteral("Посетителей"));
        ASSERT_FALSE(memo.isNull());
        // With the found word as the selection, the typed text below replaces it instead of being
        // inserted beside it.
        rich->setTextCursor(memo);
        // Typed over the selection (the key events carry text beyond ASCII).
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Гостей"));
        QCoreApplication::sendEvent(rich, &typed);
        // The preview is checked only after Refresh has rebuilt it from the rich view.
        Press(&editor, "TemplateEditorRefresh");
        EXPECT_TRUE(editor.previewText().contains(QStringLiteral("Гостей 3")))
            << editor.previewText().toStdString();
        // A dish from the sample check still shows, so the edit did not break the band that lists
        // the lines.
        EXPECT_TRUE(editor.previewText().contains(QStringLiteral("Котлета по-киевски")));
        // The source view follows the rich one.
        test::Child<QTabWidget>(&editor, "TemplateEditorTabs")->setCurrentIndex(1);
        EXPECT_TRUE(test::Child<QPlainTextEdit>(&editor, "TemplateEditorSource")
                        ->toPlainText()
                        .contains(QStringLiteral("Гостей")));
        // The full preview shows the same sample check, page counted.
        QString previewPage;
        {
            // Scoped in the braces so this answer serves the full-preview dialog only and is gone
            // before Save is pressed.
            const test::ModalAnswer preview([&](QWidget* dialog) {
                previewPage = test::Child<QLabel>(dialog, "PreviewPageLabel")->text();
                Press(dialog, "PreviewClose");
            });
            Press(&editor, "TemplateEditorFullPreview");
        }
        EXPECT_EQ(previewPage, QStringLiteral("Страница 1 / 1"));
        // Save is pressed while still inside the editor; the file and settings checks follow once
        // the editor has closed.
        Press(&editor, "TemplateEditorSave");
        EXPECT_TRUE(test::Child<QLabel>(&editor, "TemplateEditorStatus")
                        ->text()
                        .startsWith(QStringLiteral("Шаблон сохранён.")));
        EXPECT_TRUE(editor.problemText().isEmpty());
    });

    // Only the bare file name is stored; inFolder turns it into a path in the program folder.
    const QString saved = QStringLiteral("frxReport_ChekKuh.qvr");
    // The settings page field shows the new name as soon as the editor closes.
    EXPECT_EQ(program.find<QLineEdit>("EditF_Ost")->text(), saved);
    ReportTemplate report;
    // A load without a problem gives a false result here.
    ASSERT_FALSE(LoadTemplateFile(program.inFolder(saved), report));
    // The page settings of the built-in template survive the save: a 210 mm width, an endless page
    // and a 1 mm margin.
    EXPECT_DOUBLE_EQ(report.page.widthMm, 210.0);
    EXPECT_TRUE(report.page.endless());
    EXPECT_DOUBLE_EQ(report.page.marginMm, 1.0);
    // Index 0 picks the first element that carries an id; finding "Footer1" there shows that
    // element names are kept in the saved file.
    const auto footer = FindElementWithAttribute(report.html, QStringLiteral("id"), 0);
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->Attribute(QStringLiteral("id")), QStringLiteral("Footer1"));
    const ReportData sample = SampleReportData(kReport);
    // The saved file is rendered with the same sample check the editor previewed, so the edited
    // memo must come out with its values filled in.
    const RenderedReport rendered(report, sample, {});
    const QString text = rendered.PlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Столик № 7 - Гостей 3"))) << text.toStdString();
    for (const char* dish : {"Борщ", "Котлета по-киевски", "Салат «Цезарь»"}) {
        // A band written twice or dropped would give a count of 2 or 0 for each dish.
        EXPECT_EQ(text.count(QString::fromUtf8(dish)), 1) << dish;  // the band, once per line
    }

    // Leaving the settings page through the hall item; after that the terminal's own setting holds
    // the saved name as well.
    program.click("ToolButton_Hall");
    EXPECT_EQ(program.terminal.settings.EditF_Ost, saved);
}

TEST(TemplateEditor, TheNextServiceCheckIsPrintedFromTheSavedTemplate) {
    Program program;
    Settings& s = program.terminal.settings;
    test::UsePersonalPasswords(s);
    test::AddWaiterAnna(program.terminal);
    s.CheckBox_CK = true;
    s.CheckBox_CB = false;
    s.PrinterKitchen = QStringLiteral("pdf:kitchen");
    test::AddBorschtMenu(program.terminal);
    program.start();
    // The same edit as in the first test, saved without Refresh, so the file is written from the
    // rich view directly.
    InEditor(program, [](TemplateEditor& editor) {
        auto* rich = test::Child<QTextEdit>(&editor, "TemplateEditorRich");
        QTextCursor memo = rich->document()->find(QStringLiteral("Посетителей"));
        ASSERT_FALSE(memo.isNull());
        rich->setTextCursor(memo);
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Гостей"));
        QCoreApplication::sendEvent(rich, &typed);
        Press(&editor, "TemplateEditorSave");
    });
    // The print below depends on the setting naming the new file, hence an ASSERT.
    program.click("ToolButton_Hall");
    ASSERT_EQ(program.terminal.settings.EditF_Ost, QStringLiteral("frxReport_ChekKuh.qvr"));

    // "111" is queued as Anna's password for the sign-in that the access button asks for.
    program.script.passwordAnswers.push_back(QStringLiteral("111"));
    QTest::mouseClick(program.find<QPushButton>("ButtonLabel_Dostup"), Qt::LeftButton);
    ASSERT_FALSE(program.terminal.hall.HallSignedOut);
    auto* dishes = program.find<QListWidget>("ListBox2");
    ASSERT_GT(dishes->count(), 0);
    // A double click on the first dish adds it to the current check, giving the kitchen something
    // to print.
    QTest::mouseDClick(dishes->viewport(), Qt::LeftButton, {},
                       dishes->visualItemRect(dishes->item(0)).center());
    QTest::mouseClick(program.find<QPushButton>("ButtonLabel_ZakKuh"), Qt::LeftButton);
    // With the kitchen printer set to "pdf:kitchen", each printed check is expected as a PDF in
    // the program folder's kitchen folder.
    const QFileInfoList checks = QDir(program.inFolder(QStringLiteral("kitchen")))
                                     .entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
    // Exactly one check is printed for the one order sent.
    ASSERT_EQ(checks.size(), 1);
    const QString text = test::PdfText(checks[0].filePath());
    EXPECT_TRUE(text.contains(QStringLiteral("Гостей"))) << text.toStdString();
    // The old word must be gone, so the print came from the saved file and not from the built-in
    // template.
    EXPECT_FALSE(text.contains(QStringLiteral("Посетителей")));
    EXPECT_TRUE(text.contains(QStringLiteral("Борщ")));
}

TEST(TemplateEditor, ATemplateWithAMistakeIsShownWithItsLineAndIsNotSaved) {
    Program program;
    const QString broken = QStringLiteral(
        "<meta name=\"qv-page\" content=\"width: 80mm\">\n<p>[Naznach]</p>\n"
        "<p>Столик [Nstol</p>\n");
    // The setting points at the broken file before start, so the editor opens that file.
    program.terminal.settings.EditF_Ost = QStringLiteral("broken.qvr");
    {
        // The file is closed at the end of this scope, so its bytes are on disk before the program
        // reads them.
        QFile file(program.inFolder(QStringLiteral("broken.qvr")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken.toUtf8());
    }
    program.start();
    InEditor(program, [&](TemplateEditor& editor) {
        EXPECT_TRUE(editor.problemText().startsWith(QStringLiteral("Шаблон содержит ошибку:")));
        EXPECT_TRUE(editor.problemText().contains(QStringLiteral("broken.qvr, line 3")))
            << editor.problemText().toStdString();
        auto* source = test::Child<QPlainTextEdit>(&editor, "TemplateEditorSource");
        EXPECT_EQ(source->toPlainText(), broken);  // the person's text, to mend
        // Save is refused while the template has a mistake: the file on disk stays byte for byte
        // as written and the problem is still shown.
        Press(&editor, "TemplateEditorSave");
        EXPECT_EQ(ReadFile(program.inFolder(QStringLiteral("broken.qvr"))), broken);
        EXPECT_FALSE(editor.problemText().isEmpty());

        // Mended in the source view, the preview follows and the file is saved.
        source->setPlainText(QString(broken).replace(QStringLiteral("[Nstol"), QStringLiteral("[Nstol]")));
        Press(&editor, "TemplateEditorRefresh");
        EXPECT_TRUE(editor.problemText().isEmpty());
        // Nstol in the sample check is 7, the same number the first test expects after "Столик №".
        EXPECT_TRUE(editor.previewText().contains(QStringLiteral("Столик 7")));
        Press(&editor, "TemplateEditorSave");
    });
    EXPECT_TRUE(ReadFile(program.inFolder(QStringLiteral("broken.qvr"))).contains(QStringLiteral("[Nstol]")));
    // The setting keeps naming the same file once the mended template is saved over it.
    EXPECT_EQ(program.find<QLineEdit>("EditF_Ost")->text(), QStringLiteral("broken.qvr"));
}

}  // namespace
}  // namespace qv
