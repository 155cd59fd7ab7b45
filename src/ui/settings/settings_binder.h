#pragma once

#include <QString>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace qv {

class ColourButton;
struct Settings;

// Ties the controls of the settings page to the settings they edit, by the setting's name: fills
// every control from the settings and gathers them back. Controls that follow another one (edits
// enabled only while their switch is on) are enabled again after each fill.
class SettingsBinder {
  public:
    void Bind(QCheckBox* box, const QString& setting);
    void Bind(QGroupBox* checkableGroup, const QString& setting);
    void Bind(QSpinBox* spin, const QString& setting);
    void Bind(QDoubleSpinBox* spin, const QString& setting);
    void Bind(ColourButton* button, const QString& setting);
    void Bind(QLineEdit* edit, const QString& setting);
    // The chosen entry's data is the setting's value.
    void Bind(QComboBox* combo, const QString& setting);
    // The checked button's id is the setting's value.
    void Bind(QButtonGroup* group, const QString& setting);
    // A control whose tie to the settings is its own: `fill` shows the settings, `gather` takes them back.
    void Bind(std::function<void(const Settings&)> fill, std::function<void(Settings&)> gather);
    // A rule that enables controls from the state of others; run after every fill and on demand.
    void AddEnableRule(std::function<void()> rule);

    void Fill(const Settings& settings) const;
    void Gather(Settings& settings) const;
    void RunEnableRules() const;

  private:
    struct Binding {
        std::function<void(const Settings&)> fill;
        std::function<void(Settings&)> gather;
    };
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> enableRules_;
};

}  // namespace qv
