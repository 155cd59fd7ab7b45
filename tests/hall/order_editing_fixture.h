#pragma once

// A terminal for the order-editing tests: the Russian catalogue, scripted answers, a fixed clock,
// a board of 20 tables, a small menu, and outlets that keep what the commands sent out.

#include <gtest/gtest.h>

#include "support/russian_texts.h"

#include <QDir>
#include <QSignalSpy>
#include <memory>
#include <vector>

#include "hall/orders/table_board.h"
#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/services.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"

namespace qv::test {

inline constexpr TDateTime kEditNow = 45001.5;
inline constexpr TDateTime kEditEarlier = 45000.25;
inline constexpr Integer kSoupId = 7;   // "Борщ", 100.00, kitchen
inline constexpr Integer kTeaId = 8;    // "Чай", 30.50, barman
inline constexpr Integer kSaladId = 9;  // "Салат", 80.00, kitchen, a modifier must be chosen

class OrderEditingTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseRussianTexts(terminal));
        terminal.SetPrompts(&prompts);
        terminal.SetClock(std::make_unique<FixedClock>(kEditNow));
        Settings& s = terminal.settings;
        s.TableCount = 20;
        s.IspolZvuk = false;
        s.Pok_Predupr = false;
        s.CheckBox_VUchetUdal = false;

        auto type = std::make_unique<AListTip>();
        type->ID = 1;
        type->Naim_Tip = QStringLiteral("Основное");
        type->Bludi.push_back(MakeDish(kSoupId, QStringLiteral("Борщ"), 100, kResponsibleKitchen));
        type->Bludi.push_back(MakeDish(kTeaId, QStringLiteral("Чай"), 30.5, kResponsibleBarman));
        type->Bludi.push_back(MakeDish(kSaladId, QStringLiteral("Салат"), 80, kResponsibleKitchen));
        type->Bludi.back()->ObzModif = true;
        terminal.catalogue.DishTypeList.push_back(std::move(type));

        // The customer display is in use, so that the lines the commands show reach it.
        s.Check_IspDispPok = true;

        tableSpy =
            std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::tableChanged);
        viewSpy =
            std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::orderViewChanged);
        menuSpy = std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::menuChanged);
    }

    static std::unique_ptr<AListBl> MakeDish(Integer id, const QString& name, Real price, Byte role) {
        auto dish = std::make_unique<AListBl>();
        dish->ID = id;
        dish->Naim_Bl = name;
        dish->Naim_nBl = name;
        dish->Cena = price;
        dish->Porciy = 250;
        dish->Naim_ED = QStringLiteral("г");
        dish->Otvets = role;
        dish->Blud_Isp = true;
        return dish;
    }

    AListBl& Dish(Integer id) { return *FindDish(terminal, id); }
    AListStolK& Table(int table) { return *terminal.hall.TableList[table]; }
    AListStol& Check(int table, int check) { return *GetOrder(terminal, table, check).order; }
    AListStol& Current() { return Check(terminal.hall.CurrentTableIndex, terminal.hall.CurrentCheckIndex); }

    void MakeCurrent(int table, int check) {
        terminal.hall.CurrentTableIndex = table;
        terminal.hall.CurrentCheckIndex = check;
        Table(table).PozZak = static_cast<Byte>(check);
        strip = TabsForTable(terminal, table);
    }

    // A line of the dish put straight onto a check, as an earlier order left it.
    AListStolB& PutLine(int table, int check, Integer dishId, Real kol, Real sent = 0) {
        const AListBl& dish = Dish(dishId);
        auto line = std::make_unique<AListStolB>();
        FillLineFromDish(*line, dish);
        line->Kol = kol;
        line->BilPet = sent;
        line->DAT_IZM = kEditEarlier;
        AListStol& order = Check(table, check);
        order.DAT_IZM = kEditEarlier;
        order.ZapBD = true;
        if (order.NChek < 1) {
            order.NChek = 100 + table * 10 + check;
        }
        order.PLStol.push_back(std::move(line));
        return *order.PLStol.back();
    }

    std::vector<Real> Quantities(const AListStol& order) const {
        std::vector<Real> kol;
        for (const auto& line : order.PLStol) {
            kol.push_back(line->Kol);
        }
        return kol;
    }

    std::vector<int> LoggedCodes() const {
        std::vector<int> codes;
        for (const LoggedAction& action : services.log.entries) {
            codes.push_back(action.code);
        }
        return codes;
    }

    void SetPasswords(bool Settings::*enabled, QString Settings::*first, const QString& password) {
        terminal.settings.*enabled = true;
        terminal.settings.*first = password;
    }

    Terminal terminal;
    ScriptedPrompts prompts;
    RecordingServices services{terminal};
    CheckTabStrip& strip = terminal.hall.CheckTabs;
    // What the commands asked of the terminal's services.
    std::vector<LoggedAction>& logged = services.log.entries;
    std::vector<std::pair<QString, QString>>& displayed = services.display.shown;
    std::vector<RefusalItem>& refusals = services.kitchen.refusals;
    int& syncs = services.database.refreshCycles;  // in database mode with orders added at once
    // Removed dishes booked in the sales ledger; the catalogue published (a modifier to store).
    int RemovedDishesBooked() const { return services.storage.Count("BookRemovedDish"); }
    int CataloguePublished() const { return services.storage.Count("PublishCatalogue"); }
    std::unique_ptr<QSignalSpy> tableSpy;
    std::unique_ptr<QSignalSpy> viewSpy;
    std::unique_ptr<QSignalSpy> menuSpy;
};

}  // namespace qv::test
