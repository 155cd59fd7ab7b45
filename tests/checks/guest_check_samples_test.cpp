// The template editor's view of the guest's checks: every variable the check is filled with is
// offered, and the sample fills every one of them and the lines' data set.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "checks/guest_check_fill.h"
#include "model/terminal.h"
#include "report/rendered_report.h"
#include "report/report_names.h"
#include "report/report_template.h"
#include "report/template_samples.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv {
namespace {

// Fills a check for an order with one blank line. For both built-in guest check reports it then
// checks that every variable the fill produced is declared by the template, and that the sample
// data gives a non-empty value to every declared variable and line field. It also checks that the
// built-in template renders the sample.
TEST(GuestCheckSamples, TheEditorOffersAndFillsEveryVariableOfTheGuestsChecks) {
    QTemporaryDir folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<Terminal> terminal = test::NewTerminalIn(folder.path(), prompts);
    AListStol& order = *terminal->hall.TableList[0]->PLStol[0];
    // One default line, so the lines data set is not empty.
    order.PLStol.push_back(std::make_unique<AListStolB>());
    ReportData filled;
    FillGuestCheck(*terminal, order, GuestCheckRequest{}, filled);

    for (const char* report : {kHallCheckReport, kDeliveryCheckReport}) {
        SCOPED_TRACE(report);
        const TemplateFields fields = FieldsOfReport(QString::fromLatin1(report));
        // Only this direction is checked: the fill may not produce a variable the editor would not
        // offer, while the editor may offer variables that this blank order leaves out.
        for (auto it = filled.variables.cbegin(); it != filled.variables.cend(); ++it) {
            EXPECT_TRUE(fields.variables.contains(it.key())) << it.key().toStdString();
        }
        EXPECT_EQ(fields.dataSet, QString::fromLatin1(kCheckLinesDataSet));

        const ReportData sample = SampleReportData(QString::fromLatin1(report));
        for (const QString& variable : fields.variables) {
            EXPECT_FALSE(sample.variables.value(variable).isEmpty()) << variable.toStdString();
        }
        const ReportDataSet* lines = sample.DataSet(fields.dataSet);
        ASSERT_NE(lines, nullptr);
        ASSERT_GT(lines->recordCount, 0);
        for (const QString& field : fields.fields) {
            // modif is exempt, so a sample line may have no modifier.
            if (field != QStringLiteral("modif")) {
                EXPECT_FALSE(lines->Field(0, field).isEmpty()) << field.toStdString();
            }
        }
        const std::optional<ReportTemplate> builtIn = BuiltInTemplate(QString::fromLatin1(report));
        ASSERT_TRUE(builtIn.has_value());
        const QString text = RenderedReport(*builtIn, sample, ReportResources{}).PlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Счёт № 15"))) << text.toStdString();
        // The sample's check number and total must come through the template's own formatting.
        EXPECT_TRUE(text.contains(QStringLiteral("1201,50 руб."))) << text.toStdString();
    }
}

}  // namespace
}  // namespace qv
