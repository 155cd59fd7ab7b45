/*
 * Base for the check-printing sections: helpers that build switch/printer rows and template-file
 * rows, bind their fields through binder_, and wire their buttons to dialogs. The dialogs are
 * reached through two replaceable functions, askPrinter_ and askTemplateFile_. The constructor
 * sets them to the real platform dialogs, and the setters can swap them. ChoosePrinter and
 * ChooseTemplateFile write a field only when the answer is usable. Subclasses call the Add helpers
 * from their own constructors and may override PrepareTemplateEditor to feed the editor before it
 * opens.
 */
#include "ui/settings/print_settings_section.h"

#include "model/terminal.h"
#include "ports/program_folder_file.h"
#include "ui/common/wrapping_buttons.h"
#include "ui/report/template_editor.h"
#include "ui/settings/settings_binder.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace qv {

namespace {

// Both printer names and template paths are cut to this length in their fields.
constexpr int kFileSettingLimit = 299;   // what the data file keeps of a printer or file name
constexpr int kChoosePrinterLine = 213;  // "Выбор принтера"

// The platform print dialog on the stored printer; a printer that prints into a file becomes the
// "pdf:" printer of that file's folder.
std::optional<QString> AskPrintDialog(QWidget* parent, const QString& current, const QString& title) {
    QPrinter printer;
    // A stored name that no installed printer carries, such as a pdf: entry, leaves the dialog on
    // the system default.
    if (!current.isEmpty() && QPrinterInfo::availablePrinterNames().contains(current)) {
        printer.setPrinterName(current);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Printing to a file keeps only the folder: a chosen file /tmp/out.pdf yields "pdf:/tmp".
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return QStringLiteral("pdf:") + QFileInfo(printer.outputFileName()).absolutePath();
    }
    return printer.printerName();
}

}  // namespace

PrintSettingsSection::PrintSettingsSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), terminal_(terminal), binder_(binder) {
    // Both dialogs are parented to this section. Tests replace both functions through the setters.
    askPrinter_ = [this](const QString& current, const QString& title) {
        return AskPrintDialog(this, current, title);
    };
    askTemplateFile_ = [this](const QString& start, const QString& title) {
        // The filter offers .qvr templates first, with all files as a fallback.
        return QFileDialog::getOpenFileName(this, title, start,
                                            QStringLiteral("Quorvel (*.qvr);;All files (*)"));
    };
}

QCheckBox* PrintSettingsSection::MakeCheck(const char* name) {
    auto* box = NamedWidget(name, new WrappingCheckBox(QString::fromLatin1(name)));
    // The switch is bound under its own object name, so that name must also be a setting name.
    binder_.Bind(box, QString::fromLatin1(name));
    return box;
}

void PrintSettingsSection::AddPrinterRow(QGridLayout* grid, int row, const PrinterRow& entry) {
    grid->addWidget(MakeCheck(entry.switchName), row, 0);
    auto* printer = NamedWidget(entry.editName, new QLineEdit);
    printer->setMaxLength(kFileSettingLimit);
    grid->addWidget(printer, row, 1);
    // Unlike the switch, the printer field is bound to entry.setting, not to its object name.
    binder_.Bind(printer, QString::fromLatin1(entry.setting));
    auto* button = NamedWidget(entry.buttonName, new QPushButton(QString::fromLatin1(entry.buttonName)));
    grid->addWidget(button, row, 2);
    // The lambda captures the field pointer, so each button writes only to the field in its own
    // row.
    connect(button, &QPushButton::clicked, this, [this, printer] { ChoosePrinter(printer); });
}

void PrintSettingsSection::AddTemplateRow(QBoxLayout* layout, const TemplateRow& entry) {
    if (entry.labelName != nullptr) {
        layout->addWidget(NamedWidget(entry.labelName, new QLabel(QString::fromLatin1(entry.labelName))));
    }
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* file = NamedWidget(entry.editName, new QLineEdit);
    file->setMaxLength(kFileSettingLimit);
    row->addWidget(file, 1);
    // The template field is bound under its object name, so that name must be the setting name.
    binder_.Bind(file, QString::fromLatin1(entry.editName));
    auto* choose = NamedWidget(entry.chooseName, new QPushButton(QString::fromLatin1(entry.chooseName)));
    auto* design = NamedWidget(entry.designName, new QPushButton(QString::fromLatin1(entry.designName)));
    row->addWidget(choose);
    row->addWidget(design);
    const QString reportName = QString::fromLatin1(entry.reportName);
    // Copied out because entry is often a temporary built at the call; the lambdas keep their own
    // copies.
    const int titleLine = entry.chooseTitleLine;
    connect(choose, &QPushButton::clicked, this,
            [this, file, titleLine] { ChooseTemplateFile(file, titleLine); });
    connect(design, &QPushButton::clicked, this,
            [this, file, reportName] { OpenTemplateEditor(file, reportName); });
}

void PrintSettingsSection::ChoosePrinter(QLineEdit* printer) {
    // With no question function, no dialog appears and the field stays unchanged. The field's
    // trimmed text picks the dialog's starting printer.
    const std::optional<QString> chosen =
        askPrinter_ ? askPrinter_(printer->text().trimmed(), terminal_.Message(kChoosePrinterLine))
                    : std::nullopt;
    // A cancel (nullopt) or an empty name keeps the current text.
    if (chosen && !chosen->isEmpty()) {
        printer->setText(*chosen);
    }
}

void PrintSettingsSection::ChooseTemplateFile(QLineEdit* file, int titleLine) {
    const QString folder = terminal_.Paths.ProgramFolder;
    const QString current = file->text().trimmed();
    // An empty field starts in the program folder. Otherwise the stored name, which may be bare,
    // is resolved against that folder.
    const QString start = current.isEmpty() ? folder : ProgramFolderFilePath(current, folder);
    const QString chosen =
        askTemplateFile_ ? askTemplateFile_(start, terminal_.Message(titleLine)) : QString();
    // A chosen path that does not exist is ignored. An existing one is converted for storage by
    // ProgramFolderFileSetting.
    if (!chosen.isEmpty() && QFileInfo::exists(chosen)) {
        file->setText(ProgramFolderFileSetting(chosen, folder));
    }
}

// A saved template is named in the field.
void PrintSettingsSection::OpenTemplateEditor(QLineEdit* file, const QString& reportName) {
    // The modal editor lives on the stack only for the length of exec, so the connection to saved
    // ends with it.
    TemplateEditor editor(terminal_.texts, reportName, terminal_.Paths.ProgramFolder,
                          terminal_.Paths.PhotoFolder, this);
    editor.OpenSetting(file->text());
    PrepareTemplateEditor(editor, reportName);
    // Each save while the editor is open updates the field; closing without saving leaves the
    // field as it was.
    connect(&editor, &TemplateEditor::saved, file, &QLineEdit::setText);
    editor.exec();
}

}  // namespace qv
