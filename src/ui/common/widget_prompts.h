#pragma once

#include "model/cash_desk_prompts.h"
#include "model/hall_prompts.h"
#include "model/payment_prompts.h"
#include "model/report_output_prompts.h"
#include "model/user_prompts.h"

class QWidget;

namespace qv {

class MessageCatalogue;
struct Settings;

// The person's side of the commands: message boxes and input dialogs over the main window.
// Every box carries the caption of message 15 unless it brings its own. With `settings`, passwords
// are typed on the on-screen keypad while touch control is on; numbers always are.
class WidgetPrompts final : public UserPrompts,
                            public HallPrompts,
                            public PaymentPrompts,
                            public CashDeskPrompts,
                            public ReportOutputPrompts {
  public:
    WidgetPrompts(const MessageCatalogue& texts, QWidget* parent, const Settings* settings = nullptr);

    void ShowMessage(const QString& text, MessageKind kind) override;
    void ShowCaptionedMessage(const QString& caption, const QString& text, MessageKind kind) override;
    bool AskYesNo(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    YesNoCancel AskYesNoCancel(const QString& text) override;
    std::optional<QString> AskPassword(const QString& caption) override;
    std::optional<QString> AskStaffCard(const QString& caption, CardCodeReader* reader) override;
    std::optional<double> AskKeypadNumber(const QString& mode, double initial) override;
    std::optional<int> ChooseFromList(const QString& caption, const QStringList& items, int current) override;
    std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                   const QString& initial) override;
    void Beep(MessageKind kind) override;
    std::optional<ModifierChoice> ChooseModifier(Terminal& terminal) override;
    std::optional<RemovalReasonChoice> AskRemovalReason(Terminal& terminal) override;
    std::optional<OneOffDish> AskOneOffDish(Terminal& terminal, const OneOffDish& preset) override;
    std::optional<PaymentAmounts> AskPayment(Terminal& terminal, Real due) override;
    std::optional<ReportPeriodChoice> AskReportPeriod(Terminal& terminal, bool withGrouping) override;
    void ShowReport(std::shared_ptr<const RenderedReport> report, const QString& title) override;
    std::optional<CashDayClosingChoice> AskCashDayClosing(Terminal& terminal) override;
    void OpenDocument(const QString& path) override;

  private:
    QString caption() const;

    const MessageCatalogue& texts_;
    QWidget* parent_;
    const Settings* settings_;
    int modifierRow_ = -1;  // the modifier row last clicked, offered again at the next opening
};

}  // namespace qv
