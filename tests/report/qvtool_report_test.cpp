/*
 * Runs qvtool's "report render" as a separate process. One test gives it variables and order lines
 * in JSON files and reads the kitchen check back with pdftotext. The other feeds it broken inputs
 * and checks the exit status, that the message names the place of the fault, and that no PDF is
 * left behind.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace qv {
namespace {

struct ToolRun {
    int status = -1;
    QString output;
};

ToolRun Qvtool(const QStringList& arguments) {
    QProcess process;
    // Merged channels put errors and normal output together in `output`, so a message is found
    // whichever stream it went to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(QV_QVTOOL_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class QvtoolReportTest : public ::testing::Test {
  protected:
    QTemporaryDir folder_;
    // The QFile closes when it goes out of scope, so the text is written out before the tool reads
    // the returned path.
    QString Write(const QString& name, const QByteArray& text) {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
};

TEST_F(QvtoolReportTest, RendersTheBuiltInServiceCheckWithGivenVariablesAndLines) {
    const QString vars =
        Write(QStringLiteral("vars.json"),
              R"({"Name_Zavd": "Кафе Север", "Naznach": "Чек для кухни", "Nstol": "5", "Nchet": 17})");
    // The second row has no portion or unit, and only "Чай" is expected for it.
    const QString lines =
        Write(QStringLiteral("lines.json"),
              R"([{"nam_bludo": "Борщ", "porc_bludo": "300", "edizm_bludo": "г", "kol_bludo": "2"},
                                    {"nam_bludo": "Чай", "kol_bludo": "1"}])");
    const QString pdf = folder_.filePath(QStringLiteral("out.pdf"));
    const ToolRun run = Qvtool({QStringLiteral("report"), QStringLiteral("render"),
                                QStringLiteral("builtin:frxReport_ChekKuh"), QStringLiteral("--vars"), vars,
                                QStringLiteral("--data"), QStringLiteral("frxUserDataSet_Chek=") + lines,
                                QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.status, 0) << run.output.toStdString();
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"Кафе Север", "Чек для кухни", "Столик № 5", "Счёт № 17", "Борщ, 300 г", "Чай"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
}

TEST_F(QvtoolReportTest, BadInputIsSaidWithItsPlace) {
    const QString broken = Write(QStringLiteral("broken.qvr"), "<p>ok</p>\n<p>fine</p>\n<p>[Nstol</p>\n");
    const QString badJson = Write(QStringLiteral("bad.json"), "{\"a\": ");
    const QString rows = Write(QStringLiteral("rows.json"), "[1, 2]");
    const QString pdf = folder_.filePath(QStringLiteral("out.pdf"));
    struct Case {
        QStringList arguments;
        int status;
        QString said;
    };
    // Status 2 is expected when no template can be read (a broken file, a missing file or an
    // unknown builtin name) and 1 for bad JSON, a row that is not an object ("row 1" is the first
    // of [1, 2]) or a missing --pdf.
    const Case cases[] = {
        {{broken, QStringLiteral("--pdf"), pdf}, 2, broken + QStringLiteral(", line 3")},
        {{folder_.filePath(QStringLiteral("none.qvr")), QStringLiteral("--pdf"), pdf},
         2,
         QStringLiteral("none.qvr")},
        {{QStringLiteral("builtin:Nothing"), QStringLiteral("--pdf"), pdf},
         2,
         QStringLiteral("builtin:Nothing")},
        {{QStringLiteral("builtin:frxReport_ChekKuh"), QStringLiteral("--vars"), badJson,
          QStringLiteral("--pdf"), pdf},
         1,
         QStringLiteral("is not JSON")},
        {{QStringLiteral("builtin:frxReport_ChekKuh"), QStringLiteral("--data"), QStringLiteral("S=") + rows,
          QStringLiteral("--pdf"), pdf},
         1,
         QStringLiteral("row 1")},
        {{QStringLiteral("builtin:frxReport_ChekKuh")}, 1, QStringLiteral("--pdf")},
    };
    for (const Case& c : cases) {
        const ToolRun run =
            Qvtool(QStringList{QStringLiteral("report"), QStringLiteral("render")} + c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.said)) << run.output.toStdString();
        // All cases share one PDF path, so one left behind would also fail every later case.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

}  // namespace
}  // namespace qv
