#pragma once

// The record layout of the order history file "Istr.qv9": which fields of a history entry, its
// lines, a removed dish, a closed cash day, a time-sheet record and a return are stored, in which
// order and encoding. The writer, the reader, the in-memory string cut before a save and the JSON
// dump all walk these lists, so they cannot disagree about the layout. Counts of records and of an
// entry's lines are not fields: the image code writes them where they belong.

#include "files/local_data_layout.h"
#include "files/table_state_layout.h"
#include "model/records.h"

namespace qv {

// The stored fields of a history entry: those of a kept cash-drawer entry, in the same order.
template <class Entry, class Visitor>
void VisitHistoryEntryFields(Entry& e, Visitor&& visit) {
    VisitStoredCashEntryFields(e, visit);
}

// The stored fields of a line of a history entry. The dish name is the base-language one; unlike
// a kept cash-drawer line, the kitchen note goes with it.
template <class Line, class Visitor>
void VisitHistoryLineFields(Line& l, Visitor&& visit) {
    VisitSoldLineFields<true>(l, visit);
}

// Calls visit(const StoredField&, Member&) for each stored field of a removed dish, a closed cash
// day (every field but its id), a time-sheet record or a return, in file order.
template <class Record, class Visitor>
void VisitHistoryRecordFields(Record& r, Visitor&& visit) {
    using namespace local_data_layout;
    if constexpr (kIs<Record, AListUdalBl>) {
        visit(I("ID"), r.ID);
        visit(R("DatUdl"), r.DatUdl);
        visit(I("Stol"), r.Stol);
        visit(I("NChet"), r.NChet);
        visit(S("NaimBl", 149), r.NaimBl);
        visit(R("Kol"), r.Kol);
        visit(S("Kto", 149), r.Kto);
        visit(S("Prim", 299), r.Prim);
        visit(B("Spis"), r.Spis);
    } else if constexpr (kIs<Record, AListZDen>) {
        visit(I("KasDen"), r.KasDen);
        visit(B("Smena"), r.Smena);
        visit(R("VremNach"), r.VremNach);
        visit(R("VremZkr"), r.VremZkr);
        visit(I("Chekov"), r.Chekov);
        visit(I("Gostey"), r.Gostey);
        visit(I("ChekSkid"), r.ChekSkid);
        visit(I("GostSkid"), r.GostSkid);
        visit(R("SummSkid"), r.SummSkid);
        visit(I("ChekObsl"), r.ChekObsl);
        visit(I("GostObsl"), r.GostObsl);
        visit(R("SummObsl"), r.SummObsl);
        visit(R("Summa"), r.Summa);
        visit(R("Nalich"), r.Nalich);
        visit(R("Avans"), r.Avans);
        visit(R("CeniK"), r.CeniK);
        visit(R("CeniB"), r.CeniB);
        visit(R("CeniO"), r.CeniO);
        visit(R("CeniKs"), r.CeniKs);
        visit(R("SummaZkr"), r.SummaZkr);
        visit(I("ChekVnes"), r.ChekVnes);
        visit(R("VnesenDn"), r.VnesenDn);
        visit(I("ChekIzyt"), r.ChekIzyt);
        visit(R("IzyatDn"), r.IzyatDn);
        visit(S("Zakril", 149), r.Zakril);
    } else if constexpr (kIs<Record, AListTabelVrem>) {
        visit(I("ID_OB"), r.ID_OB);
        visit(S("Naim_OB", 149), r.Naim_OB);
        visit(R("DatRegP"), r.DatRegP);
        visit(R("DatPrih"), r.DatPrih);
        visit(R("DatRegU"), r.DatRegU);
        visit(R("DatUhod"), r.DatUhod);
    } else {
        static_assert(kIs<Record, AListVozvBl>);
        visit(S("NDOC", 49), r.NDOC);
        visit(R("DAT"), r.DAT);
        visit(I("IDBL"), r.IDBL);
        visit(R("KOL"), r.KOL);
        visit(R("CENA"), r.CENA);
        visit(I("KASS"), r.KASS);
    }
}

// The sections of the image after the history entries, in file order, with the terminal's list
// each one fills: visit(const char* name, List& list).
template <class Cash, class Visitor>
void VisitHistorySections(Cash& cash, Visitor&& visit) {
    visit("RemovedDishList", cash.RemovedDishList);
    visit("CashDayList", cash.CashDayList);
    visit("TimeSheetList", cash.TimeSheetList);
    visit("ReturnList", cash.ReturnList);
}

}  // namespace qv
