#pragma once

#include <QDialog>
#include <optional>

#include "cashdesk/cash_day_closing.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace qv {

class Terminal;

// The closing dialog of the cash day (`TAForm13`): who closes (`Edit1`), the cash date (`DateEditZD`,
// today at first) and the shift (`Combo_Smena`, "1" at first). "Ввести" takes the choice only when the
// day can be closed under it, else it says why and stays open; "Отмена" (Esc) gives nothing.
class CashDayClosingDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CashDayClosingDialog(Terminal& terminal, QWidget* parent = nullptr);

    const std::optional<CashDayClosingChoice>& choice() const { return choice_; }

    static std::optional<CashDayClosingChoice> Ask(Terminal& terminal, QWidget* parent);

    void accept() override;

  private:
    Terminal& terminal_;
    std::optional<CashDayClosingChoice> choice_;
    QLineEdit* closer_ = nullptr;
    QDateEdit* cashDate_ = nullptr;
    QComboBox* shift_ = nullptr;
};

}  // namespace qv
