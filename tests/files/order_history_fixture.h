#pragma once

// A terminal in a temporary program folder (file mode, history on, fixed clock, Russian texts),
// records of the five history lists with a distinct value in every stored field, and the history
// saved and read through the real local-file storage.

#include <gtest/gtest.h>

#include <QVariant>
#include <memory>

#include "files/local_data_layout.h"
#include "files/lzss.h"
#include "files/order_history.h"
#include "files/table_state_fixture.h"
#include "model/cash_state.h"
#include "storage/local_file_storage.h"
#include "support/terminal_folder_test.h"

namespace qv::test {

// 2024-07-27 12:00.
inline constexpr TDateTime kHistoryNow = 45500.5;

// A kitchen note one character longer than the file keeps.
inline QString OverlongKitchenNote() {
    return QString(300, QLatin1Char('n'));
}

// A paid order with two sold lines; the second carries a kitchen note. The fields the file does
// not carry are set too, so that a test sees them come back fresh.
inline std::unique_ptr<AListKas> DistinctHistoryEntry(int n, TDateTime paid) {
    auto entry = DistinctCashEntry(n, paid);
    entry->Udal = 1;  // not stored
    AListStolB& noted = *entry->PLStol->back();
    noted.PrimK = QStringLiteral("Без соли");
    noted.Naim = QStringLiteral("Mors");  // the shown, translated name
    noted.Prim = kNoteServed;
    noted.IDModif = 7;
    noted.BilPet = 2;
    noted.GotBl = 1;
    noted.DAT_OTM = 45500.4;
    noted.DAT_IZM = 45500.45;
    return entry;
}

// A deposit into the cash drawer: no table, no check, the movement's text as the name.
inline std::unique_ptr<AListKas> CashMovement(TDateTime at, Real amount) {
    auto entry = std::make_unique<AListKas>();
    entry->ID_OB = 2;
    entry->Naim_OB = QStringLiteral("Внесение: размен");
    entry->Otvets = kResponsibleCashier;
    entry->Dat = at;
    entry->NStol = -1;
    entry->NChek = 0;
    entry->Nalich = amount;
    entry->Summa = amount;
    entry->Sum_Itg = amount;
    return entry;
}

inline std::unique_ptr<AListUdalBl> DistinctRemovedDish(TDateTime at) {
    auto r = std::make_unique<AListUdalBl>();
    r->ID = 105;
    r->DatUdl = at;
    r->Stol = 12;
    r->NChet = 301;
    r->NaimBl = QStringLiteral("Солянка");
    r->Kol = 1.5;
    r->Kto = QStringLiteral("Ольга");
    r->Prim = QStringLiteral("Гость передумал");
    r->Spis = 1;
    return r;
}

inline std::unique_ptr<AListZDen> DistinctCashDay(Integer date) {
    auto d = std::make_unique<AListZDen>();
    d->ID = 9;  // not stored
    d->KasDen = date;
    d->Smena = 2;
    d->VremNach = date + 0.4;
    d->VremZkr = date + 0.98;
    d->Chekov = 41;
    d->Gostey = 97;
    d->ChekSkid = 5;
    d->GostSkid = 11;
    d->SummSkid = 812.5;
    d->ChekObsl = 7;
    d->GostObsl = 19;
    d->SummObsl = 640;
    d->Summa = 58230.75;
    d->Nalich = 31200;
    d->Avans = 1500;
    d->CeniK = 21000.5;
    d->CeniB = 9100.25;
    d->CeniO = 310;
    d->CeniKs = 120;
    d->SummaZkr = 33200;
    d->ChekVnes = 1;
    d->VnesenDn = 2000;
    d->ChekIzyt = 2;
    d->IzyatDn = 27000;
    d->Zakril = QStringLiteral("Анна Смирнова");
    return d;
}

inline std::unique_ptr<AListTabelVrem> DistinctTimeSheetRecord(TDateTime arrived) {
    auto t = std::make_unique<AListTabelVrem>();
    t->ID_OB = 3;
    t->Naim_OB = QStringLiteral("Пётр");
    t->DatRegP = arrived;
    t->DatPrih = arrived - 0.01;
    t->DatRegU = arrived + 0.4;
    t->DatUhod = arrived + 0.41;
    return t;
}

inline std::unique_ptr<AListVozvBl> DistinctReturn(TDateTime at) {
    auto r = std::make_unique<AListVozvBl>();
    r->NDOC = QStringLiteral("В-0017");
    r->DAT = at;
    r->IDBL = 104;
    r->KOL = 2;
    r->CENA = 95.5;
    r->KASS = 1;
    return r;
}

// One record of every list, all within the days kept at kHistoryNow, and a cash movement.
inline void FillHistory(CashState& cash) {
    cash.CashHistoryList.push_back(DistinctHistoryEntry(1, kHistoryNow - 2.25));
    cash.CashHistoryList.push_back(CashMovement(kHistoryNow - 1.5, 2000));
    cash.RemovedDishList.push_back(DistinctRemovedDish(kHistoryNow - 3));
    cash.CashDayList.push_back(DistinctCashDay(45498));
    cash.TimeSheetList.push_back(DistinctTimeSheetRecord(kHistoryNow - 1));
    cash.ReturnList.push_back(DistinctReturn(kHistoryNow - 4));
}

// The values of the fields a visitor walks, in order, for comparing records without an ==.
template <class Record, class Visit>
QVariantList StoredValues(const Record& record, Visit visitFields) {
    QVariantList values;
    visitFields(record,
                [&values](const StoredField&, const auto& value) { values << QVariant::fromValue(value); });
    return values;
}

inline int HistoryRecordCount(const CashState& cash) {
    return static_cast<int>(cash.CashHistoryList.size() + cash.RemovedDishList.size() +
                            cash.CashDayList.size() + cash.TimeSheetList.size() + cash.ReturnList.size());
}

class OrderHistoryFixture : public TerminalFolderTest {
  protected:
    OrderHistoryFixture() : TerminalFolderTest(kHistoryNow) {}

    // A terminal in file mode with the history on, as the defaults have it.
    std::unique_ptr<Terminal> HistoryTerminal() {
        auto terminal = NewTerminal();
        EXPECT_TRUE(OrderHistoryKept(terminal->settings));
        return terminal;
    }

    QString HistoryPath() const { return InFolder(QString::fromLatin1(kOrderHistoryFileName)); }

    // Saves through the real storage and waits for the writer.
    static void SaveHistory(Terminal& terminal) {
        LocalFileStorage storage;
        storage.SaveHistory(terminal);
        storage.Flush();
    }

    static void LoadHistory(Terminal& terminal) {
        LocalFileStorage storage;
        storage.LoadHistory(terminal);
    }

    // The image the history file holds now; empty when there is none.
    QByteArray HistoryImage() const { return LzssDecompress(ReadFile(HistoryPath())).data; }
};

}  // namespace qv::test
