/*
 * Tests the report preview window. A one-column template with a 600-record data set renders to at
 * least ten A4 pages. The preview's named buttons then step pages, zoom, save a PDF and close; the
 * PDF's page count is checked with the external pdfinfo tool. A second test aims the PDF into a
 * folder that does not exist and reads the message box it raises. The fixture loads the built-in
 * language, so captions come out as the Russian texts expected.
 */
#include "ui/report/report_preview.h"

#include "i18n/apply_language.h"
#include "i18n/fixed_texts.h"
#include "i18n/message_catalogue.h"
#include "report/rendered_report.h"
#include "support/modal_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace qv {
namespace {

std::shared_ptr<const RenderedReport> TenPages() {
    ReportTemplate report;
    // The template must parse with ParseTemplate giving a false result. Its head row is used by
    // the rendering of each page.
    EXPECT_FALSE(
        ParseTemplate(QStringLiteral("t"),
                      QStringLiteral("<meta name=\"qv-page\" content=\"width: 210mm; height: 297mm; margin: "
                                     "10mm\"><table><thead><tr><th>Head</th></tr></thead>"
                                     "<tr data-band=\"master\" data-set=\"S\"><td>Row [S.\"n\"]</td></tr>"
                                     "</table>"),
                      report));
    ReportData data;
    data.dataSets.push_back(
        {QStringLiteral("S"), 600, [](int record, const QString&) { return QString::number(record + 1); }});
    return std::make_shared<RenderedReport>(report, data, ReportResources{});
}

class ReportPreviewTest : public ::testing::Test {
  protected:
    ReportPreviewTest() { UseBuiltInLanguage(texts_, fixed_, 0); }
    QPushButton* Button(ReportPreview& preview, const char* name) {
        auto* button = preview.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    QString PageLabel(ReportPreview& preview) {
        return preview.findChild<QLabel*>(QStringLiteral("PreviewPageLabel"))->text();
    }

    MessageCatalogue texts_;
    FixedTexts fixed_;
    QTemporaryDir folder_;
};

TEST_F(ReportPreviewTest, StepsThroughPagesZoomsAndSavesThemAsPdf) {
    const auto report = TenPages();
    // The exact page count depends on rendering, so the later expectations use the measured count.
    ASSERT_GE(report->PageCount(), 10);
    const int pages = report->PageCount();
    ReportPreview preview(report, texts_, QStringLiteral("Все заказы"));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    EXPECT_EQ(PageLabel(preview), QStringLiteral("Страница 1 / %1").arg(pages));

    QTest::mouseClick(Button(preview, "PreviewNextPage"), Qt::LeftButton);
    QTest::mouseClick(Button(preview, "PreviewNextPage"), Qt::LeftButton);
    EXPECT_EQ(PageLabel(preview), QStringLiteral("Страница 3 / %1").arg(pages));
    QTest::mouseClick(Button(preview, "PreviewZoomIn"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.25);
    // currentPage is zero-based: index 2 is the page the label shows as 3.
    EXPECT_EQ(preview.currentPage(), 2);  // zooming keeps the page in view
    QTest::mouseClick(Button(preview, "PreviewPreviousPage"), Qt::LeftButton);
    EXPECT_EQ(PageLabel(preview), QStringLiteral("Страница 2 / %1").arg(pages));

    const QString path = folder_.filePath(QStringLiteral("report.pdf"));
    // Replaces the file question with a function returning a path inside the temporary folder.
    preview.setPdfPathQuestion([&] { return path; });
    QTest::mouseClick(Button(preview, "PreviewSavePdf"), Qt::LeftButton);
    QProcess info;
    // pdfinfo must be on the path. Its output is reduced to single spaces, and the trailing space
    // after the count keeps, for example, 1 from matching 12.
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished();
    EXPECT_TRUE(
        QString::fromUtf8(info.readAll()).simplified().contains(QStringLiteral("Pages: %1 ").arg(pages)));

    QTest::mouseClick(Button(preview, "PreviewClose"), Qt::LeftButton);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(ReportPreviewTest, APdfThatCannotBeWrittenIsSaid) {
    ReportPreview preview(TenPages(), texts_, QStringLiteral("t"));
    preview.show();
    // The "missing" folder is never created inside the temporary folder, so the PDF cannot be
    // written there.
    preview.setPdfPathQuestion([&] { return folder_.filePath(QStringLiteral("missing/report.pdf")); });
    QString said;
    // Stores the message box text and accepts the box so the click returns.
    const test::ModalAnswer answer([&](QWidget* box) {
        said = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    });
    QTest::mouseClick(Button(preview, "PreviewSavePdf"), Qt::LeftButton);
    // Only the start is compared because more text may follow the first sentence.
    EXPECT_TRUE(said.startsWith(QStringLiteral("Не удалось сохранить файл отчёта."))) << said.toStdString();
}

}  // namespace
}  // namespace qv
