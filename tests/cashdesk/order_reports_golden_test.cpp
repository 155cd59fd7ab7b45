// "Все заказы" and "Заказы по" (days, with the diagram) rendered for the history of
// order_history_fixture.h against what is kept in tests/data/golden: the text as pdftotext reads the
// PDF back, and the picture of the first page within a small tolerance.
// QV_UPDATE_GOLDEN=1 writes both there instead of comparing.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstring>

#include "cashdesk/cash_report_list.h"
#include "cashdesk/order_history_fixture.h"
#include "cashdesk/report_output.h"
#include "cashdesk/report_period.h"
#include "report/report_pdf.h"
#include "support/cups_queue.h"
#include "support/report_golden.h"

namespace qv {
namespace {

struct GoldenCase {
    const char* item;  // the link bar item of the report
    const char* golden;
};

const GoldenCase kCases[] = {
    {"LinkBar_FasReportItems1", "frxReport_VseZakz"},
    {"LinkBar_FasReportItems2", "frxReport_Obs_days"},
};

void PrintTo(const GoldenCase& golden, std::ostream* out) {
    *out << golden.golden;
}

class OrderReportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(OrderReportGolden, TextAndPictureMatchTheGoldenFiles) {
    const GoldenCase& golden = GetParam();
    test::OrderHistoryDesk desk;
    Settings& s = desk.terminal.settings;
    // Settings that reach the page, fixed so the drawing does not depend on the machine.
    s.ReportFontIndex = -1;
    desk.terminal.run.ReportFontName = QStringLiteral("DejaVu Sans");
    s.Edit_Name_Zavd = QStringLiteral("Кафе «Ромашка»");
    s.Signatories[0] = QStringLiteral("Администратор");
    s.Signatories[1] = QStringLiteral("Иванова И. И.");
    s.CheckBox_Dob_DE = true;
    s.CurrencyName = QStringLiteral("руб");
    desk.terminal.cash.PeriodGrouping = kGroupByDays;

    const auto& entries = CashReportEntries();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&golden](const CashReportEntry& e) {
        return std::strcmp(e.objectName, golden.item) == 0;
    });
    ASSERT_NE(entry, entries.end());
    const std::optional<CashReport> report = BuildCashReport(desk.terminal, *entry);
    ASSERT_TRUE(report);
    const auto rendered = RenderCashReport(desk.terminal, *report);
    ASSERT_EQ(rendered->PageCount(), 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(WriteReportPdf(*rendered, pdf, report->title), QString());

    test::CompareWithGoldenFiles(QStringLiteral(QV_TEST_DATA_DIR "/golden"),
                                 QString::fromLatin1(golden.golden), test::PdfText(pdf),
                                 test::Picture(*rendered));
}

INSTANTIATE_TEST_SUITE_P(OrderReports, OrderReportGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.golden);
                         });

}  // namespace
}  // namespace qv
