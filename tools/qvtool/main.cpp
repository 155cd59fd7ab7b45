// qvtool: the command-line companion of the program. Each command is one row of the table below;
// a command receives the arguments that follow its name and returns the process exit status.
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <span>

#include "demo_command.h"
#include "dump_command.h"
#include "lzss_command.h"
#include "report_command.h"

namespace {

struct Command {
    const char* name;
    const char* usage;    // arguments after the command name
    const char* summary;  // one line for the command list
    int (*run)(const QStringList& arguments);
};

int RunHelp(const QStringList& arguments);

constexpr Command kCommands[] = {
    {"help", "[COMMAND]", "list the commands, or show how to call one", RunHelp},
    {"lzss", qv::kLzssCommandUsage, "pack or unpack a file with the data-file codec", qv::RunLzssCommand},
    {"dump", qv::kDumpCommandUsage,
     "print a local file of a terminal (Posl.qv9, Stol.qv9, log.qv9, Istr.qv9) as JSON", qv::RunDumpCommand},
    {"demo", qv::kDemoCommandUsage,
     "write a demo establishment's data file (and order history) into a program folder", qv::RunDemoCommand},
    {"report", qv::kReportCommandUsage,
     "run a report of a terminal folder, or render a report template to a PDF file", qv::RunReportCommand},
};

const Command* FindCommand(const QString& name) {
    for (const Command& command : std::span(kCommands)) {
        if (name == QLatin1String(command.name)) {
            return &command;
        }
    }
    return nullptr;
}

void PrintUsage(std::FILE* stream) {
    std::fputs("usage: qvtool COMMAND [ARGUMENTS]\n\ncommands:\n", stream);
    for (const Command& command : std::span(kCommands)) {
        std::fprintf(stream, "  %-8s %s\n", command.name, command.summary);
    }
}

void PrintCommandUsage(const Command& command, std::FILE* stream) {
    std::fprintf(stream, "usage: qvtool %s %s\n", command.name, command.usage);
}

// "qvtool help" lists the commands; "qvtool help NAME" shows one and fails for an unknown name,
// so scripts can ask whether a command exists.
int RunHelp(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        PrintUsage(stdout);
        return 0;
    }
    if (const Command* command = FindCommand(arguments.first())) {
        PrintCommandUsage(*command, stdout);
        return 0;
    }
    std::fprintf(stderr, "qvtool: unknown command '%s'\n", qPrintable(arguments.first()));
    PrintUsage(stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Reports are laid out with fonts, which need a graphical application; qvtool draws on no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) {
        PrintUsage(stderr);
        return 1;
    }
    QString name = arguments.takeFirst();
    if (name == QLatin1String("--help")) {
        name = QStringLiteral("help");
    }
    if (const Command* command = FindCommand(name)) {
        return command->run(arguments);
    }
    std::fprintf(stderr, "qvtool: unknown command '%s'\n", qPrintable(name));
    PrintUsage(stderr);
    return 1;
}
