// Service checks: laying out a 30-line kitchen check and handing it to a "pdf:" folder printer, and
// a whole dispatch of an order to four roles, two stations and the four duplicate printers (ten
// checks). Baseline: the same check laid out without printing, the part the printer cannot avoid.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "current_check.h"
#include "kitchen/kitchen_dispatch.h"
#include "kitchen/service_check_lines.h"
#include "kitchen/service_check_report.h"
#include "printing/system_report_printer.h"
#include "report/rendered_report.h"

namespace {

void AddLines(qv::AListStol& check, int lines, int roles) {
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_unique<qv::AListStolB>();
        line->ID = 100 + i;
        line->Naim = QStringLiteral("Блюдо номер %1 с гарниром").arg(i);
        line->Naim_nBl = line->Naim;
        line->Kol = 1 + i % 3;
        line->Porc = 150;
        line->EdIzm = QStringLiteral("г");
        line->Cena = 45.5 + (i % 17) * 12.25;
        line->Otvets = static_cast<qv::Byte>(i % roles);
        line->OtvKuh = line->Otvets == 0 ? (i % 3) : 0;  // stations 1 and 2, or none
        line->Prim = static_cast<qv::Byte>(i % 4);
        line->Modif = i % 5 == 0 ? QStringLiteral("без лука") : QString();
        check.PLStol.push_back(std::move(line));
    }
}

// The members are built in the order declared, so `folder` exists before the printer and the
// terminal's paths use its path. The destructor runs before the members are destroyed, so the
// services let go of the printer while it still exists.
struct PrintingTerminal {
    QTemporaryDir folder;
    std::unique_ptr<qv::Terminal> terminal = qv::bench::TerminalWithCurrentCheck();
    qv::SystemReportPrinter printer{folder.path(), [] { return QStringList{}; }};
    PrintingTerminal() {
        terminal->Paths = qv::ProgramPaths::FromFolder(folder.path());
        terminal->services.Connect(static_cast<qv::ReportPrinter*>(&printer));
    }
    ~PrintingTerminal() { terminal->services.Connect(static_cast<qv::ReportPrinter*>(nullptr)); }
};

// The 30 print lines of a kitchen check, its report data and the built-in template.
struct PreparedCheck : PrintingTerminal {
    qv::ReportData data;
    // A copy of the built-in kitchen check template, so each benchmark owns its own.
    qv::ReportTemplate report = *qv::BuiltInTemplate(QStringLiteral("frxReport_ChekKuh"));
    PreparedCheck() {
        qv::AListStol& check = qv::bench::CurrentCheck(*terminal);
        // One role, so all 30 lines belong to role 0, the role chosen below.
        AddLines(check, 30, 1);
        // The chosen print lines are copied into the cash's sales list, because the data set below
        // is built from that list.
        for (const qv::AListZakPr& line :
             qv::ChooseServiceCheckLines(terminal->settings, check, {0}).printLines) {
            terminal->cash.SalesLineList.push_back(std::make_unique<qv::AListZakPr>(line));
        }
        // The check variables go into `data` before the data set is appended.
        qv::SetServiceCheckVariables(*terminal, qv::bench::kCheckTable, check,
                                     QStringLiteral("Чек для кухни"), data);
        data.dataSets.push_back(qv::ServiceCheckDataSet(*terminal, terminal->cash.SalesLineList));
    }
    qv::ReportResources resources() const { return {terminal->Paths.PhotoFolder}; }
};

// The check is prepared once, outside the timing. Only the construction of the rendered report is
// timed: the layout that every printed check needs anyway.
void BM_ServiceCheckLayoutBaseline(benchmark::State& state) {
    const PreparedCheck check;
    for (auto _ : state) {
        const qv::RenderedReport rendered(check.report, check.data, check.resources());
        benchmark::DoNotOptimize(rendered.PageCount());
    }
}
BENCHMARK(BM_ServiceCheckLayoutBaseline)->Unit(benchmark::kMillisecond);

// Lays out the check as the baseline does, then prints it to the "pdf:checks" folder printer. An
// outcome that is not accepted skips the run with the printer's reason.
void BM_ServiceCheckPrintedToPdfFolder(benchmark::State& state) {
    PreparedCheck check;
    for (auto _ : state) {
        const qv::RenderedReport rendered(check.report, check.data, check.resources());
        const qv::PrintOutcome outcome = check.printer.Print(
            rendered, {QStringLiteral("pdf:checks"), QStringLiteral("Чек для кухни"), {}, 1});
        if (!outcome.accepted) {
            state.SkipWithError(outcome.reason.toStdString().c_str());
        }
    }
}
BENCHMARK(BM_ServiceCheckPrintedToPdfFolder)->Unit(benchmark::kMillisecond);

// Ten checks of a 40-line order: two stations, four roles, four duplicates, all on "pdf:" folders.
void BM_DispatchToAllPrinters(benchmark::State& state) {
    PrintingTerminal run;
    qv::Terminal& t = *run.terminal;
    qv::Settings& s = t.settings;
    // All eight check boxes are on. The four first printers share "pdf:roles" and the four second
    // ones share "pdf:copies".
    s.Panel_SpisKuh = true;
    s.CheckBox_CK = s.CheckBox_CB = s.CheckBox_CO = s.CheckBox_CKs = true;
    s.CheckBox_CK2 = s.CheckBox_CB2 = s.CheckBox_CO2 = s.CheckBox_CKs2 = true;
    s.PrinterKitchen = s.PrinterBarman = s.PrinterWaiter = s.PrinterCashier = QStringLiteral("pdf:roles");
    s.PrinterKitchen2 = s.PrinterBarman2 = s.PrinterWaiter2 = s.PrinterCashier2 =
        QStringLiteral("pdf:copies");
    // Station IDs 1 and 2 match the OtvKuh values AddLines gives. Each station prints to its own
    // folder printer.
    for (int id = 1; id <= 2; ++id) {
        auto station = std::make_unique<qv::AListKuh>();
        station->ID = id;
        station->Povar = QStringLiteral("Цех %1").arg(id);
        station->Printr = QStringLiteral("pdf:station%1").arg(id);
        t.catalogue.StationList.push_back(std::move(station));
    }
    // The reference is taken once. Each iteration clears the lines and adds 40 new ones outside
    // the timing, so lines never pile up from one dispatch to the next.
    qv::AListStol& check = qv::bench::CurrentCheck(t);
    for (auto _ : state) {
        state.PauseTiming();
        check.PLStol.clear();
        AddLines(check, 40, 4);
        state.ResumeTiming();
        // Only the dispatch itself is timed.
        qv::PrintServiceChecks(t);
    }
}
BENCHMARK(BM_DispatchToAllPrinters)->Unit(benchmark::kMillisecond);

}  // namespace
