#pragma once

// Starts the real program in its own program folder and watches its standard error, so that
// whole-program tests and benchmarks can wait for it to be ready and close it by signal.
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>

namespace qv::test {

inline QString ProgramPath() { return QStringLiteral(QV_BINARY_DIR "/src/quorvel"); }

// The line the program writes to standard error once its main window is shown.
inline QString ReadyMarker() { return QStringLiteral("Terminal ready"); }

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
