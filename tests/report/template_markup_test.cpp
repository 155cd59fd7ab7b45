// A template read into the rich-text engine and written back by it keeps its page settings, bands
// and named elements, also after the text was edited there.
#include "report/template_markup.h"

#include "report/html_elements.h"
#include "report/report_template.h"
#include "report/template_expansion.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qv {
namespace {

// What the rich-text view does to a template: read it, let `edit` change the document, write it.
QString ThroughRichText(const QString& html, const std::function<void(QTextDocument&)>& edit = {}) {
    // ToRichTextHtml prepares the template for QTextDocument. FromRichTextHtml rebuilds the
    // template from the document's own HTML, and it also receives the page settings element taken
    // from the input.
    QTextDocument document;
    document.setHtml(ToRichTextHtml(html));
    // With no edit given, the document goes straight from reading to writing.
    if (edit) {
        edit(document);
    }
    return FromRichTextHtml(document.toHtml(), PageSettingsElement(html));
}

// The element carrying `attribute` with `value`; its tag name and start tag.
std::optional<HtmlElement> ElementWith(const QString& html, const QString& attribute, const QString& value) {
    // Each search resumes at the end of the previous match's start tag, so every element carrying
    // the attribute is seen once, in document order. If no element has a value equal to `value`,
    // the result is empty.
    qsizetype from = 0;
    while (auto element = FindElementWithAttribute(html, attribute, from)) {
        if (element->Attribute(attribute) == value) {
            return element;
        }
        from = element->startTagEnd;
    }
    return std::nullopt;
}

// Reads html the way the rich-text engine does and returns only its text, without markup.
QString PlainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

TEST(TemplateMarkup, AttributesComeBackOnTheElementThatHadThem) {
    struct Case {
        const char* html;
        const char* id;       // the id looked for afterwards
        const char* tag;      // the element it must be on
        const char* content;  // text that element must hold
        const char* other;    // another attribute of it, "name=value", or empty
    };
    // The ids sit on a paragraph, a heading, a table row, an empty cell, a table, an image, an
    // inline span and a div. The last id is full of ';', '=' and an entity, and it must come back
    // exactly in its raw form.
    const Case cases[] = {
        {"<p id=\"Memo1\" data-visible=\"false\">Итого</p>", "Memo1", "p", "Итого", "data-visible=false"},
        {"<h2 id=\"Head\">Заголовок</h2>", "Head", "h2", "Заголовок", ""},
        {"<table><tr id=\"Footer1\"><td>a</td><td>b</td></tr></table>", "Footer1", "tr", "ab", ""},
        {"<table><tr><td id=\"Empty\"></td><td>b</td></tr></table>", "Empty", "td", "", ""},
        {"<table id=\"Lines\" width=\"100%\"><tr><td>x</td></tr></table>", "Lines", "table", "x", ""},
        {"<p><img id=\"Logo\" src=\"qv:logo.png\" width=\"76\" height=\"76\"> Кафе</p>", "Logo", "img", "",
         ""},
        {"<p>до <span id=\"Tip\" data-visible=\"false\"><b>чаевые</b></span> после</p>", "Tip", "span",
         "чаевые", "data-visible=false"},
        {"<div id=\"Block\"><p>один</p><p>два</p></div><p>три</p>", "Block", "div", "одиндва", ""},
        {"<p id=\"a;b=c &amp; d\">x</p>", "a;b=c &amp; d", "p", "x", ""},
    };
    for (const Case& c : cases) {
        const QString restored = ThroughRichText(QString::fromUtf8(c.html));
        const auto element = ElementWith(restored, QStringLiteral("id"), QString::fromUtf8(c.id));
        ASSERT_TRUE(element) << c.html << "\n" << restored.toStdString();
        EXPECT_EQ(element->tagName, QString::fromLatin1(c.tag)) << c.html;
        // The content runs from the end of the start tag to contentEnd. It is read as plain text
        // with line breaks removed, so the div's "<p>один</p><p>два</p>" compares as "одиндва".
        const QString content =
            restored.mid(element->startTagEnd, element->contentEnd - element->startTagEnd);
        EXPECT_EQ(PlainText(content).remove(u'\n').trimmed(), QString::fromUtf8(c.content)) << c.html;
        // An empty `other` means no further attribute is checked.
        if (*c.other != '\0') {
            const QStringList other = QString::fromLatin1(c.other).split(u'=');
            EXPECT_EQ(element->Attribute(other[0]), other[1]) << c.html;
        }
        // Any "qv:" left in the output fails the case, except the logo's own qv:logo.png source.
        // No zero-width space (U+200B) may remain either.
        EXPECT_FALSE(restored.contains(QStringLiteral("qv:"), Qt::CaseSensitive) &&
                     !restored.contains(QStringLiteral("qv:logo")))
            << "a marker was left: " << restored.toStdString();
        EXPECT_FALSE(restored.contains(QChar(0x200B))) << c.html;
    }
}

// The service check's shape: page settings, a head row, a band of lines with groups, a named footer.
const char* const kCheck = R"(<!DOCTYPE html>
<meta name="qv-page" content="width: 80mm; height: endless; margin: 1mm">
<html><body>
<p align="center"><b>[Naznach]</b></p>
<table width="100%" cellspacing="0" cellpadding="3" style="border-collapse: collapse;">
<thead><tr><th style="border: 1px solid;">Наименование</th><th style="border: 1px solid;">Кол</th></tr></thead>
<tr data-band="group-header" data-set="Lines" data-group="station"><td colspan="2">[Lines."station"]</td></tr>
<tr data-band="master" data-set="Lines"><td style="border: 1px solid;">[Lines."dish"]</td><td style="border: 1px solid;">[Lines."qty"]</td></tr>
<tr data-band="group-footer" data-set="Lines" data-group="station"><td colspan="2">—</td></tr>
</table>
<p id="Footer1" data-visible="false">Memo text</p>
</body></html>)";

// Three lines for kCheck. Two share one station and the third has another, so grouping on station
// yields two groups.
ReportData CheckData() {
    ReportData data;
    data.Set(QStringLiteral("Naznach"), QStringLiteral("Чек для кухни"));
    struct Line {
        const char* station;
        const char* dish;
        const char* qty;
    };
    // Static, so the captureless lambda below can refer to it and it outlives the data set.
    static const Line lines[] = {{"Горячий", "Борщ", "2"}, {"Горячий", "Плов", "1"}, {"Бар", "Морс", "3"}};
    data.dataSets.push_back(ReportDataSet{QStringLiteral("Lines"), 3, [](int record, const QString& field) {
                                              const Line& line = lines[record];
                                              // Any field other than station or dish reads the
                                              // quantity.
                                              return QString::fromUtf8(field == u"station" ? line.station
                                                                       : field == u"dish"  ? line.dish
                                                                                           : line.qty);
                                          }});
    return data;
}

TEST(TemplateMarkup, AnEditedCheckStillRepeatsItsBandHidesItsFooterAndKeepsItsPage) {
    const QString original = QString::fromUtf8(kCheck);
    // Replaces the hidden footer's text and makes the head cell italic, editing the document
    // directly the way the rich-text view would.
    const QString edited = ThroughRichText(original, [](QTextDocument& document) {
        QTextCursor found = document.find(QStringLiteral("Memo text"));
        ASSERT_FALSE(found.isNull());
        found.insertText(QStringLiteral("Приятного аппетита"));
        QTextCursor head = document.find(QStringLiteral("Наименование"));
        QTextCharFormat italic;
        italic.setFontItalic(true);
        head.mergeCharFormat(italic);
    });
    ReportTemplate report;
    // The edited template must still parse and keep the 80 mm endless page with the 1 mm margin
    // from kCheck.
    ASSERT_FALSE(ParseTemplate(QStringLiteral("edited.qvr"), edited, report)) << edited.toStdString();
    EXPECT_DOUBLE_EQ(report.page.widthMm, 80.0);
    EXPECT_TRUE(report.page.endless());
    EXPECT_DOUBLE_EQ(report.page.marginMm, 1.0);

    ReportData data = CheckData();
    QString text = PlainText(ExpandTemplate(report, data));
    EXPECT_EQ(text.count(QStringLiteral("Горячий")), 1) << text.toStdString();  // one group header each
    // The group footer row prints a dash once per group, so two stations give two dashes.
    EXPECT_EQ(text.count(QStringLiteral("—")), 2);
    for (const char* dish : {"Борщ", "Плов", "Морс"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(dish))) << dish;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Приятного аппетита")));  // hidden until a rule shows it
    // Showing Footer1 by rule brings back the footer with its edited text and none of the old
    // text.
    data.Show(QStringLiteral("Footer1"), true);
    text = PlainText(ExpandTemplate(report, data));
    EXPECT_TRUE(text.contains(QStringLiteral("Приятного аппетита")));
    EXPECT_FALSE(text.contains(QStringLiteral("Memo text")));

    // A second round through the view changes nothing more.
    EXPECT_EQ(ThroughRichText(edited).toStdString(), edited.toStdString());
    // The built-in template is compared after its first pass rather than with its source. The
    // first pass may reformat it, but a second pass must leave it as it is.
    const QString builtIn = ThroughRichText(BuiltInTemplate(QStringLiteral("frxReport_ChekKuh"))->html);
    EXPECT_EQ(ThroughRichText(builtIn).toStdString(), builtIn.toStdString());
}

TEST(TemplateMarkup, AMarkerDeletedWithItsTextTakesOnlyItsOwnAttributes) {
    const QString html = QStringLiteral(
        "<p id=\"Gone\">удалить</p><table><tr data-band=\"master\" "
        "data-set=\"S\"><td>[S.\"a\"]</td></tr></table>");
    // Removes the whole first block, text and all, which is the paragraph that carried id Gone.
    const QString edited = ThroughRichText(html, [](QTextDocument& document) {
        QTextCursor cursor(document.firstBlock());
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.removeSelectedText();
    });
    // The deleted paragraph's id must not reappear on any other element.
    EXPECT_FALSE(ElementWith(edited, QStringLiteral("id"), QStringLiteral("Gone")));
    // The band attributes must stay on the tr of the table that followed, with data-set intact.
    const auto band = ElementWith(edited, QStringLiteral("data-band"), QStringLiteral("master"));
    ASSERT_TRUE(band);
    EXPECT_EQ(band->tagName, QStringLiteral("tr"));
    EXPECT_EQ(band->Attribute(QStringLiteral("data-set")), QStringLiteral("S"));
}

}  // namespace
}  // namespace qv
