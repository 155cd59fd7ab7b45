#pragma once

// A terminal with an order on table 3, check 0, and two kitchen stations, for the service-check tests.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv::test {

inline constexpr Integer kStationA = 5;
inline constexpr Integer kStationNoPrinter = 6;

class KitchenOrderTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<Terminal> terminalOwner = NewTerminalIn(folder.path(), prompts);
    Terminal& terminal = *terminalOwner;
    RecordingServices services{terminal};

    void SetUp() override {
        terminal.hall.CurrentTableIndex = 2;
        terminal.hall.CurrentCheckIndex = 0;
        Order().NChek = 41;
        AddStation(kStationA, QStringLiteral("Гриль"), QStringLiteral("pdf:grill"));
        AddStation(kStationNoPrinter, QStringLiteral("Мойка"), QString());
    }

    AListStol& Order() { return *terminal.hall.TableList[2]->PLStol[0]; }

    void AddStation(Integer id, const QString& name, const QString& printer) {
        auto station = std::make_unique<AListKuh>();
        station->ID = id;
        station->Povar = name;
        station->Printr = printer;
        terminal.catalogue.StationList.push_back(std::move(station));
    }

    AListStolB& AddLine(const QString& name, Real quantity, Real sent = 0, Byte role = 0,
                        Integer station = 0) {
        auto line = std::make_unique<AListStolB>();
        line->ID = static_cast<Integer>(Order().PLStol.size()) + 100;
        line->Naim = name;
        line->Naim_nBl = name;
        line->Kol = quantity;
        line->BilPet = sent;
        line->Otvets = role;
        line->OtvKuh = station;
        line->Cena = 150;
        line->EdIzm = QStringLiteral("г");
        Order().PLStol.push_back(std::move(line));
        return *Order().PLStol.back();
    }
};

}  // namespace qv::test
