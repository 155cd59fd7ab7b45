#pragma once

// Where the program puts a terminal's own services together: its action log, its storage, its
// printers and its mail. The settings file is connected at once; the rest of the storage follows
// the data mode the settings name (ConnectStorageOfDataMode), the one place the back-ends are
// chosen. Everything is disconnected again, the last writes waited for, before it goes.

#include <QString>
#include <memory>

namespace qv {

class ActionLogFile;
class LocalFileStorage;
class SystemReportPrinter;
class Terminal;
class ThreadedMailSender;

class TerminalServicesHost {
  public:
    explicit TerminalServicesHost(Terminal& terminal);
    ~TerminalServicesHost();
    TerminalServicesHost(const TerminalServicesHost&) = delete;
    TerminalServicesHost& operator=(const TerminalServicesHost&) = delete;

    // Connects the catalogue store, the order book and the sales ledger of the data mode the
    // settings name, once they are read.
    void ConnectStorageOfDataMode();

    // The mail goes out checked against the certificates of `caFile` instead of the system's.
    void UseMailCertificates(const QString& caFile);

  private:
    Terminal& terminal_;
    std::unique_ptr<ActionLogFile> actionLog_;
    std::unique_ptr<LocalFileStorage> storage_;
    std::unique_ptr<SystemReportPrinter> printer_;
    std::unique_ptr<ThreadedMailSender> mail_;
};

}  // namespace qv
