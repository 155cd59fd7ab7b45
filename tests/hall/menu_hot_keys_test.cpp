// The function-key dishes: adding the dish of a key, its guards and password, and putting the
// selected dish on a key.
#include <gtest/gtest.h>

#include "hall/menu/hot_keys.h"
#include "menu_test_fixture.h"

namespace qv::test {
namespace {

// Only slot 0 (F1) and slot 2 (F3) hold a dish; every other slot keeps its empty line, which the
// mark and assignment tests rely on.
class HotKeysTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        FillLineFromDish(*terminal.hall.HotKeyDishes[0], *borsch);  // F1
        FillLineFromDish(*terminal.hall.HotKeyDishes[2], *tea);     // F3
    }
};

// Keys are numbered from 1, so key 3 reads HotKeyDishes[2], the tea. The result is one portion
// with merge set.
TEST_F(HotKeysTest, KeyGivesItsDishOnceWithMerging) {
    const std::optional<DishToAdd> chosen = AddHotDish(terminal, 3, true);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->dishId, tea->ID);
    EXPECT_EQ(chosen->quantity, 1);
    EXPECT_TRUE(chosen->merge);
}

// Slot 5 points at a dish that is not in the catalogue, slot 6 is empty, and 0, 13 and -1 are
// outside the keys. The password is required, yet no question may be asked, so the slot has to be
// checked before the password.
TEST_F(HotKeysTest, EmptyOrUnknownSlotsDoNothingAndAskNothing) {
    RequireOrderPassword();
    terminal.hall.HotKeyDishes[5]->ID = 999;  // its dish left the menu
    for (const int slot : {5, 6, 0, 13, -1}) {
        EXPECT_FALSE(AddHotDish(terminal, slot, true).has_value()) << "F" << slot;
    }
    EXPECT_TRUE(prompts.questions.empty());
}

// Each call asks once. A cancelled answer and a wrong one both refuse, and only "1234" adds key
// 1's borsch. AllAnswersUsed proves that exactly three questions were asked.
TEST_F(HotKeysTest, KeysAskTheOrderPasswordLikeEveryOtherWayOfAdding) {
    RequireOrderPassword();
    prompts.passwordAnswers = {std::nullopt, QStringLiteral("0000"), QStringLiteral("1234")};
    EXPECT_FALSE(AddHotDish(terminal, 1, true).has_value());
    EXPECT_FALSE(AddHotDish(terminal, 1, true).has_value());
    const std::optional<DishToAdd> chosen = AddHotDish(terminal, 1, true);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->dishId, borsch->ID);
    EXPECT_TRUE(prompts.AllAnswersUsed());
}

// Every pass first restores hall mode, an unlocked order and an ordinary check, so that only the
// one condition the case arranges can block the key.
TEST_F(HotKeysTest, KeysWorkOnlyInTheHallOnAnOpenOrdinaryCheck) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool orderListEnabled;
    };
    const Case cases[] = {
        {"kitchen mode", [this] { terminal.run.CurrentMode = kModeKitchen; }, true},
        {"locked", [this] { terminal.hall.OrderEditLocked = true; }, true},
        {"order list disabled", [] {}, false},
        {"delivery", [this] { CurrentCheck().ID_Dost = 3; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        terminal.run.CurrentMode = kModeHall;
        terminal.hall.OrderEditLocked = false;
        CurrentCheck().ID_Dost = 0;
        c.arrange();
        EXPECT_FALSE(AddHotDish(terminal, 1, c.orderListEnabled).has_value());
    }
}

// Only the two slots filled in SetUp are marked: index 0 and 2, shown as MM_F1 and MM_F3.
TEST_F(HotKeysTest, MarksShowTheKeysHoldingADish) {
    const std::array<bool, kHotKeyDishCount> marks = HotKeyMarks(terminal);
    for (int i = 0; i < kHotKeyDishCount; ++i) {
        EXPECT_EQ(marks[i], i == 0 || i == 2) << "MM_F" << i + 1;
    }
}

// Key 12 lands in HotKeyDishes[11]. It copies the id, the name from Naim_Bl and the price, and
// marks the data changed. With sound on it beeps once.
TEST_F(HotKeysTest, FreeKeyTakesTheSelectedDishWithoutAQuestion) {
    terminal.settings.IspolZvuk = true;
    EXPECT_TRUE(AssignHotDish(terminal, 12, cheese));
    const AListStolB& slot = *terminal.hall.HotKeyDishes[11];
    EXPECT_EQ(slot.ID, cheese->ID);
    EXPECT_EQ(slot.Naim, cheese->Naim_Bl);
    EXPECT_EQ(slot.Cena, cheese->Cena);
    EXPECT_TRUE(terminal.run.DataChanged);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_EQ(prompts.beeps.size(), 1u);
}

// The first answer, No, leaves the slot and DataChanged untouched, and the question names the dish
// already on the key. The second call gets Yes and replaces it.
TEST_F(HotKeysTest, OccupiedKeyIsReplacedOnlyAfterYes) {
    prompts.yesNoAnswers = {false, true};
    EXPECT_FALSE(AssignHotDish(terminal, 1, fishSoup));
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_EQ(prompts.questions[0].text.trimmed(),
              QStringLiteral("Данная клавиша уже занята блюдом Борщ. Заменить?"));
    EXPECT_EQ(terminal.hall.HotKeyDishes[0]->ID, borsch->ID);
    EXPECT_FALSE(terminal.run.DataChanged);

    EXPECT_TRUE(AssignHotDish(terminal, 1, fishSoup));
    EXPECT_EQ(terminal.hall.HotKeyDishes[0]->ID, fishSoup->ID);
    EXPECT_TRUE(terminal.run.DataChanged);
}

// A null dish, key 13, a delivery check and administrator mode each refuse. Slot 3 (key 4) keeps
// id 0 throughout.
TEST_F(HotKeysTest, AssignmentNeedsTheHallASelectedDishAndAnOrdinaryCheck) {
    EXPECT_FALSE(AssignHotDish(terminal, 4, nullptr));
    EXPECT_FALSE(AssignHotDish(terminal, 13, tea));
    CurrentCheck().ID_Dost = 1;
    EXPECT_FALSE(AssignHotDish(terminal, 4, tea));
    CurrentCheck().ID_Dost = 0;
    terminal.run.CurrentMode = kModeAdministrator;
    EXPECT_FALSE(AssignHotDish(terminal, 4, tea));
    EXPECT_EQ(terminal.hall.HotKeyDishes[3]->ID, 0);
    EXPECT_FALSE(terminal.run.DataChanged);
}

}  // namespace
}  // namespace qv::test
