#pragma once

#include "ui/settings/print_settings_section.h"

namespace qv {

// The settings of the service checks: which roles get a check and on which printer, their
// duplicate printers, kitchen stations, copies, the pause between checks, the full order, refusal
// checks, printing only at payment, and the common template with its file choice and editor.
class KitchenPrintSection : public PrintSettingsSection {
    Q_OBJECT
  public:
    KitchenPrintSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent = nullptr);

  private:
    void AddPrinterRows(QBoxLayout* layout, bool duplicates);
};

}  // namespace qv
