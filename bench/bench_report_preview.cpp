// The preview of a long report: what it does before it shows anything.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "report/rendered_report.h"
#include "report/report_template.h"

namespace qv {
namespace {

// What the preview does before it shows anything: lay out the whole report and paint its first page.
void BM_PreviewFirstPageOfTenPageReport(benchmark::State& state) {
    ReportTemplate report;
    ParseTemplate(
        QStringLiteral("bench"),
        QStringLiteral("<meta name=\"qv-page\" content=\"width: 210mm; height: 297mm; margin: 10mm; "
                       "numbers: [Page#] / [TotalPages#]\"><table width=\"100%\"><thead><tr><th>Блюдо</th>"
                       "<th>Кол</th><th>Сумма</th></tr></thead><tr data-band=\"master\" data-set=\"S\">"
                       "<td>[S.\"n\"]</td><td>[S.\"k\"]</td><td>[S.\"s\"]</td></tr></table>"),
        report);
    ReportData data;
    data.dataSets.push_back({QStringLiteral("S"), 600, [](int record, const QString& field) {
                                 return field == u"n" ? QStringLiteral("Блюдо %1").arg(record)
                                                      : QStringLiteral("12,50");
                             }});
    QImage screen(800, 1130, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        RenderedReport rendered(report, data, {});
        QPainter painter(&screen);
        rendered.PaintPage(painter, 0);
        benchmark::DoNotOptimize(rendered.PageCount());
    }
    state.counters["pages"] = RenderedReport(report, data, {}).PageCount();
}
BENCHMARK(BM_PreviewFirstPageOfTenPageReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
