#pragma once

#include <QDialog>
#include <optional>

#include "model/hall_prompts.h"
#include "model/types.h"
#include "model/user_prompts.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class Terminal;

// The dish card (`TAForm4`), here for a one-off dish that is put into one order without joining
// the menu: name (`Edit1`), portion (`Edit2`), price (`CurrencyEdit`), purchase price, responsible
// role (`ComboBox12`), kitchen station (`ComboBoxExKuh`, shown while stations are assigned to
// dishes and the role is the kitchen) and unit (`ComboBox5`). "Ввести" checks the fields in order
// and keeps the card open on the first one that is wrong, with its message.
class DishCardDialog : public QDialog {
    Q_OBJECT
  public:
    DishCardDialog(Terminal& terminal, const OneOffDish& preset, QWidget* parent = nullptr);

    // What "Ввести" accepted; nothing until then.
    const std::optional<OneOffDish>& dish() const { return dish_; }

    static std::optional<OneOffDish> Ask(Terminal& terminal, const OneOffDish& preset, QWidget* parent);

    void accept() override;

  private:
    // A labelled row; the label is the catalogue line's text, or `label` while the line is missing.
    QLabel* addRow(QFormLayout* form, int labelLine, const QString& label, QWidget* field);
    void fillRoles(Byte role);
    void fillStations(Integer station);
    void fillUnits(const QString& unitName);
    void showStationWhenKitchen();
    // Each step of "Ввести": the value, or nothing after the message was shown and the field focused.
    std::optional<QString> checkedName();
    std::optional<Real> checkedNumber(QLineEdit* field, int message, bool emptyIsZero);
    std::optional<Real> checkedPrice();
    Integer chosenStation() const;
    void fail(QWidget* field, int message);

    Terminal& terminal_;
    std::optional<OneOffDish> dish_;
    QLineEdit* name_ = nullptr;
    QLineEdit* portion_ = nullptr;
    QLineEdit* price_ = nullptr;
    QLineEdit* purchasePrice_ = nullptr;
    QComboBox* role_ = nullptr;
    QLabel* stationLabel_ = nullptr;
    QComboBox* station_ = nullptr;
    QComboBox* unit_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace qv
