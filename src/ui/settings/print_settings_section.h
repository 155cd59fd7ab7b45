#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLineEdit;

namespace qv {

class SettingsBinder;
class TemplateEditor;
class Terminal;

// A control carrying its object name, by which captions and tests find it.
template <class W>
W* NamedWidget(const char* name, W* widget) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// What the sections of printed checks share: printer rows and template files.
//
// A printer is chosen in the platform print dialog, which starts on the stored printer (the
// system's default while none is stored); its name is shown in the field beside the button, where a
// "pdf:FOLDER" printer can also be typed. A template file is chosen in the open-file dialog, which
// starts in the folder of the current file or the program folder; a file of the program folder is
// stored by its bare name. The designer button opens the template editor on the file the field names.
class PrintSettingsSection : public QWidget {
    Q_OBJECT
  public:
    // The print dialog: the chosen printer's name, nothing when cancelled. Tests answer in its place.
    using PrinterQuestion =
        std::function<std::optional<QString>(const QString& current, const QString& title)>;
    void setPrinterQuestion(PrinterQuestion ask) { askPrinter_ = std::move(ask); }
    // The open-file dialog of a template: the chosen path, empty when cancelled.
    using FileQuestion = std::function<QString(const QString& startPath, const QString& title)>;
    void setTemplateFileQuestion(FileQuestion ask) { askTemplateFile_ = std::move(ask); }

    // One switch, printer field and printer button, by their object names and the printer's setting.
    struct PrinterRow {
        const char* switchName;
        const char* buttonName;
        const char* editName;
        const char* setting;
    };
    // A template setting with its label (none when null), file button and designer button, and the
    // report it prints; the field carries the setting's name.
    struct TemplateRow {
        const char* labelName;
        const char* editName;
        const char* chooseName;
        const char* designName;
        const char* reportName;
        int chooseTitleLine = 281;  // the title of the open-file dialog: "Открыть файл чека"
    };

  protected:
    PrintSettingsSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent);

    // What a section adds to the editor before it opens: samples of a report the editor does not know.
    virtual void PrepareTemplateEditor(TemplateEditor& editor, const QString& reportName) {}

    QCheckBox* MakeCheck(const char* name);
    void AddPrinterRow(QGridLayout* grid, int row, const PrinterRow& entry);
    void AddTemplateRow(QBoxLayout* layout, const TemplateRow& entry);

    Terminal& terminal_;
    SettingsBinder& binder_;

  private:
    void ChoosePrinter(QLineEdit* printer);
    void ChooseTemplateFile(QLineEdit* file, int titleLine);
    void OpenTemplateEditor(QLineEdit* file, const QString& reportName);

    PrinterQuestion askPrinter_;
    FileQuestion askTemplateFile_;
};

}  // namespace qv
