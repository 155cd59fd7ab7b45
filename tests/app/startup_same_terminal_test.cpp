// Start-up loading without a window gives the terminal the program's own start gives: the same
// folder of a last run is loaded once by the main window's creation and once by the core alone.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "app/main_controller.h"
#include "model/terminal.h"
#include "storage/local_file_storage.h"
#include "storage/startup_loading.h"
#include "storage/storage_fixture.h"
#include "ui/main/main_window.h"

namespace qv {
namespace {

using StartupSameTerminal = test::StorageFixture;

// What a terminal came up with, as far as the start-up touches it.
struct StartedState {
    Settings settings;
    std::vector<QString> dishes;
    std::vector<QString> staff;
    int orderLines = 0;
    int currentTable = -1;
    int currentCheck = -1;
    Integer currentUser = -1;
    TDateTime periodFrom = 0;
    TDateTime periodTo = 0;
    Integer nextLocalDishId = 0;
    std::array<bool, 4> kitchenRoles{};
    bool operator==(const StartedState&) const = default;
};

StartedState StateOf(const Terminal& t) {
    StartedState state;
    state.settings = t.settings;
    for (const auto& type : t.catalogue.DishTypeList) {
        for (const auto& dish : type->Bludi) {
            state.dishes.push_back(dish->Naim_Bl);
        }
    }
    for (const auto& member : t.catalogue.StaffList) {
        state.staff.push_back(member->Naim_OB);
    }
    state.orderLines = test::OrderLineCount(t);
    state.currentTable = t.hall.CurrentTableIndex;
    state.currentCheck = t.hall.CurrentCheckIndex;
    state.currentUser = t.hall.CurrentUser.ID;
    state.periodFrom = t.cash.ReportPeriodFrom;
    state.periodTo = t.cash.ReportPeriodTo;
    state.nextLocalDishId = t.catalogue.NextLocalDishId;
    state.kitchenRoles = t.kitchen.KitchenScreenRoleFlags;
    return state;
}

TEST_F(StartupSameTerminal, TheCoreLoadGivesTheTerminalTheWindowsCreationGives) {
    // The welcome page: no work mode is entered, so only the start-up itself shows.
    WriteFolderOfALastRun([](Terminal& last) { last.settings.CheckBox_PokPriv = true; });

    auto byWindow = StartingTerminal();
    {
        TAForm1 window;
        MainController controller(*byWindow, window);
        ASSERT_TRUE(controller.FormCreate());
    }

    auto byCore = StartingTerminal();
    LocalFileStorage storage;
    StartupLoadOptions options;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        options.screenSize = screen->size();
    }
    byCore->services.ConnectStorage(&storage);
    LoadTerminalAtStartup(*byCore, options);
    byCore->services.ConnectStorage(static_cast<LocalFileStorage*>(nullptr));

    const StartedState window = StateOf(*byWindow);
    const StartedState core = StateOf(*byCore);
    EXPECT_TRUE(test::DifferingSettings(window.settings, core.settings).isEmpty())
        << test::DifferingSettings(window.settings, core.settings).join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(window.dishes, core.dishes);
    EXPECT_FALSE(core.dishes.empty());
    EXPECT_EQ(window.orderLines, 3);
    EXPECT_TRUE(window == core);
}

}  // namespace
}  // namespace qv
