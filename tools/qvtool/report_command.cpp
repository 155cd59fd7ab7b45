/*
 * Implements qvtool report. RunReportCommand sends the word render to Render and everything else
 * to RunCashReportCommand. Render reads the template source and its option pairs and fills a
 * ReportData with variables from a JSON object and named data sets from JSON arrays. It then loads
 * the template from the built-in set or from a file, lays it out as a RenderedReport with a photo
 * folder, and writes a PDF. Each failure prints one line prefixed "qvtool report:" and returns 1
 * for arguments, data or PDF trouble, or 2 for a template that cannot be had.
 */
#include "report_command.h"

#include "cash_report_command.h"

#include "report/rendered_report.h"
#include "report/report_pdf.h"
#include "report/report_template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <memory>

namespace qv {
namespace {

// Prints the message and hands back the status, so callers can fail in one return statement.
int Fail(int status, const QString& message) {
    std::fprintf(stderr, "qvtool report: %s\n", qPrintable(message));
    return status;
}

// A JSON value as the text a report shows: strings as they are, numbers and truth values written out.
std::optional<QString> AsText(const QJsonValue& value) {
    // Numbers get up to 15 significant digits, so 2.5 gives "2.5", 3 gives "3" and 1e20 gives
    // "1e+20". Null gives an empty text, while arrays and objects have no text and make the caller
    // report an error.
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double:
            return QString::number(value.toDouble(), 'g', 15);
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Null:
            return QString();
        default:
            return std::nullopt;
    }
}

std::optional<QJsonDocument> ReadJson(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read (%2)").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // The parse error's offset is the byte at which parsing stopped, and it is quoted in the
    // message.
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1 is not JSON: %2 at byte %3")
                    .arg(path, parseError.errorString())
                    .arg(parseError.offset);
        return std::nullopt;
    }
    return document;
}

bool ReadVariables(const QString& path, ReportData& data, QString& error) {
    const auto document = ReadJson(path, error);
    if (!document) {
        return false;
    }
    if (!document->isObject()) {
        error = QStringLiteral("%1 must hold one object of variable name -> text").arg(path);
        return false;
    }
    // Every key of the object becomes a variable through data.Set; the first value AsText cannot
    // turn into text stops the whole read at that key.
    const QJsonObject object = document->object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto text = AsText(it.value());
        if (!text) {
            error = QStringLiteral("%1: the variable %2 is not a text").arg(path, it.key());
            return false;
        }
        data.Set(it.key(), *text);
    }
    return true;
}

bool ReadDataSet(const QString& name, const QString& path, ReportData& data, QString& error) {
    const auto document = ReadJson(path, error);
    if (!document) {
        return false;
    }
    if (!document->isArray()) {
        error = QStringLiteral("%1 must hold an array of rows").arg(path);
        return false;
    }
    // Rows live in a shared vector captured by the data set's lookup, so they outlive this
    // function for as long as the lookup does.
    auto rows = std::make_shared<std::vector<QHash<QString, QString>>>();
    for (const QJsonValue& row : document->array()) {
        if (!row.isObject()) {
            // rows->size() + 1 is the 1-based number of the failing row, since only earlier rows
            // have been pushed; a bad third row reads "row 3".
            error = QStringLiteral("%1: row %2 is not an object of field name -> text")
                        .arg(path)
                        .arg(rows->size() + 1);
            return false;
        }
        QHash<QString, QString> fields;
        const QJsonObject object = row.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const auto text = AsText(it.value());
            if (!text) {
                error = QStringLiteral("%1: row %2, field %3 is not a text")
                            .arg(path)
                            .arg(rows->size() + 1)
                            .arg(it.key());
                return false;
            }
            fields.insert(it.key(), *text);
        }
        rows->push_back(std::move(fields));
    }
    // Each data set is its name, its row count and a lookup from record index and field name to
    // text; a field missing from a row gives an empty text through QHash::value.
    data.dataSets.push_back({name, static_cast<int>(rows->size()), [rows](int record, const QString& field) {
                                 return rows->at(record).value(field);
                             }});
    return true;
}

int Render(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return Fail(1, QStringLiteral("usage: qvtool report render TEMPLATE ... --pdf OUT.pdf"));
    }
    const QString source = arguments.first();
    ReportData data;
    QString pdf;
    QString photoFolder;
    QString error;
    // Options come in pairs and i steps over each value. An option that comes last with no value
    // is refused before its name is checked, even an unknown one.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (i + 1 >= arguments.size()) {
            return Fail(1, QStringLiteral("%1 needs a value").arg(option));
        }
        const QString value = arguments[++i];
        if (option == u"--vars") {
            if (!ReadVariables(value, data, error)) {
                return Fail(1, error);
            }
        } else if (option == u"--data") {
            const qsizetype equals = value.indexOf(u'=');
            // equals <= 0 refuses a value with no "=" (index -1) and one starting with "=" (index
            // 0, no name). "rows=r.json" gives the name "rows" and the file "r.json".
            if (equals <= 0) {
                return Fail(1, QStringLiteral("--data takes NAME=FILE.json"));
            }
            if (!ReadDataSet(value.left(equals), value.mid(equals + 1), data, error)) {
                return Fail(1, error);
            }
        } else if (option == u"--pdf") {
            pdf = value;
        } else if (option == u"--foto") {
            photoFolder = value;
        } else {
            return Fail(1, QStringLiteral("unknown option %1").arg(option));
        }
    }
    if (pdf.isEmpty()) {
        return Fail(1, QStringLiteral("--pdf OUT.pdf is needed"));
    }

    ReportTemplate report;
    // "builtin:" has 8 characters, so mid(8) leaves the name: "builtin:menu" looks up "menu". A
    // built-in template gets no default photo folder, so without --foto it stays empty.
    if (source.startsWith(QStringLiteral("builtin:"))) {
        const auto builtIn = BuiltInTemplate(source.mid(8));
        if (!builtIn) {
            return Fail(2, QStringLiteral("there is no built-in template %1").arg(source));
        }
        report = *builtIn;
    } else {
        // LoadTemplateFile returns a problem only on failure; its Text is printed with status 2.
        if (const auto problem = LoadTemplateFile(source, report)) {
            return Fail(2, problem->Text());
        }
        if (photoFolder.isEmpty()) {
            // Without --foto, photos come from a "foto" folder in the template's own directory,
            // taken as an absolute path from the source.
            photoFolder = QFileInfo(source).absoluteDir().filePath(QStringLiteral("foto"));
        }
    }
    const RenderedReport rendered(report, data, ReportResources{photoFolder});
    // WriteReportPdf returns an empty text on success; anything else is the error, printed with
    // status 1.
    error = WriteReportPdf(rendered, pdf, report.name);
    if (!error.isEmpty()) {
        return Fail(1, error);
    }
    // The page size is rounded to whole millimetres, as in "out.pdf: 2 page(s), 210 x 297 mm".
    std::printf("%s: %d page(s), %.0f x %.0f mm\n", qPrintable(pdf), rendered.PageCount(),
                rendered.PageSizeMm().width(), rendered.PageSizeMm().height());
    return 0;
}

}  // namespace

int RunReportCommand(const QStringList& arguments) {
    // value(0) is empty when there are no arguments, so an empty command line also goes to
    // RunCashReportCommand.
    if (arguments.value(0) == u"render") {
        return Render(arguments.mid(1));
    }
    return RunCashReportCommand(arguments);
}

}  // namespace qv
