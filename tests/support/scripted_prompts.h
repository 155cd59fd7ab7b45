#pragma once

// Scripted answers for the person at the terminal. A test queues the answers it expects to be
// asked for, runs a command, then checks what was shown and asked, and what the person saw offered
// with each question: the keypad's starting number, the list and its marked item, the text box's
// starting text. A question with no answer queued is answered no or cancelled, and counted in
// `unanswered`.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "model/cash_desk_prompts.h"
#include "model/hall_prompts.h"
#include "model/payment_prompts.h"
#include "model/report_output_prompts.h"
#include "model/user_prompts.h"
#include "report/rendered_report.h"

namespace qv::test {

class ScriptedPrompts final : public UserPrompts,
                              public HallPrompts,
                              public PaymentPrompts,
                              public CashDeskPrompts,
                              public ReportOutputPrompts {
  public:
    struct Shown {
        QString text;
        MessageKind kind;
        QString caption;  // empty: the common caption
    };
    enum class QuestionKind {
        YesNo,
        OkCancel,
        YesNoCancel,
        Password,
        StaffCard,
        KeypadNumber,
        Choice,
        Text,
        Modifier,
        RemovalReason,
        OneOffDish,
        Payment,
        ReportPeriod,
        CashDayClosing
    };
    struct Asked {
        Asked(QuestionKind kind, QString text) : kind(kind), text(std::move(text)) {}

        QuestionKind kind;
        QString text;  // the question, caption or keypad mode
        // What came with the question, by its kind:
        double initialNumber = 0;  // KeypadNumber: the number the keypad starts from; Payment: the due
        QStringList items;         // Choice: the list offered
        int currentItem = -1;      // Choice: the item marked at first
        QString prompt;            // Text: the line above the box
        QString initialText;       // Text: what the box holds at first
    };

    // Answers, taken first-in first-out per kind of question.
    std::deque<bool> yesNoAnswers;
    std::deque<bool> okCancelAnswers;
    std::deque<qv::YesNoCancel> yesNoCancelAnswers;
    std::deque<std::optional<QString>> passwordAnswers;
    std::deque<std::optional<QString>> staffCardAnswers;
    std::deque<std::optional<double>> keypadAnswers;
    std::deque<std::optional<int>> choiceAnswers;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<ModifierChoice>> modifierAnswers;
    std::deque<std::optional<RemovalReasonChoice>> removalReasonAnswers;
    std::deque<std::optional<OneOffDish>> oneOffDishAnswers;
    std::deque<std::optional<PaymentAmounts>> paymentAnswers;
    std::vector<OneOffDish> oneOffDishPresets;  // what each one-off dish card was preset with
    // Where staff cards are asked instead, when set: the real window's card prompt.
    UserPrompts* staffCardWindow = nullptr;
    // Where the payment is asked instead, when set: the real window's payment dialog.
    PaymentPrompts* paymentWindow = nullptr;
    // The report period dialog: answers, or the real dialog to forward to; `periodWithGrouping`
    // records, per asking, whether the grouping was offered.
    std::deque<std::optional<qv::ReportPeriodChoice>> periodAnswers;
    std::vector<bool> periodWithGrouping;
    CashDeskPrompts* periodWindow = nullptr;
    // The reports shown in the preview, with their titles.
    struct ShownReport {
        std::shared_ptr<const qv::RenderedReport> report;
        QString title;
    };
    std::vector<ShownReport> shownReports;
    // The cash day closing dialog: answers, or the real dialog to forward to.
    std::deque<std::optional<qv::CashDayClosingChoice>> closingAnswers;
    CashDeskPrompts* closingWindow = nullptr;
    // The files opened in the desktop's application, in order.
    QStringList openedDocuments;

    // What happened, in order.
    std::vector<Shown> messages;
    std::vector<Asked> questions;
    std::vector<MessageKind> beeps;
    int unanswered = 0;

    void ShowMessage(const QString& text, MessageKind kind) override {
        messages.push_back({text, kind, QString()});
    }
    void ShowCaptionedMessage(const QString& caption, const QString& text, MessageKind kind) override {
        messages.push_back({text, kind, caption});
    }

    bool AskYesNo(const QString& text) override {
        return Take(QuestionKind::YesNo, text, yesNoAnswers, false);
    }

    bool AskOkCancel(const QString& text) override {
        return Take(QuestionKind::OkCancel, text, okCancelAnswers, false);
    }

    qv::YesNoCancel AskYesNoCancel(const QString& text) override {
        return Take(QuestionKind::YesNoCancel, text, yesNoCancelAnswers, qv::YesNoCancel::Cancel);
    }

    std::optional<QString> AskPassword(const QString& caption) override {
        return Take(QuestionKind::Password, caption, passwordAnswers, std::optional<QString>());
    }

    std::optional<QString> AskStaffCard(const QString& caption, CardCodeReader* reader) override {
        if (staffCardWindow != nullptr) {
            return staffCardWindow->AskStaffCard(caption, reader);
        }
        return Take(QuestionKind::StaffCard, caption, staffCardAnswers, std::optional<QString>());
    }

    std::optional<double> AskKeypadNumber(const QString& mode, double initial) override {
        Asked asked(QuestionKind::KeypadNumber, mode);
        asked.initialNumber = initial;
        return Take(std::move(asked), keypadAnswers, std::optional<double>());
    }

    std::optional<int> ChooseFromList(const QString& caption, const QStringList& items,
                                      int current) override {
        Asked asked(QuestionKind::Choice, caption);
        asked.items = items;
        asked.currentItem = current;
        return Take(std::move(asked), choiceAnswers, std::optional<int>());
    }

    std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                   const QString& initial) override {
        Asked asked(QuestionKind::Text, caption);
        asked.prompt = prompt;
        asked.initialText = initial;
        return Take(std::move(asked), textAnswers, std::optional<QString>());
    }

    void Beep(MessageKind kind) override { beeps.push_back(kind); }

    std::optional<ModifierChoice> ChooseModifier(Terminal&) override {
        return Take(QuestionKind::Modifier, QString(), modifierAnswers, std::optional<ModifierChoice>());
    }

    std::optional<RemovalReasonChoice> AskRemovalReason(Terminal&) override {
        return Take(QuestionKind::RemovalReason, QString(), removalReasonAnswers,
                    std::optional<RemovalReasonChoice>());
    }

    std::optional<OneOffDish> AskOneOffDish(Terminal&, const OneOffDish& preset) override {
        oneOffDishPresets.push_back(preset);
        return Take(QuestionKind::OneOffDish, preset.name, oneOffDishAnswers, std::optional<OneOffDish>());
    }

    std::optional<PaymentAmounts> AskPayment(Terminal& terminal, Real due) override {
        if (paymentWindow != nullptr) {
            return paymentWindow->AskPayment(terminal, due);
        }
        Asked asked(QuestionKind::Payment, QString());
        asked.initialNumber = due;
        return Take(std::move(asked), paymentAnswers, std::optional<PaymentAmounts>());
    }

    std::optional<qv::ReportPeriodChoice> AskReportPeriod(Terminal& terminal, bool withGrouping) override {
        periodWithGrouping.push_back(withGrouping);
        if (periodWindow != nullptr) {
            return periodWindow->AskReportPeriod(terminal, withGrouping);
        }
        return Take(QuestionKind::ReportPeriod, QString(), periodAnswers,
                    std::optional<qv::ReportPeriodChoice>());
    }

    std::optional<qv::CashDayClosingChoice> AskCashDayClosing(Terminal& terminal) override {
        if (closingWindow != nullptr) {
            return closingWindow->AskCashDayClosing(terminal);
        }
        return Take(QuestionKind::CashDayClosing, QString(), closingAnswers,
                    std::optional<qv::CashDayClosingChoice>());
    }

    void ShowReport(std::shared_ptr<const qv::RenderedReport> report, const QString& title) override {
        shownReports.push_back(ShownReport{std::move(report), title});
    }

    void OpenDocument(const QString& path) override { openedDocuments.push_back(path); }

    // Every queued answer was asked for and no question went unanswered.
    bool AllAnswersUsed() const {
        return unanswered == 0 && yesNoAnswers.empty() && okCancelAnswers.empty() &&
               yesNoCancelAnswers.empty() && passwordAnswers.empty() && staffCardAnswers.empty() &&
               keypadAnswers.empty() && choiceAnswers.empty() && textAnswers.empty() &&
               modifierAnswers.empty() && removalReasonAnswers.empty() && oneOffDishAnswers.empty() &&
               paymentAnswers.empty() && periodAnswers.empty() && closingAnswers.empty();
    }

    // How many questions of `kind` were asked.
    int QuestionsOfKind(QuestionKind kind) const {
        int count = 0;
        for (const Asked& asked : questions) {
            count += asked.kind == kind ? 1 : 0;
        }
        return count;
    }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const Shown& shown : messages) {
            texts << shown.text;
        }
        return texts;
    }

  private:
    template <class Answer>
    Answer Take(QuestionKind kind, const QString& text, std::deque<Answer>& answers, Answer refusal) {
        return Take(Asked(kind, text), answers, std::move(refusal));
    }

    template <class Answer>
    Answer Take(Asked asked, std::deque<Answer>& answers, Answer refusal) {
        questions.push_back(std::move(asked));
        Answer answer = std::move(refusal);
        if (answers.empty()) {
            ++unanswered;
        } else {
            answer = std::move(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};

}  // namespace qv::test
