#pragma once

// A terminal in a temporary program folder, with scripted prompts, a fixed clock and the Russian
// catalogue, and helpers that fill checks, lines and cash entries with distinct values.

#include <gtest/gtest.h>

#include <memory>

#include "files/lzss.h"
#include "files/table_state.h"
#include "model/record_operations.h"
#include "model/terminal.h"
#include "support/terminal_folder_test.h"
#include "support/texts.h"

namespace qv::test {

// 2024-07-27 12:00.
inline constexpr TDateTime kTableStateNow = 45500.5;

// A line of an open check whose every stored field differs from a fresh line's; `n` tells lines
// apart. The fields the file does not carry are set too, so a test can see them come back fresh.
inline std::unique_ptr<AListStolB> DistinctOrderLine(int n) {
    auto line = std::make_unique<AListStolB>();
    line->ID = 100 + n;
    line->Naim_nBl = QStringLiteral("Борщ %1").arg(n);
    line->Naim = QStringLiteral("Borscht %1").arg(n);  // the shown, translated name
    line->Kol = 1.5 + n;
    line->Porc = 250.25;
    line->EdIzm = QStringLiteral("г");
    line->Cena = 320.5 + n;
    line->Otvets = kResponsibleBarman;
    line->OtvKuh = 3;
    line->Prim = kNoteCookLater | kNoteServed;
    line->Modif = QStringLiteral("Без лука");
    line->PrimK = QStringLiteral("Не солить");
    line->NotSkid = false;
    line->PostSkid = 15;
    line->BilPet = 1;
    line->CenaKalk = 99.75;
    line->DAT_OTM = 45500.4;
    line->DAT_IZM = 45500.45;
    line->GotBl = 1;
    line->IDModif = 7;
    return line;
}

// A sold line of a cash entry.
inline std::unique_ptr<AListStolB> DistinctCashLine(int n) {
    auto line = std::make_unique<AListStolB>();
    line->ID = 500 + n;
    line->Naim_nBl = QStringLiteral("Морс %1").arg(n);
    line->Naim = line->Naim_nBl;
    line->Kol = 2 + n;
    line->Porc = 0.5;
    line->EdIzm = QStringLiteral("л");
    line->Cena = 120;
    line->Otvets = kResponsibleWaiter;
    line->OtvKuh = 2;
    line->Modif = QStringLiteral("Со льдом");
    line->NotSkid = false;
    line->PostSkid = 5;
    line->CenaKalk = 40.25;
    return line;
}

// A paid check in the cash drawer, dated `date`.
inline std::unique_ptr<AListKas> DistinctCashEntry(int n, TDateTime date) {
    auto entry = std::make_unique<AListKas>();
    entry->ID = 77;                          // not stored
    entry->IDpr = QStringLiteral("row-77");  // not stored
    entry->ID_OB = 4;
    entry->Naim_OB = QStringLiteral("Анна");
    entry->Otvets = kResponsibleCashier;
    entry->Dat = date;
    entry->NStol = 12;
    entry->NChek = 300 + n;
    entry->Klient = 3;
    entry->Skidka = 10;
    entry->Kod = QStringLiteral("000123456789");
    entry->Obsluz = 50;
    entry->Avans = 100;
    entry->Nalich = 2000;
    entry->Sdacha = 150.5;
    entry->Summa = 1900;
    entry->SumSkid = 190;
    entry->Sum_Itg = 1760;
    entry->KolBl = 4;
    entry->ID_Dost = 9;
    entry->PLStol->push_back(DistinctCashLine(1));
    entry->PLStol->push_back(DistinctCashLine(2));
    return entry;
}

// Number of lines over all checks of all tables.
inline int OrderLineCount(const Terminal& terminal) {
    int count = 0;
    for (const auto& table : terminal.hall.TableList) {
        for (const auto& check : table->PLStol) {
            count += static_cast<int>(check->PLStol.size());
        }
    }
    return count;
}

class TableStateFixture : public TerminalFolderTest {
  protected:
    TableStateFixture() : TerminalFolderTest(kTableStateNow) {}

    // Fills check `check` of table `table` with `lines` distinct lines and a distinct value in
    // every stored field.
    static AListStol& FillCheck(Terminal& terminal, int table, int check, int lines) {
        AListStol& order = *terminal.hall.TableList[table]->PLStol[check];
        order.Naim_OB = QStringLiteral("Ольга %1").arg(table);
        order.Otvets = kResponsibleWaiter;
        order.BPChek = true;
        order.NChek = 1000 + table * 10 + check;
        order.Skidka = 7;
        order.Klient = 4;
        order.Kod = QStringLiteral("9900112233");
        order.Obsluz = 150.25;
        order.Avans = 500;
        order.Nalich = 3000;
        order.Sdacha = 120.75;
        order.IzmObsl = true;
        order.ID_Dost = 3;
        // Not stored: these come back as a fresh check has them.
        order.ID_OB = 42;
        order.IDKL = 17;
        order.ZapBD = false;
        order.IDZAK = 555;
        for (int n = 0; n < lines; ++n) {
            order.PLStol.push_back(DistinctOrderLine(n));
        }
        return order;
    }

    // Saves the terminal's tables as at a close.
    static TableStateSaveOutcome Save(Terminal& terminal) {
        terminal.run.TableStateDirty = true;
        return SaveTableState(terminal);
    }

    QString StatePath() const { return InFolder(QString::fromLatin1(kTableStateFileName)); }

    // The image held by the table-state file now.
    QByteArray StateImage() const {
        const LzssDecompressResult unpacked = LzssDecompress(ReadFile(StatePath()));
        EXPECT_TRUE(unpacked.ok()) << unpacked.error.toStdString();
        return unpacked.data;
    }

    void WriteImage(const QByteArray& image) const {
        const LzssCompressResult packed = LzssCompress(image, kLzssFileLevel);
        ASSERT_TRUE(packed.ok());
        WriteFile(StatePath(), packed.stream);
    }

    static int LineCount(const Terminal& terminal) { return OrderLineCount(terminal); }
};

}  // namespace qv::test
