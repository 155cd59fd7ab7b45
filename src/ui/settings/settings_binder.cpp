/*
 * Keeps a list of paired fill and gather functions, one pair per bound control, plus a list of
 * enable rules. Each Bind overload captures the control and the setting name and translates
 * between the control's state and SettingValue or SetSettingValue. Fill pushes settings into every
 * control in binding order and then runs all enable rules. Gather pulls control states back into a
 * Settings object. The binder stores raw control pointers, so controls must outlive any Fill or
 * Gather.
 */
#include "ui/settings/settings_binder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtDebug>

#include "model/setting_values.h"
#include "ui/settings/colour_button.h"

namespace qv {

namespace {

// A control named after a setting that does not exist is a fault of the page, not of the data.
QVariant ValueOf(const Settings& settings, const QString& setting) {
    const QVariant value = SettingValue(settings, setting);
    if (!value.isValid()) {
        qWarning().noquote() << "settings page: no setting" << setting;
    }
    return value;
}

}  // namespace

void SettingsBinder::Bind(QCheckBox* box, const QString& setting) {
    bindings_.push_back({[box, setting](const Settings& s) { box->setChecked(ValueOf(s, setting).toBool()); },
                         [box, setting](Settings& s) { SetSettingValue(s, setting, box->isChecked()); }});
}

void SettingsBinder::Bind(QGroupBox* group, const QString& setting) {
    bindings_.push_back(
        {[group, setting](const Settings& s) { group->setChecked(ValueOf(s, setting).toBool()); },
         [group, setting](Settings& s) { SetSettingValue(s, setting, group->isChecked()); }});
}

void SettingsBinder::Bind(QSpinBox* spin, const QString& setting) {
    bindings_.push_back({[spin, setting](const Settings& s) { spin->setValue(ValueOf(s, setting).toInt()); },
                         [spin, setting](Settings& s) { SetSettingValue(s, setting, spin->value()); }});
}

void SettingsBinder::Bind(QDoubleSpinBox* spin, const QString& setting) {
    bindings_.push_back(
        {[spin, setting](const Settings& s) { spin->setValue(ValueOf(s, setting).toDouble()); },
         [spin, setting](Settings& s) { SetSettingValue(s, setting, spin->value()); }});
}

void SettingsBinder::Bind(ColourButton* button, const QString& setting) {
    // The colour is read as an int; setColour redraws and signals only when the value differs.
    bindings_.push_back(
        {[button, setting](const Settings& s) { button->setColour(ValueOf(s, setting).toInt()); },
         [button, setting](Settings& s) { SetSettingValue(s, setting, button->colour()); }});
}

// Covers controls the typed overloads do not handle; both functions are stored as given and run in
// binding order.
void SettingsBinder::Bind(std::function<void(const Settings&)> fill, std::function<void(Settings&)> gather) {
    bindings_.push_back({std::move(fill), std::move(gather)});
}

void SettingsBinder::Bind(QLineEdit* edit, const QString& setting) {
    bindings_.push_back(
        {[edit, setting](const Settings& s) { edit->setText(ValueOf(s, setting).toString()); },
         [edit, setting](Settings& s) { SetSettingValue(s, setting, edit->text()); }});
}

void SettingsBinder::Bind(QComboBox* combo, const QString& setting) {
    bindings_.push_back({[combo, setting](const Settings& s) {
                             // findData returns -1 when no item carries the stored value, which
                             // leaves the combo with no selection.
                             combo->setCurrentIndex(combo->findData(ValueOf(s, setting).toInt()));
                         },
                         [combo, setting](Settings& s) {
                             // With no selection, gather leaves the setting as it was instead of
                             // writing a value.
                             if (combo->currentIndex() >= 0) {
                                 SetSettingValue(s, setting, combo->currentData());
                             }
                         }});
}

void SettingsBinder::Bind(QButtonGroup* group, const QString& setting) {
    bindings_.push_back({[group, setting](const Settings& s) {
                             // A stored id with no button in the group checks nothing, and any
                             // earlier check stays.
                             if (QAbstractButton* button = group->button(ValueOf(s, setting).toInt())) {
                                 button->setChecked(true);
                             }
                         },
                         [group, setting](Settings& s) {
                             // When no button is checked (-1), the setting is left untouched.
                             if (group->checkedId() != -1) {
                                 SetSettingValue(s, setting, group->checkedId());
                             }
                         }});
}

void SettingsBinder::AddEnableRule(std::function<void()> rule) {
    enableRules_.push_back(std::move(rule));
}

void SettingsBinder::Fill(const Settings& settings) const {
    for (const Binding& binding : bindings_) {
        binding.fill(settings);
    }
    // Rules run after all fills so each rule sees every control already holding its new value.
    RunEnableRules();
}

void SettingsBinder::Gather(Settings& settings) const {
    // Gather runs no enable rules and writes only settings that have bindings; others in the
    // target keep their values.
    for (const Binding& binding : bindings_) {
        binding.gather(settings);
    }
}

void SettingsBinder::RunEnableRules() const {
    // Rules run in the order they were added.
    for (const auto& rule : enableRules_) {
        rule();
    }
}

}  // namespace qv
