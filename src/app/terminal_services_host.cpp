#include "app/terminal_services_host.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "files/action_log.h"
#include "model/terminal.h"
#include "platform/threaded_mail_sender.h"
#include "printing/system_report_printer.h"
#include "storage/local_file_storage.h"

namespace qv {

TerminalServicesHost::TerminalServicesHost(Terminal& terminal) : terminal_(terminal) {
    TerminalServices& services = terminal_.services;
    actionLog_ = std::make_unique<ActionLogFile>(terminal_);
    services.Connect(static_cast<ActionLog*>(actionLog_.get()));
    LocalFileStorageOptions options;
    options.programFileTime = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    storage_ = std::make_unique<LocalFileStorage>(options);
    // The settings file is the terminal's own in either data mode.
    services.Connect(static_cast<SettingsFile*>(storage_.get()));
    printer_ = std::make_unique<SystemReportPrinter>(terminal_.Paths.ProgramFolder, OwnNetworkAddresses);
    services.Connect(static_cast<ReportPrinter*>(printer_.get()));
    mail_ = std::make_unique<ThreadedMailSender>();
    services.Connect(static_cast<MailSender*>(mail_.get()));
}

TerminalServicesHost::~TerminalServicesHost() {
    TerminalServices& services = terminal_.services;
    services.Connect(static_cast<MailSender*>(nullptr));
    mail_.reset();
    services.Connect(static_cast<ReportPrinter*>(nullptr));
    printer_.reset();
    // The last writes end before the storage goes.
    services.ConnectStorage(static_cast<LocalFileStorage*>(nullptr));
    storage_.reset();
    services.Connect(static_cast<ActionLog*>(nullptr));
}

void TerminalServicesHost::ConnectStorageOfDataMode() {
    // The shared database has no back-end of its own here yet: a terminal set to it keeps its
    // orders and history in its files, as it did before.
    terminal_.services.ConnectStorage(storage_.get());
}

void TerminalServicesHost::UseMailCertificates(const QString& caFile) {
    mail_->SetCaFile(caFile);
}

}  // namespace qv
