/*
 * Builds and repairs the in-memory state of a terminal. The constructor fills the hot-key dishes,
 * the kitchen panel colour pool and the hall's fixed grid of tables and checks.
 * FinishListsAfterLoad repeats the same completion after loading, when the lists may be short, too
 * long or hold null slots. ProgramPaths derives the program's folders from one base folder.
 */
#include "model/terminal.h"

#include <QDir>

#include "model/panel_colours.h"
#include "model/record_operations.h"

namespace qv {

namespace {

std::unique_ptr<AListStol> MakeFreshCheck(const Settings& settings) {
    auto order = std::make_unique<AListStol>();
    InitOrder(settings, *order, true, true);
    return order;
}

// Brings the table list to its fixed 301 tables of ten checks; tables and checks already there
// are kept as they are.
void CompleteTables(Terminal& terminal) {
    // The order matters: extra tables are cut first and missing ones appended. Then each table's
    // null slots and check count are repaired, so every table ends with kChecksPerTable non-null
    // checks.
    if (terminal.hall.TableList.size() > static_cast<std::size_t>(kTableCount)) {
        terminal.hall.TableList.resize(kTableCount);
    }
    while (terminal.hall.TableList.size() < static_cast<std::size_t>(kTableCount)) {
        terminal.hall.TableList.push_back(std::make_unique<AListStolK>());
    }
    for (auto& table : terminal.hall.TableList) {
        if (!table) {
            table = std::make_unique<AListStolK>();
        }
        if (table->PLStol.size() > static_cast<std::size_t>(kChecksPerTable)) {
            table->PLStol.resize(kChecksPerTable);
        }
        for (auto& order : table->PLStol) {
            if (!order) {
                order = MakeFreshCheck(terminal.settings);
            }
        }
        while (table->PLStol.size() < static_cast<std::size_t>(kChecksPerTable)) {
            table->PLStol.push_back(MakeFreshCheck(terminal.settings));
        }
    }
}

void CompleteHotKeyDishes(Terminal& terminal) {
    if (terminal.hall.HotKeyDishes.size() > static_cast<std::size_t>(kHotKeyDishCount)) {
        terminal.hall.HotKeyDishes.resize(kHotKeyDishCount);
    }
    for (auto& slot : terminal.hall.HotKeyDishes) {
        if (!slot) {
            slot = std::make_unique<AListStolB>();
        }
    }
    while (terminal.hall.HotKeyDishes.size() < static_cast<std::size_t>(kHotKeyDishCount)) {
        auto slot = std::make_unique<AListStolB>();
        InitOrderLine(*slot);
        terminal.hall.HotKeyDishes.push_back(std::move(slot));
    }
}

}  // namespace

ProgramPaths ProgramPaths::FromFolder(const QString& folder) {
    QString base = QDir::cleanPath(QDir(folder).absolutePath());
    // cleanPath already drops a trailing slash except on a root. This loop strips "/" to an empty
    // base, which gives a ProgramFolderSlash of "/".
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    ProgramPaths paths;
    paths.ProgramFolder = base;
    paths.ProgramFolderSlash = base + QLatin1Char('/');
    paths.PhotoFolder = paths.ProgramFolderSlash + QStringLiteral("foto");
    paths.PhotoLogFolder = paths.ProgramFolderSlash + QStringLiteral("fotolog");
    return paths;
}

Terminal::Terminal() : clock_(std::make_unique<LocalClock>()) {
    CompleteHotKeyDishes(*this);
    kitchen.PanelColourPool.reserve(kPanelColourCount);
    // Each colour of the table enters the pool with 0 as its second field.
    for (const TColor colour : PanelColourTable()) {
        kitchen.PanelColourPool.push_back(PanelColour{colour, 0});
    }
    hall.TableList.reserve(kTableCount);
    CompleteTables(*this);
}

Terminal::~Terminal() = default;

void Terminal::SetClock(std::unique_ptr<Clock> clock) {
    // A null clock restores the local clock, so clock_ is never left empty.
    clock_ = clock ? std::move(clock) : std::make_unique<LocalClock>();
}

void FinishListsAfterLoad(Terminal& terminal) {
    CompleteHotKeyDishes(terminal);
    CompleteTables(terminal);
    // The completion above guarantees kChecksPerTable non-null checks per table, which the
    // indexing relies on. PozZak becomes the first check with lines: if checks 0 and 1 are empty
    // and check 2 has lines, it becomes 2. If all checks are empty, it stays unchanged.
    for (auto& table : terminal.hall.TableList) {
        for (int check = 0; check < kChecksPerTable; ++check) {
            if (!table->PLStol[check]->PLStol.empty()) {
                table->PozZak = static_cast<Byte>(check);
                break;
            }
        }
    }
}

}  // namespace qv
