/*
 * Parses the arguments of qvtool demo, fills a Terminal with the demo establishment for one
 * folder, saves its data file and, on request, writes an order history too. RunDemoCommand
 * collects the options, requires exactly one folder and creates it, then refuses to overwrite an
 * existing data file unless --force is given. It loads the Russian texts into the terminal before
 * filling it, and only afterwards applies the chosen language to the settings. The history step
 * runs only after the first save has succeeded, and it saves the data file again before writing
 * the history file.
 */
#include "demo_command.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "demo/demo_establishment.h"
#include "demo/demo_history.h"
#include "files/local_data_file.h"
#include "files/order_history.h"
#include "files/packed_file.h"
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "model/language_defaults.h"
#include "model/terminal.h"

namespace qv {

namespace {

// Each failure path returns this one status, whether the arguments are wrong or a folder or file
// cannot be written; success returns 0.
constexpr int kExitFailed = 1;

int UsageError(const QString& problem) {
    std::fprintf(stderr, "qvtool demo: %s\nusage: qvtool demo %s\n", qPrintable(problem), kDemoCommandUsage);
    return kExitFailed;
}

// Writes the history of `days` days into the order history file through the program's writer.
bool WriteDemoHistory(Terminal& terminal, int days) {
    // The history is filled into the terminal before either file is written, and the history file
    // is written only once the data file has been saved again; a failed save stops here with no
    // history file written.
    FillDemoHistory(terminal, days);
    // The days kept grew to hold the history: the data file keeps them.
    if (SaveLocalData(terminal) != LocalDataSaveOutcome::Saved) {
        return false;
    }
    const QString path = OrderHistoryFilePath(terminal);
    // The snapshot is taken from the filled terminal and written with the history file's packing
    // options; on failure the writer's own error text is printed with the path.
    const PackedFileResult written =
        WritePackedFile(path, TakeOrderHistorySnapshot(terminal), OrderHistoryFileOptions());
    if (!written.ok()) {
        std::fprintf(stderr, "qvtool demo: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(written.error));
        return false;
    }
    std::printf("qvtool demo: wrote %s (%zu cash days, %zu orders and cash movements, %zu removed dishes)\n",
                qPrintable(path), terminal.cash.CashDayList.size(), terminal.cash.CashHistoryList.size(),
                terminal.cash.RemovedDishList.size());
    return true;
}

}  // namespace

int RunDemoCommand(const QStringList& arguments) {
    bool force = false;
    int historyDays = 0;
    int language = kRussianLanguage;
    QStringList folders;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (argument == QLatin1String("--force")) {
            force = true;
        } else if (argument == QLatin1String("--history")) {
            bool number = false;
            // When --history is the last argument, the value becomes 0 and `number` stays false,
            // so the check below reports a usage error; "--history 30" parses to 30 and is
            // accepted only within kDemoHistoryFewestDays..kDemoHistoryMostDays.
            historyDays = k + 1 < arguments.size() ? arguments[k + 1].toInt(&number) : 0;
            if (!number || historyDays < kDemoHistoryFewestDays || historyDays > kDemoHistoryMostDays) {
                return UsageError(QStringLiteral("--history needs a number of days from %1 to %2")
                                      .arg(kDemoHistoryFewestDays)
                                      .arg(kDemoHistoryMostDays));
            }
            // Skips the consumed value so that it is not collected as a folder.
            ++k;
        } else if (argument == QLatin1String("--language")) {
            bool number = false;
            // A missing value gives -1 with `number` false; FindBuiltInLanguage returning nullptr
            // rejects any index that is not a built-in language.
            language = k + 1 < arguments.size() ? arguments[k + 1].toInt(&number) : -1;
            if (!number || FindBuiltInLanguage(language) == nullptr) {
                return UsageError(QStringLiteral("--language needs a built-in language index from 0 to 11"));
            }
            ++k;
        } else if (argument.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "qvtool demo: unknown option %s\nusage: qvtool demo %s\n",
                         qPrintable(argument), kDemoCommandUsage);
            return kExitFailed;
        } else {
            folders << argument;
        }
    }
    // Both zero folders and several folders fail here.
    if (folders.size() != 1) {
        std::fprintf(stderr, "qvtool demo: expected one folder\nusage: qvtool demo %s\n", kDemoCommandUsage);
        return kExitFailed;
    }
    const QString folder = folders.first();
    // mkpath also succeeds when the folder already exists, so an existing folder is reused.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "qvtool demo: cannot create the folder %s\n", qPrintable(folder));
        return kExitFailed;
    }

    Terminal terminal;
    // The data file path below is derived from these paths, so they must be set first.
    terminal.Paths = ProgramPaths::FromFolder(folder);
    const QString path = LocalDataFilePath(terminal);
    if (QFileInfo::exists(path) && !force) {
        std::fprintf(stderr, "qvtool demo: %s exists; give --force to replace it\n", qPrintable(path));
        return kExitFailed;
    }
    // So that a failure is reported in the program's words.
    UseBuiltInLanguage(terminal.texts, terminal.fixedTexts, kRussianLanguage);
    FillDemoEstablishment(terminal);
    terminal.settings.LanguageIndex = static_cast<std::uint8_t>(language);
    // The chosen language's texts are loaded into separate catalogues, while the terminal keeps
    // the Russian ones; both are handed to FollowLanguageDefaults, which works on the settings. If
    // loading fails, the settings keep what FillDemoEstablishment set apart from the language
    // index.
    MessageCatalogue ownTexts;
    FixedTexts ownFixed;
    if (UseBuiltInLanguage(ownTexts, ownFixed, language)) {
        FollowLanguageDefaults(terminal.settings, terminal.texts, ownTexts);
    }
    if (SaveLocalData(terminal) != LocalDataSaveOutcome::Saved) {
        std::fprintf(stderr, "qvtool demo: cannot write %s\n", qPrintable(path));
        return kExitFailed;
    }
    // Counts the dishes over all dish types for the summary line.
    std::size_t dishes = 0;
    for (const auto& type : terminal.catalogue.DishTypeList) {
        dishes += type->Bludi.size();
    }
    std::printf("qvtool demo: wrote %s (%zu dish types, %zu dishes, %zu staff, %zu clients)\n",
                qPrintable(path), terminal.catalogue.DishTypeList.size(), dishes,
                terminal.catalogue.StaffList.size(), terminal.customers.CardClientList.size());
    // historyDays stays 0 unless --history was given and accepted, so the history is written only
    // on request.
    if (historyDays > 0 && !WriteDemoHistory(terminal, historyDays)) {
        return kExitFailed;
    }
    return 0;
}

}  // namespace qv
