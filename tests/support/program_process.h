#pragma once

// Runs the built executables as processes: the program itself in its own program folder, watched on
// standard error so that whole-program tests and benchmarks can wait for it to be ready and close it
// by signal, and the command-line companion run to its end with its output kept.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>

namespace qv::test {

// The build passes the paths of the executables (see tests/CMakeLists.txt and bench/CMakeLists.txt).
inline QString ProgramPath() {
    return QStringLiteral(QV_PROGRAM_PATH);
}
inline QString QvtoolPath() {
    return QStringLiteral(QV_QVTOOL_PATH);
}

// The line the program writes to standard error once its main window is shown.
inline QString ReadyMarker() {
    return QStringLiteral("Terminal ready");
}

// What one run of the companion gave back. A run that crashed or did not finish has exit code -1.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Runs qvtool with `arguments` to its end; one that does not end within `timeoutMs` is killed.
inline ToolRun RunQvtool(const QStringList& arguments, int timeoutMs = 60000) {
    QProcess process;
    process.start(QvtoolPath(), arguments);
    ToolRun run;
    if (!process.waitForStarted(timeoutMs)) {
        run.err = QStringLiteral("qvtool cannot be started (build the qvtool target first): ") +
                  QvtoolPath() + QStringLiteral(": ") + process.errorString();
        return run;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("qvtool did not finish: ") + process.errorString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class ProgramProcess {
  public:
    explicit ProgramProcess(const QString& home, const QString& platform = QStringLiteral("offscreen")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVEL_HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
        process_.setProcessEnvironment(env);
        process_.setProgram(ProgramPath());
    }
    ~ProgramProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    void start() { process_.start(); }

    // Waits until the program reports its window shown, or it ends, or the time runs out.
    bool waitUntilReady(int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            collect();
            if (stderr_.contains(ReadyMarker())) {
                return true;
            }
            if (process_.state() == QProcess::NotRunning) {
                collect();
                return stderr_.contains(ReadyMarker());
            }
            process_.waitForReadyRead(50);
        }
        return false;
    }

    bool waitForExit(int timeoutMs) {
        const bool finished = process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
        collect();
        return finished;
    }

    void sendSignal(int signalNumber) {
        if (process_.processId() > 0) {
            ::kill(static_cast<pid_t>(process_.processId()), signalNumber);
        }
    }

    int exitCode() const { return process_.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
    QString standardError() {
        collect();
        return stderr_;
    }
    QProcess& process() { return process_; }

  private:
    void collect() { stderr_ += QString::fromUtf8(process_.readAllStandardError()); }

    QProcess process_;
    QString stderr_;
};

}  // namespace qv::test
