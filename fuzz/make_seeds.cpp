// Writes seed files for the fuzz targets of the local files with the program's own writers: the
// "Posl.qv9" a first start saves and its uncompressed image; a hall with open checks and a cash
// drawer saved as "Stol.qv9", a first-start "Stol.qv9" and their uncompressed images; an action log
// of a few entries with the copy of it that an append cut short leaves.
//   fuzz_seeds <folder>   fills <folder>/local_data, <folder>/table_state and <folder>/action_log
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>

#include "files/action_log.h"
#include "files/action_log_codes.h"
#include "files/local_data_file.h"
#include "files/table_state.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/terminal.h"

namespace {

// 2024-07-27 12:00.
constexpr qv::TDateTime kSeedTime = 45500.5;

// Truncating means a rerun replaces an old seed. A failed open or a short write prints the path to
// stderr and returns false, which stops the chain in main.
bool WriteSeed(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Gives an empty array when the file cannot be opened; LocalDataSeeds treats empty content as no
// file written.
QByteArray ReadWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A terminal working from its own folder, at a fixed time.
std::unique_ptr<qv::Terminal> TerminalIn(const QString& folder) {
    // Creates the folder with its parents first. The fixed clock makes the writers read kSeedTime
    // on every run.
    QDir().mkpath(folder);
    auto terminal = std::make_unique<qv::Terminal>();
    terminal->Paths = qv::ProgramPaths::FromFolder(folder);
    terminal->SetClock(std::make_unique<qv::FixedClock>(kSeedTime));
    return terminal;
}

std::unique_ptr<qv::AListStolB> Line(const QString& name, double quantity, double price) {
    auto line = std::make_unique<qv::AListStolB>();
    // InitOrderLine sets the defaults first, so every field not set below keeps its initial value.
    // Every line carries the same modifier.
    qv::InitOrderLine(*line);
    line->Naim_nBl = name;
    line->Naim = name;
    line->Kol = quantity;
    line->Cena = price;
    line->EdIzm = QStringLiteral("г");
    line->Modif = QStringLiteral("Без лука");
    return line;
}

// Fills two checks and the cash drawer. The check at table index 3, check 0, gets a waiter, a code
// and two lines; the check at table index 300, check 9, gets BPChek and one line. The one cash
// entry holds its own line, with Sum_Itg (1760) below Summa (1900).
void FillHall(qv::Terminal& terminal) {
    terminal.settings.CheckBox_HranKas = true;
    terminal.settings.CurrentCheckNumber = 1207;
    terminal.hall.TableList[3]->Prim = QStringLiteral("у окна");
    qv::AListStol& check = *terminal.hall.TableList[3]->PLStol[0];
    check.Naim_OB = QStringLiteral("Ольга");
    check.NChek = 1206;
    check.Klient = 4;
    check.Kod = QStringLiteral("9900112233");
    check.PLStol.push_back(Line(QStringLiteral("Борщ"), 2, 320.5));
    check.PLStol.push_back(Line(QStringLiteral("Морс"), 1.5, 120));
    qv::AListStol& second = *terminal.hall.TableList[300]->PLStol[9];
    second.BPChek = true;
    second.PLStol.push_back(Line(QStringLiteral("Чай"), 1, 60));

    auto entry = std::make_unique<qv::AListKas>();
    entry->Naim_OB = QStringLiteral("Анна");
    entry->Dat = kSeedTime - 0.1;
    entry->NStol = 12;
    entry->NChek = 1205;
    entry->Summa = 1900;
    entry->Sum_Itg = 1760;
    entry->PLStol->push_back(Line(QStringLiteral("Пельмени"), 3, 410));
    terminal.cash.CashList.push_back(std::move(entry));
}

bool SaveTables(qv::Terminal& terminal, const QString& seeds, const QString& name) {
    // The flag is set so that SaveTableState reports Saved; any other outcome is a failure here.
    terminal.run.TableStateDirty = true;
    if (qv::SaveTableState(terminal) != qv::TableStateSaveOutcome::Saved) {
        std::fprintf(stderr, "the table state of %s was not saved\n", qPrintable(name));
        return false;
    }
    // Writes two seeds: "<name>.qv9", the file as saved, and "<name>.image", the image built again
    // from the same terminal.
    return WriteSeed(seeds + QStringLiteral("/%1.qv9").arg(name),
                     ReadWhole(qv::TableStateFilePath(terminal))) &&
           WriteSeed(seeds + QStringLiteral("/%1.image").arg(name), qv::BuildTableStateImage(terminal));
}

// The first-start terminal is saved with nothing filled. Because of the &&, the hall is not saved
// if the first-start save fails.
bool TableStateSeeds(const QString& work, const QString& seeds) {
    const auto firstStart = TerminalIn(work + QStringLiteral("/first-start"));
    const auto hall = TerminalIn(work + QStringLiteral("/hall"));
    FillHall(*hall);
    return SaveTables(*firstStart, seeds, QStringLiteral("first-start")) &&
           SaveTables(*hall, seeds, QStringLiteral("hall"));
}

bool LocalDataSeeds(const QString& work, const QString& seeds) {
    const auto terminal = TerminalIn(work + QStringLiteral("/data"));
    // A first start finds no data file and saves the defaults at once.
    qv::LoadLocalData(*terminal);
    // The saved file must be non-empty and must unpack. Then the file goes out as
    // "first-start.qv9" and its unpacked image as "first-start.image".
    const QByteArray content = ReadWhole(qv::LocalDataFilePath(*terminal));
    const qv::LocalDataUnpack unpacked = qv::UnpackLocalDataFile(content);
    if (content.isEmpty() || !unpacked.ok()) {
        std::fprintf(stderr, "the first start wrote no readable data file\n");
        return false;
    }
    return WriteSeed(seeds + QStringLiteral("/first-start.qv9"), content) &&
           WriteSeed(seeds + QStringLiteral("/first-start.image"), unpacked.image);
}

bool ActionLogSeeds(const QString& work, const QString& seeds) {
    const auto terminal = TerminalIn(work + QStringLiteral("/log"));
    // Logging is switched on before the log file object is made. Five entries are written in
    // order, from program start to program exit.
    terminal->settings.CheckBox_VestiLog = true;
    qv::ActionLogFile log(*terminal);
    log.Write(qv::kLogProgramStart, 0, 0, {}, {});
    log.Write(qv::kLogOrderAdded, 0, 0, QStringLiteral("Столик 4"), QStringLiteral("Борщ"));
    log.Write(qv::kLogDiscountCardUsed, 0, 0, QStringLiteral("9900112233"), {});
    log.Write(qv::kLogCheckPrinted, 0, 0, QString(300, QChar(0x0416)), {});  // cut to the limit
    log.Write(qv::kLogProgramExit, 0, 0, {}, {});
    // "torn.qv9" is the same log with its last five bytes dropped.
    const QByteArray content = ReadWhole(qv::ActionLogFilePath(*terminal));
    // What an append cut short by a crash leaves.
    return WriteSeed(seeds + QStringLiteral("/log.qv9"), content) &&
           WriteSeed(seeds + QStringLiteral("/torn.qv9"), content.chopped(5));
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 if any seed step fails, and 0 otherwise.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    // The folder is made absolute. The three seed folders are created before any seed is written.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString work = folder + QStringLiteral("/program-folders");
    const QString localData = folder + QStringLiteral("/local_data");
    const QString tableState = folder + QStringLiteral("/table_state");
    const QString actionLog = folder + QStringLiteral("/action_log");
    QDir().mkpath(localData);
    QDir().mkpath(tableState);
    QDir().mkpath(actionLog);
    // Runs in the order local data, table state, action log, and stops at the first failure.
    const bool ok = LocalDataSeeds(work, localData) && TableStateSeeds(work, tableState) &&
                    ActionLogSeeds(work, actionLog);
    // The working program folders are removed whatever the outcome, leaving only the seed folders.
    QDir(work).removeRecursively();
    return ok ? 0 : 1;
}
