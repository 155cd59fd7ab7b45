// Clearing the order history: the cash-day password and the question guard it; the paid orders,
// removed dishes and closed days go while the time sheet and returns stay, in memory and in the
// file; the clearing beeps and is logged.
#include <gtest/gtest.h>

#include <optional>

#include "cashdesk/order_history_clearing.h"
#include "files/action_log_codes.h"
#include "files/order_history_fixture.h"
#include "support/recording_services.h"

namespace qv {
namespace {

using test::kHistoryNow;
using QuestionKind = test::ScriptedPrompts::QuestionKind;

class OrderHistoryClearing : public test::OrderHistoryFixture {
  protected:
    // The services are built from the terminal, so `terminal` must be declared before `services`.
    // The storage is connected only in the constructor body, once every member exists.
    OrderHistoryClearing() : terminal(HistoryTerminal()), services(*terminal) {
        terminal->services.ConnectStorage(&storage);
        // After filling, `HistoryRecordCount` counts 6 records. `RefusalChangesNothing` relies on
        // that figure, and a clearing leaves 2 of them.
        test::FillHistory(terminal->cash);
        auto delivery = std::make_unique<AListDost>();
        delivery->ID = 9;  // named by the paid order of the history
        // After a clearing, `KeepsTheTimeSheetAndReturnsInMemoryAndInTheFile` expects this
        // delivery to be gone along with its order.
        terminal->customers.DeliveryList.push_back(std::move(delivery));
        Settings& s = terminal->settings;
        // Two cash-day passwords are set. The tests answer with "7777" in one test and "2024" in
        // others, and expect both to let the clearing through. "1111" is refused.
        s.CheckBox_ParolZakDen = true;
        s.Password_ParolZakDen = QStringLiteral("2024");
        s.Password_ParolZakDen2 = QStringLiteral("7777");
        // With sound on, a successful clearing beeps twice: `Warning`, then `Information`.
        s.IspolZvuk = true;
    }
    ~OrderHistoryClearing() override {
        // `storage` is the last member declared, so it is destroyed first. Disconnecting it here
        // leaves the terminal with no pointer to it while `services` and `terminal` are torn down.
        terminal->services.ConnectStorage(static_cast<LocalFileStorage*>(nullptr));
    }

    std::unique_ptr<Terminal> terminal;
    test::RecordingServices services;
    LocalFileStorage storage;
};

TEST_F(OrderHistoryClearing, KeepsTheTimeSheetAndReturnsInMemoryAndInTheFile) {
    prompts_.passwordAnswers = {QStringLiteral("7777")};
    prompts_.yesNoAnswers = {true};
    // The second password opens the question just as the first one does.
    EXPECT_TRUE(ClearOrderHistory(*terminal));

    ASSERT_EQ(prompts_.questions.size(), 2u);
    EXPECT_EQ(prompts_.questions[0].kind, QuestionKind::Password);
    EXPECT_EQ(prompts_.questions[1].kind, QuestionKind::YesNo);
    // The yes/no question is compared after trimming, so padding around message 127 does not
    // matter.
    EXPECT_EQ(prompts_.questions[1].text.trimmed(), terminal->Message(127));
    EXPECT_EQ(prompts_.beeps, (std::vector<MessageKind>{MessageKind::Warning, MessageKind::Information}));
    EXPECT_EQ(services.log.Codes(), std::vector<int>{kLogHistoryCleared});

    const CashState& cash = terminal->cash;
    EXPECT_TRUE(cash.CashHistoryList.empty());
    EXPECT_TRUE(cash.RemovedDishList.empty());
    EXPECT_TRUE(cash.CashDayList.empty());
    EXPECT_EQ(cash.TimeSheetList.size(), 1u);
    EXPECT_EQ(cash.ReturnList.size(), 1u);
    EXPECT_TRUE(terminal->customers.DeliveryList.empty()) << "the cleared order's delivery goes with it";

    // Flush writes the file out, so the fresh terminal below reads the cleared state from disk
    // rather than from this terminal's memory.
    storage.Flush();
    auto next = HistoryTerminal();
    LoadHistory(*next);
    EXPECT_TRUE(next->cash.CashHistoryList.empty());
    EXPECT_TRUE(next->cash.CashDayList.empty());
    EXPECT_EQ(next->cash.TimeSheetList.size(), 1u);
    EXPECT_EQ(next->cash.ReturnList.size(), 1u);
}

struct RefusalCase {
    const char* what;
    std::optional<QString> password;
    // A missing `password` means the password prompt is cancelled.
    std::optional<bool> answer;  // nothing: the question is never asked
};

const RefusalCase kRefusals[] = {
    {"wrong password", QStringLiteral("1111"), std::nullopt},
    {"password cancelled", std::nullopt, std::nullopt},
    {"No to the question", QStringLiteral("2024"), false},
};

TEST_F(OrderHistoryClearing, RefusalChangesNothing) {
    // All cases share one fixture. Because a refusal changes nothing, each case starts from the
    // same 6 records. Only the question log is reset between cases.
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.what);
        prompts_.questions.clear();
        prompts_.passwordAnswers = {c.password};
        if (c.answer) {
            prompts_.yesNoAnswers = {*c.answer};
        }
        EXPECT_FALSE(ClearOrderHistory(*terminal));
        // A wrong or cancelled password ends the clearing after the first question. Only "No" gets
        // as far as the second one.
        EXPECT_EQ(prompts_.questions.size(), c.answer ? 2u : 1u);
        EXPECT_EQ(test::HistoryRecordCount(terminal->cash), 6);
        EXPECT_TRUE(services.log.entries.empty());
        storage.Flush();
        // A refused clearing never writes, so the history file never appears.
        EXPECT_FALSE(QFile::exists(HistoryPath())) << "nothing saved";
    }
}

// With the password check off, only the yes/no question is asked. With sound off, nothing beeps.
// The 2 records that stay are the time sheet entry and the return.
TEST_F(OrderHistoryClearing, WithoutPasswordOrSoundOnlyTheQuestionIsAsked) {
    terminal->settings.CheckBox_ParolZakDen = false;
    terminal->settings.IspolZvuk = false;
    prompts_.yesNoAnswers = {true};
    EXPECT_TRUE(ClearOrderHistory(*terminal));
    ASSERT_EQ(prompts_.questions.size(), 1u);
    EXPECT_EQ(prompts_.questions[0].kind, QuestionKind::YesNo);
    EXPECT_TRUE(prompts_.beeps.empty());
    EXPECT_EQ(test::HistoryRecordCount(terminal->cash), 2);
}

TEST_F(OrderHistoryClearing, EmptiedHistoryComesBackEmptyAfterARestart) {
    // Emptying the time sheet and returns and saving first means the file holds only what the
    // clearing removes, so a restart must load 0 records.
    terminal->cash.TimeSheetList.clear();
    terminal->cash.ReturnList.clear();
    storage.SaveHistory(*terminal);
    prompts_.passwordAnswers = {QStringLiteral("2024")};
    prompts_.yesNoAnswers = {true};
    ASSERT_TRUE(ClearOrderHistory(*terminal));
    storage.Flush();

    auto next = HistoryTerminal();
    LoadHistory(*next);
    EXPECT_EQ(test::HistoryRecordCount(next->cash), 0);
}

}  // namespace
}  // namespace qv
