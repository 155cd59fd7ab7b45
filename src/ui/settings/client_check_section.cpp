/*
 * Builds the client-check settings page on top of PrintSettingsSection: two printer groups,
 * template rows for the hall and delivery checks, a two-way portion choice, two checkbox-switched
 * texts with length limits, and two plain bound checks. Each switched text is enabled by its
 * checkbox both through a binder rule and through the checkbox's toggled signal.
 */
#include "ui/settings/client_check_section.h"

#include "report/report_names.h"
#include "ui/settings/settings_binder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// A stored currency unit longer than 29 characters is cut when the edit receives it, because the
// limit is set before binding.
constexpr int kCurrencyLimit = 29;     // what the data file keeps of the currency unit
constexpr int kClosingLineLimit = 99;  // and of the closing line

}  // namespace

ClientCheckSection::ClientCheckSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent)
    : PrintSettingsSection(terminal, binder, parent) {
    auto* layout = new QVBoxLayout(this);
    AddPrinters(layout);
    AddTemplateRow(layout, {nullptr, "EditF_Kl", "Button_Fail_Kl", "Button_Disin_Kl", kHallCheckReport});
    AddTemplateRow(layout,
                   {nullptr, "EditF_Dost", "Button_Fail_Dost", "Button_Disin_Dost", kDeliveryCheckReport});
    AddPortionChoice(layout);
    AddSwitchedText(layout, "CheckBox_Dob_DE", "Edit_Dob_DE", "CurrencyName", kCurrencyLimit);
    AddSwitchedText(layout, "CheckBox_PoslNadpB", "Edit_PoslNadp", "CheckFooterText", kClosingLineLimit);
    layout->addWidget(MakeCheck("CheckBox_PetDanDK"));
    layout->addWidget(MakeCheck("CheckBox_ChekOplatZal"));
    layout->addStretch(1);
}

// "Печатать чек для:" "клиента", then "Дублирующие принтеры для:" "клиента".
void ClientCheckSection::AddPrinters(QBoxLayout* layout) {
    // Each entry pairs a heading label with the printer row that follows it.
    const struct {
        const char* heading;
        PrinterRow printer;
    } rows[] = {
        {"Label_PecChekKl", {"CheckBox_COb", "Button_PrinterOb", "Edit_PrinterOb", "PrinterClient"}},
        {"Label_DublPrinterKl", {"CheckBox_COb2", "Button_PrinterOb2", "Edit_PrinterOb2", "PrinterClient2"}},
    };
    for (const auto& [heading, printer] : rows) {
        layout->addWidget(NamedWidget(heading, new QLabel(QString::fromLatin1(heading))));
        auto* grid = new QGridLayout;
        layout->addLayout(grid);
        // Each printer sits alone in its own grid at row 0, and column 1 takes the spare width.
        AddPrinterRow(grid, 0, printer);
        grid->setColumnStretch(1, 1);
    }
}

// "Величину порции отражать, как" "одиночная" / "сумма".
void ClientCheckSection::AddPortionChoice(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(NamedWidget("Label_PorcOtr", new QLabel(QStringLiteral("Label_PorcOtr"))));
    auto* group = new QButtonGroup(this);
    // Ids start at 1 here, so the two choices carry ids 1 and 2, unlike the 0-based form choice in
    // the closing section.
    int id = 1;
    for (const char* name : {"RadioBox_PorcOtr1", "RadioBox_PorcOtr2"}) {
        auto* button = NamedWidget(name, new QRadioButton(QString::fromLatin1(name)));
        group->addButton(button, id++);
        row->addWidget(button);
    }
    row->addStretch(1);
    binder_.Bind(group, QStringLiteral("RadioBox_PorcOtr1"));
}

// Places a checkbox and a line edit on one row and binds the edit to the named setting. For
// example, "CurrencyName" takes up to 29 characters and is editable only while "CheckBox_Dob_DE"
// is checked.
void ClientCheckSection::AddSwitchedText(QBoxLayout* layout, const char* switchName, const char* editName,
                                         const char* setting, int maxLength) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    QCheckBox* box = MakeCheck(switchName);
    row->addWidget(box);
    auto* edit = NamedWidget(editName, new QLineEdit);
    // Set before Bind, so a longer stored value is already cut to the limit when it is shown.
    edit->setMaxLength(maxLength);
    row->addWidget(edit, 1);
    binder_.Bind(edit, QString::fromLatin1(setting));
    binder_.AddEnableRule([box, edit] { edit->setEnabled(box->isChecked()); });
    // Toggling the checkbox enables or disables the edit at once; the binder rule applies the same
    // state when the binder runs it.
    connect(box, &QCheckBox::toggled, edit, &QLineEdit::setEnabled);
}

}  // namespace qv
