/*
 * Asks who closes the cash day, the cash date and the shift, and keeps the choice only when
 * CashDayChoiceProblem finds nothing against it. Ask runs the dialog modally and returns choice().
 * That value stays empty unless accept got past its check, so cancelling or closing gives nullopt.
 */
#include "ui/dialogs/cash_day_closing_dialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "ui/dialogs/dialog_parts.h"

namespace qv {

namespace {

constexpr int kMinButtonHeight = 48;  // big enough for a finger
constexpr int kShifts = 4;
constexpr int kNameLimit = 149;

}  // namespace

CashDayClosingDialog::CashDayClosingDialog(Terminal& terminal, QWidget* parent)
    : QDialog(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("TAForm13"));
    setWindowTitle(DialogCaption(terminal, kMsgCashDayClosing) + QLatin1Char(' '));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    closer_ = new QLineEdit(this);
    closer_->setObjectName(QStringLiteral("Edit1"));
    closer_->setMaxLength(kNameLimit);
    closer_->setMinimumHeight(kMinButtonHeight);
    // The date starts at the terminal's own current time rather than the system clock.
    cashDate_ = new QDateEdit(ToQDate(CurrentTime(terminal)), this);
    cashDate_->setObjectName(QStringLiteral("DateEditZD"));
    cashDate_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cashDate_->setCalendarPopup(true);
    cashDate_->setMinimumHeight(kMinButtonHeight);
    shift_ = new QComboBox(this);
    shift_->setObjectName(QStringLiteral("Combo_Smena"));
    // Items "1".."4" sit at indexes 0..3, which accept turns back into shift numbers.
    for (int shift = 1; shift <= kShifts; ++shift) {
        shift_->addItem(QString::number(shift));
    }
    shift_->setMinimumHeight(kMinButtonHeight);
    fields->addRow(DialogCaption(terminal, kMsgWhoClosesCash), closer_);
    fields->addRow(DialogCaption(terminal, kMsgCashDate), cashDate_);
    fields->addRow(DialogCaption(terminal, kMsgShift), shift_);
    layout->addLayout(fields);

    AddConfirmButtons(*this, *layout, terminal, kMsgEnter);
}

void CashDayClosingDialog::accept() {
    // The name is trimmed, the date is converted to the model's day number, and the shift is the
    // combo index plus one, so index 0 gives shift 1.
    const CashDayClosingChoice choice{closer_->text().trimmed(),
                                      static_cast<Integer>(FromQDate(cashDate_->date())),
                                      shift_->currentIndex() + 1};
    // A non-zero result is the message line to show. Focus goes to the name field when the name is
    // missing, and to the date for any other problem; the dialog stays open either way.
    if (const int problem = CashDayChoiceProblem(terminal_, choice)) {
        ShowWarning(terminal_, terminal_.Message(problem));
        (problem == kMsgEnterCloserName ? static_cast<QWidget*>(closer_) : cashDate_)->setFocus();
        return;
    }
    // choice_ is set only here, once the check has passed.
    choice_ = choice;
    QDialog::accept();
}

std::optional<CashDayClosingChoice> CashDayClosingDialog::Ask(Terminal& terminal, QWidget* parent) {
    CashDayClosingDialog dialog(terminal, parent);
    dialog.exec();
    return dialog.choice();
}

}  // namespace qv
