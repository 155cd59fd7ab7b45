// Which lines removing the whole order records as removed dishes: only accounted lines of a printed
// bill or with a sent quantity, while `CheckBox_VnUdBlChek` decides only whether the accounting
// (the reason asked once, the history saved once) takes place at all.
#include <gtest/gtest.h>

#include "hall/order_editing_fixture.h"
#include "hall/orders/order_removal.h"

namespace qv {
namespace {

using test::kSaladId;
using test::kSoupId;
using test::kTeaId;
using test::OrderEditingTest;
using QuestionKind = test::ScriptedPrompts::QuestionKind;

// `recorded` lists the dish names expected in `RemovedDishList`, in order.
struct WholeOrderCase {
    const char* name;
    bool onlyAfterCheck;  // CheckBox_VnUdBlChek
    bool printed;         // the bill was printed once (BPChekR)
    Real soupSent;
    Real teaSent;  // tea is a barman's dish, and the barman's removals are not accounted
    std::vector<QString> recorded;
    bool accounted;  // the reason is asked and the history saved
};

// Dishes are accounted for the kitchen but not for the barman, and a reason is asked when there is
// something to account.
class WholeOrderRemovalTest : public OrderEditingTest {
  protected:
    void SetUp() override {
        OrderEditingTest::SetUp();
        MakeCurrent(6, 0);
        Settings& s = terminal.settings;
        s.CheckBox_VUchetUdal = true;
        s.CheckBox_VUchetUdalK = true;
        s.CheckBox_VUchetUdalB = false;
        s.CheckBox_VUchetUdalPS = true;
    }
};

// The salad is never sent, so it is recorded only on a printed bill. The soup is recorded when
// printed or sent, always with its full quantity of 2. In "after the check only, not printed, only
// the tea sent" the reason is still asked once, yet nothing is recorded because tea is a barman
// dish. With nothing sent and no bill printed, no reason is asked at all.
TEST_F(WholeOrderRemovalTest, RecordsOnlyLinesOfAPrintedBillOrWithASentQuantity) {
    const QString soup = QStringLiteral("Борщ");
    const QString salad = QStringLiteral("Салат");
    const WholeOrderCase cases[] = {
        {"every removal counts, not printed, soup sent", false, false, 1, 0, {soup}, true},
        {"every removal counts, not printed, nothing sent", false, false, 0, 0, {}, true},
        {"every removal counts, printed, soup sent", false, true, 1, 0, {soup, salad}, true},
        {"every removal counts, printed, nothing sent", false, true, 0, 0, {soup, salad}, true},
        {"after the check only, not printed, soup sent", true, false, 1, 0, {soup}, true},
        {"after the check only, not printed, nothing sent", true, false, 0, 0, {}, false},
        {"after the check only, printed, soup sent", true, true, 1, 0, {soup, salad}, true},
        {"after the check only, printed, nothing sent", true, true, 0, 0, {soup, salad}, true},
        {"after the check only, not printed, only the tea sent", true, false, 0, 1, {}, true},
        {"a part sent counts the whole line", true, false, 0.5, 0, {soup}, true},
    };
    for (const WholeOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The removed dishes, the questions and the storage messages all accumulate, so each case
        // starts from empty.
        terminal.cash.RemovedDishList.clear();
        prompts.questions.clear();
        services.storage.told.clear();
        terminal.settings.CheckBox_VnUdBlChek = c.onlyAfterCheck;
        PutLine(6, 0, kSoupId, 2, c.soupSent);
        PutLine(6, 0, kSaladId, 1);
        PutLine(6, 0, kTeaId, 3, c.teaSent);
        Current().BPChek = c.printed;
        Current().BPChekR = c.printed;
        prompts.removalReasonAnswers = {RemovalReasonChoice{QStringLiteral("Ушли"), false}};

        ASSERT_TRUE(RemoveWholeOrder(terminal));
        EXPECT_TRUE(Current().PLStol.empty());
        std::vector<QString> names;
        for (const auto& record : terminal.cash.RemovedDishList) {
            names.push_back(record->NaimBl);
            EXPECT_EQ(record->Prim, QStringLiteral("Ушли"));
        }
        EXPECT_EQ(names, c.recorded);
        if (!names.empty()) {
            EXPECT_EQ(terminal.cash.RemovedDishList[0]->Kol, 2)
                << "the whole quantity, not only the sent part";
        }
        EXPECT_EQ(prompts.QuestionsOfKind(QuestionKind::RemovalReason), c.accounted ? 1 : 0);
        EXPECT_EQ(RemovedDishesBooked(), static_cast<int>(names.size())) << "each recorded dish is booked";
        // Drops an unused reason answer so that it cannot leak into the next case.
        prompts.removalReasonAnswers.clear();
    }
}

// Cancelling the reason keeps every line and records or books nothing.
TEST_F(WholeOrderRemovalTest, CancelledReasonKeepsTheOrder) {
    PutLine(6, 0, kSoupId, 2, 1);
    prompts.removalReasonAnswers = {std::nullopt};
    EXPECT_FALSE(RemoveWholeOrder(terminal));
    EXPECT_EQ(Current().PLStol.size(), 1u);
    EXPECT_TRUE(terminal.cash.RemovedDishList.empty());
    EXPECT_EQ(RemovedDishesBooked(), 0);
}

// The only line is the barman's tea, which is not accounted. So even though it is sent and the
// bill is printed, no reason is asked and nothing is recorded.
TEST_F(WholeOrderRemovalTest, NothingAccountedWhenNoLineIsOfAnAccountedResponsible) {
    terminal.settings.CheckBox_VnUdBlChek = false;
    PutLine(6, 0, kTeaId, 2, 2);
    Current().BPChekR = true;
    ASSERT_TRUE(RemoveWholeOrder(terminal));
    EXPECT_TRUE(terminal.cash.RemovedDishList.empty());
    EXPECT_EQ(prompts.QuestionsOfKind(QuestionKind::RemovalReason), 0);
    EXPECT_EQ(RemovedDishesBooked(), 0);
}

}  // namespace
}  // namespace qv
