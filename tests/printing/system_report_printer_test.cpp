#include "printing/system_report_printer.h"

#include "report/rendered_report.h"
#include "support/cups_queue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace qv {
namespace {

// ParseTemplate must return a false value here, so any template the reader refuses fails the
// calling test at once. The text is spliced into the paragraph by arg() as it stands, so callers
// pass plain text only.
RenderedReport Check(const QString& text) {
    ReportTemplate report;
    EXPECT_FALSE(
        ParseTemplate(QStringLiteral("t"),
                      QStringLiteral("<meta name=\"qv-page\" content=\"width: 80mm; height: endless; "
                                     "margin: 1mm\"><p>%1</p>")
                          .arg(text),
                      report));
    return RenderedReport(report, {}, {});
}

class SystemReportPrinterTest : public ::testing::Test {
  protected:
    // Declared before printer_ on purpose: members are built in declaration order, so the folder
    // already exists when printer_ takes its path.
    QTemporaryDir programFolder_;
    SystemReportPrinter printer_{programFolder_.path(),
                                 [] { return QStringList{QStringLiteral("10.1.2.3")}; }};
};

TEST_F(SystemReportPrinterTest, AQueueByNameGetsTheReportAsItWasLaidOut) {
    test::CupsQueue queue;
    const PrintOutcome outcome =
        printer_.Print(Check(QStringLiteral("Борщ 2")),
                       {queue.name(), QStringLiteral("Чек для кухни"), QStringLiteral("7"), 1});
    // Streaming reason makes a refusal say why the job was not accepted.
    ASSERT_TRUE(outcome.accepted) << outcome.reason.toStdString();
    const QStringList jobs = queue.WaitForJobs(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains(QStringLiteral("Борщ 2"))) << jobs[0].toStdString();
    // simplified() folds pdfinfo's padded columns into single spaces, so "Pages: 1 " matches
    // however the tool aligns its output.
    const QString info = test::RunTool(QStringLiteral("pdfinfo"), {queue.Jobs()[0]}).simplified();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages: 1 "))) << info.toStdString();
    // Page width in points: 80 / 25.4 × 72 ≈ 226.8, which pdfinfo shows as 227.
    EXPECT_TRUE(info.contains(QStringLiteral("Page size: 227 x"))) << info.toStdString();  // 80 mm
}

TEST_F(SystemReportPrinterTest, APrinterSharedFromThisComputerIsAddressedByItsLocalName) {
    test::CupsQueue queue;
    // The C++ literal gives two backslashes, the address, one backslash and the queue name, a
    // shared name on the address the fixture reports as its own.
    const QString shared = QStringLiteral("\\\\10.1.2.3\\") + queue.name();
    ASSERT_TRUE(
        printer_.Print(Check(QStringLiteral("shared")), {shared, QStringLiteral("t"), {}, 1}).accepted);
    EXPECT_EQ(queue.WaitForJobs(1).size(), 1);
}

TEST_F(SystemReportPrinterTest, AnUnknownQueueIsRefusedAndPrintsNowhere) {
    // A real queue exists so that a job sent to the wrong place would have somewhere to land and
    // be seen.
    test::CupsQueue other;
    const PrintOutcome outcome = printer_.Print(
        Check(QStringLiteral("lost")), {QStringLiteral("NoSuchPrinter"), QStringLiteral("t"), {}, 1});
    EXPECT_FALSE(outcome.accepted);
    EXPECT_TRUE(outcome.reason.contains(QStringLiteral("NoSuchPrinter"))) << outcome.reason.toStdString();
    // Gives a stray job time to reach the queue before the queue is checked to be empty.
    QThread::msleep(300);
    EXPECT_TRUE(other.Jobs().isEmpty());
}

TEST_F(SystemReportPrinterTest, APdfFolderKeepsEveryJobAsAFile) {
    // A relative "pdf:" folder is taken inside programFolder_; the title and check number end the
    // file name.
    const PrintJob job{QStringLiteral("pdf:checks/kitchen"), QStringLiteral("Чек для кухни"),
                       QStringLiteral("12"), 1};
    ASSERT_TRUE(printer_.Print(Check(QStringLiteral("Салат")), job).accepted);
    const QDir folder(programFolder_.filePath(QStringLiteral("checks/kitchen")));
    const QStringList files = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // Only the end of the name is checked, because the part before the space changes with the time
    // of printing.
    EXPECT_TRUE(files[0].endsWith(QStringLiteral(" Чек для кухни №12.pdf"))) << files[0].toStdString();
    EXPECT_TRUE(test::PdfText(folder.filePath(files[0])).contains(QStringLiteral("Салат")));

    // A plain file named "blocked" makes "blocked/sub" impossible as a folder, so Print has to
    // refuse and name the path in its reason.
    QFile blocker(programFolder_.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const PrintOutcome refused = printer_.Print(
        Check(QStringLiteral("x")), {QStringLiteral("pdf:blocked/sub"), QStringLiteral("t"), {}, 1});
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("blocked"))) << refused.reason.toStdString();
}

}  // namespace
}  // namespace qv
