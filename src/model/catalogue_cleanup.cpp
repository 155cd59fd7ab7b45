/*
 * Puts a freshly loaded catalogue, its customers and the settings that depend on them through the
 * load rules. CleanUpAfterLoad is the entry point: the list rules run only when a catalogue was
 * loaded, the discount-kind fallback runs after them either way, and the function keys are
 * resolved last, so they look dishes up in the catalogue just cleaned. Every picture check goes
 * through PhotoFileExists.
 */
#include "model/catalogue_cleanup.h"
#include "model/data_mode_policy.h"

#include <QFileInfo>
#include <algorithm>
#include <unordered_map>

#include "model/catalogue.h"
#include "model/customers.h"
#include "model/record_operations.h"
#include "model/settings.h"
#include "model/terminal.h"

namespace qv {

namespace {

// A dish discount above this is cut to it (150 becomes 100); lower values pass unchanged.
constexpr Byte kMaximumDishDiscount = 100;

void ClearIfMissing(const QString& photoFolder, QString& name) {
    if (!name.isEmpty() && !PhotoFileExists(photoFolder, name)) {
        name.clear();
    }
}

void CleanUpDishes(Catalogue& catalogue, const Settings& settings, const QString& photoFolder) {
    // emplace keeps the first unit of a duplicate name, so a later unit with the same name never
    // supplies the id.
    std::unordered_map<QString, Integer> unitIds;
    for (const auto& unit : catalogue.UnitList) {
        unitIds.emplace(unit->Naim_ED, unit->ID_ED);
    }
    for (const auto& type : catalogue.DishTypeList) {
        for (const auto& dish : type->Bludi) {
            dish->PostSkid = std::min(dish->PostSkid, kMaximumDishDiscount);
            ClearIfMissing(photoFolder, dish->Foto);
            // The unit is stored by name; its id comes back from the unit list.
            if (const auto unit = unitIds.find(dish->Naim_ED); unit != unitIds.end()) {
                // A dish whose unit name matches no unit keeps the id it already had.
                dish->ID_ED = unit->second;
            }
            ApplyStopListOnLoad(settings, *dish);
        }
    }
}

}  // namespace

bool PhotoFileExists(const QString& photoFolder, const QString& name) {
    // A dot entry or any name holding '/' or '\\' counts as missing, so "sub/a.png" is no picture
    // even if that file exists.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        return false;
    }
    // isFile is false for a directory, so a folder of that name is not a picture.
    return QFileInfo(photoFolder + QLatin1Char('/') + name).isFile();
}

void CleanUpCatalogue(Catalogue& catalogue, const Settings& settings, const QString& photoFolder) {
    CleanUpDishes(catalogue, settings, photoFolder);
    for (std::size_t position = 0; position < catalogue.StaffList.size(); ++position) {
        AListOB& member = *catalogue.StaffList[position];
        if (member.ID < 1) {
            // A member at index 2 with ID 0 gets ID 3; an ID of 1 or more is left as it is.
            member.ID = static_cast<Integer>(position + 1);
        }
        ClearIfMissing(photoFolder, member.Foto);
    }
    for (const auto& station : catalogue.StationList) {
        ClearIfMissing(photoFolder, station->FilChk);
    }
    std::erase_if(catalogue.RemovalReasonList, [](const auto& reason) { return reason->Prim.isEmpty(); });
    // Languages are dropped before their check names are cleared, so only kept languages are
    // looked at. A missing flag drops the whole language, while a missing Chek file only empties
    // that name.
    std::erase_if(catalogue.MenuLanguageList, [&photoFolder](const auto& language) {
        return language->Name.isEmpty() || !PhotoFileExists(photoFolder, language->Flag);
    });
    for (const auto& language : catalogue.MenuLanguageList) {
        ClearIfMissing(photoFolder, language->Chek);
    }
}

void CleanUpCustomers(Customers& customers, const QString& photoFolder) {
    for (const auto& client : customers.CardClientList) {
        ClearIfMissing(photoFolder, client->Foto);
    }
}

void FallBackToFixedDiscountWithoutSteps(Settings& settings, const Customers& customers) {
    // Only kind 1 with no steps becomes 0; any other kind, or kind 1 with steps, stays as it is.
    if (settings.DiscountKind == 1 && customers.DiscountStepList.empty()) {
        settings.DiscountKind = 0;
    }
}

void ResolveHotKeyDishes(Terminal& terminal) {
    const auto& ids = terminal.settings.HotKeyDishes;
    // Slots beyond the shorter of the two lists are not touched.
    for (std::size_t slot = 0; slot < ids.size() && slot < terminal.hall.HotKeyDishes.size(); ++slot) {
        AListStolB* line = terminal.hall.HotKeyDishes[slot].get();
        if (line == nullptr) {
            continue;
        }
        // Every present line is reset first, so an id of 0, or one the menu lacks, leaves the key
        // empty instead of keeping an old dish.
        InitOrderLine(*line);
        if (ids[slot] == 0) {
            continue;
        }
        if (const AListBl* dish = FindDish(terminal, ids[slot])) {
            FillLineFromDish(*line, *dish);
        }
    }
}

void CleanUpAfterLoad(Terminal& terminal, bool catalogueLoaded) {
    if (catalogueLoaded) {
        CleanUpCatalogue(terminal.catalogue, terminal.settings, terminal.Paths.PhotoFolder);
        CleanUpCustomers(terminal.customers, terminal.Paths.PhotoFolder);
    }
    // Runs whether or not a catalogue was loaded, because the settings were taken over either way.
    FallBackToFixedDiscountWithoutSteps(terminal.settings, terminal.customers);
    // The stored ids name dishes of the menu just loaded only in file mode.
    if (HotKeysResolvedFromFile(terminal.settings)) {
        ResolveHotKeyDishes(terminal);
    }
}

}  // namespace qv
