#include "demo_command.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "catalogue/demo_establishment.h"
#include "files/local_data_file.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/terminal.h"

namespace qv {

namespace {
constexpr int kExitFailed = 1;
}  // namespace

int RunDemoCommand(const QStringList& arguments) {
    bool force = false;
    QStringList folders;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--force")) {
            force = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "qvtool demo: unknown option %s\nusage: qvtool demo %s\n",
                         qPrintable(argument), kDemoCommandUsage);
            return kExitFailed;
        } else {
            folders << argument;
        }
    }
    if (folders.size() != 1) {
        std::fprintf(stderr, "qvtool demo: expected one folder\nusage: qvtool demo %s\n", kDemoCommandUsage);
        return kExitFailed;
    }
    const QString folder = folders.first();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "qvtool demo: cannot create the folder %s\n", qPrintable(folder));
        return kExitFailed;
    }

    Terminal terminal;
    terminal.Paths = ProgramPaths::FromFolder(folder);
    const QString path = LocalDataFilePath(terminal);
    if (QFileInfo::exists(path) && !force) {
        std::fprintf(stderr, "qvtool demo: %s exists; give --force to replace it\n", qPrintable(path));
        return kExitFailed;
    }
    // So that a failure is reported in the program's words.
    UseBuiltInLanguage(terminal.texts, terminal.fixedTexts, kRussianLanguage);
    FillDemoEstablishment(terminal);
    if (SaveLocalData(terminal) != LocalDataSaveOutcome::Saved) {
        std::fprintf(stderr, "qvtool demo: cannot write %s\n", qPrintable(path));
        return kExitFailed;
    }
    std::size_t dishes = 0;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        dishes += type->Bludi.size();
    }
    std::printf("qvtool demo: wrote %s (%zu dish types, %zu dishes, %zu staff, %zu clients)\n",
                qPrintable(path), terminal.catalogue.DishTypeList.size(), dishes,
                terminal.catalogue.StaffList.size(), terminal.customers.CardClientList.size());
    return 0;
}

}  // namespace qv
