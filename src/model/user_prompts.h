#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "model/types.h"

namespace qv {

class CardCodeReader;
class RenderedReport;
struct CashDayClosingChoice;
struct PaymentAmounts;
struct ReportPeriodChoice;

class Terminal;

enum class MessageKind { Information, Warning };

// The answer of a Yes/No/Cancel box.
enum class YesNoCancel { Yes, No, Cancel };

// A modifier chosen in the modifier window.
struct ModifierChoice {
    QString text;
    Integer id = 0;  // 0 for a modifier not yet stored in the database
};

// What the removal window gives: the reason (cleaned, possibly new) and whether the removed dish
// is written off.
struct RemovalReasonChoice {
    QString reason;
    bool writtenOff = false;
};

// The dish card in its one-off mode: a dish that is not on the menu, put into one order.
struct OneOffDish {
    QString name;
    Real price = 0;
    Real purchasePrice = 0;
    Real portion = 100;
    Byte role = 0;        // responsible: 0 kitchen, 1 barman, 2 waiter, 3 cashier
    Integer station = 0;  // kitchen station, 0 for none
    Integer unitId = 0;
    QString unitName;
};

// How commands talk to the person at the terminal. The window implements it with dialogs, tests
// with scripted answers. Every question may be refused: an empty optional or false means the
// person cancelled or said no.
class UserPrompts {
  public:
    virtual ~UserPrompts() = default;
    virtual void ShowMessage(const QString& text, MessageKind kind) = 0;
    // A message box under a caption of its own (the cash count's "Касса") in place of the common one.
    virtual void ShowCaptionedMessage(const QString& caption, const QString& text, MessageKind kind) {
        ShowMessage(text, kind);
    }
    virtual bool AskYesNo(const QString& text) = 0;
    virtual bool AskOkCancel(const QString& text) = 0;
    // Cancel when the person closes the box without an answer.
    virtual YesNoCancel AskYesNoCancel(const QString& text) = 0;
    virtual std::optional<QString> AskPassword(const QString& caption) = 0;
    // A staff member's card for a password: the person presents it to `reader` (or types its code
    // in its place; without a reader it is only typed). Nothing when the person cancels.
    virtual std::optional<QString> AskStaffCard(const QString& caption, CardCodeReader* reader) = 0;
    virtual std::optional<double> AskKeypadNumber(const QString& mode, double initial) = 0;
    virtual std::optional<int> ChooseFromList(const QString& caption, const QStringList& items,
                                              int current) = 0;
    virtual std::optional<QString> AskText(const QString& caption, const QString& prompt,
                                           const QString& initial) = 0;
    virtual void Beep(MessageKind kind) = 0;

    // The modifier window over the terminal's modifier list, which the person may also edit there.
    virtual std::optional<ModifierChoice> ChooseModifier(Terminal& terminal) = 0;
    // The removal window: a reason from the terminal's list (or a new one) and written off or not.
    virtual std::optional<RemovalReasonChoice> AskRemovalReason(Terminal& terminal) = 0;
    // The dish card for a one-off dish, preset with `preset`.
    virtual std::optional<OneOffDish> AskOneOffDish(Terminal& terminal, const OneOffDish& preset) = 0;
    // The payment dialog for `due`: how the guest pays it. Nothing when the person cancels.
    virtual std::optional<PaymentAmounts> AskPayment(Terminal& terminal, Real due) = 0;
    // The period dialog of the reports, preset from the terminal's period; with `withGrouping` it
    // offers the grouping of "Заказы по", else the "Кассовые дни" box. Nothing when cancelled.
    virtual std::optional<ReportPeriodChoice> AskReportPeriod(Terminal& terminal, bool withGrouping) = 0;
    // The preview of a finished report, where the person reads, prints or saves it.
    virtual void ShowReport(std::shared_ptr<const RenderedReport> report, const QString& title) = 0;
    // The closing dialog of the cash day: who closes, the cash date, the shift. It stays open until
    // its choice can be taken (CashDayChoiceProblem). Nothing when cancelled.
    virtual std::optional<CashDayClosingChoice> AskCashDayClosing(Terminal& terminal) = 0;
    // Opens a saved file (a spreadsheet of the report folder) in the desktop's application for its
    // kind; when none opens it, the person is told.
    virtual void OpenDocument(const QString& path) = 0;
};

// For a terminal without a person (tools, batch runs): messages go to the warning log and every
// question is answered no or left empty.
class LogOnlyPrompts final : public UserPrompts {
  public:
    void ShowMessage(const QString& text, MessageKind kind) override;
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
};

// The text of a message box: 15 blanks on each side.
QString FrameText(const QString& text);

// The standard message box: a beep first when sounds are on (IspolZvuk), then the framed text.
void ShowWarning(Terminal& terminal, const QString& text, MessageKind kind = MessageKind::Warning);

// The Yes/No, OK/Cancel and Yes/No/Cancel boxes, with the same beep and frame as ShowWarning.
bool ConfirmYesNo(Terminal& terminal, const QString& text);
bool ConfirmOkCancel(Terminal& terminal, const QString& text);
YesNoCancel ConfirmYesNoCancel(Terminal& terminal, const QString& text);

}  // namespace qv
