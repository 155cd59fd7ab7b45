/*
 * Builds the service-check settings page top to bottom in one vertical layout: the role printer
 * grid, the duplicate printer grid, switches, two number rows and the shared template row. Every
 * control is bound to its setting through the inherited binder_ as it is made. The page's later
 * fill and gather therefore reach all of them without further wiring here.
 */
#include "ui/settings/kitchen_print_section.h"

#include "report/report_names.h"
#include "ui/settings/settings_binder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qv {

namespace {

// Each entry lists switch, button, field and setting, in the member order of PrinterRow. The field
// is bound to the setting, not to its own object name.
const PrintSettingsSection::PrinterRow kRolePrinters[] = {
    {"CheckBox_CK", "Button_PrinterK", "Edit_PrinterK", "PrinterKitchen"},
    {"CheckBox_CB", "Button_PrinterB", "Edit_PrinterB", "PrinterBarman"},
    {"CheckBox_CO", "Button_PrinterOf", "Edit_PrinterOf", "PrinterWaiter"},
    {"CheckBox_CKs", "Button_PrinterKs", "Edit_PrinterKs", "PrinterCashier"},
};
// Kept in the same role order as kRolePrinters so the duplicate grid lines up row for row with the
// first grid.
const PrintSettingsSection::PrinterRow kDuplicatePrinters[] = {
    {"CheckBox_CK2", "Button_PrinterK2", "Edit_PrinterK2", "PrinterKitchen2"},
    {"CheckBox_CB2", "Button_PrinterB2", "Edit_PrinterB2", "PrinterBarman2"},
    {"CheckBox_CO2", "Button_PrinterOf2", "Edit_PrinterOf2", "PrinterWaiter2"},
    {"CheckBox_CKs2", "Button_PrinterKs2", "Edit_PrinterKs2", "PrinterCashier2"},
};

}  // namespace

KitchenPrintSection::KitchenPrintSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent)
    : PrintSettingsSection(terminal, binder, parent) {
    auto* layout = new QVBoxLayout(this);
    AddPrinterRows(layout, false);
    AddPrinterRows(layout, true);
    layout->addWidget(MakeCheck("Panel_SpisKuh"));
    layout->addWidget(MakeCheck("CheckBox_PecPSZ"));

    // Captures layout by reference and is used only while the constructor runs. The spin box is
    // bound under its own object name, so that name must also be a setting name.
    const auto spin = [&](const char* labelName, const char* name, int maximum, const char* suffixName) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        row->addWidget(NamedWidget(labelName, new QLabel(QString::fromLatin1(labelName))));
        auto* box = NamedWidget(name, new QSpinBox);
        box->setRange(0, maximum);
        row->addWidget(box);
        if (suffixName != nullptr) {
            row->addWidget(NamedWidget(suffixName, new QLabel(QString::fromLatin1(suffixName))));
        }
        row->addStretch(1);
        binder_.Bind(box, QString::fromLatin1(name));
    };
    // The copies row allows 0 to 100 with no unit label. The pause row allows 0 to 9999 and gets a
    // trailing unit label.
    spin("Label_KolCopChek", "SpinEdit_KolCopChek", 100, nullptr);
    spin("Label_PausMChek", "SpinEdit_PausMChek", 9999, "Label_PausMChekMs");
    layout->addWidget(MakeCheck("CheckBox_ChekUdlBl"));
    layout->addWidget(MakeCheck("CheckBox_ChekOplatKuh"));
    AddTemplateRow(
        layout, {"Label_EditF_Ost", "EditF_Ost", "Button_Fail_Ost", "Button_Disin_Ost", kServiceCheckReport});
    layout->addStretch(1);
}

// "Печатать чек для:" or "Дублирующие принтеры для:", then one row per role.
void KitchenPrintSection::AddPrinterRows(QBoxLayout* layout, bool duplicates) {
    const char* heading = duplicates ? "Label_DublPrinter" : "Label_PecChek";
    layout->addWidget(NamedWidget(heading, new QLabel(QString::fromLatin1(heading))));
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    // Both tables have four rows, so each grid gets rows 0 to 3. The conditional picks between two
    // arrays of the same type, so the range loop walks whichever array was chosen.
    for (const PrinterRow& entry : duplicates ? kDuplicatePrinters : kRolePrinters) {
        AddPrinterRow(grid, row++, entry);
    }
    // Only the printer field column stretches; the switch and button columns keep their natural
    // width.
    grid->setColumnStretch(1, 1);
}

}  // namespace qv
