#pragma once

// The record layout of the table-state file "Stol.qv9": which fields of a check, an order line, a
// cash entry and a cash line are stored, in which order and encoding. The writer, the reader, the
// in-memory string cut before a save and the JSON dump all walk these lists, so they cannot
// disagree about the layout. Counts of nested records (checks, lines, entries) are not fields:
// the image code writes them where they belong.

#include "files/local_data_layout.h"
#include "model/records.h"

namespace qv {

// The longest table note the file keeps.
inline constexpr int kTableNoteLimit = 299;

// Calls visit(const StoredField&, Member&) for each stored field of a check, in file order, up to
// and including its delivery id. The waiter's and card client's ids, the time stamps and the
// database marks are not stored.
template <class Check, class Visitor>
void VisitStoredCheckFields(Check& c, Visitor&& visit) {
    using namespace local_data_layout;
    static_assert(kIs<Check, AListStol>);
    visit(S("Naim_OB", 149), c.Naim_OB);
    visit(B("Otvets"), c.Otvets);
    visit(B("BPChek"), c.BPChek);
    visit(I("NChek"), c.NChek);
    visit(B("Skidka"), c.Skidka);
    visit(B("Klient"), c.Klient);
    visit(S("Kod", 29), c.Kod);
    visit(R("Obsluz"), c.Obsluz);
    visit(R("Avans"), c.Avans);
    visit(R("Nalich"), c.Nalich);
    visit(R("Sdacha"), c.Sdacha);
    visit(B("IzmObsl"), c.IzmObsl);
    visit(I("ID_Dost"), c.ID_Dost);
}

// The stored fields of a line of an open check. The dish name is the base-language one.
template <class Line, class Visitor>
void VisitStoredOrderLineFields(Line& l, Visitor&& visit) {
    using namespace local_data_layout;
    static_assert(kIs<Line, AListStolB>);
    visit(I("ID"), l.ID);
    visit(S("Naim_nBl", 149), l.Naim_nBl);
    visit(R("Kol"), l.Kol);
    visit(R("Porc"), l.Porc);
    visit(S("EdIzm", 29), l.EdIzm);
    visit(R("Cena"), l.Cena);
    visit(B("Otvets"), l.Otvets);
    visit(I("OtvKuh"), l.OtvKuh);
    visit(B("Prim"), l.Prim);
    visit(S("Modif", 149), l.Modif);
    visit(S("PrimK", 299), l.PrimK);
    visit(B("NotSkid"), l.NotSkid);
    visit(B("PostSkid"), l.PostSkid);
    visit(R("BilPet"), l.BilPet);
    visit(R("CenaKalk"), l.CenaKalk);
}

// The stored fields of a cash-drawer entry, up to and including its delivery id.
template <class Entry, class Visitor>
void VisitStoredCashEntryFields(Entry& e, Visitor&& visit) {
    using namespace local_data_layout;
    static_assert(kIs<Entry, AListKas>);
    visit(I("ID_OB"), e.ID_OB);
    visit(S("Naim_OB", 149), e.Naim_OB);
    visit(B("Otvets"), e.Otvets);
    visit(R("Dat"), e.Dat);
    visit(I("NStol"), e.NStol);
    visit(I("NChek"), e.NChek);
    visit(B("Klient"), e.Klient);
    visit(B("Skidka"), e.Skidka);
    visit(S("Kod", 29), e.Kod);
    visit(R("Obsluz"), e.Obsluz);
    visit(R("Avans"), e.Avans);
    visit(R("Nalich"), e.Nalich);
    visit(R("Sdacha"), e.Sdacha);
    visit(R("Summa"), e.Summa);
    visit(R("SumSkid"), e.SumSkid);
    visit(R("Sum_Itg"), e.Sum_Itg);
    visit(R("KolBl"), e.KolBl);
    visit(I("ID_Dost"), e.ID_Dost);
}

// The stored fields of a sold line: no note flags or sent quantity, and the kitchen note only where
// `kWithKitchenNote` (the order history keeps it, the kept cash drawer does not).
template <bool kWithKitchenNote, class Line, class Visitor>
void VisitSoldLineFields(Line& l, Visitor&& visit) {
    using namespace local_data_layout;
    static_assert(kIs<Line, AListStolB>);
    visit(I("ID"), l.ID);
    visit(S("Naim_nBl", 149), l.Naim_nBl);
    visit(R("Kol"), l.Kol);
    visit(R("Porc"), l.Porc);
    visit(S("EdIzm", 29), l.EdIzm);
    visit(R("Cena"), l.Cena);
    visit(B("Otvets"), l.Otvets);
    visit(I("OtvKuh"), l.OtvKuh);
    visit(S("Modif", 149), l.Modif);
    if constexpr (kWithKitchenNote) {
        visit(S("PrimK", 299), l.PrimK);
    }
    visit(B("NotSkid"), l.NotSkid);
    visit(B("PostSkid"), l.PostSkid);
    visit(R("CenaKalk"), l.CenaKalk);
}

// The stored fields of a sold line of a cash entry: no note flags, kitchen note or sent quantity.
template <class Line, class Visitor>
void VisitStoredCashLineFields(Line& l, Visitor&& visit) {
    VisitSoldLineFields<false>(l, visit);
}

}  // namespace qv
