#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QLineEdit;

namespace qv {

class SettingsBinder;
class Terminal;
class TemplateEditor;

// The settings of the service checks: which roles get a check and on which printer, their
// duplicate printers, kitchen stations, copies, the pause between checks, the full order, refusal
// checks, printing only at payment, and the common template with its file choice and editor.
//
// A printer is chosen in the platform print dialog, which starts on the stored printer (the
// system's default while none is stored); its name is shown in the field beside the button, where a
// "pdf:FOLDER" printer can also be typed.
class KitchenPrintSection : public QWidget {
    Q_OBJECT
  public:
    KitchenPrintSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent = nullptr);

    // The print dialog: the chosen printer's name, nothing when cancelled. Tests answer in its place.
    using PrinterQuestion =
        std::function<std::optional<QString>(const QString& current, const QString& title)>;
    void setPrinterQuestion(PrinterQuestion ask) { askPrinter_ = std::move(ask); }
    // The open-file dialog of the template: the chosen path, empty when cancelled.
    using FileQuestion = std::function<QString(const QString& startPath, const QString& title)>;
    void setTemplateFileQuestion(FileQuestion ask) { askTemplateFile_ = std::move(ask); }

  private:
    void AddPrinterRows(QBoxLayout* layout, bool duplicates);
    QCheckBox* MakeCheck(const char* name);
    void ChoosePrinter(QLineEdit* printer);
    void ChooseTemplateFile(QLineEdit* file);
    void OpenTemplateEditor(QLineEdit* file);

    Terminal& terminal_;
    SettingsBinder& binder_;
    PrinterQuestion askPrinter_;
    FileQuestion askTemplateFile_;
};

}  // namespace qv
