/*
 * Checks that a template filled with report data and laid out as a RenderedReport has the page
 * sizes and page counts the tests expect, and that the PDF written from it holds the expected
 * text. Numbered supplies data sets whose records produce field values computed from the record
 * index. The fixture's Pdf helper writes into a temporary folder that belongs to that fixture.
 * PdfText reads the PDF back through pdftotext, whose form-feed characters separate the pages.
 * Picture sources are checked by looking up the image resource in the rendered document. A write
 * into a folder that does not exist is checked for its error text and for leaving no file behind.
 */
#include "report/report_pdf.h"
#include "report/template_expansion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>

#include "parsed_template.h"

namespace qv {
namespace {

using test::Template;

ReportDataSet Numbered(const QString& name, int count) {
    return {name, count, [](int record, const QString& field) {
                return field == u"n" ? QStringLiteral("Line %1").arg(record + 1)
                                     : QString::number(record + 1);
            }};
}

// Runs pdftotext in layout mode, sending its output to standard output ("-"), and returns what it
// printed. If the tool is missing or takes longer than 30 seconds, the result is empty or partial
// text, and the callers' content checks then report the failure.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class RenderedReportTest : public ::testing::Test {
  protected:
    // Removed together with its contents when the fixture is destroyed, so each test starts with
    // an empty folder.
    QTemporaryDir folder_;
    // Every call writes to the same out.pdf and expects an empty error string. It also expects
    // that no file with ".part" appended to that name remains next to it.
    QString Pdf(const RenderedReport& report) {
        const QString path = folder_.filePath(QStringLiteral("out.pdf"));
        EXPECT_EQ(WriteReportPdf(report, path, QStringLiteral("test")), QString());
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
        return path;
    }
};

// A receipt on paper 80 mm wide with no fixed height. It has a centred name expression and a table
// row marked as a master band over set S, which prints fields n and k of each record. A closing
// paragraph "end" must come after all rows.
const QString kReceipt = QStringLiteral(
    "<meta name=\"qv-page\" content=\"width: 80mm; height: endless; margin: 1mm\">"
    "<p align=\"center\"><i>[Name]</i></p>"
    "<table width=\"100%\" style=\"border-collapse:collapse\">"
    "<tr data-band=\"master\" data-set=\"S\"><td style=\"border:1px solid\">[S.\"n\"]</td>"
    "<td style=\"border:1px solid\" align=\"center\">[S.\"k\"]</td></tr></table><p>end</p>");

TEST_F(RenderedReportTest, EndlessPaperIsAsLongAsItsContent) {
    ReportData data;
    data.Set(QStringLiteral("Name"), QStringLiteral("Кафе Север"));
    data.dataSets.push_back(Numbered(QStringLiteral("S"), 3));
    // Both reports use the same template and differ only in the number of records in S: 3 for the
    // first, 30 for the second.
    const RenderedReport shortCheck(Template(kReceipt), data, {});
    // Replaces the whole list, so the second report sees only the 30-record set.
    data.dataSets = {Numbered(QStringLiteral("S"), 30)};
    const RenderedReport longCheck(Template(kReceipt), data, {});

    EXPECT_EQ(shortCheck.PageCount(), 1);
    EXPECT_EQ(longCheck.PageCount(), 1);
    EXPECT_DOUBLE_EQ(longCheck.PageSizeMm().width(), 80.0);
    // Ten times the rows must more than triple the height, which leaves room for the name, the
    // margins and the closing line that both reports share.
    EXPECT_GT(longCheck.PageSizeMm().height(), shortCheck.PageSizeMm().height() * 3);

    const QString text = PdfText(Pdf(longCheck));
    EXPECT_TRUE(text.contains(QStringLiteral("Кафе Север"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Line 30"))) << text.toStdString();
    // trimmed() drops the trailing form feed and any blanks, so "end" being last shows that
    // nothing was drawn after the final row.
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("end"))) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 1);  // one PDF page
}

TEST_F(RenderedReportTest, PagesRepeatTheTableHeadAndCarryTheirNumbers) {
    // A page 210 mm wide and 148 mm high. Its numbers setting is a line whose [Page#] and
    // [TotalPages#] are filled in on each page. The thead row is the head expected on every page.
    const ReportTemplate report = Template(QStringLiteral(
        "<meta name=\"qv-page\" content=\"width: 210mm; height: 148mm; margin: 10mm; numbers: Page [Page#] "
        "of "
        "[TotalPages#]\">"
        "<table width=\"100%\"><thead><tr><th>Dish</th><th>Qty</th></tr></thead>"
        "<tr data-band=\"master\" data-set=\"S\"><td>[S.\"n\"]</td><td>[S.\"k\"]</td></tr></table>"));
    ReportData data;
    // 80 records on a 148 mm high page must overflow onto several pages. The ASSERT below requires
    // this before the per-page checks run.
    data.dataSets.push_back(Numbered(QStringLiteral("S"), 80));
    const RenderedReport rendered(report, data, {});
    ASSERT_GT(rendered.PageCount(), 1);

    // SkipEmptyParts drops the empty piece after the final form feed, leaving exactly one string
    // per page.
    const QStringList pages = PdfText(Pdf(rendered)).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), rendered.PageCount());
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Dish"))) << "page " << i + 1;
        // For example, i = 1 in a three-page PDF expects "Page 2 of 3".
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())))
            << pages[i].toStdString();
    }
    // The last record, numbered 80, must land on the final page.
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Line 80")));
}

TEST_F(RenderedReportTest, PicturesComeOnlyFromThePhotoFolderByBareNameAndFromCharts) {
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The same red 20×10 picture is saved twice: once directly in the temporary folder and once in
    // its foto subfolder. Only the copy reached through the photo folder is expected to load.
    ASSERT_TRUE(logo.save(folder_.filePath(QStringLiteral("logo.png"))));
    QDir(folder_.path()).mkdir(QStringLiteral("foto"));
    ASSERT_TRUE(logo.save(folder_.filePath(QStringLiteral("foto/logo.png"))));
    const ReportResources resources{folder_.filePath(QStringLiteral("foto"))};
    ReportData data;
    data.dataSets.push_back(Numbered(QStringLiteral("S"), 4));

    struct Case {
        QString source;
        bool loads;
    };
    // Only a bare name after foto: and a chart over a set present in the data are expected to
    // load. A parent-directory step, an absolute path after foto:, a plain path, a file URL, an
    // http URL and a chart over an absent set must all stay empty. The chart sources write &amp;
    // because they sit inside an HTML attribute.
    const Case cases[] = {
        {QStringLiteral("foto:logo.png"), true},
        {QStringLiteral("foto:../logo.png"), false},
        {QStringLiteral("foto:%1").arg(folder_.filePath(QStringLiteral("logo.png"))), false},
        {folder_.filePath(QStringLiteral("logo.png")), false},
        {QStringLiteral("file://%1").arg(folder_.filePath(QStringLiteral("logo.png"))), false},
        {QStringLiteral("http://127.0.0.1:9/logo.png"), false},
        {QStringLiteral("chart:S?label=n&amp;value=k&amp;width=300&amp;height=120"), true},
        {QStringLiteral("chart:Missing?label=n&amp;value=k"), false},
    };
    for (const Case& c : cases) {
        const RenderedReport rendered(Template(QStringLiteral("<p><img src=\"%1\"></p>").arg(c.source)), data,
                                      resources);
        // Takes the first image fragment of the document's first block. If there is none, a
        // default format with an empty name is used, and looking up its resource then yields no
        // picture.
        const QTextImageFormat image = [&] {
            for (auto it = rendered.Document().begin().begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()) {
                    return it.fragment().charFormat().toImageFormat();
                }
            }
            return QTextImageFormat();
        }();
        const QImage loaded =
            rendered.Document().resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        // A width above 1 counts as loaded, so an empty image or one a single pixel wide counts as
        // not loaded. The logo is 20 pixels wide.
        EXPECT_EQ(loaded.width() > 1, c.loads) << c.source.toStdString();
        // The chart asks for width=300 and height=120, so 600×240 is exactly twice each side.
        if (c.source.startsWith(QStringLiteral("chart:S"))) {
            EXPECT_EQ(loaded.size(), QSize(600, 240));  // drawn at twice the size shown
        }
    }
}

TEST_F(RenderedReportTest, AFolderThatCannotBeWrittenIsSaidAndLeavesNoFile) {
    const RenderedReport rendered(Template(QStringLiteral("<p>x</p>")), {}, {});
    // The subfolder "missing" is never created, so writing beneath it has to fail.
    const QString path = folder_.filePath(QStringLiteral("missing/out.pdf"));
    const QString error = WriteReportPdf(rendered, path, QStringLiteral("t"));
    // The returned text must name the missing folder, and the target file must not exist
    // afterwards.
    EXPECT_TRUE(error.contains(QStringLiteral("missing"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace qv
