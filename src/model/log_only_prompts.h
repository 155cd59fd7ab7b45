/*
 * Declares one final class that stands in for the person across five prompt interfaces at once, so
 * the same object can be passed wherever any of them is wanted. It has no fields, so its answers
 * never depend on earlier calls.
 */
#pragma once

// The person's side of a terminal without a person (tools, batch runs): messages go to the warning
// log and every question is answered no or left empty.

#include "model/cash_desk_prompts.h"
#include "model/hall_prompts.h"
#include "model/payment_prompts.h"
#include "model/report_output_prompts.h"
#include "model/user_prompts.h"

namespace qv {

class LogOnlyPrompts final : public UserPrompts,
                             public HallPrompts,
                             public PaymentPrompts,
                             public CashDeskPrompts,
                             public ReportOutputPrompts {
  public:
    void ShowMessage(const QString& text, MessageKind kind) override;
    bool AskYesNo(const QString& text) override;
    bool AskOkCancel(const QString& text) override;
    YesNoCancel AskYesNoCancel(const QString& text) override;
    std::optional<QString> AskPassword(const QString& caption) override;
    // The reader is part of the signature for prompts that read a card themselves; the definition
    // ignores it.
    std::optional<QString> AskStaffCard(const QString& caption, CardCodeReader* reader) override;
    std::optional<double> AskKeypadNumber(const QString& mode, double initial) override;
    std::optional<int> ChooseFromList(const QString& caption, const QStringList& items, int current) override;
    std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                   const QString& initial) override;
    void Beep(MessageKind kind) override;
    // The hall dialogs receive the terminal, but the definitions never read it.
    std::optional<ModifierChoice> ChooseModifier(Terminal& terminal) override;
    std::optional<RemovalReasonChoice> AskRemovalReason(Terminal& terminal) override;
    std::optional<OneOffDish> AskOneOffDish(Terminal& terminal, const OneOffDish& preset) override;
    std::optional<PaymentAmounts> AskPayment(Terminal& terminal, Real due) override;
    // withGrouping is ignored; every period request ends cancelled either way.
    std::optional<ReportPeriodChoice> AskReportPeriod(Terminal& terminal, bool withGrouping) override;
    void ShowReport(std::shared_ptr<const RenderedReport> report, const QString& title) override;
    std::optional<CashDayClosingChoice> AskCashDayClosing(Terminal& terminal) override;
    void OpenDocument(const QString& path) override;
};

}  // namespace qv
