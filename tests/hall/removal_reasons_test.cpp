// The reason given in the removal window: cleaned, and learnt by the reason list when it is new.
#include "hall/orders/removal_reasons.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/terminal.h"

namespace qv {
namespace {

// The reason list starts with one known reason, ID 12, which the tests match against.
class RemovalReasonsTest : public testing::Test {
  protected:
    void SetUp() override {
        auto reason = std::make_unique<AListPrimUdalBl>();
        reason->ID = 12;
        reason->Prim = QStringLiteral("Гость передумал");
        terminal.catalogue.RemovalReasonList.push_back(std::move(reason));
    }

    Terminal terminal;
};

TEST_F(RemovalReasonsTest, AKnownReasonInAnyLetterCaseIsNotAddedAgain) {
    const RemovalReasonChoice choice =
        AcceptRemovalReason(terminal, QStringLiteral("  гость ПЕРЕДУМАЛ "), true);
    // The entered text is trimmed but keeps its letter case. The match against the list ignores
    // case, so nothing is added and DataChanged stays false.
    EXPECT_EQ(choice.reason, QStringLiteral("гость ПЕРЕДУМАЛ"));
    // writtenOff is passed through from the third argument.
    EXPECT_TRUE(choice.writtenOff);
    ASSERT_EQ(terminal.catalogue.RemovalReasonList.size(), 1U);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList[0]->ID, 12);
    EXPECT_FALSE(terminal.run.DataChanged);
}

TEST_F(RemovalReasonsTest, ANewReasonIsCleanedAndAppendedWithIdZero) {
    terminal.settings.DataMode = 2;
    const RemovalReasonChoice choice =
        AcceptRemovalReason(terminal, QStringLiteral("\tУронили 'на пол'!\r\n"), false);
    // Tab, CR and LF are trimmed, and the single quotes and "!" are removed: "\tУронили 'на
    // пол'!\r\n" becomes "Уронили на пол".
    EXPECT_EQ(choice.reason, QStringLiteral("Уронили на пол"));
    EXPECT_FALSE(choice.writtenOff);
    ASSERT_EQ(terminal.catalogue.RemovalReasonList.size(), 2U);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList[1]->Prim, QStringLiteral("Уронили на пол"));
    // A learnt reason is appended at the end with ID 0, and the data is marked as changed.
    EXPECT_EQ(terminal.catalogue.RemovalReasonList[1]->ID, 0);
    EXPECT_TRUE(terminal.run.DataChanged);
}

TEST_F(RemovalReasonsTest, NoReasonIsAllowedButNotLearnt) {
    const RemovalReasonChoice choice = AcceptRemovalReason(terminal, QStringLiteral(" ' "), true);
    // " ' " loses its quote and spaces and ends up empty. The empty reason is accepted but never
    // added to the list.
    EXPECT_TRUE(choice.reason.isEmpty());
    EXPECT_TRUE(choice.writtenOff);
    EXPECT_EQ(terminal.catalogue.RemovalReasonList.size(), 1U);
    EXPECT_FALSE(terminal.run.DataChanged);
}

}  // namespace
}  // namespace qv
