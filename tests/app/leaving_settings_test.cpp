// Leaving the settings page in the running window: for another mode, whose password comes before
// anything of the page is applied, and by closing the program, which applies what needs no question,
// leaves the rest as it was, says so in the logs, and is never held up.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>

#include "app/main_controller.h"
#include "app/settings_page_program.h"
#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/action_log_text.h"
#include "files/table_state.h"
#include "hall/orders/table_board.h"
#include "model/terminal.h"
#include "support/captured_warnings.h"
#include "support/running_window.h"
#include "support/scripted_prompts.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

using test::ScriptedPrompts;

// The program started on its settings page, and the entries of applied settings in its log.
struct Program : test::SettingsPageProgram {
    using SettingsPageProgram::SettingsPageProgram;
    // Counts the log entries that carry the settings-applied code. The tests read it as proof of
    // whether leaving the page applied anything: zero while the mode password is refused, one once
    // it is accepted.
    int settingsAppliedEntries() {
        const std::vector<int> codes = logCodes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), kLogSettingsApplied));
    }
};

TEST(LeavingSettings, ARefusedModePasswordLeavesThePageWithItsEditsAndAppliesNothing) {
    Program program;
    program.terminal.settings.CheckBox_ParolA = true;
    program.terminal.settings.PasEdit_ParolA = QStringLiteral("10");
    program.start();
    // The starting value must differ from 45. Otherwise the later check that the setting became 45
    // could pass without anything being applied.
    const int secondsBefore = program.terminal.settings.SpinEdit_AutVihStolsI;
    ASSERT_NE(secondsBefore, 45);
    program.find<QSpinBox>("SpinEdit_AutVihStolsI")->setValue(45);

    // The mode password set above is "10", so answering "99" refuses the switch to the
    // administrator mode.
    program.answer(QStringLiteral("99"));
    program.click("ToolButton_Admin");
    EXPECT_EQ(program.window.currentPage(), MainPage::Settings);
    // Item 4 is the settings item in the tool bar order Admin, Hall, Kitchen, Cash, Settings, so
    // the tool bar still marks the page that was not left.
    EXPECT_EQ(program.window.currentToolBarItem(), 4);
    EXPECT_EQ(program.terminal.settings.SpinEdit_AutVihStolsI, secondsBefore) << "nothing was applied";
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_AutVihStolsI")->value(), 45) << "the edit is still there";
    EXPECT_EQ(program.settingsAppliedEntries(), 0);

    // A table count change waits for the password too: a refusal asks nothing about the tables.
    program.find<QSpinBox>("SpinEdit_KolStolik")->setValue(30);
    // No answer at all to the password prompt counts as a refusal too.
    program.answer(std::nullopt);
    program.click("ToolButton_Admin");
    EXPECT_EQ(program.window.currentPage(), MainPage::Settings);
    EXPECT_EQ(program.script.QuestionsOfKind(ScriptedPrompts::QuestionKind::YesNo), 0);
    // 25 is the table count the program starts with. The spin box keeps the typed 30, but the
    // setting stays 25 until the password is accepted.
    EXPECT_EQ(program.terminal.settings.TableCount, 25);
    EXPECT_EQ(program.find<QSpinBox>("SpinEdit_KolStolik")->value(), 30);

    program.answer(QStringLiteral("10"));
    // Once "10" is accepted, raising the table count asks a yes/no question. This answer lets it
    // through, so both edits are applied in one entry.
    program.script.yesNoAnswers.push_back(true);
    program.click("ToolButton_Admin");
    EXPECT_EQ(program.window.currentPage(), MainPage::Admin);
    EXPECT_EQ(program.terminal.settings.SpinEdit_AutVihStolsI, 45);
    EXPECT_EQ(program.terminal.settings.TableCount, 30);
    EXPECT_EQ(program.settingsAppliedEntries(), 1);
    EXPECT_TRUE(program.script.AllAnswersUsed());
    // The three tries are "99", no answer and "10". Applying the page does not prompt a fourth
    // time.
    EXPECT_EQ(program.script.QuestionsOfKind(ScriptedPrompts::QuestionKind::Password), 3)
        << "the password is asked once per try, never again after the page was applied";
}

// Table 23 of the folder's table state holds one line.
void SaveAnOrderOnTable23(const QString& folder) {
    Terminal terminal;
    terminal.Paths = ProgramPaths::FromFolder(folder);
    auto line = std::make_unique<AListStolB>();
    line->ID = 7;
    line->Naim_nBl = QStringLiteral("Борщ");
    line->Cena = 180;
    // Index 22 is table 23. The line goes into the first check of that table.
    terminal.hall.TableList[22]->PLStol[0]->PLStol.push_back(std::move(line));
    terminal.run.TableStateDirty = true;
    ASSERT_EQ(SaveTableState(terminal), TableStateSaveOutcome::Saved);
}

TEST(LeavingSettings, ClosingNeverWaitsAndLeavesWhatWouldAskUnappliedWithALogLine) {
    // Closing names the settings it keeps back. The deletion password "abc" has no digit, and
    // lowering the count from 25 to 20 would empty table 23, which holds the saved order.
    const QString keptBackLine = QStringLiteral(
        "Settings not applied on closing: CheckBox_ParolUdalBl (a password without a digit), "
        "SpinEdit_KolStolik (25 -> 20 would ask or empty tables holding orders)");
    // Both ways of closing run against a fresh folder with the same saved order.
    for (const bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "closed by a signal" : "window closed by the person");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        SaveAnOrderOnTable23(folder.path());
        {
            Program program(folder.path());
            program.start();
            ASSERT_EQ(TableLineCount(*program.terminal.hall.TableList[22]), 1);
            ASSERT_TRUE(program.terminal.settings.IspolZvuk);
            program.find<QCheckBox>("CheckBox_ParolUdalBl")->setChecked(true);
            program.type("Password_ParolUdalBl", QStringLiteral("abc"));
            program.find<QSpinBox>("SpinEdit_KolStolik")->setValue(20);
            // Switching the sound off needs no question. After the restart it must be off, while
            // the two settings that would ask stay as they were.
            program.find<QCheckBox>("IspolZvuk")->setChecked(false);  // applies without a question

            // Collects the warnings issued from here to the end of the block, so only those raised
            // by closing are counted.
            const test::CapturedWarnings warnings;
            if (bySignal) {
                program.controller->CloseBySignal(SIGTERM);
            } else {
                program.window.close();
            }
            EXPECT_FALSE(program.window.isVisible()) << "the window closes at once";
            EXPECT_TRUE(program.terminal.run.ClosingFlag);
            EXPECT_TRUE(program.script.messages.empty())
                << program.script.MessageTexts().join('\n').toStdString();
            EXPECT_TRUE(program.script.questions.empty());
            EXPECT_TRUE(program.script.beeps.empty());
            EXPECT_EQ(warnings.Count(keptBackLine), 1);

            const std::vector<ActionLogRecord> log = program.log();
            const auto applied = std::find_if(log.begin(), log.end(), [](const ActionLogRecord& r) {
                return r.code == kLogSettingsApplied;
            });
            ASSERT_NE(applied, log.end());
            // The settings entry is still written. Its decoded text names the two kept-back
            // settings by their captions.
            EXPECT_EQ(
                DecodeLogText(applied->text),
                QStringLiteral("Настройки не сохранены. Использовать пароль для удаления блюд из заказа; "
                               "Количество столиков в заведении"));
            // The program's exit entry comes last, after the settings entry.
            EXPECT_EQ(log.back().code, kLogProgramExit);
        }

        // A restart on the same folder shows what closing actually saved.
        Program again(folder.path());
        again.start();
        EXPECT_EQ(TableLineCount(*again.terminal.hall.TableList[22]), 1) << "the order is still on table 23";
        EXPECT_EQ(again.terminal.hall.TableList[22]->PLStol[0]->PLStol[0]->Naim_nBl, QStringLiteral("Борщ"));
        const Settings& s = again.terminal.settings;
        EXPECT_EQ(s.TableCount, 25);
        EXPECT_FALSE(s.CheckBox_ParolUdalBl);
        EXPECT_TRUE(s.Password_ParolUdalBl.isEmpty());
        EXPECT_FALSE(s.IspolZvuk) << "what needed no question was applied";
    }
}

}  // namespace
}  // namespace qv
