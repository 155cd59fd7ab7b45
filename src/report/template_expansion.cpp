/*
 * Expands a report template into the HTML the rich-text engine lays out. ExpandTemplate strips the
 * page meta element, then keeps or drops each element with an id by the data's shown flags, then
 * walks the document for runs of band rows. Text between runs has its expressions substituted
 * against first records. Each run is repeated once per record of its data set by RepeatBand.
 * Substitute and ValueOf resolve each bracket expression and insert its value as escaped text,
 * with line breaks turned into <br/>.
 */
#include "report/template_expansion.h"

#include "report/html_elements.h"

#include <QRegularExpression>

namespace qv {
namespace {

const QString kId = QStringLiteral("id");
const QString kVisible = QStringLiteral("data-visible");
const QString kBand = QStringLiteral("data-band");
const QString kSet = QStringLiteral("data-set");
const QString kGroup = QStringLiteral("data-group");

// Escaping comes first so the inserted <br/> is not escaped itself. Line endings are folded before
// breaks are inserted, so "a\r\nb" gives "a<br/>b" with one break, not two.
QString AsHtmlText(const QString& value) {
    QString text = value.toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("<br/>"));
    return text;
}

// The record a band is being repeated for; outside bands every set shows its first record.
struct Current {
    const ReportDataSet* set = nullptr;
    int record = 0;
};

QString ValueOf(QString expression, const ReportData& data, Current current) {
    // A quote written as the entity &quot; counts as a plain quote, so [Set.&quot;field&quot;]
    // reads the same as [Set."field"].
    expression.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Matches a set name without dots, quotes or spaces, then a dot, then a quoted field. Anything
    // else, such as [Total], is looked up as a variable by its trimmed text.
    static const QRegularExpression field(QStringLiteral(R"re(^\s*([^."\s]+)\s*\.\s*"([^"]*)"\s*$)re"));
    const QRegularExpressionMatch match = field.match(expression);
    if (!match.hasMatch()) {
        return data.variables.value(expression.trimmed());
    }
    const ReportDataSet* set = data.DataSet(match.captured(1));
    if (!set) {
        return {};
    }
    // The band's record applies only to the band's own set. Inside a band over Items at record 3,
    // [Items."Price"] reads record 3 while [Head."No"] reads record 0.
    const int record = set == current.set ? current.record : 0;
    return set->Field(record, match.captured(2));
}

QString Substitute(const QString& text, const ReportData& data, Current current) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'[', i);
        if (open < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, open - i);
        // The doubled bracket yields one literal "[" and scanning resumes after both characters.
        if (open + 1 < text.size() && text[open + 1] == u'[') {
            out += u'[';
            i = open + 2;
            continue;
        }
        // This search does not stop at a newline or another "["; it takes the next "]" anywhere in
        // the text.
        const qsizetype close = text.indexOf(u']', open + 1);
        if (close < 0) {  // refused when the template was read; kept as it stands
            out += QStringView(text).mid(open);
            break;
        }
        out += AsHtmlText(ValueOf(text.mid(open + 1, close - open - 1), data, current));
        i = close + 1;
    }
    return out;
}

QString ApplyVisibility(QString html, const ReportData& data) {
    qsizetype from = 0;
    // The search resumes just after a kept element's start tag, not after its end, so elements
    // with an id nested inside it are visited too.
    while (auto element = FindElementWithAttribute(html, kId, from)) {
        const QString id = element->Attribute(kId);
        // An element shows unless its data-visible is "false" in any case. An entry in data.shown
        // for its id overrides that either way.
        const bool byDefault =
            element->Attribute(kVisible).compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0;
        if (!data.shown.value(id, byDefault)) {
            // A hidden element goes together with everything it contains, and the search resumes
            // where it stood.
            html.remove(element->start, element->end - element->start);
            from = element->start;
            continue;
        }
        // Only data-visible is taken out of a kept element; its id stays in the output.
        const QString tag = WithoutAttribute(element->startTag, kVisible);
        html.replace(element->start, element->startTagEnd - element->start, tag);
        from = element->start + tag.size();
    }
    return html;
}

struct BandRow {
    QString kind;  // "master", "group-header", "group-footer"
    QString group;
    QString text;  // the row with the band attributes taken out
};

BandRow ReadBandRow(const QString& html, const HtmlElement& element) {
    BandRow row{element.Attribute(kBand).toLower(), element.Attribute(kGroup), {}};
    QString tag = element.startTag;
    for (const QString& attribute : {kBand, kSet, kGroup}) {
        tag = WithoutAttribute(tag, attribute);
    }
    // The row's text is its start tag without data-band, data-set and data-group, followed by
    // everything after that tag up to the element's end.
    row.text = tag + html.mid(element.startTagEnd, element.end - element.startTagEnd);
    return row;
}

// The band rows of one data set that stand one after the other; `end` is just after the last.
std::vector<BandRow> ReadBandRun(const QString& html, const HtmlElement& first, qsizetype& end) {
    const QString setName = first.Attribute(kSet);
    std::vector<BandRow> rows{ReadBandRow(html, first)};
    end = first.end;
    // Whitespace between rows is skipped and not kept. The run stops at the first element that is
    // not a band row of the same set, including a band row of another set.
    for (;;) {
        qsizetype next = end;
        while (next < html.size() && html[next].isSpace()) {
            ++next;
        }
        const auto element = ElementAt(html, next);
        if (!element || element->Attribute(kBand).isEmpty() || element->Attribute(kSet) != setName) {
            return rows;
        }
        rows.push_back(ReadBandRow(html, *element));
        end = element->end;
    }
}

QString RepeatBand(const std::vector<BandRow>& rows, const ReportDataSet* set, const ReportData& data) {
    // A band whose data set does not exist yields nothing, so its rows vanish from the output.
    if (!set) {
        return {};
    }
    QString groupField;
    // The group field is that of the last group row in the run; if that row has no data-group, no
    // grouping happens.
    for (const BandRow& row : rows) {
        if (row.kind == u"group-header" || row.kind == u"group-footer") {
            groupField = row.group;
        }
    }
    const auto emitRows = [&](QString& out, const QString& kind, int record) {
        for (const BandRow& row : rows) {
            const bool master = row.kind != u"group-header" && row.kind != u"group-footer";
            // Rows whose kind is neither group-header nor group-footer count as master rows. Rows
            // of one kind come out in template order, each substituted against the given record.
            if ((kind == u"master" && master) || row.kind == kind) {
                out += Substitute(row.text, data, Current{set, record});
            }
        }
    };
    QString out;
    // Take City values A, A, B. Record 0 emits the A header and a master. Record 1 emits a master.
    // Record 2 emits the footer for record 1, the B header and a master. After the loop comes the
    // footer for record 2. A set with no records emits nothing, not even a footer.
    for (int record = 0; record < set->recordCount; ++record) {
        const bool newGroup =
            !groupField.isEmpty() &&
            (record == 0 || set->Field(record, groupField) != set->Field(record - 1, groupField));
        if (newGroup && record > 0) {
            emitRows(out, QStringLiteral("group-footer"), record - 1);
        }
        if (newGroup) {
            emitRows(out, QStringLiteral("group-header"), record);
        }
        emitRows(out, QStringLiteral("master"), record);
    }
    if (!groupField.isEmpty() && set->recordCount > 0) {
        emitRows(out, QStringLiteral("group-footer"), set->recordCount - 1);
    }
    return out;
}

}  // namespace

QString ExpandTemplate(const ReportTemplate& report, const ReportData& data) {
    // Visibility is applied before bands are read, so a hidden band row never repeats.
    const QString html = ApplyVisibility(WithoutPageSettings(report.html), data);
    QString out;
    out.reserve(html.size() * 2);
    qsizetype done = 0;
    // Each search starts after the previous run, so band rows nested inside a repeated row are not
    // expanded on their own; they repeat as part of its text.
    while (auto band = FindElementWithAttribute(html, kBand, done)) {
        // Text outside bands is substituted with no current set, so every field there reads record
        // 0.
        out += Substitute(html.mid(done, band->start - done), data, {});
        qsizetype runEnd = band->end;
        const std::vector<BandRow> rows = ReadBandRun(html, *band, runEnd);
        out += RepeatBand(rows, data.DataSet(band->Attribute(kSet)), data);
        done = runEnd;
    }
    out += Substitute(html.mid(done), data, {});
    return out;
}

}  // namespace qv
