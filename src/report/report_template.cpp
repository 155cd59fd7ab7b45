/*
 * Turns a template's text into a ReportTemplate, or reports the first thing wrong with it as a
 * TemplateProblem. ParseTemplate runs two checks in order: first the page settings read from the
 * first qv-page meta element, then the bracket expressions. It fills its output only when both
 * pass. LoadTemplateFile and BuiltInTemplate feed it text from a file on disk or from the
 * program's resources, and one shared meta pattern serves reading, removing and returning the
 * settings element.
 */
#include "report/report_template.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace qv {
namespace {

int LineAt(const QString& text, qsizetype position) {
    return static_cast<int>(QStringView(text).left(position).count(u'\n')) + 1;
}

std::optional<double> Millimetres(QString value) {
    value = value.trimmed();
    if (value.endsWith(QStringLiteral("mm"))) {
        value.chop(2);
    }
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || number < 0.0 || number > 10000.0) {
        return std::nullopt;
    }
    return number;
}

// <meta name="qv-page" content="width: 80mm; height: endless; margin: 1mm; numbers: [Page#] / [TotalPages#]">
const QRegularExpression& PageMeta() {
    static const QRegularExpression pattern(
        QStringLiteral(R"re(<meta\s+name\s*=\s*"qv-page"\s+content\s*=\s*"([^"]*)"\s*/?>)re"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

}  // namespace

QString TemplateProblem::Text() const {
    QString where = file;
    if (line > 0) {
        where += QStringLiteral(", line %1").arg(line);
    }
    return QStringLiteral("Report template %1: %2").arg(where, reason);
}

std::optional<TemplateProblem> ReadPageSettings(const QString& name, const QString& html, ReportPage& page) {
    // Only the first meta element is read, and capture 1 is its content without the quotes.
    const QRegularExpressionMatch match = PageMeta().match(html);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int line = LineAt(html, match.capturedStart());
    const auto problem = [&](const QString& reason) { return TemplateProblem{name, line, reason}; };
    // Starts from the ReportPage defaults, not from `page`. A setting left out of the meta element
    // falls back to its default, and a later duplicate of a key overrides an earlier one.
    ReportPage read;
    for (const QString& part : match.captured(1).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        if (colon < 0) {
            // Parts made only of spaces, such as the tail of "width: 80mm; ", are skipped rather
            // than refused.
            if (part.trimmed().isEmpty()) {
                continue;
            }
            return problem(QStringLiteral("page setting \"%1\" has no value").arg(part.trimmed()));
        }
        const QString key = part.left(colon).trimmed().toLower();
        const QString value = part.mid(colon + 1).trimmed();
        if (key != u"width" && key != u"height" && key != u"margin" && key != u"numbers") {
            return problem(QStringLiteral("unknown page setting \"%1\"").arg(key));
        }
        // The number line is kept as written and is not checked here.
        if (key == u"numbers") {
            read.numberLine = value;
            continue;
        }
        if (key == u"height" && value.compare(QStringLiteral("endless"), Qt::CaseInsensitive) == 0) {
            read.heightMm.reset();
            continue;
        }
        const std::optional<double> mm = Millimetres(value);
        if (!mm) {
            return problem(QStringLiteral("page setting \"%1\" is not a size in millimetres").arg(key));
        }
        if (key == u"width") {
            if (*mm < 10.0) {
                return problem(QStringLiteral("the page is narrower than 10 mm"));
            }
            read.widthMm = *mm;
        } else if (key == u"height") {
            if (*mm < 10.0) {
                return problem(QStringLiteral("the page is lower than 10 mm"));
            }
            read.heightMm = *mm;
        } else {
            read.marginMm = *mm;
        }
    }
    // Checked once all parts are read, so the order of keys does not matter. Width 80 with margin
    // 40 fails because 2 × 40 ≥ 80. An endless page checks only the width.
    if (2 * read.marginMm >= read.widthMm || (read.heightMm && 2 * read.marginMm >= *read.heightMm)) {
        return problem(QStringLiteral("the margins leave no room on the page"));
    }
    // `page` changes only on success; on any problem the caller's settings stay as they were.
    page = read;
    return std::nullopt;
}

QString WithoutPageSettings(const QString& html) {
    QString text = html;
    text.remove(PageMeta());
    return text;
}

QString PageSettingsElement(const QString& html) {
    return PageMeta().match(html).captured(0);
}

std::optional<TemplateProblem> CheckExpressions(const QString& name, const QString& html) {
    // Scans one character at a time so that "[[" can be stepped over and a newline or a second "["
    // ends an expression early.
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html[i] != u'[') {
            continue;
        }
        // A doubled bracket is a literal; both characters are skipped so the second does not open
        // an expression.
        if (i + 1 < html.size() && html[i + 1] == u'[') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < html.size() && html[j] != u']' && html[j] != u'\n' && html[j] != u'[') {
            ++j;
        }
        // Reaching the end, a newline or another "[" first fails, so "[Total\n]" and "[a[b]" are
        // both refused. The message quotes at most 40 characters from the opening bracket.
        if (j >= html.size() || html[j] != u']') {
            return TemplateProblem{name, LineAt(html, i),
                                   QStringLiteral("the expression \"%1\" is never closed")
                                       .arg(html.mid(i, std::min<qsizetype>(j - i, 40)))};
        }
        // Scanning continues after the closing bracket; a lone "]" elsewhere is never examined.
        i = j;
    }
    return std::nullopt;
}

std::optional<TemplateProblem> ParseTemplate(const QString& name, const QString& html, ReportTemplate& out) {
    // The html keeps its meta element; ExpandTemplate and the markup conversion take it out later.
    ReportTemplate parsed{name, html, {}};
    if (auto problem = ReadPageSettings(name, html, parsed.page)) {
        return problem;
    }
    if (auto problem = CheckExpressions(name, html)) {
        return problem;
    }
    out = std::move(parsed);
    return std::nullopt;
}

std::optional<TemplateProblem> LoadTemplateFile(const QString& path, ReportTemplate& out) {
    // Templates are small; anything this large is not one and is not read into memory.
    constexpr qint64 kMaxTemplateBytes = 8 * 1024 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return TemplateProblem{path, 0, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    }
    if (file.size() > kMaxTemplateBytes) {
        return TemplateProblem{path, 0, QStringLiteral("is too large to be a template")};
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // Any invalid UTF-8 sequence refuses the whole file.
    if (decoder.hasError()) {
        return TemplateProblem{path, 0, QStringLiteral("is not UTF-8 text")};
    }
    return ParseTemplate(path, text, out);
}

std::optional<ReportTemplate> BuiltInTemplate(const QString& reportName) {
    // Rejecting "/" and "." keeps the name to a single file directly under the reports resource
    // folder.
    if (reportName.contains(u'/') || reportName.contains(u'.')) {
        return std::nullopt;
    }
    QFile file(QStringLiteral(":/reports/%1.qvr").arg(reportName));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    ReportTemplate builtIn;
    const QString name = QStringLiteral("builtin:") + reportName;
    // A parse problem is not passed on: the caller sees the same empty result as for an unknown
    // name.
    if (ParseTemplate(name, QString::fromUtf8(file.readAll()), builtIn)) {
        return std::nullopt;  // the shipped templates are checked by the tests
    }
    return builtIn;
}

}  // namespace qv
