// The settings section of closing the cash day on the running window: its controls with their
// captions, the template parts usable with the template form only, the address with its switch, the
// designer trying the closing report on a sample day, and the choices applied on leaving and used
// by the next closing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/settings_page_program.h"
#include "cashdesk/cash_day_closing.h"
#include "i18n/message_lines.h"
#include "model/clock.h"
#include "support/modal_dialog.h"
#include "support/named_widgets.h"
#include "support/temporary_home.h"
#include "support/test_terminal.h"
#include "ui/report/template_editor.h"
#include "ui/settings/cash_closing_section.h"
#include "ui/settings/settings_page.h"

namespace qv {
namespace {

using Program = test::SettingsPageProgram;

// EXPECT rather than ASSERT, because a helper that returns a value cannot use ASSERT. A hidden
// section is reported and the test goes on.
CashClosingSection* ShowClosingSection(Program& program) {
    program.find<QListWidget>("LinkBar_Nastr")->setCurrentRow(SettingsPage::CashClosing);
    auto* section = program.find<CashClosingSection>("TabSheet_NKassa");
    EXPECT_TRUE(section->isVisible());
    return section;
}

TEST(CashClosingSettings, TheSectionShowsItsControlsWithTheirCaptions) {
    Program program;
    program.start();
    ShowClosingSection(program);
    EXPECT_EQ(program.find<QListWidget>("LinkBar_Nastr")->item(SettingsPage::CashClosing)->text().trimmed(),
              QStringLiteral("Касса"));
    // Pairs of object name and expected caption. Each is read through the "text" property,
    // whatever the widget's class.
    const std::pair<const char*, const char*> captions[] = {
        {"Label_ZK", "Формировать Закрытие Кассы в:"},
        {"RadioBox_ZK1", "Электронную таблицу"},
        {"RadioBox_ZK2", "Шаблон отчёта"},
        {"Button_Fail_ZK", "Выбрать файл"},
        {"Button_Disin_ZK", "Дизайнер отчёта закрытия кассы"},
        {"CheckBox_ZaprZDpOZ", "Запретить закрывать день при открытых заказах"},
        {"CheckBox_ZaprZakPustKas", "Запретить закрывать пустую кассу"},
        {"Check_NapomPerdZD", "Напоминать о внесённых денежных средств перед закрытием кассового дня"},
        {"Check_NNomChetaZK", "После Закрытия Кассы, номер счёта устанавливать в исходное состояние"},
        {"CheckBox_OtprOtchMail", "Отправлять отчёт о закрытии кассы на электронную почту"},
        {"Label_PokZD", "Показать отчёт закрытия дня от:"},
        {"Button_PokZD", "Показать"},
    };
    for (const auto& [name, text] : captions) {
        auto* widget = program.find<QWidget>(name);
        const QString shown = widget->property("text").toString();
        EXPECT_EQ(shown, QString::fromUtf8(text)) << name;
    }
    // With no settings changed, the spreadsheet output is the one chosen.
    EXPECT_TRUE(program.find<QRadioButton>("RadioBox_ZK1")->isChecked()) << "the spreadsheet by default";
    auto* shifts = program.find<QComboBox>("Combo_Smena");
    // The shift box offers four shifts, and the last of them reads "4".
    EXPECT_EQ(shifts->count(), 4);
    EXPECT_EQ(shifts->itemText(3), "4");
}

TEST(CashClosingSettings, ChoicesFollowTheirSwitchesAndAreAppliedOnLeaving) {
    Program program;
    program.start();
    ShowClosingSection(program);
    auto* file = program.find<QLineEdit>("EditF_ZK");
    auto* address = program.find<QLineEdit>("Edit_OtchMail");
    // The file field, the designer button and the address all start disabled, because the
    // spreadsheet is chosen and mail is off.
    EXPECT_FALSE(file->isEnabled());
    EXPECT_FALSE(program.find<QPushButton>("Button_Disin_ZK")->isEnabled());
    EXPECT_FALSE(address->isEnabled());

    // Choosing the template output enables both the file field and the designer.
    QTest::mouseClick(program.find<QRadioButton>("RadioBox_ZK2"), Qt::LeftButton);
    EXPECT_TRUE(file->isEnabled());
    EXPECT_TRUE(program.find<QPushButton>("Button_Disin_ZK")->isEnabled());
    // setChecked still emits the toggle, so the address field is enabled just as a click would
    // enable it.
    program.find<QCheckBox>("CheckBox_OtprOtchMail")->setChecked(true);
    EXPECT_TRUE(address->isEnabled());
    program.type("Edit_OtchMail", QStringLiteral("owner@example.org"));
    for (const char* name :
         {"CheckBox_ZaprZDpOZ", "CheckBox_ZaprZakPustKas", "Check_NapomPerdZD", "Check_NNomChetaZK"}) {
        program.find<QCheckBox>(name)->setChecked(true);
    }

    // Only on leaving the page are the edited choices written into the terminal's settings.
    program.click("ToolButton_Hall");
    const Settings& s = program.terminal.settings;
    // The radio choice is stored as the integer 1, not as a bool.
    EXPECT_EQ(s.RadioBox_ZK2, 1);
    EXPECT_TRUE(s.CheckBox_OtprOtchMail);
    EXPECT_EQ(s.Edit_OtchMail, QStringLiteral("owner@example.org"));
    EXPECT_TRUE(s.CheckBox_ZaprZDpOZ && s.CheckBox_ZaprZakPustKas && s.Check_NapomPerdZD &&
                s.Check_NNomChetaZK);

    // The next closing is refused on an empty drawer, as chosen.
    program.script.yesNoAnswers.push_back(true);
    EXPECT_EQ(CloseCashDay(program.terminal, [](int) {}), nullptr);
    EXPECT_EQ(test::MessagesShown(program.script, program.terminal, kMsgCashEmpty), 1);
}

TEST(CashClosingSettings, TheDesignerTriesTheClosingReportOnASampleDayAndTheChosenFileIsUsed) {
    test::TemporaryHome home;
    Program program;
    program.start();
    CashClosingSection* section = ShowClosingSection(program);
    QTest::mouseClick(program.find<QRadioButton>("RadioBox_ZK2"), Qt::LeftButton);

    QFile own(program.inFolder(QStringLiteral("closing.qvr")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // The template prints the closer through [ZakKs] and one paragraph per row of
    // frxUserDataSet_Bludo, the master band.
    own.write(
        "<html><body><p>Касса закрыта: [ZakKs]</p>"
        "<p data-band=\"master\" data-set=\"frxUserDataSet_Bludo\">[frxUserDataSet_Bludo.\"Naim\"]</p>"
        "</body></html>");
    own.close();
    // This stub ignores the starting folder and checks only the dialog's title.
    section->setTemplateFileQuestion([&](const QString&, const QString& title) {
        EXPECT_EQ(title, QStringLiteral("Открыть файл отчёта закрытия кассы"));
        return own.fileName();
    });
    QTest::mouseClick(program.find<QPushButton>("Button_Fail_ZK"), Qt::LeftButton);
    EXPECT_EQ(program.find<QLineEdit>("EditF_ZK")->text(), QStringLiteral("closing.qvr"));

    QStringList offered;
    QString preview;
    {
        const test::ModalAnswer design([&](QWidget* dialog) {
            auto* editor = qobject_cast<TemplateEditor*>(dialog);
            ASSERT_NE(editor, nullptr);
            auto* fields = test::Child<QListWidget>(editor, "TemplateEditorFields");
            for (int row = 0; row < fields->count(); ++row) {
                offered << fields->item(row)->text();
            }
            // Refresh fills the preview from the sample day, whose closer and dish the next checks
            // expect.
            test::Press(editor, "TemplateEditorRefresh");
            preview = editor->previewText();
            test::Press(editor, "TemplateEditorClose");
        });
        QTest::mouseClick(program.find<QPushButton>("Button_Disin_ZK"), Qt::LeftButton);
    }
    for (const char* expression :
         {"[ZakKs]", "[ZakKsSum]", "[KassDen]", "[frxUserDataSet_Bludo.\"Naim\"]",
          "[frxUserDataSet_Rabotn.\"Itog\"]", "[frxUserDataSet_UdalBl.\"NaimBl\"]"}) {
        EXPECT_TRUE(offered.contains(QString::fromUtf8(expression))) << expression;
    }
    EXPECT_TRUE(preview.contains(QStringLiteral("Касса закрыта: Ольга Петрова"))) << preview.toStdString();
    EXPECT_TRUE(preview.contains(QStringLiteral("Капучино"))) << preview.toStdString();

    // Applied, the next closing shows its report through that file.
    program.click("ToolButton_Hall");
    // One paid 300 check, dated slightly before now, so that the drawer is not empty and the
    // closing goes ahead.
    auto paid = std::make_unique<AListKas>();
    paid->Dat = CurrentTime(program.terminal) - 0.01;
    paid->NChek = 1;
    paid->Sum_Itg = 300;
    paid->Nalich = 300;
    program.terminal.cash.CashList.push_back(std::move(paid));
    // ReportsToScreen makes the closing report land in shownReports, where the test reads it.
    program.terminal.settings.ReportsToScreen = true;
    program.script.yesNoAnswers.push_back(true);
    program.script.closingAnswers.push_back(CashDayClosingChoice{QStringLiteral("Ольга"), 0, 1});
    // The cash date is the whole part of the current time.
    program.script.closingAnswers.back()->cashDate = static_cast<Integer>(CurrentTime(program.terminal));
    ASSERT_NE(CloseCashDay(program.terminal, [](int) {}), nullptr);
    ASSERT_EQ(program.script.shownReports.size(), 1u);
    // [ZakKs] in the chosen file is filled with the closer's name given in the closing answer.
    EXPECT_TRUE(
        program.script.shownReports[0].report->PlainText().contains(QStringLiteral("Касса закрыта: Ольга")));
}

}  // namespace
}  // namespace qv
