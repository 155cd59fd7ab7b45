#pragma once

// A terminal in a temporary program folder (the data-file fixture: prompts, fixed clock, Russian
// texts, a filled catalogue), with open orders on its tables, the table-state file read back, and
// the warnings the code under test writes to the log.

#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <memory>

#include "files/local_data_file.h"
#include "files/local_data_fixture.h"
#include "files/lzss.h"
#include "files/table_state.h"
#include "files/table_state_fixture.h"
#include "model/clock.h"
#include "support/captured_warnings.h"

namespace qv::test {

inline constexpr double kTwoAtNight = 2.0 / 24;
inline constexpr double kTenInTheMorning = 10.0 / 24;

class StorageFixture : public LocalDataFixture {
  protected:
    QString StatePath() const {
        return Folder() + QLatin1Char('/') + QString::fromLatin1(kTableStateFileName);
    }

    // The image held by the table-state file now; empty when there is none.
    QByteArray StateImage() const { return LzssDecompress(ReadFile(StatePath())).data; }

    // Check `check` of table `table` gets number `number` and `lines` distinct lines.
    static void AddOrder(Terminal& terminal, int table, int check, int lines, Integer number) {
        AListStol& order = *terminal.hall.TableList[table]->PLStol[check];
        order.Naim_OB = QStringLiteral("Ольга");
        order.NChek = number;
        order.Klient = 2;
        for (int n = 0; n < lines; ++n) {
            order.PLStol.push_back(DistinctOrderLine(n));
        }
    }

    static int LineCount(const Terminal& terminal) { return OrderLineCount(terminal); }

    // The folder a run of a terminal in file mode left: its data file and its table state.
    void WriteFolderOfALastRun(const std::function<void(Terminal&)>& adjust = {}) {
        auto last = NewTerminal();
        FillCatalogue(*last);
        FillTables(*last);
        Settings& s = last->settings;
        s.Edit_Name_Zavd = QStringLiteral("Кафе «Берёзка»");
        s.LanguageIndex = 1;
        s.WorkDayStart = kTenInTheMorning;
        s.KitchenScreenRoles = 0b0100;  // waiter only
        s.CheckBox_OtmKuh = true;       // needs the database
        s.KeyboardHeight = 2000;
        s.KeyboardWidth = 900;
        AddOrder(*last, 0, 2, 2, 41);
        AddOrder(*last, 6, 0, 1, 57);
        if (adjust) {
            adjust(*last);
        }
        ASSERT_EQ(SaveLocalData(*last), LocalDataSaveOutcome::Saved);
        last->run.TableStateDirty = true;
        // Written in database mode too, as at a close; the same tables again leave the file alone.
        const TableStateSaveOutcome saved = SaveTableState(*last, true);
        ASSERT_TRUE(saved == TableStateSaveOutcome::Saved || saved == TableStateSaveOutcome::Unchanged);
    }

    // A terminal as the window creates it, its clock at 02:00 of the fixture's day.
    std::unique_ptr<Terminal> StartingTerminal() {
        auto terminal = NewTerminal();
        terminal->SetClock(std::make_unique<FixedClock>(std::floor(test::kFixtureNow) + kTwoAtNight));
        return terminal;
    }
};

}  // namespace qv::test
