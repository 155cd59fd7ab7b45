#pragma once

#include <QMarginsF>
#include <QString>

#include <optional>

namespace qv {

// How a report's pages are cut. Receipt printers take endless paper: the page is exactly as long as
// its content. Office printers take pages of a fixed height with margins; long reports then run over
// several pages, table heads repeat on every page and pages may carry a number line.
struct ReportPage {
    double widthMm = 210.0;
    std::optional<double> heightMm;  // empty: endless paper
    double marginMm = 5.0;
    QString numberLine;  // text drawn under each page, "[Page#]" and "[TotalPages#]" replaced
    // A margin of its own on each side in place of `marginMm` (a spreadsheet printed through the
    // engine keeps the margins of its sheet).
    std::optional<QMarginsF> sideMarginsMm;

    bool endless() const { return !heightMm.has_value(); }
    QMarginsF MarginsMm() const {
        return sideMarginsMm.value_or(QMarginsF(marginMm, marginMm, marginMm, marginMm));
    }
    friend bool operator==(const ReportPage&, const ReportPage&) = default;
};

// A template is an HTML document in the subset the rich-text engine renders, with expressions in
// square brackets, bands marked on table rows and page settings in a meta element (see
// docs/report-templates.md). It is data: nothing in it runs and nothing is fetched.
struct ReportTemplate {
    QString name;  // what messages call it: the file path, or "builtin:<name>"
    QString html;  // the document with the page meta element still in it
    ReportPage page;
};

// Why a template was refused: which file, which line (1-based, 0 when the file could not be read at
// all) and what is wrong, in the program's own words.
struct TemplateProblem {
    QString file;
    int line = 0;
    QString reason;

    QString Text() const;
};

// Reads the page settings out of the template's meta element; a document without one keeps the
// defaults. Malformed values are problems, reported with the line of the meta element.
std::optional<TemplateProblem> ReadPageSettings(const QString& name, const QString& html, ReportPage& page);

// Every "[" opens an expression that must close on the same line ("[[" is a literal bracket).
std::optional<TemplateProblem> CheckExpressions(const QString& name, const QString& html);

// The text without its page meta element.
QString WithoutPageSettings(const QString& html);

// The page meta element as it stands in the text; empty when there is none.
QString PageSettingsElement(const QString& html);

// A template from its text: page settings read, expressions checked.
std::optional<TemplateProblem> ParseTemplate(const QString& name, const QString& html, ReportTemplate& out);

// A template from a file (UTF-8). The problem names the file.
std::optional<TemplateProblem> LoadTemplateFile(const QString& path, ReportTemplate& out);

// One of the templates shipped with the program ("frxReport_ChekKuh", ...); empty when unknown.
std::optional<ReportTemplate> BuiltInTemplate(const QString& reportName);

}  // namespace qv
