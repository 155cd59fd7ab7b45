// The menu panel's lists and texts, and adding the selected dish with its guards and quantity.
#include <gtest/gtest.h>

#include "hall/menu/menu_panel.h"
#include "menu_test_fixture.h"
#include "model/colour.h"
#include "model/money.h"

namespace qv::test {
namespace {

using MenuPanelTest = MenuTest;

// Only switched-on types are listed, and TypeDishes takes the position in that list rather than in
// the catalogue. A position past the end or below zero gives no dishes.
TEST_F(MenuPanelTest, TypeListAndShownDishesLeaveOutWhatIsSwitchedOff) {
    EXPECT_EQ(TypeListItems(terminal), QStringList({QStringLiteral("Супы"), QStringLiteral("Напитки"),
                                                    QStringLiteral("Пустой раздел")}));

    struct Case {
        int item;
        ShownDishList expected;
    };
    const Case cases[] = {
        {0, {borsch, fishSoup}},  // Солянка is switched off
        {1, {tea, cheese}},       // the switched-off type in between is not counted
        {2, {}},                  // a type without dishes
        {3, {}},                  // past the list
        {-1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeDishes(terminal, c.item), c.expected) << "item " << c.item;
    }
}

// With kRoundToOne and CheckBox_DobCenaLB the text is the name, " - " and the price. The picture
// caption appears only with CheckBox_IspFotoBl_Naim, and without the price flag the text is the
// name alone.
TEST_F(MenuPanelTest, ItemTextsCarryThePriceOnlyWhenAsked) {
    terminal.settings.PriceRounding = kRoundToOne;
    terminal.settings.CheckBox_DobCenaLB = true;
    EXPECT_EQ(DishItemTexts(terminal.settings, {borsch, tea}),
              QStringList({QStringLiteral("Борщ - 150"), QStringLiteral("Чай - 40")}));
    terminal.settings.CheckBox_IspFotoBl_Naim = false;
    EXPECT_TRUE(DishPictureCaption(terminal.settings, *borsch).isEmpty());
    terminal.settings.CheckBox_IspFotoBl_Naim = true;
    EXPECT_EQ(DishPictureCaption(terminal.settings, *borsch), QStringLiteral("Борщ - 150"));

    terminal.settings.CheckBox_DobCenaLB = false;
    EXPECT_EQ(DishItemText(terminal.settings, *borsch), QStringLiteral("Борщ"));
}

// The stock hint appears only with the stop list on and RadioBox_StopListBl set to 1, and never
// for an unlimited (Beskon) dish. A background colour is given only when KolSL is 0, the dish is
// limited and CheckBox_CvtNulBl is set; otherwise the QColor is invalid.
TEST_F(MenuPanelTest, StockShowsWhileTheStopListCountsDishesAndSoldOutDishesAreColoured) {
    Settings& s = terminal.settings;
    borsch->KolSL = 3;
    tea->KolSL = 0;
    tea->Beskon = true;
    EXPECT_TRUE(DishStockHint(terminal, *borsch).isEmpty());  // no stop list
    s.CheckBox_IspStopList = true;
    s.RadioBox_StopListBl = 1;
    EXPECT_EQ(DishStockHint(terminal, *borsch), QStringLiteral("Остаток блюда: 3"));
    EXPECT_TRUE(DishStockHint(terminal, *tea).isEmpty());  // unlimited
    EXPECT_FALSE(DishItemBackground(s, *borsch).isValid());
    borsch->KolSL = 0;
    s.CheckBox_CvtNulBl = true;
    EXPECT_EQ(DishItemBackground(s, *borsch), ToQColor(s.ColorButton_CvtNulBlC));
    EXPECT_FALSE(DishItemBackground(s, *tea).isValid());
    s.CheckBox_CvtNulBl = false;
    EXPECT_FALSE(DishItemBackground(s, *borsch).isValid());
}

// The number shown is the item plus one, out of the count of switched-on types, so item 1 reads 2
// of 3. In administrator mode the total reads 0.
TEST_F(MenuPanelTest, StatusTextCountsSwitchedOnTypesExceptForTheAdministrator) {
    EXPECT_EQ(MenuStatusText(terminal, 1), QStringLiteral("Тип блюда 2 из 3"));
    terminal.run.CurrentMode = kModeAdministrator;
    EXPECT_EQ(MenuStatusText(terminal, 0), QStringLiteral("Тип блюда 1 из 0"));
}

// A relative Foto is joined to PhotoFolder, an absolute one is kept as it is, and an empty Foto
// gives no path. CheckBox_FotoBD alone still gives a file path; together with DataMode 2 the path
// is empty.
TEST_F(MenuPanelTest, PicturePathsComeFromThePhotoFolderUnlessOnlyTheDatabaseHasThem) {
    terminal.Paths = ProgramPaths::FromFolder(QStringLiteral("/srv/terminal1"));
    borsch->Foto = QStringLiteral("borsch.jpg");
    EXPECT_EQ(DishPicturePath(terminal, *borsch), QDir(terminal.Paths.PhotoFolder).filePath("borsch.jpg"));
    borsch->Foto = QStringLiteral("/pictures/borsch.png");
    EXPECT_EQ(DishPicturePath(terminal, *borsch), QStringLiteral("/pictures/borsch.png"));
    EXPECT_TRUE(DishPicturePath(terminal, *tea).isEmpty());

    terminal.settings.CheckBox_FotoBD = true;
    EXPECT_FALSE(DishPicturePath(terminal, *borsch).isEmpty()) << "file mode still reads files";
    terminal.settings.DataMode = 2;
    EXPECT_TRUE(DishPicturePath(terminal, *borsch).isEmpty());
}

// Each pass restores an unlocked order on an ordinary check and clears the questions. A request's
// first field is the item in the shown list, and its second whether the order list is enabled.
TEST_F(MenuPanelTest, GuardsRefuseWithoutAskingForTheQuantity) {
    const ShownDishList shown{borsch, fishSoup};
    struct Case {
        const char* name;
        std::function<void()> arrange;
        DishRequest request;
    };
    const Case cases[] = {
        {"locked", [this] { terminal.hall.OrderEditLocked = true; }, {0, true, true}},
        {"order list disabled", [] {}, {0, false, true}},
        {"delivery check", [this] { CurrentCheck().ID_Dost = 4; }, {0, true, true}},
        {"nothing selected", [] {}, {-1, true, true}},
        {"past the list", [] {}, {2, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.hall.OrderEditLocked = false;
        CurrentCheck().ID_Dost = 0;
        prompts.questions.clear();
        c.arrange();
        EXPECT_FALSE(AddSelectedDish(terminal, shown, c.request).has_value());
        EXPECT_TRUE(prompts.questions.empty());
    }
}

// The wrong "999" refuses, and the next call with "1234" adds the dish, using both answers.
TEST_F(MenuPanelTest, OrderPasswordIsAskedByTheOrderRule) {
    RequireOrderPassword();
    prompts.passwordAnswers = {QStringLiteral("999"), QStringLiteral("1234")};
    EXPECT_FALSE(AddSelectedDish(terminal, {borsch}, {0}).has_value());
    const std::optional<DishToAdd> added = AddSelectedDish(terminal, {borsch}, {0});
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->dishId, borsch->ID);
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// A request with only the item, 1, adds the fish soup from the shown list, one portion merged,
// without asking anything.
TEST_F(MenuPanelTest, PlainClickAddsOneMergingWithoutQuestions) {
    const std::optional<DishToAdd> added = AddSelectedDish(terminal, {borsch, fishSoup}, {1});
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->dishId, fishSoup->ID);
    EXPECT_EQ(added->quantity, 1);
    EXPECT_TRUE(added->merge);
    EXPECT_TRUE(prompts.questions.empty());
}

// The box is titled with the dish name and offers "1". A comma reads as a decimal point (2,5 gives
// 2.5), unreadable text gives one portion, and a cancel or a 0 adds nothing. Every case asks
// exactly once.
TEST_F(MenuPanelTest, QuantityIsTypedInAnInputBoxNamedAfterTheDish) {
    struct Case {
        const char* name;
        DishRequest request;
        bool alwaysAsk;
        std::optional<QString> typed;
        std::optional<Real> expected;  // nothing: no dish is added
    };
    const Case cases[] = {
        {"ctrl held", {0, true, false, true}, false, QStringLiteral("2,5"), 2.5},
        {"trigger asks", {0, true, true, false}, false, QStringLiteral("3.25"), 3.25},
        {"always ask", {0}, true, QStringLiteral("4"), 4.0},
        {"unreadable gives one", {0, true, true}, false, QStringLiteral("много"), 1.0},
        {"cancel adds nothing", {0, true, true}, false, std::nullopt, std::nullopt},
        {"zero adds nothing", {0, true, true}, false, QStringLiteral("0"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.settings.CheckBox_DobBlKol = c.alwaysAsk;
        prompts.questions.clear();
        prompts.textAnswers = {c.typed};
        const std::optional<DishToAdd> added = AddSelectedDish(terminal, {borsch}, c.request);
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_EQ(prompts.questions[0].kind, ScriptedPrompts::QuestionKind::Text);
        EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Борщ"));
        EXPECT_EQ(prompts.questions[0].prompt, QStringLiteral("Введите количество: "));
        EXPECT_EQ(prompts.questions[0].initialText, QStringLiteral("1")) << "one portion is offered";
        ASSERT_EQ(added.has_value(), c.expected.has_value());
        if (added) {
            EXPECT_DOUBLE_EQ(added->quantity, *c.expected);
        }
    }
}

// With CheckBox_IspSensor the quantity comes from the number keypad, titled "k" and offering 1.0.
// The second call's cancelled keypad adds nothing.
TEST_F(MenuPanelTest, TouchControlTakesTheQuantityFromTheKeypad) {
    terminal.settings.CheckBox_IspSensor = true;
    prompts.keypadAnswers = {3.0, std::nullopt};
    const std::optional<DishToAdd> added = AddSelectedDish(terminal, {tea}, {0, true, false, true});
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->quantity, 3.0);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].kind, ScriptedPrompts::QuestionKind::KeypadNumber);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("k"));
    EXPECT_EQ(prompts.questions[0].initialNumber, 1.0) << "one portion is offered";
    EXPECT_FALSE(AddSelectedDish(terminal, {tea}, {0, true, false, true}).has_value()) << "cancelled";
}

}  // namespace
}  // namespace qv::test
