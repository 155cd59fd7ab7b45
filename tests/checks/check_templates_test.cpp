// Which template files the guest's checks print from: the settings' files by the program-folder
// rule, a menu language's own check file, and what happens to files that are missing or unreadable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "checks/check_templates.h"
#include "checks/guest_check_print.h"
#include "checks/guest_order_fixture.h"
#include "checks/recording_printer.h"
#include "hall/menu/menu_language.h"
#include "i18n/message_lines.h"

namespace qv {
namespace {

class CheckTemplatesTest : public test::GuestOrderTest {
  protected:
    CheckTemplatesTest() : GuestOrderTest(0) {}
    // A folder outside the program folder, for the full-path case.
    QTemporaryDir elsewhere;
    test::RecordingPrinter printer;
    // Connected as the terminal's ClientChecks in SetUp and disconnected in TearDown, before this
    // member is destroyed.
    MenuLanguageCheckTemplates templates;

    void SetUp() override {
        // Language check files are written in the photo folder, which may not exist yet.
        QDir().mkpath(terminal.Paths.PhotoFolder);
        terminal.services.Connect(static_cast<ReportPrinter*>(&printer));
        terminal.services.Connect(static_cast<ClientChecks*>(&templates));
        terminal.settings.PrinterClient = QStringLiteral("Hall-Receipt");
        terminal.settings.Panel_IspMultiYzik = true;
        // The only menu language; the tests choose it with 1 and go back with 0.
        auto language = std::make_unique<AListMYzik>();
        language->ID = 7;
        language->Name = QStringLiteral("English");
        terminal.catalogue.MenuLanguageList.push_back(std::move(language));
        AddLine(QStringLiteral("Плов"), 1, 150);
    }
    void TearDown() override { terminal.services.Connect(static_cast<ClientChecks*>(nullptr)); }

    AListMYzik& English() { return *terminal.catalogue.MenuLanguageList[0]; }
    // Returns the path so a test can write a file and take its name in one expression; a failed
    // open is reported, not fatal.
    static QString Write(const QString& path, const char* text) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(text);
        return path;
    }
    QString InFolder(const char* name) const {
        return terminal.Paths.ProgramFolderSlash + QString::fromLatin1(name);
    }
    QString InPhotos(const char* name) const {
        return QDir(terminal.Paths.PhotoFolder).filePath(QString::fromLatin1(name));
    }
    // The text the client printer got for the current order's check.
    QString PrintedCheck() {
        // Cleared first so an empty result means this call printed nothing, not an earlier job.
        printer.jobs.clear();
        FillCheckReport(terminal, Order(), 0, true, false, {});
        return printer.jobs.empty() ? QString() : printer.jobs.back().text;
    }
};

TEST_F(CheckTemplatesTest, TheSettingsNameTheFilesByTheProgramFolderRule) {
    Write(InFolder("hall.qvr"), "<p>HALL [Nchet]</p>");
    const QString outside = Write(QDir(elsewhere.path()).filePath(QStringLiteral("away.qvr")), "<p>AWAY</p>");
    const struct {
        const char* name;
        QString setting;
        QString file;  // the file in use, empty for the built-in template
        QString kept;  // the setting afterwards
    } cases[] = {
        {"a bare name lies in the program folder", QStringLiteral("hall.qvr"), InFolder("hall.qvr"),
         QStringLiteral("hall.qvr")},
        {"a full path stays", outside, outside, outside},
        {"a missing file clears the setting", QStringLiteral("gone.qvr"), {}, {}},
        {"no name: the built-in one", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is tried on the hall and the delivery setting in turn, with the other left
        // empty.
        for (QString Settings::*setting : {&Settings::EditF_Kl, &Settings::EditF_Dost}) {
            terminal.settings.EditF_Kl.clear();
            terminal.settings.EditF_Dost.clear();
            terminal.settings.*setting = c.setting;
            terminal.run.DataChanged = false;
            LoadCheckTemplates(terminal);
            const RunState::CheckTemplateFiles& files = terminal.run.ClientCheckFiles;
            // EditF_Kl fills the hall file, EditF_Dost the delivery file.
            EXPECT_EQ(setting == &Settings::EditF_Kl ? files.hall : files.delivery, c.file);
            EXPECT_EQ(terminal.settings.*setting, c.kept);
            // DataChanged is raised only when the setting was rewritten, here only for the missing
            // file.
            EXPECT_EQ(terminal.run.DataChanged, c.setting != c.kept);
        }
    }
}

TEST_F(CheckTemplatesTest, TheHallCheckPrintsFromItsFileAndADeliveryFromTheDeliveryFile) {
    // The hall file by bare name, the delivery file by full path; both resolve to the program
    // folder.
    terminal.settings.EditF_Kl = QFileInfo(Write(InFolder("hall.qvr"), "<p>HALL [Nchet]</p>")).fileName();
    terminal.settings.EditF_Dost = Write(InFolder("away.qvr"), "<p>DELIVERY [Nchet]</p>");
    Order().NChek = 12;
    LoadCheckTemplates(terminal);
    EXPECT_EQ(PrintedCheck().trimmed(), QStringLiteral("HALL 12"));
    // A nonzero ID_Dost makes the order a delivery, printed from the delivery file.
    Order().ID_Dost = 3;
    EXPECT_EQ(PrintedCheck().trimmed(), QStringLiteral("DELIVERY 12"));
    Order().ID_Dost = 0;
    // With no hall file the built-in check prints, recognised by its "К оплате" row.
    terminal.settings.EditF_Kl.clear();
    LoadCheckTemplates(terminal);
    EXPECT_TRUE(PrintedCheck().contains(QStringLiteral("К оплате"))) << "the built-in hall check";
}

TEST_F(CheckTemplatesTest, AFileThatCannotBeReadIsToldOnceAndTheBuiltInCheckPrints) {
    // The unclosed "[Nchet" makes the template unreadable.
    terminal.settings.EditF_Kl = QFileInfo(Write(InFolder("broken.qvr"), "<p>[Nchet</p>")).fileName();
    LoadCheckTemplates(terminal);
    EXPECT_TRUE(PrintedCheck().contains(QStringLiteral("К оплате")));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains(terminal.Message(kMsgTemplateUnreadable).trimmed()));
    EXPECT_TRUE(prompts.messages[0].text.contains(QStringLiteral("broken.qvr")));
    // A second print still falls back but tells nothing more.
    EXPECT_TRUE(PrintedCheck().contains(QStringLiteral("К оплате")));
    EXPECT_EQ(prompts.messages.size(), 1u) << "told once";
    EXPECT_EQ(terminal.settings.EditF_Kl, QStringLiteral("broken.qvr")) << "the person's choice is kept";
}

TEST_F(CheckTemplatesTest, AMenuLanguageBringsItsOwnCheckFile) {
    terminal.settings.EditF_Kl = QFileInfo(Write(InFolder("hall.qvr"), "<p>HALL</p>")).fileName();
    Write(InPhotos("english.qvr"), "<p>ENGLISH</p>");
    // The language names its file bare; it is resolved in the photo folder.
    English().Chek = QStringLiteral("english.qvr");
    LoadCheckTemplates(terminal);
    EXPECT_EQ(PrintedCheck().trimmed(), QStringLiteral("HALL"));

    ASSERT_EQ(ChooseMenuLanguage(terminal, 1), 1);
    EXPECT_EQ(terminal.run.ClientCheckFiles.hall, InPhotos("english.qvr"));
    EXPECT_EQ(PrintedCheck().trimmed(), QStringLiteral("ENGLISH"));
    LoadCheckTemplates(terminal);  // the settings applied again keep the language's file
    EXPECT_EQ(PrintedCheck().trimmed(), QStringLiteral("ENGLISH"));

    ASSERT_EQ(ChooseMenuLanguage(terminal, 0), 0);
    EXPECT_EQ(PrintedCheck().trimmed(), QStringLiteral("HALL"));
    // Leaving the language restores the settings' file but keeps the language's own file name.
    EXPECT_EQ(English().Chek, QStringLiteral("english.qvr"));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(CheckTemplatesTest, ALanguageFileThatFailsToLoadIsClearedFromTheLanguage) {
    const struct {
        const char* name;
        const char* text;  // nothing: the file is missing
        int told;
    } cases[] = {{"missing", nullptr, 0}, {"unreadable", "<p>[Nchet</p>", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to no language first, so choosing language 1 loads its file afresh in every row.
        ChooseMenuLanguage(terminal, 0);
        prompts.messages.clear();
        // A file name per row, so the missing row's name never exists.
        English().Chek = QStringLiteral("english_%1.qvr").arg(QString::fromLatin1(c.name));
        if (c.text != nullptr) {
            Write(QDir(terminal.Paths.PhotoFolder).filePath(English().Chek), c.text);
        }
        terminal.run.DataChanged = false;
        ChooseMenuLanguage(terminal, 1);
        EXPECT_TRUE(English().Chek.isEmpty());
        EXPECT_TRUE(terminal.run.DataChanged);
        EXPECT_TRUE(terminal.run.ClientCheckFiles.hall.isEmpty());
        EXPECT_EQ(static_cast<int>(prompts.messages.size()), c.told);
        // With the language's file cleared, the built-in check prints.
        EXPECT_TRUE(PrintedCheck().contains(QStringLiteral("К оплате")));
    }
}

}  // namespace
}  // namespace qv
