#pragma once

#include <QDialog>
#include <optional>

#include "checks/payment_entry.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class Terminal;

// The payment dialog (`TAForm14`): the due, the cash and cashless amounts, the change, the buyer's
// contact and the "Фискальный" box when the fiscal registrar is used, and "Оплатить" (Enter).
// F11 / F12 put the whole due into cash / cashless; a click on an amount field makes it the one
// typed into, and on a touch screen asks the amount on the numeric keypad. Esc cancels.
class PaymentDialog : public QDialog {
    Q_OBJECT
  public:
    PaymentDialog(Terminal& terminal, Real due, QWidget* parent = nullptr);

    const PaymentEntry& entry() const { return entry_; }
    // What "Оплатить" gave; nothing until then.
    const std::optional<PaymentAmounts>& amounts() const { return amounts_; }

    // Shows the dialog modally: the amounts, or nothing when it was cancelled.
    static std::optional<PaymentAmounts> Ask(Terminal& terminal, Real due, QWidget* parent);

    // "Оплатить": closes with the amounts, or stays open while no amount field holds a number.
    void Pay();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void applyCaptions();
    void showEntry();
    void typed(PaymentField field, const QString& text);
    void fieldClicked(PaymentField field);
    void payWholeDueBy(PaymentMethod method);
    void fiscalBoxToggled(bool checked);
    void paintFiscalBox();
    QLineEdit* fieldEdit(PaymentField field) const;

    Terminal& terminal_;
    PaymentEntry entry_;
    std::optional<PaymentAmounts> amounts_;
    QLineEdit* due_ = nullptr;
    QLineEdit* cash_ = nullptr;
    QLineEdit* cashless_ = nullptr;
    QLineEdit* change_ = nullptr;
    QLineEdit* contact_ = nullptr;
    QLabel* cashLabel_ = nullptr;
    QLabel* cashlessLabel_ = nullptr;
    QLabel* changeLabel_ = nullptr;
    QLabel* contactLabel_ = nullptr;
    QPushButton* cashButton_ = nullptr;
    QPushButton* cashlessButton_ = nullptr;
    QCheckBox* fiscalBox_ = nullptr;
    QPushButton* pay_ = nullptr;
};

}  // namespace qv
