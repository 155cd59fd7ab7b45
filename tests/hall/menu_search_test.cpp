// Searching the menu: what matches, the order of the found dishes, the question and the bar-code
// field's suspension.
#include <gtest/gtest.h>

#include "hall/menu/bar_codes.h"
#include "hall/menu/menu_search.h"
#include "menu_test_fixture.h"

namespace qv::test {
namespace {

using MenuSearchTest = MenuTest;

TEST_F(MenuSearchTest, MatchesShownNameBaseNameAndBarCodeOfSwitchedOnDishes) {
    tea->Naim_Bl = QStringLiteral("Tea");  // shown in another menu language
    struct Case {
        const char* text;
        ShownDishList expected;
    };
    const Case cases[] = {
        {"ЧАЙ", {tea}},        // the base name
        {"TEA", {tea}},        // the shown name
        {"460000", {borsch}},  // part of a bar code; the switched-off dishes stay out
        {"СЕКРЕТ", {}},        // a dish of a switched-off type
        {"СОЛЯНКА", {}},       // a switched-off dish
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchDishes(terminal, QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST_F(MenuSearchTest, FoundDishesAreSortedWithoutRegardToCase) {
    // "уха" comes before "Чай" although the small letter sorts after every capital.
    EXPECT_EQ(SearchDishes(terminal, QStringLiteral("А")), ShownDishList({fishSoup, tea}));
}

TEST_F(MenuSearchTest, EqualNamesKeepTheirMenuOrder) {
    AListBl& second = AddDish(*terminal.catalogue.DishTypeList[0], 104, "БОРЩ", 170, true);
    EXPECT_EQ(SearchDishes(terminal, QStringLiteral("БОРЩ")), ShownDishList({borsch, &second}));
}

TEST_F(MenuSearchTest, TypedTextIsCleanedAndUpperCased) {
    BarCodeFieldState field;
    prompts.textAnswers = {QStringLiteral("  'чай'\t")};
    const std::optional<ShownDishList> found = SearchMenu(terminal, field, true);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, ShownDishList({tea}));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text, QStringLiteral("Поиск в меню"));
    EXPECT_TRUE(field.suspended) << "the next tick drops what the field collected meanwhile";

    prompts.textAnswers = {QStringLiteral("пицца")};
    const std::optional<ShownDishList> none = SearchMenu(terminal, field, true);
    ASSERT_TRUE(none.has_value()) << "an empty result is still shown";
    EXPECT_TRUE(none->empty());
}

TEST_F(MenuSearchTest, EmptyTextLiftsTheSuspensionAtOnceAndCancelDoesNot) {
    BarCodeFieldState field;
    prompts.textAnswers = {QStringLiteral(" \t ")};
    EXPECT_FALSE(SearchMenu(terminal, field, true).has_value());
    EXPECT_FALSE(field.suspended);

    prompts.textAnswers = {std::nullopt};
    EXPECT_FALSE(SearchMenu(terminal, field, true).has_value());
    EXPECT_TRUE(field.suspended);
}

TEST_F(MenuSearchTest, OnlyInTheHallWhileTheTypeListIsEnabled) {
    BarCodeFieldState field;
    EXPECT_FALSE(SearchMenu(terminal, field, false).has_value());
    terminal.run.CurrentMode = kModeKitchen;
    EXPECT_FALSE(SearchMenu(terminal, field, true).has_value());
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_FALSE(field.suspended);
}

}  // namespace
}  // namespace qv::test
