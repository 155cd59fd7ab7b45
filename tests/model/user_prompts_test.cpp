// The standard message boxes: beep when sound is on, text framed by 15 blanks.
#include <gtest/gtest.h>

#include "model/payment_prompts.h"
#include "model/terminal.h"
#include "model/user_prompts.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

// Fifteen spaces, the frame FrameText puts before and after every text.
const QString kBlanks(15, QLatin1Char(' '));

TEST(UserPromptsTest, FrameAddsFifteenBlanksOnEachSide) {
    EXPECT_EQ(FrameText("Укажите работника"), kBlanks + "Укажите работника" + kBlanks);
    // An empty text still gets both frames, thirty blanks in all.
    EXPECT_EQ(FrameText(QString()), kBlanks + kBlanks);
}

// ShowWarning frames the text and uses the Warning kind unless a kind is given. With IspolZvuk on
// it records a beep of the message's own kind for each message; with sound off no beep is
// recorded.
TEST(UserPromptsTest, WarningBeepsFirstOnlyWhenSoundIsOn) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Terminal terminal;
        test::ScriptedPrompts prompts;
        terminal.SetPrompts(&prompts);
        terminal.settings.IspolZvuk = sound;

        ShowWarning(terminal, "Stop");
        ShowWarning(terminal, "Done", MessageKind::Information);

        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[0].text, kBlanks + "Stop" + kBlanks);
        EXPECT_EQ(prompts.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(prompts.messages[1].kind, MessageKind::Information);
        if (sound) {
            EXPECT_EQ(prompts.beeps,
                      (std::vector<MessageKind>{MessageKind::Warning, MessageKind::Information}));
        } else {
            EXPECT_TRUE(prompts.beeps.empty());
        }
    }
}

// Each confirmation is asked with the framed text, and the scripted answers are used up in order.
// When the queue is empty, the answer is false and the question counts as unanswered.
TEST(UserPromptsTest, ConfirmationsAskTheFramedTextAndPassTheAnswerOn) {
    Terminal terminal;
    test::ScriptedPrompts prompts;
    terminal.SetPrompts(&prompts);
    prompts.yesNoAnswers = {true, false};
    prompts.okCancelAnswers = {true};

    EXPECT_TRUE(ConfirmYesNo(terminal, "Delete?"));
    EXPECT_FALSE(ConfirmYesNo(terminal, "Again?"));
    EXPECT_TRUE(ConfirmOkCancel(terminal, "Go on?"));
    EXPECT_FALSE(ConfirmOkCancel(terminal, "Unscripted"));  // nothing queued: cancelled

    ASSERT_EQ(prompts.questions.size(), 4u);
    EXPECT_EQ(prompts.questions[0].text, kBlanks + "Delete?" + kBlanks);
    EXPECT_EQ(prompts.questions[2].kind, test::ScriptedPrompts::QuestionKind::OkCancel);
    // All four questions beeped although IspolZvuk is not set in this test.
    EXPECT_EQ(prompts.beeps.size(), 4u);
    EXPECT_EQ(prompts.unanswered, 1);
}

// Yes, No and Cancel pass through unchanged; a fourth call with nothing queued returns Cancel and
// counts as unanswered.
TEST(UserPromptsTest, ThreeWayQuestionPassesEachAnswerOnAndUnansweredIsCancel) {
    Terminal terminal;
    test::ScriptedPrompts prompts;
    terminal.SetPrompts(&prompts);
    terminal.settings.IspolZvuk = true;
    prompts.yesNoCancelAnswers = {YesNoCancel::Yes, YesNoCancel::No, YesNoCancel::Cancel};

    for (const YesNoCancel expected :
         {YesNoCancel::Yes, YesNoCancel::No, YesNoCancel::Cancel, YesNoCancel::Cancel /* nothing queued */}) {
        EXPECT_EQ(ConfirmYesNoCancel(terminal, "Print?"), expected);
    }
    ASSERT_EQ(prompts.questions.size(), 4u);
    EXPECT_EQ(prompts.questions[0].kind, test::ScriptedPrompts::QuestionKind::YesNoCancel);
    EXPECT_EQ(prompts.questions[0].text, kBlanks + "Print?" + kBlanks);
    EXPECT_EQ(prompts.beeps.size(), 4u);
    EXPECT_EQ(prompts.unanswered, 1);
}

// A terminal without a person cancels what only a person can answer.
TEST(UserPromptsTest, WithoutAPersonPaymentAndThreeWayQuestionsAreCancelled) {
    Terminal terminal;
    // LogOnlyPrompts is asked directly, not through a Terminal: its three-way question gives
    // Cancel, and its payment request for a due of 850 gives no amounts.
    LogOnlyPrompts nobody;
    EXPECT_EQ(nobody.AskYesNoCancel("Print?"), YesNoCancel::Cancel);
    EXPECT_EQ(nobody.AskPayment(terminal, 850), std::nullopt);
}

// The queued PaymentAmounts come back as they were set, with cash 1000 and change 150. A second
// request with nothing queued returns nullopt, but the question is still recorded with 120 as its
// starting number.
TEST(UserPromptsTest, ScriptedPaymentGivesTheQueuedAmountsAndKeepsTheDue) {
    Terminal terminal;
    test::ScriptedPrompts prompts;
    PaymentAmounts paid;
    paid.due = 850;
    paid.cash = 1000;
    paid.change = 150;
    prompts.paymentAnswers = {paid};
    // Asking through the PaymentPrompts interface checks that the scripted object answers through
    // it.
    PaymentPrompts& asked = prompts;

    const std::optional<PaymentAmounts> first = asked.AskPayment(terminal, 850);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->cash, 1000);
    EXPECT_EQ(first->change, 150);
    EXPECT_EQ(asked.AskPayment(terminal, 120), std::nullopt);  // nothing queued: cancelled

    ASSERT_EQ(prompts.questions.size(), 2u);
    EXPECT_EQ(prompts.questions[0].kind, test::ScriptedPrompts::QuestionKind::Payment);
    EXPECT_EQ(prompts.questions[1].initialNumber, 120);
    EXPECT_EQ(prompts.unanswered, 1);
}

// The scripted prompts keep what each question offered, so that tests can check what the person saw.
TEST(UserPromptsTest, ScriptedPromptsKeepWhatEachQuestionOffered) {
    test::ScriptedPrompts prompts;
    prompts.choiceAnswers = {2};
    // Only the choice has a queued answer, so the keypad and text questions return nullopt and are
    // counted as the two unanswered ones.
    UserPrompts& asked = prompts;
    EXPECT_EQ(asked.AskKeypadNumber(QStringLiteral("k"), 2.5), std::nullopt);
    EXPECT_EQ(asked.ChooseFromList(QStringLiteral("Официант"), {"Анна", "Борис", "Вера"}, 1), 2);
    EXPECT_EQ(
        asked.AskText(QStringLiteral("Скидка"), QStringLiteral("Введите скидку: "), QStringLiteral("10")),
        std::nullopt);

    using Kind = test::ScriptedPrompts::QuestionKind;
    ASSERT_EQ(prompts.questions.size(), 3u);
    // Each recorded question keeps what it offered: the keypad's starting number, the list items
    // with the preselected index, and the text prompt with its initial text.
    EXPECT_EQ(prompts.questions[0].initialNumber, 2.5);
    EXPECT_EQ(prompts.questions[1].items, QStringList({"Анна", "Борис", "Вера"}));
    EXPECT_EQ(prompts.questions[1].currentItem, 1);
    EXPECT_EQ(prompts.questions[2].prompt, QStringLiteral("Введите скидку: "));
    EXPECT_EQ(prompts.questions[2].initialText, QStringLiteral("10"));
    EXPECT_EQ(prompts.QuestionsOfKind(Kind::Choice), 1);
    EXPECT_EQ(prompts.QuestionsOfKind(Kind::Password), 0);
    EXPECT_EQ(prompts.unanswered, 2);
}

}  // namespace
}  // namespace qv
