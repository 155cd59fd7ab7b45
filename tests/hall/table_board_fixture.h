/*
 * Builds a gtest fixture for the hall board tests. SetUp prepares a terminal with scripted prompts
 * and the fixed time kBoardNow, widens the board to 20 tables and turns sound off. It then
 * attaches two signal spies to the terminal's notifications, one for table repaints and one for
 * order view refreshes. Because the spies are attached last, signals raised while the terminal is
 * being prepared are not recorded. Table and Check reach records by index, AddLine puts a dish
 * line on a check, and ClearSpies resets both spies between the stages of a test.
 */
#pragma once

// A terminal for the table board tests: the Russian catalogue, scripted answers, a fixed clock and a
// board of 20 tables, with helpers that put lines on checks.

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <memory>

#include "i18n/fixed_texts.h"
#include "i18n/languages.h"
#include "model/clock.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv::test {

inline constexpr TDateTime kBoardNow = kTestNow;
inline constexpr TDateTime kBoardEarlier = 45000.25;

class TableBoardTest : public testing::Test {
  protected:
    void SetUp() override {
        // ASSERT_TRUE only returns from SetUp. On failure gtest skips the test body, so the
        // settings and spies below are left unset only in a test that has already failed.
        ASSERT_TRUE(PrepareTestTerminal(terminal, prompts, kBoardNow));
        terminal.settings.TableCount = 20;
        terminal.settings.IspolZvuk = false;
        tableSpy =
            std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::tableChanged);
        viewSpy =
            std::make_unique<QSignalSpy>(&terminal.notifications, &TerminalNotifications::orderViewChanged);
    }

    // There is no bounds check: callers pass table indexes that exist in TableList.
    AListStolK& Table(int table) { return *terminal.hall.TableList[table]; }
    AListStol& Check(int table, int check) { return *GetOrder(terminal, table, check).order; }

    // By default the line is one portion at a price of 100, with dish ID 7, and discounts apply to
    // it.
    AListStolB& AddLine(int table, int check, double kol = 1, double cena = 100) {
        auto line = std::make_unique<AListStolB>();
        line->ID = 7;
        line->Naim = QStringLiteral("Борщ");
        line->Kol = kol;
        line->Cena = cena;
        line->NotSkid = false;
        auto& lines = Check(table, check).PLStol;
        lines.push_back(std::move(line));
        // The unique_ptr was moved into the check, so the reference is taken from the stored
        // element rather than from the emptied local.
        return *lines.back();
    }

    void ClearSpies() {
        tableSpy->clear();
        viewSpy->clear();
    }

    // The table indexes announced as changed, in order.
    std::vector<int> ChangedTables() const {
        std::vector<int> tables;
        for (const QList<QVariant>& call : *tableSpy) {
            tables.push_back(call.at(0).toInt());
        }
        return tables;
    }

    Terminal terminal;
    ScriptedPrompts prompts;
    std::unique_ptr<QSignalSpy> tableSpy;
    std::unique_ptr<QSignalSpy> viewSpy;
};

}  // namespace qv::test
