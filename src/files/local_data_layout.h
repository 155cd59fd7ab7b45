#pragma once

// The record layout of the local data file "Posl.qv9": which fields of each record are stored, in
// which order and encoding, and the order of the catalogue sections. The reader, the writer, the
// in-memory string cut before a save and the JSON dump all walk these lists, so they cannot
// disagree about the layout.

#include <type_traits>

#include "model/records.h"
#include "model/settings_table.h"

namespace qv {

// One stored field of a record: its name, its encoding (B, W, I, R or S) and, for a string, the
// longest text it keeps.
struct StoredField {
    const char* name;
    SettingWidth width;
    int limit = 0;
};

namespace local_data_layout {

inline constexpr StoredField B(const char* name) {
    return {name, SettingWidth::B, 0};
}
inline constexpr StoredField I(const char* name) {
    return {name, SettingWidth::I, 0};
}
inline constexpr StoredField R(const char* name) {
    return {name, SettingWidth::R, 0};
}
inline constexpr StoredField S(const char* name, int limit) {
    return {name, SettingWidth::S, limit};
}

template <class R, class T>
inline constexpr bool kIs = std::is_same_v<std::remove_const_t<R>, T>;

}  // namespace local_data_layout

// Calls visit(const StoredField&, Member&) for each stored field of `record` in file order. A
// dish type's dishes follow its fields as a nested list and are not visited here. The stored name
// of a dish is its base-language name `Naim_nBl`.
template <class Record, class Visitor>
void VisitStoredFields(Record& r, Visitor&& visit) {
    using namespace local_data_layout;
    if constexpr (kIs<Record, AListTip>) {
        visit(I("ID"), r.ID);
        visit(R("DAT_IZM"), r.DAT_IZM);
        visit(B("Tip_Isp"), r.Tip_Isp);
        visit(S("Naim_Tip", 99), r.Naim_Tip);
        visit(B("N_Yarl"), r.N_Yarl);
    } else if constexpr (kIs<Record, AListBl>) {
        visit(I("ID"), r.ID);
        visit(R("DAT_IZM"), r.DAT_IZM);
        visit(B("Blud_Isp"), r.Blud_Isp);
        visit(S("Naim_nBl", 149), r.Naim_nBl);
        visit(S("Strih", 59), r.Strih);
        visit(R("Porciy"), r.Porciy);
        visit(S("Naim_ED", 29), r.Naim_ED);
        visit(R("Cena"), r.Cena);
        visit(R("CenaKalk"), r.CenaKalk);
        visit(R("KolSL"), r.KolSL);
        visit(B("Otvets"), r.Otvets);
        visit(I("OtvKuh"), r.OtvKuh);
        visit(S("Foto", 299), r.Foto);
        visit(B("NotSkid"), r.NotSkid);
        visit(B("PostSkid"), r.PostSkid);
        visit(B("ObzModif"), r.ObzModif);
        visit(B("Beskon"), r.Beskon);
    } else if constexpr (kIs<Record, AListStolK>) {
        // The table records that follow the table count marker of the settings block.
        visit(S("NameStol", 29), r.NameStol);
        visit(I("Left"), r.Left);
        visit(I("Top"), r.Top);
        visit(I("Width"), r.Width);
        visit(I("Height"), r.Height);
        visit(I("Color"), r.Color);
        visit(S("Naim_OB", 149), r.Naim_OB);
        visit(B("Skidka"), r.Skidka);
    } else if constexpr (kIs<Record, AListEdIzm>) {
        visit(I("ID_ED"), r.ID_ED);
        visit(S("Naim_ED", 29), r.Naim_ED);
    } else if constexpr (kIs<Record, AListModif>) {
        visit(I("ID"), r.ID);
        visit(S("Modif", 99), r.Modif);
    } else if constexpr (kIs<Record, AListOB>) {
        visit(I("ID"), r.ID);
        visit(S("Naim_OB", 149), r.Naim_OB);
        visit(B("Otvets"), r.Otvets);
        visit(I("Color"), r.Color);
        visit(S("Parol", 29), r.Parol);
        visit(S("Foto", 299), r.Foto);
    } else if constexpr (kIs<Record, AListKuh>) {
        visit(I("ID"), r.ID);
        visit(S("Povar", 99), r.Povar);
        visit(I("Color"), r.Color);
        visit(S("Parol", 29), r.Parol);
        visit(S("Printr", 299), r.Printr);
        visit(S("FilChk", 299), r.FilChk);
    } else if constexpr (kIs<Record, DiscountStep>) {
        visit(I("ID"), r.ID);
        visit(R("Summa"), r.Summa);
        visit(B("Skidka"), r.Skidka);
    } else if constexpr (kIs<Record, AListKlSkid>) {
        visit(I("ID"), r.ID);
        visit(R("DatS"), r.DatS);
        visit(R("DAT_IZM"), r.DAT_IZM);
        visit(S("FIO", 149), r.FIO);
        visit(S("Adres", 199), r.Adres);
        visit(S("Foto", 299), r.Foto);
        visit(S("Tel", 69), r.Tel);
        visit(S("Email", 99), r.Email);
        visit(S("Kod", 59), r.Kod);
        visit(B("Skidka"), r.Skidka);
        visit(R("Avans"), r.Avans);
        visit(I("DR"), r.DR);
        visit(R("Summa"), r.Summa);
        visit(R("UtogSm"), r.UtogSm);
        visit(I("DatRas"), r.DatRas);
    } else if constexpr (kIs<Record, AListPrimUdalBl>) {
        visit(I("ID"), r.ID);
        visit(S("Prim", 299), r.Prim);
    } else if constexpr (kIs<Record, AListDost>) {
        visit(I("ID"), r.ID);
        visit(I("ID_KL"), r.ID_KL);
        visit(S("SpDost", 99), r.SpDost);
        visit(S("Prim", 299), r.Prim);
    } else if constexpr (kIs<Record, AListDostKl>) {
        visit(I("ID"), r.ID);
        visit(S("Tel", 69), r.Tel);
        visit(S("FIO", 149), r.FIO);
        visit(S("Adr", 199), r.Adr);
    } else if constexpr (kIs<Record, AListBron>) {
        visit(I("ID"), r.ID);
        visit(I("Stol"), r.Stol);
        visit(R("DatVrem"), r.DatVrem);
        visit(B("Prodolz"), r.Prodolz);
        visit(B("KGost"), r.KGost);
        visit(S("Prim", 299), r.Prim);
    } else if constexpr (kIs<Record, AListMYzik>) {
        visit(I("ID"), r.ID);
        visit(S("Name", 99), r.Name);
        visit(S("Flag", 299), r.Flag);
        visit(S("Chek", 299), r.Chek);
    } else if constexpr (kIs<Record, AListMYBl>) {
        visit(I("ID"), r.ID);
        visit(S("Name_Bl", 149), r.Name_Bl);
        visit(S("Name_MY", 149), r.Name_MY);
    } else {
        static_assert(!sizeof(Record), "no stored layout for this record");
    }
}

// Calls visit(sectionName, list) for each catalogue section in file order. `Lists` is anything
// holding a `catalogue` and `customers` (the terminal, or a freshly read file).
// The dish types come first; each carries its dishes as a nested list.
template <class Lists, class Visitor>
void VisitCatalogueSections(Lists& lists, Visitor&& visit) {
    visit("dishTypes", lists.catalogue.DishTypeList);
    visit("units", lists.catalogue.UnitList);
    visit("modifiers", lists.catalogue.ModifierList);
    visit("staff", lists.catalogue.StaffList);
    visit("stations", lists.catalogue.StationList);
    visit("discountSteps", lists.customers.DiscountStepList);
    visit("cardClients", lists.customers.CardClientList);
    visit("removalReasons", lists.catalogue.RemovalReasonList);
    visit("deliveries", lists.customers.DeliveryList);
    visit("deliveryClients", lists.customers.DeliveryClientList);
    visit("bookings", lists.customers.BookingList);
    visit("menuLanguages", lists.catalogue.MenuLanguageList);
    visit("dishTranslations", lists.catalogue.DishTranslationList);
}

}  // namespace qv
