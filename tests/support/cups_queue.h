#pragma once

// A printer queue of the local CUPS server (started by scripts/start-cups.sh) whose jobs land as files
// in a folder of the test, exactly as the program sent them.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

namespace qv::test {

inline QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode) {
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    return QString::fromUtf8(process.readAll());
}

// The text of a printed PDF as pdftotext -layout reads it.
inline QString PdfText(const QString& path) {
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

class CupsQueue {
  public:
    CupsQueue() : name_(QStringLiteral("QvTest_") + QUuid::createUuid().toString(QUuid::Id128).left(12)) {
        int code = 0;
        const QString state = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &code);
        if (!state.contains(QStringLiteral("is running"))) {
            ADD_FAILURE() << "the CUPS server is not running (scripts/start-cups.sh starts it): "
                          << state.toStdString();
            return;
        }
        const QString output =
            RunTool(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("qvfile:") + folder_.path(), QStringLiteral("-m"), QStringLiteral("raw")},
                    &code);
        EXPECT_EQ(code, 0) << output.toStdString();
    }
    ~CupsQueue() { RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_}); }
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    const QString& name() const { return name_; }

    // The jobs that arrived so far, oldest first.
    QStringList Jobs() const {
        QStringList jobs;
        for (const QFileInfo& file :
             QDir(folder_.path())
                 .entryInfoList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed)) {
            jobs << file.filePath();
        }
        return jobs;
    }

    // Waits until `count` jobs arrived (printing is asynchronous) and gives their texts.
    QStringList WaitForJobs(int count, int milliseconds = 15000) const {
        QElapsedTimer timer;
        timer.start();
        while (Jobs().size() < count && timer.elapsed() < milliseconds) {
            QThread::msleep(50);
        }
        QStringList texts;
        for (const QString& job : Jobs()) {
            texts << PdfText(job);
        }
        return texts;
    }

  private:
    QTemporaryDir folder_;
    QString name_;
};

}  // namespace qv::test
