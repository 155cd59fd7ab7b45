#pragma once

#include <QWidget>

#include "ui/settings/settings_binder.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace qv {

class Terminal;
struct Settings;

// The settings page (`TabSheet_Nastr`): the link bar `LinkBar_Nastr` of its sections and the
// section shown. Its controls carry the names of the settings they edit; the page is filled when
// the settings mode is entered and gathered when it is left. It decides nothing: applying what was
// gathered is the settings rules' work.
class SettingsPage : public QWidget {
    Q_OBJECT
  public:
    explicit SettingsPage(Terminal& terminal, QWidget* parent = nullptr);

    // Sections of the link bar, in order.
    enum Section {
        Main = 0,
        Hall = 1,
        Passwords = 2,
        Printing = 3,
        ClientCheck = 4,
        Mail = 5,
        CashClosing = 6
    };

    void Fill(const Settings& settings);
    // The settings as the page shows them, over `base` for what the page does not edit.
    Settings Gathered(const Settings& base) const;

    void showSection(int section);
    QListWidget* linkBar() const { return linkBar_; }

  signals:
    // "Настройки" next to the scheme switch: arrange the tables on the scheme.
    void arrangeTablesRequested();
    // The per-table properties editor.
    void tablePropertiesRequested();

  private:
    QWidget* BuildMainSection();
    QWidget* BuildHallSection();
    QWidget* BuildPasswordSection();
    void BuildMenuAndOrderControls(QVBoxLayout* layout);
    void BuildLanguageControls(QVBoxLayout* layout);
    void BuildTableColourControls(QVBoxLayout* layout);
    void BuildServiceControls(QVBoxLayout* layout);
    void ChooseLanguageFile(QLineEdit* file);
    // The selector shows the language file while one is named, else the built-in language chosen.
    void ShowLanguageChoice();
    // The title of the colour dialog, through the checked lookup.
    QString ColourDialogTitle() const;

    QCheckBox* AddCheck(QBoxLayout* layout, const char* name, const QString& setting = {});
    QSpinBox* AddSpin(QBoxLayout* layout, const char* labelName, const char* name, int minimum, int maximum,
                      const QString& setting = {}, const char* suffixLabelName = nullptr);
    QLineEdit* AddEdit(QBoxLayout* layout, const char* labelName, const char* name, int maxLength,
                       const QString& setting = {});
    QGroupBox* AddGroup(QBoxLayout* layout, const char* name, bool checkable, const QString& setting = {});

    Terminal& terminal_;
    SettingsBinder binder_;
    QListWidget* linkBar_ = nullptr;
    QStackedWidget* sections_ = nullptr;
    QComboBox* languages_ = nullptr;
    QLineEdit* languageFile_ = nullptr;
    int languageIndex_ = 0;  // the built-in language chosen: stored even while a file is named
    bool showingLanguage_ = false;
};

}  // namespace qv
