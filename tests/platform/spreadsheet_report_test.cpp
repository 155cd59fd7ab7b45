// A sheet on paper through the report engine: laid out as a PDF and read back with pdftotext, for
// its texts, where they stand on the page and which of them share a line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/spreadsheet.h"
#include "platform/spreadsheet_report.h"
#include "report/rendered_report.h"
#include "report/report_pdf.h"

namespace qv {
namespace {

QString Pdftotext(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

CellStyle Style(HorizontalAlignment horizontal, bool wrap = false, bool bold = false) {
    CellStyle style;
    style.horizontal = horizontal;
    style.wrap = wrap;
    style.bold = bold;
    style.size = 12;
    style.fontName = QStringLiteral("DejaVu Serif");
    return style;
}

// Where a word's box starts on the page, in points, as pdftotext -bbox gives it.
struct WordBox {
    double x = -1;
    double y = -1;
};

class SpreadsheetReport : public ::testing::Test {
  protected:
    // The sheet written as a PDF; its pages' texts as pdftotext -layout reads them.
    QString Print(const SpreadsheetSheet& sheet) {
        const std::shared_ptr<const RenderedReport> rendered = RenderSpreadsheet(sheet);
        pages_ = rendered->PageCount();
        EXPECT_EQ(rendered->PageSizeMm(), QSizeF(210, 297));
        const QString error = WriteReportPdf(*rendered, Pdf(), QStringLiteral("sheet"));
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // Blanks of texts that do not wrap are unbreakable ones on paper.
        return Pdftotext({QStringLiteral("-layout"), Pdf(), QStringLiteral("-")}).replace(QChar(0xA0), u' ');
    }

    WordBox FirstBoxOf(const QString& word) const {
        const QString boxes = Pdftotext({QStringLiteral("-bbox"), Pdf(), QStringLiteral("-")});
        const QRegularExpression pattern(
            QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>%1</word>)re")
                .arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch match = pattern.match(boxes);
        if (!match.hasMatch()) {
            return {};
        }
        return {match.captured(1).toDouble(), match.captured(2).toDouble()};
    }

    QString Pdf() const { return dir_.filePath(QStringLiteral("sheet.pdf")); }

    QTemporaryDir dir_;
    int pages_ = 0;
};

TEST_F(SpreadsheetReport, CellsKeepTheirTextsPlacesAndMerges) {
    SpreadsheetSheet sheet;
    sheet.SetColumnWidth(1, 1);
    sheet.SetColumnWidth(2, 12);
    sheet.SetColumnWidth(3, 60);
    sheet.SetColumnWidth(4, 12);
    // A left text and a right text that both run on over the empty cell between them share one line.
    sheet.SetCell({1, 2}, QStringLiteral("Ромашка-и-партнёры"), Style(HorizontalAlignment::Left));
    sheet.SetCell({1, 4}, QStringLiteral("16 марта 2023 года"), Style(HorizontalAlignment::Right));
    sheet.SetCell({3, 2}, QStringLiteral("Объединённая"), Style(HorizontalAlignment::Center, false, true));
    sheet.Merge({{3, 2}, {3, 4}});
    // Texts are texts: no markup, no expression of a template.
    sheet.SetCell({5, 3}, QStringLiteral("<b>[Nstol]</b> & 100%1"), Style(HorizontalAlignment::Left, true));
    sheet.SetCell({6, 2}, QStringLiteral("300"), Style(HorizontalAlignment::General));
    sheet.SetCell({6, 3}, QStringLiteral("Борщ"), Style(HorizontalAlignment::General, true));
    sheet.SetBorders({{6, 2}, {6, 4}});

    const QString text = Print(sheet);

    EXPECT_EQ(pages_, 1);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Ромашка-и-партнёры +16 марта 2023 года"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<b>[Nstol]</b> & 100%1"))) << text.toStdString();
    // The merged text is centred over B:D, the general number to the right of its column.
    const WordBox merged = FirstBoxOf(QStringLiteral("Объединённая"));
    const WordBox number = FirstBoxOf(QStringLiteral("300"));
    const WordBox dish = FirstBoxOf(QStringLiteral("Борщ"));
    ASSERT_GE(merged.x, 0);
    ASSERT_GE(number.x, 0);
    ASSERT_GE(dish.x, 0);
    // Page margins of a new sheet: 50.4 pt left, 54 pt top; column A is 12 px = 9 pt wide.
    const double columnB = 50.4 + 9;
    const double tableWidth = (12 + 89 + 425 + 89) * 0.75;
    EXPECT_GT(merged.x, columnB + 0.3 * (tableWidth - 9));
    EXPECT_LT(merged.x, columnB + 0.5 * (tableWidth - 9));
    EXPECT_GT(number.x, columnB + 89 * 0.75 * 0.5);
    EXPECT_LT(number.x, columnB + 89 * 0.75);
    EXPECT_NEAR(dish.x, columnB + 89 * 0.75 + 2 * 0.75, 3);
    EXPECT_NEAR(FirstBoxOf(QStringLiteral("Ромашка-и-партнёры")).y, 54 + 2, 4);
}

TEST_F(SpreadsheetReport, LongSheetRunsOverPagesWithinTheSheetMargins) {
    SpreadsheetSheet sheet;
    sheet.SetColumnWidth(1, 40);
    for (int row = 1; row <= 150; ++row) {
        sheet.SetCell({row, 1}, QStringLiteral("Строка%1").arg(row), Style(HorizontalAlignment::Left));
    }
    sheet.margins = {20, 12, 71, 71};

    const QString text = Print(sheet);

    EXPECT_GT(pages_, 1);
    for (int row : {1, 75, 150}) {
        EXPECT_TRUE(text.contains(QStringLiteral("Строка%1\n").arg(row))) << row;
    }
    const WordBox first = FirstBoxOf(QStringLiteral("Строка1"));
    EXPECT_NEAR(first.x, 20 + 1.5, 2);
    EXPECT_NEAR(first.y, 71 + 1.5, 4);
}

}  // namespace
}  // namespace qv
