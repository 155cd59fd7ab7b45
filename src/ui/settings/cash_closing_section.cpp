/*
 * Builds the cash-closing settings page on top of PrintSettingsSection: a two-way report form
 * whose template row is usable only for the second choice, four bound checkboxes, a mail address
 * enabled by its checkbox, and a row that shows a past day's closing report again. Each enabling
 * rule is handed to the binder and also connected to its switch's toggled signal, so it applies
 * both when the binder runs its rules and when the person clicks. When the closing report's
 * template is edited, PrepareTemplateEditor gives the editor a sample closing report and its
 * expressions.
 */
#include "ui/settings/cash_closing_section.h"

#include "cashdesk/closing_output.h"
#include "cashdesk/closing_report.h"
#include "model/clock.h"
#include "model/date_time.h"
#include "model/terminal.h"
#include "ui/report/template_editor.h"
#include "ui/settings/settings_binder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace qv {

namespace {

// Passed to AddTemplateRow and compared in PrepareTemplateEditor, so both refer to the same
// report.
constexpr char kClosingReport[] = "frxReport_ZakitKassi";
constexpr int kChooseClosingTemplateLine = 1067;  // "Открыть файл отчёта закрытия кассы"
constexpr int kAddressLimit = 99;                 // what the data file keeps of the address
// The shift box offers shifts 1 to 4.
constexpr int kShifts = 4;

}  // namespace

CashClosingSection::CashClosingSection(Terminal& terminal, SettingsBinder& binder, QWidget* parent)
    : PrintSettingsSection(terminal, binder, parent) {
    auto* layout = new QVBoxLayout(this);
    AddReportForm(layout);
    for (const char* name :
         {"CheckBox_ZaprZDpOZ", "CheckBox_ZaprZakPustKas", "Check_NapomPerdZD", "Check_NNomChetaZK"}) {
        layout->addWidget(MakeCheck(name));
    }
    AddMailRow(layout);
    AddReprintRow(layout);
    layout->addStretch(1);
}

// "Формировать Закрытие Кассы в:" a spreadsheet or the report's template, the template file with its
// choice and designer usable for the template form only.
void CashClosingSection::AddReportForm(QBoxLayout* layout) {
    layout->addWidget(NamedWidget("Label_ZK", new QLabel(QStringLiteral("Label_ZK"))));
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* group = new QButtonGroup(this);
    int id = 0;
    // Ids 0 and 1, so group->button(1) below is the second choice, the template form.
    for (const char* name : {"RadioBox_ZK1", "RadioBox_ZK2"}) {
        auto* button = NamedWidget(name, new QRadioButton(QString::fromLatin1(name)));
        group->addButton(button, id++);
        row->addWidget(button);
    }
    row->addStretch(1);
    binder_.Bind(group, QStringLiteral("RadioBox_ZK2"));
    AddTemplateRow(layout, {nullptr, "EditF_ZK", "Button_Fail_ZK", "Button_Disin_ZK", kClosingReport,
                            kChooseClosingTemplateLine});
    // Finds the widgets AddTemplateRow created by their object names, so these names must match
    // the ones passed above.
    QWidget* templateParts[] = {findChild<QLineEdit*>(QStringLiteral("EditF_ZK")),
                                findChild<QPushButton*>(QStringLiteral("Button_Fail_ZK")),
                                findChild<QPushButton*>(QStringLiteral("Button_Disin_ZK"))};
    QAbstractButton* templateForm = group->button(1);
    // Captures the array of pointers by value; the rule enables all three parts only while the
    // template form is checked.
    const auto enable = [templateParts, templateForm] {
        for (QWidget* part : templateParts) {
            part->setEnabled(templateForm->isChecked());
        }
    };
    binder_.AddEnableRule(enable);
    // In an exclusive group, picking either choice toggles the second button, so this connection
    // covers both clicks.
    connect(templateForm, &QAbstractButton::toggled, this, enable);
}

void CashClosingSection::AddMailRow(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    QCheckBox* box = MakeCheck("CheckBox_OtprOtchMail");
    row->addWidget(box);
    auto* address = NamedWidget("Edit_OtchMail", new QLineEdit);
    // Longer text is cut at 99 characters, the limit in the constant.
    address->setMaxLength(kAddressLimit);
    row->addWidget(address, 1);
    binder_.Bind(address, QStringLiteral("Edit_OtchMail"));
    binder_.AddEnableRule([box, address] { address->setEnabled(box->isChecked()); });
    connect(box, &QCheckBox::toggled, address, &QLineEdit::setEnabled);
}

// "Показать отчёт закрытия дня от:" a cash date, a shift and "Показать".
void CashClosingSection::AddReprintRow(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    row->addWidget(NamedWidget("Label_PokZD", new QLabel(QStringLiteral("Label_PokZD"))));
    // The date starts at the terminal's current time as of building the page.
    pastDate_ = NamedWidget("DateEdit_PokZD", new QDateEdit(ToQDate(CurrentTime(terminal_))));
    pastDate_->setCalendarPopup(true);
    pastDate_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    row->addWidget(pastDate_);
    pastShift_ = NamedWidget("Combo_Smena", new QComboBox);
    for (int shift = 1; shift <= kShifts; ++shift) {
        pastShift_->addItem(QString::number(shift));
    }
    row->addWidget(pastShift_);
    auto* show = NamedWidget("Button_PokZD", new QPushButton(QStringLiteral("Button_PokZD")));
    row->addWidget(show);
    row->addStretch(1);
    connect(show, &QPushButton::clicked, this, &CashClosingSection::ShowPastDay);
}

void CashClosingSection::ShowPastDay() {
    // Index 0 is shift 1, so the combo's index is shifted by one; picking "3" asks for shift 3.
    ShowClosedDayReport(terminal_, pastDate_->date(), pastShift_->currentIndex() + 1);
}

void CashClosingSection::PrepareTemplateEditor(TemplateEditor& editor, const QString& reportName) {
    // Reports other than the closing report keep the editor's default sample.
    if (reportName != QLatin1String(kClosingReport)) {
        return;
    }
    // The editor reads the sample's rows while it lives; the report goes with it.
    auto sample = std::make_shared<const CashReport>(SampleClosingReport(terminal_));
    // The lambda holds the shared pointer, so each preview refresh converts the same sample again
    // without rebuilding it.
    editor.UseSample(ReportExpressions(*sample), [sample] { return ToReportData(*sample); });
}

}  // namespace qv
