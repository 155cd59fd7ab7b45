/*
 * A card for one dish typed in by hand: name, portion, sale and purchase price, responsible role,
 * kitchen station and unit, all filled from a preset. Each label comes from a terminal message,
 * with a built-in Russian text when the message is empty. accept checks name, portion, price and
 * purchase price in that order. The first failure warns, focuses that field and keeps the card
 * open. A zero price may then be questioned, and only after that is the OneOffDish built into
 * dish_, which Ask returns only for an accepted dialog. The station row shows only for the kitchen
 * role while Panel_SpisKuh is set, and chosenStation follows the same rule.
 */
#include "ui/dialogs/dish_card_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/fixed_texts.h"
#include "model/data_mode_policy.h"
#include "model/money.h"
#include "model/terminal.h"
#include "model/text_cleaning.h"

namespace qv {

namespace {

constexpr int kMinFieldHeight = 40;  // big enough for a finger

// The longest texts the files keep for a line's name and unit.
constexpr int kNameLimit = 149;
constexpr int kUnitLimit = 29;

constexpr int kOneOffCaptionLine = 433;  // "Отдельное блюдо"
constexpr int kNameLabelLine = 417;      // "Название блюда"
constexpr int kPortionLabelLine = 141;   // "Порция"
constexpr int kPriceLabelLine = 418;     // "Цена продажи"
constexpr int kPurchaseLabelLine = 419;  // "Цена закупки"
constexpr int kRoleLabelLine = 142;      // "Ответственный"
constexpr int kStationLabelLine = 421;   // "Цех кухни"
constexpr int kUnitLabelLine = 420;      // "Единица измерения"
constexpr int kEnterLine = 261;          // "Ввести"
constexpr int kCancelLine = 262;         // "Отмена"
constexpr int kNewDishNameLine = 88;     // "Новое блюдо"
constexpr int kMessageChangeName = 269;  // "Измените наименование блюда."
constexpr int kMessageBadPortion = 271;  // "Порция записана неверно."
constexpr int kMessageBadPrice = 272;    // "Цена записана неверно."
constexpr int kQuestionPriceZero = 273;  // "Цена равно 0. Исправить?"

// A number typed into the card: nothing for a text that is not a number or carries a minus
// (reading a typed number drops its sign, and a negative price or portion is a mistake).
std::optional<Real> ReadTypedAmount(const QString& text) {
    if (text.trimmed().startsWith(QLatin1Char('-'))) {
        return std::nullopt;
    }
    const Real value = ReadNumber(text);
    // A second guard, for a negative value that reaches ReadNumber without a leading minus in the
    // trimmed text.
    if (value < 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

DishCardDialog::DishCardDialog(Terminal& terminal, const OneOffDish& preset, QWidget* parent)
    : QDialog(parent), terminal_(terminal) {
    setObjectName(QStringLiteral("TAForm4"));
    const QString caption = terminal_.Message(kOneOffCaptionLine);
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Блюдо") : caption);
    setModal(true);
    const Settings& s = terminal_.settings;

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(kNameLimit);
    const QString defaultName = terminal_.Message(kNewDishNameLine).trimmed();
    // With an empty preset name the field starts with the catalogue's new-dish name, which
    // checkedName refuses, so the user has to type a real name.
    name_->setText(preset.name.isEmpty() ? defaultName : preset.name);
    addRow(form, kNameLabelLine, QStringLiteral("Название блюда"), name_);

    portion_ = new QLineEdit(QuantityDisplayText(preset.portion), this);
    portion_->setObjectName(QStringLiteral("Edit2"));
    addRow(form, kPortionLabelLine, QStringLiteral("Порция"), portion_);

    price_ = new QLineEdit(MoneyDisplayText(s, preset.price), this);
    price_->setObjectName(QStringLiteral("CurrencyEdit"));
    addRow(form, kPriceLabelLine, QStringLiteral("Цена продажи"), price_);

    purchasePrice_ = new QLineEdit(PurchaseDisplayText(preset.purchasePrice), this);
    purchasePrice_->setObjectName(QStringLiteral("CurrencyEdit_CenaKalk"));
    addRow(form, kPurchaseLabelLine, QStringLiteral("Цена закупки"), purchasePrice_);

    role_ = new QComboBox(this);
    role_->setObjectName(QStringLiteral("ComboBox12"));
    addRow(form, kRoleLabelLine, QStringLiteral("Ответственный"), role_);
    fillRoles(preset.role);

    station_ = new QComboBox(this);
    station_->setObjectName(QStringLiteral("ComboBoxExKuh"));
    // The label is kept so showStationWhenKitchen can hide it together with its combo box.
    stationLabel_ = addRow(form, kStationLabelLine, QStringLiteral("Цех кухни"), station_);
    fillStations(preset.station);

    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("ComboBox5"));
    unit_->setEditable(true);
    // A typed unit is not added to the list; accept matches it against the catalogue's units
    // itself.
    unit_->setInsertPolicy(QComboBox::NoInsert);
    addRow(form, kUnitLabelLine, QStringLiteral("Единица измерения"), unit_);
    // The line edit exists only once the combo box is editable, so the unit length limit is set
    // after setEditable.
    unit_->lineEdit()->setMaxLength(kUnitLimit);
    fillUnits(preset.unitName);

    auto* buttons = new QHBoxLayout;
    const QString enterText = terminal_.Message(kEnterLine);
    const QString cancelText = terminal_.Message(kCancelLine);
    enter_ = new QPushButton(enterText.isEmpty() ? QStringLiteral("Ввести") : enterText, this);
    enter_->setObjectName(QStringLiteral("Button_Vvod"));
    enter_->setDefault(true);
    cancel_ = new QPushButton(cancelText.isEmpty() ? QStringLiteral("Отмена") : cancelText, this);
    cancel_->setObjectName(QStringLiteral("Button_Otmena"));
    for (QPushButton* button : {enter_, cancel_}) {
        button->setMinimumHeight(kMinFieldHeight);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(enter_, &QPushButton::clicked, this, &DishCardDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &DishCardDialog::reject);
    // Changing the role shows or hides the station row; the direct call after it sets the row for
    // the preset's role.
    connect(role_, &QComboBox::currentIndexChanged, this, [this] { showStationWhenKitchen(); });
    showStationWhenKitchen();
    name_->setFocus();
    // With the whole name selected, the first keystroke replaces the default name.
    name_->selectAll();
}

QLabel* DishCardDialog::addRow(QFormLayout* form, int labelLine, const QString& label, QWidget* field) {
    const QString text = terminal_.Message(labelLine);
    auto* labelWidget = new QLabel(text.isEmpty() ? label : text, this);
    labelWidget->setBuddy(field);
    field->setMinimumHeight(kMinFieldHeight);
    form->addRow(labelWidget, field);
    return labelWidget;
}

void DishCardDialog::fillRoles(Byte role) {
    for (std::size_t i = 0; i < kRoleLines.size(); ++i) {
        // A non-empty fixed role name takes precedence over the catalogue's message for that role.
        const QString fixed = terminal_.fixedTexts.roleNames[i];
        role_->addItem(fixed.isEmpty() ? terminal_.Message(kRoleLines[i]) : fixed);
    }
    // A preset role past the end of the role list falls back to the kitchen role.
    role_->setCurrentIndex(role < kRoleLines.size() ? static_cast<int>(role)
                                                    : static_cast<int>(kResponsibleKitchen));
}

void DishCardDialog::fillStations(Integer station) {
    // The first entry is "no station".
    station_->addItem(QString());
    for (const auto& entry : terminal_.catalogue.StationList) {
        station_->addItem(entry->Povar);
        if (entry->ID == station && station != 0) {
            // Only a non-zero station ID that matches a list entry moves the selection.
            station_->setCurrentIndex(station_->count() - 1);
        }
    }
}

void DishCardDialog::fillUnits(const QString& unitName) {
    for (const auto& unit : terminal_.catalogue.UnitList) {
        unit_->addItem(unit->Naim_ED.trimmed());
    }
    // Index -1 picks nothing from the list, so the preset unit's text shows even when no listed
    // unit has that name.
    unit_->setCurrentIndex(-1);
    unit_->setEditText(unitName.trimmed());
}

void DishCardDialog::showStationWhenKitchen() {
    // The same condition as chosenStation, so a hidden station is never saved.
    const bool shown = terminal_.settings.Panel_SpisKuh && role_->currentIndex() == kResponsibleKitchen;
    station_->setVisible(shown);
    stationLabel_->setVisible(shown);
}

std::optional<OneOffDish> DishCardDialog::Ask(Terminal& terminal, const OneOffDish& preset, QWidget* parent) {
    DishCardDialog dialog(terminal, preset, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.dish();
}

void DishCardDialog::fail(QWidget* field, int message) {
    // Warns first, then puts focus back on the field that failed.
    ShowWarning(terminal_, terminal_.Message(message));
    field->setFocus();
}

std::optional<QString> DishCardDialog::checkedName() {
    const QString name = CleanTypedName(terminal_.settings, name_->text());
    // The default is cleaned in the same way and compared without case, so a name that differs
    // from it only in case, or in what CleanTypedName removes, is refused too.
    const QString defaultName = CleanTypedName(terminal_.settings, terminal_.Message(kNewDishNameLine));
    // A dish without a name would be a line nobody can read on the check.
    if (name.isEmpty() || name.compare(defaultName, Qt::CaseInsensitive) == 0) {
        fail(name_, kMessageChangeName);
        return std::nullopt;
    }
    return name;
}

std::optional<Real> DishCardDialog::checkedNumber(QLineEdit* field, int message, bool emptyIsZero) {
    // An empty price or purchase price counts as 0; portion passes false, so an empty portion is
    // an error.
    if (emptyIsZero && field->text().trimmed().isEmpty()) {
        return 0.0;
    }
    const std::optional<Real> value = ReadTypedAmount(field->text());
    if (!value) {
        fail(field, message);
    }
    return value;
}

std::optional<Real> DishCardDialog::checkedPrice() {
    const std::optional<Real> typed = checkedNumber(price_, kMessageBadPrice, true);
    if (!typed) {
        return std::nullopt;
    }
    // A typed number that money rounding cannot take gets the same bad-price message.
    const std::optional<Real> price = TryRoundMoney(terminal_.settings, *typed);
    if (!price) {
        fail(price_, kMessageBadPrice);
    }
    return price;
}

Integer DishCardDialog::chosenStation() const {
    if (!terminal_.settings.Panel_SpisKuh || role_->currentIndex() != kResponsibleKitchen) {
        return 0;
    }
    const QString chosen = station_->currentText();
    // Stations are matched by their shown name, the first match wins, and the blank first entry
    // gives 0.
    for (const auto& entry : terminal_.catalogue.StationList) {
        if (!chosen.isEmpty() && entry->Povar == chosen) {
            return entry->ID;
        }
    }
    return 0;
}

void DishCardDialog::accept() {
    const std::optional<QString> name = checkedName();
    if (!name) {
        return;
    }
    const std::optional<Real> portion = checkedNumber(portion_, kMessageBadPortion, false);
    if (!portion) {
        return;
    }
    const std::optional<Real> price = checkedPrice();
    if (!price) {
        return;
    }
    const std::optional<Real> purchasePrice = checkedNumber(purchasePrice_, kMessageBadPrice, true);
    if (!purchasePrice) {
        return;
    }
    // A zero price is questioned only while Pok_Predupr is set. Answering yes, to correct it,
    // returns focus to the price and keeps the card open; answering no saves the price 0.
    if (*price == 0 && terminal_.settings.Pok_Predupr &&
        ConfirmYesNo(terminal_, terminal_.Message(kQuestionPriceZero))) {
        price_->setFocus();
        return;
    }

    OneOffDish dish;
    dish.name = *name;
    dish.portion = RoundPortion(*portion);
    dish.price = *price;
    dish.purchasePrice = RoundPurchase(*purchasePrice);
    // max guards against the index -1 of an empty selection.
    dish.role = static_cast<Byte>(std::max(role_->currentIndex(), 0));
    dish.station = chosenStation();
    const QString unitName = CleanTypedName(terminal_.settings, unit_->currentText());
    dish.unitName = unitName;
    dish.unitId = 0;
    // Units are compared after cleaning and without case. A match replaces the typed name with the
    // list's trimmed name and sets its ID; with no match, the typed name stays and unitId stays 0.
    for (const auto& unit : terminal_.catalogue.UnitList) {
        if (!unitName.isEmpty() &&
            CleanInputText(unit->Naim_ED, false).compare(unitName, Qt::CaseInsensitive) == 0) {
            dish.unitId = unit->ID_ED;
            dish.unitName = unit->Naim_ED.trimmed();
            break;
        }
    }
    // dish_ is set only after every check has passed.
    dish_ = dish;
    QDialog::accept();
}

}  // namespace qv
