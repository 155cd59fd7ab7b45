/*
 * Checks two functions. ExpandTemplate turns a parsed template and ReportData into HTML.
 * ParseTemplate reads a template's page settings and reports problems together with their line.
 * Rows builds data sets from literal field tables. Visible reduces expanded HTML to its text, with
 * a '|' standing for each tag, so results can be compared as a reader would see them. The cases
 * cover escaping of values, bracket escapes, master bands repeated with group header and footer
 * rows, elements shown or hidden by id rules, and page settings read into ReportPage.
 */
#include "report/template_expansion.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "parsed_template.h"

namespace qv {
namespace {

using test::Template;

// Rows of a set as a table of field name -> text.
ReportDataSet Rows(const QString& name, std::vector<QHash<QString, QString>> rows) {
    // The rows live in a shared_ptr, so the returned lambda keeps them alive after Rows returns,
    // and every copy of the set shares one table. A field missing from a row reads as an empty
    // string, which is what QHash::value returns.
    auto shared = std::make_shared<std::vector<QHash<QString, QString>>>(std::move(rows));
    return {name, static_cast<int>(shared->size()),
            [shared](int record, const QString& field) { return shared->at(record).value(field); }};
}

// The expanded text with tags and blanks between them taken out, for comparing what a reader sees.
QString Visible(const QString& html) {
    QString text = html;
    // Each tag becomes one '|'. For example, "<p>a</p><p>b</p>" becomes "|a||b|".
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral("|"));
    // Any run of '|' and whitespace that follows a '|' collapses into one '|', so the example
    // above reads "|a|b|" and newlines between rows vanish. Blanks before a tag stay, as in
    // "discount |5|" below.
    text.replace(QRegularExpression(QStringLiteral(R"(\|[\s|]*)")), QStringLiteral("|"));
    return text;
}

TEST(TemplateExpansion, ExpressionsBecomeTheirText) {
    struct Case {
        const char* html;
        const char* expected;
    };
    // Values are HTML-escaped, so '<' becomes &lt;. '[[' writes a literal '['. A line break in a
    // value becomes <br/>. Unknown names and unknown sets give nothing. A field name may be quoted
    // with '"' or with &quot;. A quote in a value used inside an attribute becomes &quot;. A value
    // that itself looks like an expression is not expanded again.
    const Case cases[] = {
        {"<p>[Name_Zavd]</p>", "<p>Café &lt;Север&gt;</p>"},
        {"<p>[Unknown]</p>", "<p></p>"},
        {"<p>[[x]</p>", "<p>[x]</p>"},
        {"<p>[Lines]</p>", "<p>one<br/>two</p>"},
        {"<p>[Chek.\"nam_bludo\"] [Chek.&quot;kol_bludo&quot;]</p>", "<p>Борщ 2</p>"},
        {"<p>[NoSet.\"x\"]</p>", "<p></p>"},
        {"<img src=\"[Logo]\">", "<img src=\"a&quot;b\">"},
        {"<p>[Nested]</p>", "<p>[Name_Zavd]</p>"},
    };
    ReportData data;
    data.Set(QStringLiteral("Name_Zavd"), QStringLiteral("Café <Север>"));
    // "\r\n" counts as a single break: the expected text has only one <br/>.
    data.Set(QStringLiteral("Lines"), QStringLiteral("one\r\ntwo"));
    data.Set(QStringLiteral("Logo"), QStringLiteral("a\"b"));
    data.Set(QStringLiteral("Nested"), QStringLiteral("[Name_Zavd]"));
    // Set Chek has a single record, so [Chek."field"] outside any band reads that record.
    data.dataSets.push_back(
        Rows(QStringLiteral("Chek"), {{{QStringLiteral("nam_bludo"), QStringLiteral("Борщ")},
                                       {QStringLiteral("kol_bludo"), QStringLiteral("2")}}}));
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandTemplate(Template(QString::fromUtf8(c.html)), data), QString::fromUtf8(c.expected))
            << c.html;
    }
}

TEST(TemplateExpansion, AMasterBandRepeatsPerRecordWithGroupRows) {
    // Band rows are tr elements marked with data-band and data-set. Group rows also name a field
    // in data-group; a change in that field closes one group and opens the next. The first and
    // last rows have no band and appear once, in place.
    const ReportTemplate report = Template(QStringLiteral(
        "<meta name=\"qv-page\" content=\"width: 80mm\">"
        "<table><tr><th>Head [Title]</th></tr>\n"
        "<tr data-band=\"group-header\" data-set=\"S\" data-group=\"g\"><td>G [S.\"g\"]</td></tr>\n"
        "<tr data-band=\"master\" data-set=\"S\"><td>[S.\"n\"]</td></tr>\n"
        "<tr data-band=\"group-footer\" data-set=\"S\" data-group=\"g\"><td>end [S.\"g\"]</td></tr>\n"
        "<tr><td>after</td></tr></table>"));
    ReportData data;
    data.Set(QStringLiteral("Title"), QStringLiteral("T"));
    data.dataSets.push_back(
        Rows(QStringLiteral("S"),
             {{{QStringLiteral("g"), QStringLiteral("A")}, {QStringLiteral("n"), QStringLiteral("1")}},
              {{QStringLiteral("g"), QStringLiteral("A")}, {QStringLiteral("n"), QStringLiteral("2")}},
              {{QStringLiteral("g"), QStringLiteral("B")}, {QStringLiteral("n"), QStringLiteral("3")}}}));
    const QString html = ExpandTemplate(report, data);
    // Records 1 and 2 share g = A and record 3 has g = B. The footer of A therefore comes after
    // record 2 and before the header of B.
    EXPECT_EQ(Visible(html), QStringLiteral("|Head T|G A|1|2|end A|G B|3|end B|after|"));
    // The band markers and the page meta element are both gone from the output.
    EXPECT_FALSE(html.contains(QStringLiteral("data-band")));
    EXPECT_FALSE(html.contains(QStringLiteral("qv-page")));

    data.dataSets.clear();  // a set nobody supplied has no records: its band disappears
    EXPECT_EQ(Visible(ExpandTemplate(report, data)), QStringLiteral("|Head T|after|"));
}

TEST(TemplateExpansion, RulesShowAndHideNamedElements) {
    // Memo9 starts hidden through data-visible="false"; the other elements with ids start shown.
    const ReportTemplate report = Template(QStringLiteral(
        "<p id=\"Memo18\">discount <b>[D]</b></p><div id=\"Footer1\"><p>f</p><div>inner</div></div>"
        "<p id=\"Memo9\" data-visible=\"false\">service</p><p>rest</p>"));
    struct Case {
        std::vector<std::pair<const char*, bool>> rules;
        const char* visible;
    };
    // With no rules, the starting visibility stands. Hiding Memo18 also drops its nested <b>.
    // Hiding Footer1 drops its inner div too, and a rule can show Memo9 although it starts hidden.
    // A rule for an id that is not in the template changes nothing.
    const Case cases[] = {
        {{}, "|discount |5|f|inner|rest|"},
        {{{"Memo18", false}}, "|f|inner|rest|"},
        {{{"Footer1", false}, {"Memo9", true}}, "|discount |5|service|rest|"},
        {{{"Memo77", false}}, "|discount |5|f|inner|rest|"},
    };
    for (const Case& c : cases) {
        ReportData data;
        data.Set(QStringLiteral("D"), QStringLiteral("5"));
        for (const auto& [id, shown] : c.rules) {
            data.Show(QString::fromLatin1(id), shown);
        }
        const QString html = ExpandTemplate(report, data);
        EXPECT_EQ(Visible(html), QString::fromLatin1(c.visible));
        // The data-visible attribute is removed from the output, whatever the rules are.
        EXPECT_FALSE(html.contains(QStringLiteral("data-visible")));
    }
}

TEST(TemplateReading, ProblemsNameTheLine) {
    struct Case {
        const char* html;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"<p>ok</p>\n<p>[Name_Zavd</p>\n", 2, "never closed"},
        {"<p>[a]</p>\n\n<p>[b\n]</p>", 3, "never closed"},
        {"<p>[x [y]]</p>", 1, "never closed"},
        {"\n<meta name=\"qv-page\" content=\"width: wide\">", 2, "width"},
        {"<meta name=\"qv-page\" content=\"colour: red\">", 1, "unknown page setting"},
        {"<meta name=\"qv-page\" content=\"width: 80mm; margin: 40mm\">", 1, "margins"},
    };
    for (const Case& c : cases) {
        ReportTemplate report;
        // ParseTemplate returns an empty optional on success and a problem otherwise. The name
        // given here, "t.qvr", appears in Text() as "t.qvr, line N".
        const auto problem = ParseTemplate(QStringLiteral("t.qvr"), QString::fromUtf8(c.html), report);
        ASSERT_TRUE(problem) << c.html;
        EXPECT_EQ(problem->line, c.line) << c.html;
        EXPECT_TRUE(problem->reason.contains(QString::fromUtf8(c.reason))) << problem->Text().toStdString();
        EXPECT_TRUE(problem->Text().contains(QStringLiteral("t.qvr, line %1").arg(c.line)));
    }
}

TEST(TemplateReading, PageSettings) {
    struct Case {
        const char* content;
        ReportPage page;
    };
    // A width without a unit is taken as millimetres, so 210 gives 210.0. "endless" leaves the
    // height empty. The numbers line is kept as written, with its expressions not yet filled in.
    const Case cases[] = {
        {"width: 80mm; height: endless; margin: 1mm", {80.0, std::nullopt, 1.0, {}}},
        {"width: 210; height: 297mm; margin: 10mm; numbers: Стр. [Page#] из [TotalPages#]",
         {210.0, 297.0, 10.0, QStringLiteral("Стр. [Page#] из [TotalPages#]")}},
    };
    for (const Case& c : cases) {
        ReportTemplate report;
        const QString html = QStringLiteral("<meta name=\"qv-page\" content=\"%1\"><p>x</p>")
                                 .arg(QString::fromUtf8(c.content));
        // Parsing must succeed here, so a returned problem fails the case.
        ASSERT_FALSE(ParseTemplate(QStringLiteral("t"), html, report)) << c.content;
        EXPECT_EQ(report.page, c.page) << c.content;
    }
}

}  // namespace
}  // namespace qv
