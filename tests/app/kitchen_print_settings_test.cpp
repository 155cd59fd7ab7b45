// The settings of the service checks on the settings page of the running window: printers chosen in
// the print dialog, the template file, the switches and numbers, applied and kept over a restart.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/settings_page_program.h"
#include "model/settings.h"
#include "support/modal_dialog.h"
#include "ui/settings/kitchen_print_section.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

using Program = test::SettingsPageProgram;

// Selecting the Printing row of the link bar shows the section; the section is then found by its
// object name, and its visibility is not checked here.
KitchenPrintSection* ShowPrintingSection(Program& program) {
    program.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(SettingsPage::Printing);
    return program.find<KitchenPrintSection>("TabSheet_NPech");
}

void WriteFile(const QString& path) {
    QFile file(path);
    // A failed open ends only this helper, so the calling test goes on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>[Naznach]</p>");
}

TEST(KitchenPrintSettings, TheSectionShowsItsControlsWithTheirCaptions) {
    Program program;
    program.start();
    ShowPrintingSection(program);
    // The item text is trimmed, so padding around the caption does not count.
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(SettingsPage::Printing)->text().trimmed(),
              QStringLiteral("Печать"));
    struct Caption {
        const char* name;
        const char* text;
    };
    const Caption captions[] = {
        {"Label_PecChek", "Печатать чек для:"},
        {"CheckBox_CK", "кухни"},
        {"CheckBox_CKs", "кассира"},
        {"Label_DublPrinter", "Дублирующие принтеры для:"},
        {"CheckBox_CO2", "официанта"},
        {"Button_PrinterK", "Выбор принтера"},
        {"Button_PrinterKs2", "Выбор принтера"},
        {"Panel_SpisKuh", "Назначать ответственного за блюдо по кухне"},
        {"CheckBox_PecPSZ", "Печатать полный список заказа"},
        {"Label_KolCopChek", "Количество копий при выводе на принтер"},
        {"Label_PausMChekMs", "миллисекунды"},
        {"CheckBox_ChekUdlBl", "Печатать чек при удалении блюда"},
        {"CheckBox_ChekOplatKuh", "Печать чеков для кухни только при оплате"},
        {"Button_Disin_Ost", "Дизайнер остальных чеков"},
    };
    // Each named widget is either a label or a button (check boxes count as buttons), and its
    // caption must match exactly.
    for (const Caption& caption : captions) {
        QWidget* widget = program.find<QWidget>(caption.name);
        ASSERT_NE(widget, nullptr) << caption.name;
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        EXPECT_EQ(label ? label->text() : button->text(), QString::fromUtf8(caption.text)) << caption.name;
    }
    // These buttons are only required to exist; their captions are not compared.
    for (const char* name : {"Button_PrinterB", "Button_PrinterOf", "Button_PrinterK2", "Button_PrinterB2",
                             "Button_PrinterOf2", "Button_Fail_Ost"}) {
        EXPECT_NE(program.find<QPushButton>(name), nullptr) << name;
    }
    QSpinBox* copies = program.find<QSpinBox>("SpinEdit_KolCopChek");
    EXPECT_EQ(copies->minimum(), 0);
    EXPECT_EQ(copies->maximum(), 100);
    // A fresh start with no stored settings shows one copy.
    EXPECT_EQ(copies->value(), 1);  // the default
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_PausMChek")->maximum(), 9999);
    EXPECT_TRUE(program.find<QCheckBox>("CheckBox_CK")->isChecked());
}

TEST(KitchenPrintSettings, ThePrintDialogOpensOnTheChoiceButtonAndCancellingKeepsTheName) {
    Program program;
    // The name is set before start() so the field shows it when the section opens.
    program.terminal.settings.PrinterKitchen = QStringLiteral("pdf:checks/kitchen");
    program.start();
    ShowPrintingSection(program);
    {
        const test::ModalAnswer answer([](QWidget* dialog) {
            EXPECT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Выбор принтера"));
            // Rejecting the dialog is the cancel whose effect is checked below.
            qobject_cast<QDialog*>(dialog)->reject();
        });
        QTest::mouseClick(program.find<QPushButton>("Button_PrinterK"), Qt::LeftButton);
    }
    // After a cancel, the field still holds the name it had before.
    EXPECT_EQ(program.find<QLineEdit>("Edit_PrinterK")->text(), QStringLiteral("pdf:checks/kitchen"));
}

TEST(KitchenPrintSettings, ChosenPrintersAndTemplateFileAreAppliedAndKeptOverARestart) {
    // One folder is the program's own folder; the other stands for any place outside it.
    const QTemporaryDir folder;
    const QTemporaryDir elsewhere;
    {
        Program program(folder.path());
        program.start();
        KitchenPrintSection* section = ShowPrintingSection(program);
        std::vector<QString> asked;  // the printer each dialog started on
        // Answers are used in click order, and std::nullopt stands for a cancelled dialog.
        std::vector<std::optional<QString>> answers = {QStringLiteral("Kitchen-Laser"), std::nullopt,
                                                       QStringLiteral("Bar-Thermal")};
        // The injected question replaces the print dialog, so no modal window opens.
        section->setPrinterQuestion([&](const QString& current, const QString& title) {
            EXPECT_EQ(title, QStringLiteral("Выбор принтера"));
            asked.push_back(current);
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        QTest::mouseClick(program.find<QPushButton>("Button_PrinterK"), Qt::LeftButton);
        QTest::mouseClick(program.find<QPushButton>("Button_PrinterK"), Qt::LeftButton);  // cancelled
        QTest::mouseClick(program.find<QPushButton>("Button_PrinterB2"), Qt::LeftButton);
        // The first click starts from an empty name and the second from Kitchen-Laser. The third
        // starts empty again because Button_PrinterB2 starts from its own field.
        EXPECT_EQ(asked, (std::vector<QString>{{}, QStringLiteral("Kitchen-Laser"), {}}));
        // The cancelled second click kept the first choice.
        EXPECT_EQ(program.find<QLineEdit>("Edit_PrinterK")->text(), QStringLiteral("Kitchen-Laser"));
        program.type("Edit_PrinterOf", QStringLiteral("pdf:checks/hall"));  // typed by hand

        // A file elsewhere is kept by its path, a file of the program folder by its bare name.
        const QString outside = elsewhere.filePath(QStringLiteral("other.qvr"));
        // inFolder gives a path inside the program folder, so this file is stored by its bare
        // name.
        const QString inside = program.inFolder(QStringLiteral("my_check.qvr"));
        WriteFile(outside);
        WriteFile(inside);
        std::vector<QString> starts;
        QString chosen = outside;
        section->setTemplateFileQuestion([&](const QString& start, const QString& title) {
            EXPECT_EQ(title, QStringLiteral("Открыть файл чека"));
            starts.push_back(start);
            return chosen;
        });
        QTest::mouseClick(program.find<QPushButton>("Button_Fail_Ost"), Qt::LeftButton);
        EXPECT_EQ(program.find<QLineEdit>("EditF_Ost")->text(), outside);
        chosen = inside;
        QTest::mouseClick(program.find<QPushButton>("Button_Fail_Ost"), Qt::LeftButton);
        // A file inside the program folder is shown by its bare name only.
        EXPECT_EQ(program.find<QLineEdit>("EditF_Ost")->text(), QStringLiteral("my_check.qvr"));
        chosen = program.inFolder(QStringLiteral("missing.qvr"));  // a file that is not there changes nothing
        QTest::mouseClick(program.find<QPushButton>("Button_Fail_Ost"), Qt::LeftButton);
        // The missing file leaves the field as it was.
        EXPECT_EQ(program.find<QLineEdit>("EditF_Ost")->text(), QStringLiteral("my_check.qvr"));
        // The first dialog starts at the program folder while the field is empty; later ones start
        // at the file already chosen, shown by its full path even when it is stored by its bare
        // name.
        EXPECT_EQ(starts, (std::vector<QString>{program.folder(), outside, inside}));

        program.find<QCheckBox>("CheckBox_CK2")->setChecked(true);
        program.find<QCheckBox>("Panel_SpisKuh")->setChecked(true);
        program.find<QCheckBox>("CheckBox_ChekUdlBl")->setChecked(true);
        program.find<QSpinBox>("SpinEdit_KolCopChek")->setValue(2);
        program.find<QSpinBox>("SpinEdit_PausMChek")->setValue(120);
        // The values are compared only after leaving for the hall, which is when the page's
        // settings are expected to be applied.
        program.click("ToolButton_Hall");
        ASSERT_EQ(program.window.currentPage(), MainPage::Hall);
        const Settings& s = program.terminal.settings;
        EXPECT_EQ(s.PrinterKitchen, QStringLiteral("Kitchen-Laser"));
        EXPECT_EQ(s.PrinterBarman2, QStringLiteral("Bar-Thermal"));
        EXPECT_EQ(s.PrinterWaiter, QStringLiteral("pdf:checks/hall"));
        EXPECT_EQ(s.EditF_Ost, QStringLiteral("my_check.qvr"));
        EXPECT_TRUE(s.CheckBox_CK2);
        EXPECT_TRUE(s.Panel_SpisKuh);
        EXPECT_TRUE(s.CheckBox_ChekUdlBl);
        EXPECT_EQ(s.SpinEdit_KolCopChek, 2);
        EXPECT_EQ(s.SpinEdit_PausMChek, 120);
    }
    {
        Program program(folder.path());
        // The base RunningWindow::start is called instead of the program's own start, and the
        // settings page is then opened by clicking ToolButton_Settings.
        program.RunningWindow::start();
        const Settings& s = program.terminal.settings;
        EXPECT_EQ(s.PrinterKitchen, QStringLiteral("Kitchen-Laser"));
        EXPECT_EQ(s.PrinterBarman2, QStringLiteral("Bar-Thermal"));
        EXPECT_EQ(s.EditF_Ost, QStringLiteral("my_check.qvr"));
        EXPECT_EQ(s.SpinEdit_PausMChek, 120);
        program.click("ToolButton_Settings");
        ShowPrintingSection(program);
        // The section's fields show the values read back from the folder, not just the stored
        // settings.
        EXPECT_EQ(program.find<QLineEdit>("Edit_PrinterK")->text(), QStringLiteral("Kitchen-Laser"));
        EXPECT_EQ(program.find<QLineEdit>("Edit_PrinterB2")->text(), QStringLiteral("Bar-Thermal"));
        EXPECT_TRUE(program.find<QCheckBox>("CheckBox_CK2")->isChecked());
    }
}

}  // namespace
}  // namespace qv
