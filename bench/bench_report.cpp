// Reports: laying out a service check, handing it to a printer, and the first page of a long report
// in the preview.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "printing/system_report_printer.h"
#include "report/rendered_report.h"
#include "report/report_template.h"

namespace qv {
namespace {

// The data sets four single fields and one data set of `lines` records whose field texts the
// lambda computes from the record index and field name.
ReportData ServiceCheckData(int lines) {
    ReportData data;
    data.Set(QStringLiteral("Name_Zavd"), QStringLiteral("Кафе Север"));
    data.Set(QStringLiteral("Naznach"), QStringLiteral("Чек для кухни - Горячий цех"));
    data.Set(QStringLiteral("Nstol"), QStringLiteral("12"));
    data.Set(QStringLiteral("Nchet"), QStringLiteral("345"));
    data.dataSets.push_back(
        {QStringLiteral("frxUserDataSet_Chek"), lines, [](int record, const QString& field) {
             // Records are numbered from one in the dish name, so record 0 reads as number 1.
             if (field == u"nam_bludo") {
                 return QStringLiteral("Солянка мясная сборная %1").arg(record + 1);
             }
             if (field == u"modif") {
                 // Records 0, 3, 6 and so on get a modifier text beginning with a line break; the
                 // rest get an empty string.
                 return record % 3 == 0 ? QStringLiteral("\nНа вынос") : QString();
             }
             // kol_bludo gives "2" and any other field, including fields not named here, gives
             // "300".
             return field == u"kol_bludo" ? QStringLiteral("2") : QStringLiteral("300");
         }});
    return data;
}

void BM_LayOutServiceCheck30Lines(benchmark::State& state) {
    const ReportTemplate report = *BuiltInTemplate(QStringLiteral("frxReport_ChekKuh"));
    const ReportData data = ServiceCheckData(30);
    for (auto _ : state) {
        // A fresh layout is built each round, so the whole layout is timed, not only the page
        // count.
        RenderedReport rendered(report, data, {});
        benchmark::DoNotOptimize(rendered.PageCount());
    }
}
BENCHMARK(BM_LayOutServiceCheck30Lines)->Unit(benchmark::kMillisecond);

// Laid out and handed to a printer that keeps jobs as PDF files (a CUPS queue takes the same PDF).
void BM_PrintServiceCheck30LinesToPdfFolder(benchmark::State& state) {
    const ReportTemplate report = *BuiltInTemplate(QStringLiteral("frxReport_ChekKuh"));
    const ReportData data = ServiceCheckData(30);
    QTemporaryDir folder;
    SystemReportPrinter printer(folder.path(), [] { return QStringList(); });
    // Each round takes the next job number, so every print is handed a distinct job.
    int job = 0;
    for (auto _ : state) {
        RenderedReport rendered(report, data, {});
        const PrintOutcome outcome = printer.Print(
            rendered,
            {QStringLiteral("pdf:checks"), QStringLiteral("Чек для кухни"), QString::number(++job), 1});
        // A refused print ends the run with the printer's reason instead of timing failed
        // attempts.
        if (!outcome.accepted) {
            state.SkipWithError(qPrintable(outcome.reason));
            break;
        }
    }
}
BENCHMARK(BM_PrintServiceCheck30LinesToPdfFolder)->Unit(benchmark::kMillisecond);

// What the preview does before it shows anything: lay out the whole report and paint its first page.
void BM_PreviewFirstPageOfTenPageReport(benchmark::State& state) {
    // The template is parsed from inline markup: an A4 page with 10 mm margins, a page-number
    // line, a repeated header row and a master band over data set S.
    ReportTemplate report;
    ParseTemplate(
        QStringLiteral("bench"),
        QStringLiteral("<meta name=\"qv-page\" content=\"width: 210mm; height: 297mm; margin: 10mm; "
                       "numbers: [Page#] / [TotalPages#]\"><table width=\"100%\"><thead><tr><th>Блюдо</th>"
                       "<th>Кол</th><th>Сумма</th></tr></thead><tr data-band=\"master\" data-set=\"S\">"
                       "<td>[S.\"n\"]</td><td>[S.\"k\"]</td><td>[S.\"s\"]</td></tr></table>"),
        report);
    ReportData data;
    // Six hundred records; field n gives the dish with its index, any other field gives "12,50".
    data.dataSets.push_back({QStringLiteral("S"), 600, [](int record, const QString& field) {
                                 return field == u"n" ? QStringLiteral("Блюдо %1").arg(record)
                                                      : QStringLiteral("12,50");
                             }});
    // One image serves as the screen for every round, so its allocation stays outside the timing.
    QImage screen(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        RenderedReport rendered(report, data, {});
        QPainter painter(&screen);
        rendered.PaintPage(painter, 0);
        benchmark::DoNotOptimize(rendered.PageCount());
    }
    // The page count comes from one more layout after the loop and is reported as a counter beside
    // the timing.
    state.counters["pages"] = RenderedReport(report, data, {}).PageCount();
}
BENCHMARK(BM_PreviewFirstPageOfTenPageReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
