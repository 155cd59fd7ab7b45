// qvtool report DIR NAME: the reports of the cash desk run by the real command-line tool on a demo
// terminal folder, written as a workbook, a PDF file or JSON, and its refusals of bad requests.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/program_process.h"
#include "support/xlsx_reading.h"

namespace qv {
namespace {

// "-layout" keeps columns in place and "-" sends the text to standard output. No-break spaces
// (U+00A0) are turned into plain spaces so the expected strings, typed with ordinary spaces,
// match.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).replace(QChar(0xA0), u' ');
}

// One temporary folder serves the whole suite. The demo terminal is made once in SetUpTestSuite
// with three days of history, and every test reads that same terminal and writes its outputs
// beside it under distinct names.
class QvtoolCashReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        const test::ToolRun demo = test::RunQvtool(
            {QStringLiteral("demo"), TerminalFolder(), QStringLiteral("--history"), QStringLiteral("3")});
        ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    // The terminal lies in a subfolder, so folder_ itself is a folder holding no terminal data,
    // which BadRequestsAreToldAndWriteNothing relies on.
    static QString TerminalFolder() { return folder_->filePath(QStringLiteral("terminal")); }
    static QString Out(const QString& name) { return folder_->filePath(name); }

    // Builds "report DIR NAME" followed by the given options.
    static test::ToolRun Report(const QString& name, const QStringList& options) {
        return test::RunQvtool(QStringList{QStringLiteral("report"), TerminalFolder(), name} + options);
    }

    static inline QTemporaryDir* folder_ = nullptr;
};

const QString kMenu = QStringLiteral("Простое меню");

// The workbook is checked cell by cell: title text and font size, the first section and dish with
// its price, a column width and the page margins.
TEST_F(QvtoolCashReport, SimpleMenuAsWorkbookLikeTheCashDeskSavesIt) {
    const QString xlsx = Out(QStringLiteral("menu.xlsx"));
    const test::ToolRun run = Report(kMenu, {QStringLiteral("--xlsx"), xlsx});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const test::XlsxSheet sheet = test::ReadXlsx(xlsx);
    ASSERT_TRUE(sheet.problem.isEmpty()) << sheet.problem.toStdString();
    EXPECT_EQ(sheet.cells.at(QStringLiteral("B1")).text, QStringLiteral("ООО «Демо»"));
    EXPECT_EQ(sheet.cells.at(QStringLiteral("C3")).text, QStringLiteral("М Е Н Ю"));
    EXPECT_DOUBLE_EQ(sheet.cells.at(QStringLiteral("C3")).size, 20);
    EXPECT_EQ(sheet.cells.at(QStringLiteral("C5")).text, QStringLiteral("Наименование блюда или изделия"));
    EXPECT_EQ(sheet.cells.at(QStringLiteral("C6")).text, QStringLiteral("Салаты"));
    EXPECT_EQ(sheet.cells.at(QStringLiteral("C7")).text, QStringLiteral("Оливье"));
    EXPECT_EQ(sheet.cells.at(QStringLiteral("D7")).text, QStringLiteral("320.00"));
    EXPECT_EQ(sheet.cells.at(QStringLiteral("D7")).numberFormat, 49);
    EXPECT_NEAR(sheet.columnWidths.at(3), 60, 0.01);
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("top")), 71);
    EXPECT_DOUBLE_EQ(sheet.margins.at(QStringLiteral("right")), 12);
}

TEST_F(QvtoolCashReport, SimpleMenuAsPdfAndJson) {
    const QString pdf = Out(QStringLiteral("menu.pdf"));
    const test::ToolRun printed = Report(kMenu, {QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // The PDF must carry both the table and the signature line under it.
    const QString text = PdfText(pdf);
    for (const char* expected : {"Салаты", "Наименование блюда или изделия", "Оливье", "320.00", "Директор",
                                 "Иванов И.И. _____________"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }

    const test::ToolRun json = Report(kMenu, {QStringLiteral("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // The JSON holds the report name, a "variables" object and "datasets" mapping each set to its
    // rows. For the menu each row carries its sheet "row" number and cells keyed by column letter,
    // so rows[1] is sheet row 3.
    const QJsonObject report = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(report.value(QStringLiteral("report")).toString(), kMenu);
    EXPECT_TRUE(report.value(QStringLiteral("variables")).isObject());
    const QJsonArray rows =
        report.value(QStringLiteral("datasets")).toObject().value(QStringLiteral("sheet")).toArray();
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("row")).toString(), QStringLiteral("3"));
    EXPECT_EQ(rows[1].toObject().value(QStringLiteral("C")).toString(), QStringLiteral("М Е Н Ю"));
    EXPECT_EQ(rows[2].toObject().value(QStringLiteral("D")).toString(), QStringLiteral("Цена"));
}

// The demo's history ends yesterday; a period of the last ten days holds all of it.
QStringList LastTenDays() {
    // The period runs from ten days back through today in ISO form, e.g. --from 2024-03-06 --to
    // 2024-03-16 when today is the 16th.
    const QDate today = QDate::currentDate();
    return {QStringLiteral("--from"), today.addDays(-10).toString(Qt::ISODate), QStringLiteral("--to"),
            today.toString(Qt::ISODate)};
}

TEST_F(QvtoolCashReport, TemplateReportAsJsonAndAsSheetOfItsMainDataSet) {
    const test::ToolRun json =
        Report(QStringLiteral("Все заказы"), LastTenDays() << QStringLiteral("--json"));
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(json.out).object();
    EXPECT_EQ(report.value(QStringLiteral("report")).toString(), QStringLiteral("Все заказы"));
    const QJsonObject variables = report.value(QStringLiteral("variables")).toObject();
    EXPECT_EQ(variables.value(QStringLiteral("Name_Firm")).toString(), QStringLiteral("ООО «Демо»"));
    // The period total only has to be present, because the demo's sums are not fixed.
    EXPECT_FALSE(variables.value(QStringLiteral("summ")).toString().isEmpty());
    const QJsonArray rows =
        report.value(QStringLiteral("datasets")).toObject().value(QStringLiteral("frxUserDataSet")).toArray();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("Nomer")).toString(), QStringLiteral("1"));

    const QString xlsx = Out(QStringLiteral("orders.xlsx"));
    const test::ToolRun written =
        Report(QStringLiteral("Все заказы"), LastTenDays() << QStringLiteral("--xlsx") << xlsx);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    const test::XlsxSheet sheet = test::ReadXlsx(xlsx);
    ASSERT_TRUE(sheet.problem.isEmpty()) << sheet.problem.toStdString();
    // The sheet of the main data set starts with a bold row of field names, and record i, counting
    // from 0, lands on row i + 2.
    EXPECT_EQ(sheet.cells.at(QStringLiteral("A1")).text, QStringLiteral("Nomer"));
    EXPECT_TRUE(sheet.cells.at(QStringLiteral("A1")).bold);
    EXPECT_EQ(sheet.cells.at(QStringLiteral("F1")).text, QStringLiteral("Sum_Itg"));
    const QJsonObject last = rows.last().toObject();
    // With n records the last one lands on row n + 1; for 5 records, row 6.
    const QString lastRow = QString::number(rows.size() + 1);
    EXPECT_EQ(sheet.cells.at(QStringLiteral("A") + lastRow).text,
              last.value(QStringLiteral("Nomer")).toString());
    EXPECT_EQ(sheet.cells.at(QStringLiteral("F") + lastRow).text,
              last.value(QStringLiteral("Sum_Itg")).toString());
    EXPECT_EQ(sheet.cells.at(QStringLiteral("F") + lastRow).numberFormat, 49);
}

TEST_F(QvtoolCashReport, BadRequestsAreToldAndWriteNothing) {
    const QString out = Out(QStringLiteral("never.xlsx"));
    const QString xlsx = QStringLiteral("--xlsx");
    struct Case {
        QStringList arguments;
        int exitCode;
        QStringList said;
    };
    // Exit code 1 is expected for a bad request (unknown report, malformed or impossible date,
    // unknown grouping, no output option), 2 for a folder that is missing or holds no terminal
    // data, and 3 for a period with no sales. The unknown name's message also lists the known
    // reports.
    const Case cases[] = {
        {{QStringLiteral("report"), TerminalFolder(), QStringLiteral("Нет такого"), xlsx, out},
         1,
         {QStringLiteral("\"Нет такого\""), QStringLiteral("Все заказы"), kMenu}},
        {{QStringLiteral("report"), TerminalFolder(), QStringLiteral("Все заказы"), QStringLiteral("--from"),
          QStringLiteral("31.12.2024"), xlsx, out},
         1,
         {QStringLiteral("--from \"31.12.2024\" is not a date")}},
        {{QStringLiteral("report"), TerminalFolder(), QStringLiteral("Все заказы"), QStringLiteral("--to"),
          QStringLiteral("2024-02-30"), xlsx, out},
         1,
         {QStringLiteral("--to")}},
        {{QStringLiteral("report"), TerminalFolder(), QStringLiteral("Все заказы"), QStringLiteral("--group"),
          QStringLiteral("years"), xlsx, out},
         1,
         {QStringLiteral("--group")}},
        {{QStringLiteral("report"), TerminalFolder(), kMenu}, 1, {QStringLiteral("--json")}},
        {{QStringLiteral("report"), Out(QStringLiteral("no-such-folder")), kMenu, xlsx, out},
         2,
         {QStringLiteral("no-such-folder")}},
        {{QStringLiteral("report"), folder_->path(), kMenu, xlsx, out},
         2,
         {QStringLiteral("no terminal data")}},
        {{QStringLiteral("report"), TerminalFolder(), QStringLiteral("Все заказы"), QStringLiteral("--from"),
          QStringLiteral("2001-01-01"), QStringLiteral("--to"), QStringLiteral("2001-01-31"), xlsx, out},
         3,
         {QStringLiteral("no sale in the period 2001-01-01 00:00 - 2001-01-31 23:59")}},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = test::RunQvtool(c.arguments);
        // Each failure report carries the full command line of its case.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        for (const QString& said : c.said) {
            EXPECT_TRUE(run.err.contains(said)) << said.toStdString() << "\n" << run.err.toStdString();
        }
        // Every case shares one output path, so a case that wrote it would also fail every later
        // case.
        EXPECT_FALSE(QFile::exists(out));
    }
}

// "report render" takes a template and no terminal folder, so it runs beside the cash desk
// reports.
TEST_F(QvtoolCashReport, TemplateRenderingStillWorks) {
    const QString pdf = Out(QStringLiteral("kitchen.pdf"));
    const test::ToolRun run =
        test::RunQvtool({QStringLiteral("report"), QStringLiteral("render"),
                         QStringLiteral("builtin:frxReport_ChekKuh"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
}  // namespace qv
