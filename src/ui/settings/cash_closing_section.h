#pragma once

#include "ui/settings/print_settings_section.h"

class QComboBox;
class QDateEdit;

namespace qv {

// Closing the cash day: the form of the closing report (a spreadsheet or its template, with the
// template file and its designer), what forbids a closing (open orders, an empty drawer), the
// reminder of deposits, check numbers restarted after the closing, the report mailed to an
// address; and a past day's report shown again for its cash date and shift.
class CashClosingSection : public PrintSettingsSection {
    Q_OBJECT
  public:
    CashClosingSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent = nullptr);

  protected:
    void PrepareTemplateEditor(TemplateEditor& editor, const QString& reportName) override;

  private:
    void AddReportForm(QBoxLayout* layout);
    void AddMailRow(QBoxLayout* layout);
    void AddReprintRow(QBoxLayout* layout);
    void ShowPastDay();

    QDateEdit* pastDate_ = nullptr;
    QComboBox* pastShift_ = nullptr;
};

}  // namespace qv
