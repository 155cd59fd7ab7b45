#include "app/program_entry.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

#include "app/main_controller.h"
#include "model/startup_rules.h"
#include "model/terminal.h"
#include "platform/folder_checks.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "ui/common/widget_prompts.h"
#include "ui/main/main_window.h"

namespace qv {

namespace {
constexpr int kAdministratorRightsLine = 889;

// Platforms without a person in front of them: nothing is shown there, only written.
bool HasScreenForPeople() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void RefuseSecondCopy() {
    const QString text = AlreadyRunningText();
    std::fputs(text.toLocal8Bit().constData(), stderr);
    if (HasScreenForPeople()) {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
        box.setObjectName(QStringLiteral("MessageBox_AlreadyRunning"));
        box.exec();
    }
}
}  // namespace

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));

    const QString folder = ResolveProgramFolder();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create the program folder %s\n", qPrintable(folder));
        return 1;
    }

    SingleInstanceLock instanceLock(folder);
    if (!instanceLock.tryAcquire()) {
        if (instanceLock.error().isEmpty()) {
            RefuseSecondCopy();
            return 1;
        }
        // A folder where the lock cannot even be created is read-only; the program still runs
        // and says below that it needs the right to write there.
        qWarning("Single-instance lock unavailable: %s", qPrintable(instanceLock.error()));
    }

    Terminal terminal;
    terminal.Paths = ProgramPaths::FromFolder(folder);

    TAForm1 window;
    WidgetPrompts prompts(terminal.texts, &window, &terminal.settings);
    terminal.SetPrompts(&prompts);
    MainController controller(terminal, window);
    // Mail servers are checked against the system's certificates; a test names its own CA here.
    controller.UseMailCertificates(qEnvironmentVariable("QUORVEL_MAIL_CA_FILE"));
    if (!controller.FormCreate()) {
        return 1;
    }

    if (!IsFolderWritable(folder)) {
        ShowWarning(terminal, terminal.Message(kAdministratorRightsLine));
    }

    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &controller,
                     &MainController::CloseBySignal);

    window.show();
    const int code = app.exec();
    terminal.SetPrompts(nullptr);
    return code;
}

}  // namespace qv
