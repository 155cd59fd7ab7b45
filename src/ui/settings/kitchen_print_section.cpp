#include "ui/settings/kitchen_print_section.h"

#include "files/program_folder_file.h"
#include "model/terminal.h"
#include "report/report_names.h"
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
#include <QSpinBox>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kPrinterNameLimit = 299;     // what the data file keeps
constexpr int kChooseFileTitleLine = 281;  // "Открыть файл чека"
constexpr int kChoosePrinterLine = 213;    // "Выбор принтера"

// One role's switch, printer and printer button, by the suffix of their names.
struct PrinterRow {
    const char* switchName;
    const char* buttonName;
    const char* editName;
    const char* setting;
};

const PrinterRow kRolePrinters[] = {
    {"CheckBox_CK", "Button_PrinterK", "Edit_PrinterK", "PrinterKitchen"},
    {"CheckBox_CB", "Button_PrinterB", "Edit_PrinterB", "PrinterBarman"},
    {"CheckBox_CO", "Button_PrinterOf", "Edit_PrinterOf", "PrinterWaiter"},
    {"CheckBox_CKs", "Button_PrinterKs", "Edit_PrinterKs", "PrinterCashier"},
};
const PrinterRow kDuplicatePrinters[] = {
    {"CheckBox_CK2", "Button_PrinterK2", "Edit_PrinterK2", "PrinterKitchen2"},
    {"CheckBox_CB2", "Button_PrinterB2", "Edit_PrinterB2", "PrinterBarman2"},
    {"CheckBox_CO2", "Button_PrinterOf2", "Edit_PrinterOf2", "PrinterWaiter2"},
    {"CheckBox_CKs2", "Button_PrinterKs2", "Edit_PrinterKs2", "PrinterCashier2"},
};

template <class W>
W* Named(const char* name, W* widget) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The platform print dialog on the stored printer; a printer that prints into a file becomes the
// "pdf:" printer of that file's folder.
std::optional<QString> AskPrintDialog(QWidget* parent, const QString& current, const QString& title) {
    QPrinter printer;
    if (!current.isEmpty() && QPrinterInfo::availablePrinterNames().contains(current)) {
        printer.setPrinterName(current);
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return QStringLiteral("pdf:") + QFileInfo(printer.outputFileName()).absolutePath();
    }
    return printer.printerName();
}

}  // namespace

KitchenPrintSection::KitchenPrintSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent)
    : QWidget(parent), terminal_(terminal), binder_(binder) {
    askPrinter_ = [this](const QString& current, const QString& title) {
        return AskPrintDialog(this, current, title);
    };
    askTemplateFile_ = [this](const QString& start, const QString& title) {
        return QFileDialog::getOpenFileName(this, title, start,
                                            QStringLiteral("Quorvel (*.qvr);;All files (*)"));
    };
    auto* layout = new QVBoxLayout(this);
    AddPrinterRows(layout, false);
    AddPrinterRows(layout, true);
    layout->addWidget(MakeCheck("Panel_SpisKuh"));
    layout->addWidget(MakeCheck("CheckBox_PecPSZ"));

    const auto spin = [&](const char* labelName, const char* name, int maximum, const char* suffixName) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        row->addWidget(Named(labelName, new QLabel(QString::fromLatin1(labelName))));
        auto* box = Named(name, new QSpinBox);
        box->setRange(0, maximum);
        row->addWidget(box);
        if (suffixName != nullptr) {
            row->addWidget(Named(suffixName, new QLabel(QString::fromLatin1(suffixName))));
        }
        row->addStretch(1);
        binder_.Bind(box, QString::fromLatin1(name));
    };
    spin("Label_KolCopChek", "SpinEdit_KolCopChek", 100, nullptr);
    spin("Label_PausMChek", "SpinEdit_PausMChek", 9999, "Label_PausMChekMs");
    layout->addWidget(MakeCheck("CheckBox_ChekUdlBl"));
    layout->addWidget(MakeCheck("CheckBox_ChekOplatKuh"));

    layout->addWidget(Named("Label_EditF_Ost", new QLabel(QStringLiteral("Label_EditF_Ost"))));
    auto* templateRow = new QHBoxLayout;
    layout->addLayout(templateRow);
    auto* file = Named("EditF_Ost", new QLineEdit);
    file->setMaxLength(kPrinterNameLimit);
    templateRow->addWidget(file, 1);
    binder_.Bind(file, QStringLiteral("EditF_Ost"));
    auto* choose = Named("Button_Fail_Ost", new QPushButton(QStringLiteral("Button_Fail_Ost")));
    auto* design = Named("Button_Disin_Ost", new QPushButton(QStringLiteral("Button_Disin_Ost")));
    templateRow->addWidget(choose);
    templateRow->addWidget(design);
    connect(choose, &QPushButton::clicked, this, [this, file] { ChooseTemplateFile(file); });
    connect(design, &QPushButton::clicked, this, [this, file] { OpenTemplateEditor(file); });
    layout->addStretch(1);
}

QCheckBox* KitchenPrintSection::MakeCheck(const char* name) {
    auto* box = Named(name, new QCheckBox(QString::fromLatin1(name)));
    binder_.Bind(box, QString::fromLatin1(name));
    return box;
}

// "Печатать чек для:" or "Дублирующие принтеры для:", then one row per role.
void KitchenPrintSection::AddPrinterRows(QBoxLayout* layout, bool duplicates) {
    const char* heading = duplicates ? "Label_DublPrinter" : "Label_PecChek";
    layout->addWidget(Named(heading, new QLabel(QString::fromLatin1(heading))));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    for (const PrinterRow& entry : duplicates ? kDuplicatePrinters : kRolePrinters) {
        grid->addWidget(MakeCheck(entry.switchName), row, 0);
        auto* printer = Named(entry.editName, new QLineEdit);
        printer->setMaxLength(kPrinterNameLimit);
        grid->addWidget(printer, row, 1);
        binder_.Bind(printer, QString::fromLatin1(entry.setting));
        auto* button = Named(entry.buttonName, new QPushButton(QString::fromLatin1(entry.buttonName)));
        grid->addWidget(button, row, 2);
        connect(button, &QPushButton::clicked, this, [this, printer] { ChoosePrinter(printer); });
        ++row;
    }
    grid->setColumnStretch(1, 1);
}

void KitchenPrintSection::ChoosePrinter(QLineEdit* printer) {
    const std::optional<QString> chosen =
        askPrinter_ ? askPrinter_(printer->text().trimmed(), terminal_.Message(kChoosePrinterLine))
                    : std::nullopt;
    if (chosen && !chosen->isEmpty()) {
        printer->setText(*chosen);
    }
}

// Starts in the folder of the current file, or the program folder; a file of the program folder is
// stored by its bare name.
void KitchenPrintSection::ChooseTemplateFile(QLineEdit* file) {
    const QString folder = terminal_.Paths.ProgramFolder;
    const QString current = file->text().trimmed();
    const QString start = current.isEmpty() ? folder : ProgramFolderFilePath(current, folder);
    const QString chosen =
        askTemplateFile_ ? askTemplateFile_(start, terminal_.Message(kChooseFileTitleLine)) : QString();
    if (!chosen.isEmpty() && QFileInfo::exists(chosen)) {
        file->setText(ProgramFolderFileSetting(chosen, folder));
    }
}

// The editor starts on the file the field names now; a saved template is named in the field.
void KitchenPrintSection::OpenTemplateEditor(QLineEdit* file) {
    TemplateEditor editor(terminal_.texts, QString::fromLatin1(kServiceCheckReport),
                          terminal_.Paths.ProgramFolder, terminal_.Paths.PhotoFolder, this);
    editor.OpenSetting(file->text());
    connect(&editor, &TemplateEditor::saved, file, &QLineEdit::setText);
    editor.exec();
}

}  // namespace qv
