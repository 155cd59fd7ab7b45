/*
 * Holds the steps that every cash-desk report shares, in the order a builder calls them.
 * ReportPrelude asks for the period and stores it in the terminal's cash state.
 * SetCommonReportVariables fills the variables any template may use. ShowOrPrintReport renders the
 * report and sends it to the printer or the preview. A template comes from a file chosen on the
 * report, then from a file in the program folder, then from the built-in set, and last is an empty
 * template. A load failure is only logged, so it falls through to the next source.
 */
#include "cashdesk/report_output.h"

#include <QFile>
#include <QFontDatabase>

#include <array>
#include <utility>

#include "cashdesk/report_period.h"
#include "i18n/message_lines.h"
#include "model/date_time.h"
#include "model/money.h"
#include "model/terminal.h"
#include "ports/report_printer.h"
#include "report/rendered_report.h"

namespace qv {

namespace {

// The column titles every template can use, by the catalogue line that gives them.
constexpr std::pair<const char*, int> kColumnTitles[] = {
    {"Nk_kl", 16},      {"Nk_np", 18},        {"Nk_nm", 44},      {"Nk_klm", 45},       {"Nk_cena", 46},
    {"sumdn", 47},      {"Nk_Stol", 59},      {"Nk_Skidka", 61},  {"Nk_rabotn", 102},   {"Nk_dt", 117},
    {"Nk_klbl", 118},   {"diagram", 119},     {"Nk_FIO", 150},    {"Nk_chek", 165},     {"Nk_DR", 282},
    {"Nk_Prim", 297},   {"Nk_KolZak", 374},   {"Nk_Obsl", 413},   {"Nk_Adres", 445},    {"Nk_Tel", 446},
    {"Nk_Kod", 448},    {"Nk_UtSum", 449},    {"soskidk", 466},   {"Nk_Spisan", 470},   {"Nk_kasden", 502},
    {"Nk_cenabl", 620}, {"Nk_vrdt", 653},     {"nals", 855},      {"beznals", 856},     {"Nk_Vrem", 917},
    {"Nk_Avans", 1083}, {"Nk_cenaRas", 1242}, {"Nk_Pribl", 1243}, {"Nk_NachRab", 1439}, {"Nk_KonRab", 1440},
};

const QString kDateTimeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

}  // namespace

// Returns nullopt so that a builder can end with return TellNothingInPeriod(terminal) after the
// information message has been shown.
std::nullopt_t TellNothingInPeriod(Terminal& terminal) {
    ShowWarning(terminal, terminal.Message(kMsgNoSalesInPeriod), MessageKind::Information);
    return std::nullopt;
}

QString ReportMoney(const Settings& settings, Real amount) {
    return MoneyText(settings, amount, QLatin1Char('.'));
}

QString ReportQuantity(Real quantity) {
    return QuantityText(quantity, QLatin1Char('.'));
}

QString ReportDateTime(TDateTime when) {
    return ToQDateTime(when).toString(kDateTimeFormat);
}

bool ReportPrelude(Terminal& terminal, bool withGrouping, bool testHistory) {
    const std::optional<ReportPeriodChoice> choice =
        terminal.cashDeskPrompts().AskReportPeriod(terminal, withGrouping);
    // A cancelled dialog returns before anything is stored, so the terminal keeps its previous
    // period and grouping.
    if (!choice) {
        return false;
    }
    ApplyReportPeriod(terminal, *choice);
    // The test reads the period back through ChosenPeriod after ApplyReportPeriod. With cash days
    // only, it therefore tests the ends that were cut to their dates.
    if (testHistory && !HistoryHasOrderInPeriod(terminal, terminal.cash.ChosenPeriod())) {
        TellNothingInPeriod(terminal);
        return false;
    }
    return true;
}

// ReportFontIndex indexes the list of installed families. An index that is negative or past the
// end, such as 12 with 10 families installed, gives the stored name instead.
QString ReportFontName(const Terminal& terminal) {
    const int index = terminal.settings.ReportFontIndex;
    const QStringList families = QFontDatabase::families();
    if (index >= 0 && index < families.size()) {
        return families[index];
    }
    return terminal.run.ReportFontName;
}

void SetCommonReportVariables(const Terminal& terminal, CashReport& report, const ReportPeriod& period) {
    const Settings& s = terminal.settings;
    report.Set(QStringLiteral("Name_Firm"), s.Edit_Name_Firm);
    report.Set(QStringLiteral("Name_Zavd"), s.Edit_Name_Zavd);
    report.Set(QStringLiteral("INN_Zavd"), s.Edit_INN_Zavd);
    report.Set(QStringLiteral("Adr_Zavd"), s.Edit_Adr_Zavd);
    static const std::array<const char*, 6> kSignatories = {"DOLZN1",     "FIO_DOLZN1", "DOLZN2",
                                                            "FIO_DOLZN2", "DOLZN3",     "FIO_DOLZN3"};
    // Each name takes the Signatories entry at the same index, so DOLZN1 gets Signatories[0] and
    // FIO_DOLZN3 gets Signatories[5].
    for (std::size_t i = 0; i < kSignatories.size(); ++i) {
        report.Set(QString::fromLatin1(kSignatories[i]), s.Signatories[i]);
    }
    const QDate today = ToQDate(CurrentTime(terminal));
    report.Set(QStringLiteral("TekGod"), QString::number(today.year()));
    report.Set(QStringLiteral("BudGod"), QString::number(today.year() + 1));
    report.Set(QStringLiteral("TekDen"), today.toString(QStringLiteral("dd")));
    // month() counts from 1, so January reads monthsGenitive[0], and the list needs at least
    // twelve entries.
    report.Set(QStringLiteral("TekMes"),
               terminal.fixedTexts.monthsGenitive[static_cast<std::size_t>(today.month() - 1)]);
    report.Set(QStringLiteral("Zakr"), report.title);
    // A builder that has already set DatZ keeps its own text. Otherwise the two ends are joined as
    // "from - to".
    if (!report.variables.contains(QStringLiteral("DatZ"))) {
        report.Set(QStringLiteral("DatZ"),
                   ReportDateTime(period.from) + QStringLiteral(" - ") + ReportDateTime(period.to));
    }
    // With CheckBox_Dob_DE off the variable is still set, to an empty text, so a template that
    // uses it prints nothing there.
    report.Set(QStringLiteral("den_ed"), s.CheckBox_Dob_DE ? s.CurrencyName : QString());
    report.Set(QStringLiteral("srrrr"), ReportFontName(terminal));
    for (const auto& [name, line] : kColumnTitles) {
        const QString variable = QString::fromLatin1(name);
        // A report may give a column its own title ("Nk_dt" of the hourly report).
        if (!report.variables.contains(variable)) {
            report.Set(variable, terminal.Message(line));
        }
    }
}

namespace {

// The template of a file; nothing when it does not load (why goes to the log).
std::optional<ReportTemplate> TemplateOfFile(const QString& path) {
    ReportTemplate loaded;
    if (const std::optional<TemplateProblem> problem = LoadTemplateFile(path, loaded)) {
        qWarning("%s", qPrintable(problem->Text()));
        return std::nullopt;
    }
    return loaded;
}

}  // namespace

ReportTemplate CashReportTemplate(const Terminal& terminal, const QString& templateName) {
    const QString ownFile = terminal.Paths.ProgramFolderSlash + templateName + QStringLiteral(".qvr");
    // The exists check keeps a site without its own file out of the log. A file that exists but
    // fails to load is logged and falls back to the built-in template.
    if (QFile::exists(ownFile)) {
        if (std::optional<ReportTemplate> own = TemplateOfFile(ownFile)) {
            return *std::move(own);
        }
    }
    return BuiltInTemplate(templateName).value_or(ReportTemplate{});
}

namespace {

// The template file chosen for the report, else the report's own template.
ReportTemplate TemplateOfReport(const Terminal& terminal, const CashReport& report) {
    if (!report.templateFile.isEmpty()) {
        if (std::optional<ReportTemplate> chosen = TemplateOfFile(report.templateFile)) {
            return *std::move(chosen);
        }
    }
    return CashReportTemplate(terminal, report.templateName);
}

}  // namespace

std::shared_ptr<const RenderedReport> RenderCashReport(const Terminal& terminal, const CashReport& report) {
    const ReportTemplate layout = TemplateOfReport(terminal, report);
    const ReportData data = ToReportData(report);
    const ReportResources resources{terminal.Paths.PhotoFolder};
    // A report that already carries expanded HTML takes only the template's page settings. Any
    // other report is laid out on the whole template.
    if (report.expandedHtml) {
        return std::make_shared<const RenderedReport>(layout.page, *report.expandedHtml, data, resources);
    }
    return std::make_shared<const RenderedReport>(layout, data, resources);
}

void ShowOrPrintReport(Terminal& terminal, const CashReport& report) {
    const std::shared_ptr<const RenderedReport> rendered = RenderCashReport(terminal, report);
    // Printing goes to the trimmed report printer name, one copy, with no dialog. Only an accepted
    // job returns here. A refused job is logged and falls through to the preview, so the person
    // still sees the report.
    if (!terminal.settings.ReportsToScreen) {
        const PrintJob job{terminal.settings.ReportPrinter.trimmed(), report.title, QString(), 1};
        const PrintOutcome outcome = terminal.services.printer().Print(*rendered, job);
        if (outcome.accepted) {
            return;
        }
        qWarning("Report \"%s\" not printed: %s", qPrintable(report.title), qPrintable(outcome.reason));
    }
    terminal.reportOutput().ShowReport(rendered, report.title);
}

}  // namespace qv
