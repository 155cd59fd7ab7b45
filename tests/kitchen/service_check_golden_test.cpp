// The built-in service check of a fixed order, as pdftotext reads it back, against the text kept in
// tests/data/report_golden (QV_UPDATE_GOLDEN=1 writes the text there instead of comparing).
#include <gtest/gtest.h>

#include <QFile>

#include "kitchen/service_check_lines.h"
#include "kitchen/service_check_report.h"
#include "kitchen_order_fixture.h"
#include "report/rendered_report.h"
#include "report/report_pdf.h"
#include "support/cups_queue.h"

namespace qv {
namespace {

QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        QString trimmed = line;
        while (trimmed.endsWith(u' ')) {
            trimmed.chop(1);
        }
        if (!trimmed.isEmpty() && trimmed != QStringLiteral("\f")) {
            lines << trimmed;
        }
    }
    return lines;
}

class ServiceCheckGoldenTest : public test::KitchenOrderTest {};

TEST_F(ServiceCheckGoldenTest, TheBuiltInKitchenCheckOfAFixedOrder) {
    Settings& s = terminal.settings;
    s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
    s.Panel_IspDanBO = true;
    Order().Naim_OB = QStringLiteral("Анна");
    Order().Otvets = kResponsibleWaiter;
    Order().Klient = 3;
    AddLine(QStringLiteral("Борщ"), 2).Modif = QStringLiteral("без сметаны");
    AddLine(QStringLiteral("Котлета по-киевски с картофельным пюре и соусом"), 1).Prim = kNoteTakeAway;
    AddLine(QStringLiteral("Чай"), 3, 0, 1);

    const ChosenLines chosen = ChooseServiceCheckLines(s, Order(), {0});
    for (const AListZakPr& line : chosen.printLines) {
        terminal.cash.SalesLineList.push_back(std::make_unique<AListZakPr>(line));
    }
    ServiceCheckTemplate chosenTemplate = ChooseServiceCheckTemplate(terminal, {0});
    ASSERT_FALSE(chosenTemplate.problem);
    ReportData data;
    SetServiceCheckVariables(terminal, 2, Order(), terminal.Message(64), data);
    data.dataSets.push_back(ServiceCheckDataSet(terminal, terminal.cash.SalesLineList));
    const RenderedReport report(chosenTemplate.report, data, ReportResources{terminal.Paths.PhotoFolder});
    const QString pdf = folder.filePath(QStringLiteral("check.pdf"));
    ASSERT_EQ(WriteReportPdf(report, pdf, QStringLiteral("check")), QString());
    const QString text = test::PdfText(pdf);

    QFile golden(QStringLiteral(QV_TEST_DATA_DIR "/report_golden/service_check_kitchen.txt"));
    if (qEnvironmentVariableIsSet("QV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(TextLines(text).join(u'\n').toUtf8() + '\n');
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    EXPECT_EQ(TextLines(text), TextLines(QString::fromUtf8(golden.readAll()))) << text.toStdString();
}

}  // namespace
}  // namespace qv
