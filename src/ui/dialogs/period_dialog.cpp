/*
 * Builds the report-period dialog from the terminal's cash state. It shows two rows of a date and
 * a time, then either six grouping radio buttons or a single cash-days box, and a show-all box
 * only when ReportsSpanTerminals allows it. Which grouping widgets exist is fixed in the
 * constructor by withGrouping and never changes afterwards. accept turns the widgets into a
 * ReportPeriodChoice through PeriodFromDialogFields, using the terminal's current time. Ask
 * returns choice(), which stays empty after a cancel because only accept sets it.
 */
#include "ui/dialogs/period_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "i18n/message_lines.h"
#include "model/data_mode_policy.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "ui/dialogs/dialog_parts.h"

namespace qv {

namespace {

constexpr int kMinButtonHeight = 48;  // big enough for a finger
// Index i holds the caption of grouping number i + 1; chosenGrouping and the constructor both rely
// on this order.
constexpr int kGroupingLines[6] = {kMsgByDays,     kMsgByWeeks, kMsgByMonths,
                                   kMsgByCashDays, kMsgByHours, kMsgByWeekdays};
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

QDateEdit* DateField(const QString& name, TDateTime value, QWidget* parent) {
    auto* field = new QDateEdit(ToQDate(value), parent);
    field->setObjectName(name);
    field->setDisplayFormat(kDateFormat);
    field->setCalendarPopup(true);
    field->setMinimumHeight(kMinButtonHeight);
    return field;
}

// The time is a masked text field rather than a time editor: the mask "99:99" takes two digits on
// each side of the colon, and the text goes to PeriodFromDialogFields unparsed.
QLineEdit* TimeField(const QString& name, TDateTime value, QWidget* parent) {
    auto* field = new QLineEdit(PeriodTimeText(value), parent);
    field->setObjectName(name);
    field->setInputMask(QStringLiteral("99:99"));
    field->setMinimumHeight(kMinButtonHeight);
    return field;
}

}  // namespace

PeriodDialog::PeriodDialog(Terminal& terminal, bool withGrouping, QWidget* parent)
    : QDialog(parent), terminal_(terminal), withGrouping_(withGrouping) {
    setObjectName(QStringLiteral("TAForm9"));
    setWindowTitle(DialogCaption(terminal, kMsgPeriod));
    setModal(true);
    const CashState& cash = terminal.cash;

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    auto* fromLabel = new QLabel(DialogCaption(terminal, kMsgPeriodFrom), this);
    fromLabel->setObjectName(QStringLiteral("Label_S"));
    fromDate_ = DateField(QStringLiteral("DateEdit_S"), cash.ReportPeriodFrom, this);
    fromTime_ = TimeField(QStringLiteral("TimeEdit_S"), cash.ReportPeriodFrom, this);
    auto* toLabel = new QLabel(DialogCaption(terminal, kMsgPeriodTo), this);
    toLabel->setObjectName(QStringLiteral("Label_PO"));
    toDate_ = DateField(QStringLiteral("DateEdit_PO"), cash.ReportPeriodTo, this);
    toTime_ = TimeField(QStringLiteral("TimeEdit_PO"), cash.ReportPeriodTo, this);
    fields->addWidget(fromLabel, 0, 0);
    fields->addWidget(fromDate_, 0, 1);
    fields->addWidget(fromTime_, 0, 2);
    fields->addWidget(toLabel, 1, 0);
    fields->addWidget(toDate_, 1, 1);
    fields->addWidget(toTime_, 1, 2);
    layout->addLayout(fields);

    // Exactly one of the two is built: with grouping, cashDays_ stays null; without it, all six
    // groupings_ stay null.
    if (withGrouping) {
        auto* box = new QGroupBox(DialogCaption(terminal, kMsgOrdersBy), this);
        box->setObjectName(QStringLiteral("GroupBox_TD"));
        auto* radios = new QGridLayout(box);
        for (int i = 0; i < 6; ++i) {
            groupings_[i] = new QRadioButton(DialogCaption(terminal, kGroupingLines[i]), box);
            groupings_[i]->setObjectName(QStringLiteral("RadioBox_TD%1").arg(i + 1));
            // Two columns of three: row i % 3, column i / 3, so i = 4 lands in row 1, column 1.
            radios->addWidget(groupings_[i], i % 3, i / 3);
        }
        // A stored grouping outside 1..6, such as 0 or 7, checks the first button.
        const int current = cash.PeriodGrouping >= 1 && cash.PeriodGrouping <= 6 ? cash.PeriodGrouping : 1;
        groupings_[current - 1]->setChecked(true);
        layout->addWidget(box);
    } else {
        cashDays_ = new QCheckBox(DialogCaption(terminal, kMsgCashDays), this);
        cashDays_->setObjectName(QStringLiteral("CheckBox_TD4"));
        cashDays_->setChecked(cash.PeriodGrouping == kGroupCashDaysOnly);
        layout->addWidget(cashDays_);
    }
    // Left null otherwise; accept then reports show-all as false.
    if (ReportsSpanTerminals(terminal.settings)) {
        showAll_ = new QCheckBox(DialogCaption(terminal, kMsgShowAllTerminals), this);
        showAll_->setObjectName(QStringLiteral("CheckBox_PokVseComp"));
        showAll_->setChecked(cash.ShowAllTerminals);
        layout->addWidget(showAll_);
    }

    AddConfirmButtons(*this, *layout, terminal, kMsgApply);
}

// With radios, the checked button's index plus one; if none is checked, by days.
int PeriodDialog::chosenGrouping() const {
    if (withGrouping_) {
        for (int i = 0; i < 6; ++i) {
            if (groupings_[i]->isChecked()) {
                return i + 1;
            }
        }
        return kGroupByDays;
    }
    // Without the box ticked the reports keep the grouping "Заказы по" last used.
    if (cashDays_->isChecked()) {
        return kGroupCashDaysOnly;
    }
    // Unticking the box must leave cash-days mode, so a stored cash-days-only grouping becomes by
    // days; any other stored grouping is kept.
    const int current = terminal_.cash.PeriodGrouping;
    return current == kGroupCashDaysOnly ? kGroupByDays : current;
}

void PeriodDialog::accept() {
    // The widgets are read before QDialog::accept closes the window, so choice_ is set whenever
    // the dialog is accepted.
    choice_ = PeriodFromDialogFields(fromDate_->date(), fromTime_->text(), toDate_->date(), toTime_->text(),
                                     chosenGrouping(), showAll_ != nullptr && showAll_->isChecked(),
                                     CurrentTime(terminal_));
    QDialog::accept();
}

std::optional<ReportPeriodChoice> PeriodDialog::Ask(Terminal& terminal, bool withGrouping, QWidget* parent) {
    PeriodDialog dialog(terminal, withGrouping, parent);
    // The result of exec is not checked; a cancel is seen through choice_ still being empty.
    dialog.exec();
    return dialog.choice();
}

}  // namespace qv
