// The menu language: renaming the catalogue and the open orders, and back to the base menu.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/action_log_codes.h"
#include "hall/menu/menu_language.h"
#include "menu_test_fixture.h"
#include "support/recording_services.h"

namespace qv::test {
namespace {

// Multi-language is switched on, and the languages are added in order, so id 7 is combo item 1 and
// id 9 is item 2; item 0 is the base menu. Translations are looked up by the base name.
class MenuLanguageTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        terminal.settings.Panel_IspMultiYzik = true;
        AddLanguage(7, "English", "en.png");
        AddLanguage(9, "Deutsch", "de.png");
        Translate(7, "Борщ", "Borscht");
        Translate(7, "Чай", "Tea");
        Translate(7, "уха", "");  // an empty translation keeps the base name
        Translate(9, "Борщ", "Borschtsch");

        // An order line of a dish that is on the menu, and one whose name has no base name.
        AListStolB& line = AddLine(2, 0);
        // This line is copied from the borsch, so it carries a base name that the language switch
        // can follow.
        FillLineFromDish(line, *borsch);
        // This line gets only a display name, with no base name to translate from.
        AListStolB& oneOff = AddLine(2, 1);
        oneOff.Naim = QStringLiteral("Торт гостя");
    }

    // The order of calls fixes each language's combo item, since item 0 is taken by the base menu.
    void AddLanguage(Integer id, const char* name, const char* flag) {
        auto language = std::make_unique<AListMYzik>();
        language->ID = id;
        language->Name = QString::fromUtf8(name);
        language->Flag = QString::fromLatin1(flag);
        terminal.catalogue.MenuLanguageList.push_back(std::move(language));
    }
    void Translate(Integer id, const char* base, const char* translated) {
        terminal.catalogue.DishTranslationList.push_back(std::make_unique<AListMYBl>(
            AListMYBl{id, QString::fromUtf8(base), QString::fromUtf8(translated)}));
    }
    // The new line is held by a unique_ptr, so the returned reference stays valid while more lines
    // are pushed.
    AListStolB& AddLine(int table, int check) {
        auto& lines = *GetOrder(terminal, table, check).lines;
        lines.push_back(std::make_unique<AListStolB>());
        return *lines.back();
    }
    // Reads only the first line of that order, which SetUp filled.
    const AListStolB& Line(int table, int check) { return *GetOrder(terminal, table, check).lines->front(); }

    // The client check template follows the menu language.
    class TemplateRecorder final : public ClientChecks {
      public:
        // Records, in order, each language id that the template switch is given.
        std::vector<Integer> languages;
        void UseTemplateOfLanguage(Terminal&, Integer languageId) override {
            languages.push_back(languageId);
        }
    };
    test::RecordingServices services{terminal};
    // Aliases the recorder's entries, so the tests can read the action log directly.
    std::vector<test::LoggedAction>& logged = services.log.entries;
};

// Item 1 means id 7. Dish names come from the translation of Naim_nBl, with an empty or missing
// translation falling back to the base name, and order lines follow. Item 2 (id 9) has no tea, so
// Чай returns, and item 0 restores every base name. Each of the three switches fires menuChanged
// and orderViewChanged once, passes its id to the check template, and logs kLogLanguageSet with
// the id and the language name, which is 0 and Русский for the base menu.
TEST_F(MenuLanguageTest, RoundTripRenamesDishesAndLinesAndRestoresThem) {
    QSignalSpy menu(&terminal.notifications, &TerminalNotifications::menuChanged);
    QSignalSpy view(&terminal.notifications, &TerminalNotifications::orderViewChanged);
    TemplateRecorder templateRecorder;
    terminal.services.Connect(static_cast<ClientChecks*>(&templateRecorder));
    const std::vector<Integer>& templates = templateRecorder.languages;

    EXPECT_EQ(ChooseMenuLanguage(terminal, 1), 1);
    EXPECT_EQ(terminal.settings.MenuLanguageIndex, 1);
    EXPECT_EQ(MenuLanguageId(terminal), 7);
    EXPECT_EQ(borsch->Naim_Bl, QStringLiteral("Borscht"));
    EXPECT_EQ(tea->Naim_Bl, QStringLiteral("Tea"));
    EXPECT_EQ(fishSoup->Naim_Bl, QStringLiteral("уха"));
    EXPECT_EQ(cheese->Naim_Bl, QStringLiteral("Сыр весовой"));
    EXPECT_EQ(borsch->Naim_nBl, QStringLiteral("Борщ")) << "the base name stays";
    EXPECT_EQ(Line(2, 0).Naim, QStringLiteral("Borscht"));
    EXPECT_EQ(Line(2, 1).Naim, QStringLiteral("Торт гостя")) << "a line without a base name keeps its name";

    EXPECT_EQ(ChooseMenuLanguage(terminal, 2), 2);
    EXPECT_EQ(borsch->Naim_Bl, QStringLiteral("Borschtsch"));
    EXPECT_EQ(tea->Naim_Bl, QStringLiteral("Чай")) << "no translation in this language";

    EXPECT_EQ(ChooseMenuLanguage(terminal, 0), 0);
    EXPECT_EQ(MenuLanguageId(terminal), 0);
    EXPECT_EQ(borsch->Naim_Bl, QStringLiteral("Борщ"));
    EXPECT_EQ(tea->Naim_Bl, QStringLiteral("Чай"));
    EXPECT_EQ(Line(2, 0).Naim, QStringLiteral("Борщ"));

    EXPECT_EQ(menu.count(), 3);
    EXPECT_EQ(view.count(), 3);
    EXPECT_EQ(templates, (std::vector<Integer>{7, 9, 0}));
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].code, kLogLanguageSet);
    EXPECT_EQ(logged[0].objectId, 7);
    EXPECT_EQ(logged[0].text, QStringLiteral("English"));
    EXPECT_EQ(logged[2].objectId, 0);
    EXPECT_EQ(logged[2].text, QStringLiteral("Русский"));
    EXPECT_TRUE(terminal.run.DataChanged);
}

// Choosing the item already in use logs nothing. Item 5 lies past the two languages and -3 below
// zero; both fall back to item 0 and bring the base names back.
TEST_F(MenuLanguageTest, SameItemChangesNothingAndAnInvalidOneMeansTheBaseMenu) {
    EXPECT_EQ(ChooseMenuLanguage(terminal, 0), 0);
    EXPECT_TRUE(logged.empty());

    ChooseMenuLanguage(terminal, 1);
    EXPECT_EQ(ChooseMenuLanguage(terminal, 5), 0);
    EXPECT_EQ(terminal.settings.MenuLanguageIndex, 0);
    EXPECT_EQ(borsch->Naim_Bl, QStringLiteral("Борщ"));
    EXPECT_EQ(ChooseMenuLanguage(terminal, -3), 0);
}

// With DataMode set to 2, the catalogue names are still translated.
TEST_F(MenuLanguageTest, TranslationsApplyInDatabaseModeToo) {
    terminal.settings.DataMode = 2;
    ChooseMenuLanguage(terminal, 1);
    EXPECT_EQ(borsch->Naim_Bl, QStringLiteral("Borscht"));
}

// Only de.png exists in the photo folder. The English item therefore gets an empty flag path,
// while the German one gets the full file path. The combo needs both Panel_IspMultiYzik and at
// least one language.
TEST_F(MenuLanguageTest, ComboItemsStayAlignedWithTheLanguages) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    terminal.Paths = ProgramPaths::FromFolder(folder.path());
    ASSERT_TRUE(QDir().mkpath(terminal.Paths.PhotoFolder));
    QFile flag(QDir(terminal.Paths.PhotoFolder).filePath(QStringLiteral("de.png")));
    // The flag file is left empty; the test only expects its path back.
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    flag.close();

    const std::vector<MenuLanguageItem> items = MenuLanguageItems(terminal);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, QStringLiteral("Русский"));
    EXPECT_EQ(items[1], (MenuLanguageItem{QStringLiteral("English"), QString()})) << "no flag file";
    EXPECT_EQ(items[2].flagPath, flag.fileName());

    EXPECT_TRUE(MenuLanguageComboVisible(terminal));
    terminal.settings.Panel_IspMultiYzik = false;
    EXPECT_FALSE(MenuLanguageComboVisible(terminal));
    terminal.settings.Panel_IspMultiYzik = true;
    terminal.catalogue.MenuLanguageList.clear();
    EXPECT_FALSE(MenuLanguageComboVisible(terminal));
}

}  // namespace
}  // namespace qv::test
