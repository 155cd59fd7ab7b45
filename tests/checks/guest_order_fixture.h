#pragma once

// A terminal in a folder of its own with the built-in Russian texts, recording services and one open
// order at a table, to which a test adds lines; the guest's check of that order is what it checks.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "model/money.h"
#include "model/terminal.h"
#include "support/recording_services.h"
#include "support/scripted_prompts.h"
#include "support/test_terminal.h"

namespace qv::test {

// "1.5" with the system's decimal separator.
inline QString Num(const char* text) {
    QString value = QString::fromUtf8(text);
    value.replace(u'.', SystemDecimalSeparator());
    return value;
}

class GuestOrderTest : public ::testing::Test {
  protected:
    explicit GuestOrderTest(int tableIndex) : tableIndex_(tableIndex) {
        terminal.hall.CurrentTableIndex = tableIndex;
        terminal.hall.CurrentCheckIndex = 0;
    }
    ~GuestOrderTest() override { terminal.services.Connect(static_cast<ReportPrinter*>(nullptr)); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<Terminal> terminalOwner = NewTerminalIn(folder.path(), prompts);
    Terminal& terminal = *terminalOwner;
    RecordingServices services{terminal};

    AListStol& Order() { return *terminal.hall.TableList[static_cast<std::size_t>(tableIndex_)]->PLStol[0]; }
    // A line in grams that takes the order's discount.
    AListStolB& AddLine(const QString& name, Real quantity, Real price) {
        auto line = std::make_unique<AListStolB>();
        line->ID = static_cast<Integer>(Order().PLStol.size()) + 1;
        line->Naim = name;
        line->Kol = quantity;
        line->Cena = price;
        line->NotSkid = false;
        line->EdIzm = QStringLiteral("г");
        Order().PLStol.push_back(std::move(line));
        return *Order().PLStol.back();
    }

  private:
    int tableIndex_;
};

}  // namespace qv::test
