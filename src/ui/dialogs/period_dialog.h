#pragma once

#include <QDialog>
#include <optional>

#include "cashdesk/report_period.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace qv {

class Terminal;

// The period dialog of the reports (`TAForm9`): from and to, each a date and a time "hh:nn";
// the grouping of "Заказы по" or the "Кассовые дни" box; "Показать все" in database mode.
// "Применить" gives the period, "Отмена" (Esc) none.
class PeriodDialog : public QDialog {
    Q_OBJECT
  public:
    PeriodDialog(Terminal& terminal, bool withGrouping, QWidget* parent = nullptr);

    const std::optional<ReportPeriodChoice>& choice() const { return choice_; }

    static std::optional<ReportPeriodChoice> Ask(Terminal& terminal, bool withGrouping, QWidget* parent);

    void accept() override;

  private:
    int chosenGrouping() const;

    Terminal& terminal_;
    bool withGrouping_;
    std::optional<ReportPeriodChoice> choice_;
    QDateEdit* fromDate_ = nullptr;
    QLineEdit* fromTime_ = nullptr;
    QDateEdit* toDate_ = nullptr;
    QLineEdit* toTime_ = nullptr;
    QRadioButton* groupings_[6] = {};
    QCheckBox* cashDays_ = nullptr;
    QCheckBox* showAll_ = nullptr;
};

}  // namespace qv
