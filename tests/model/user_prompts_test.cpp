// The standard message boxes: beep when sound is on, text framed by 15 blanks.
#include <gtest/gtest.h>

#include "model/terminal.h"
#include "model/user_prompts.h"
#include "support/scripted_prompts.h"

namespace qv {
namespace {

const QString kBlanks(15, QLatin1Char(' '));

TEST(UserPromptsTest, FrameAddsFifteenBlanksOnEachSide) {
    EXPECT_EQ(FrameText("Укажите работника"), kBlanks + "Укажите работника" + kBlanks);
    EXPECT_EQ(FrameText(QString()), kBlanks + kBlanks);
}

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
    EXPECT_EQ(prompts.beeps.size(), 4u);
    EXPECT_EQ(prompts.unanswered, 1);
}

}  // namespace
}  // namespace qv
