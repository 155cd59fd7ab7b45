#pragma once

// The records of the working state: catalogue, tables and their orders, kitchen screen, cash
// drawer, customers and the smaller lists. Plain structs, fields in their stored order; the same
// field is a database column, a field of a local file and a cell of a list view.
//
// A field holding a list of records owns that list and the records in it. Records without such
// a list compare field by field.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "model/types.h"

namespace qv {

// A list that owns its records.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>>;

// Who prepares a dish, or the role of a staff member.
enum Responsible : Byte {
    kResponsibleKitchen = 0,
    kResponsibleBarman = 1,
    kResponsibleWaiter = 2,
    kResponsibleCashier = 3,
};

// Bits of AListStolB::Prim.
enum LineNoteFlag : Byte {
    kNoteCookLater = 1,
    kNoteTakeAway = 2,
    kNoteServed = 4,
};

inline constexpr int kTableCount = 301;  // tables 0..300, always present
inline constexpr int kChecksPerTable = 10;
inline constexpr int kHotKeyDishCount = 12;
inline constexpr int kPanelColourCount = 39;

// One dish of the catalogue.
struct AListBl {
    Integer ID = 0;
    TDateTime DAT_IZM = 0;
    bool Blud_Izm = false;  // changed locally (or switched off by the stop list), not yet saved
    bool Blud_Isp = false;  // switched on
    QString Naim_Bl;        // shown name (the translated one in a multi-language menu)
    QString Naim_nBl;       // base-language name
    QString Strih;          // bar code
    Real Porciy = 0;
    Integer ID_ED = 0;
    QString Naim_ED;
    Real Cena = 0;
    Real CenaKalk = 0;  // purchase price
    Real KolSL = 0;     // stock left for the stop list
    Byte Otvets = 0;
    Integer OtvKuh = 0;  // kitchen station, 0 = none
    QString Foto;
    bool NotSkid = false;   // discounts and surcharges do not apply
    Byte PostSkid = 0;      // fixed discount percent, 0..100
    bool ObzModif = false;  // a modifier must be chosen
    bool Beskon = false;    // unlimited: the stop list never switches it off

    bool operator==(const AListBl&) const = default;
};

// One dish type (menu section) with its dishes in menu order.
struct AListTip {
    Integer ID = 0;
    TDateTime DAT_IZM = 0;
    bool Tip_Izm = false;
    bool Tip_Isp = false;
    QString Naim_Tip;
    Byte N_Yarl = 0;  // menu page of the type
    bool IzmPozBl = false;
    OwnedList<AListBl> Bludi;
};

// One order line; also a kitchen-screen line, a sold line of a cash entry and a hot-key slot.
// A new line has quantity 1, portion 100 and discounts off until a dish is put into it.
struct AListStolB {
    TDateTime DAT_OTM = 0;  // ready mark of the kitchen; 0 = none, 1.0 = local marker
    TDateTime DAT_IZM = 0;
    Integer ID = 0;  // dish id, 0 = empty slot
    QString Naim;
    QString Naim_nBl;
    Real Kol = 1;
    Real Porc = 100;
    QString EdIzm;
    Real Cena = 0;
    Byte Otvets = 0;
    Integer OtvKuh = 0;
    Byte Prim = 0;  // LineNoteFlag bits
    QString Modif;
    Integer IDModif = 0;
    QString PrimK;    // free note for the kitchen
    Real BilPet = 0;  // quantity already sent to the kitchen
    Real GotBl = 0;   // quantity reported ready
    bool NotSkid = true;
    Byte PostSkid = 0;
    Real CenaKalk = 0;

    bool operator==(const AListStolB&) const = default;
};

// One check (order) of a table. A new check has one guest and nothing to write.
struct AListStol {
    TDateTime DAT_SOZD = 0;
    TDateTime DAT_IZM = 0;
    bool ZapBD = true;  // the current state is stored in the database
    Integer IDZAK = 0;  // database row id, 0 = not stored yet
    Integer ID_OB = 0;
    QString Naim_OB;
    Byte Otvets = 0;
    bool BPChek = false;  // the bill has been printed
    bool BPChekR = false;
    Integer NChek = 0;  // check number 1..999999, below 1 = not given yet
    Byte Skidka = 0;
    Real Obsluz = 0;
    Real Avans = 0;
    Real Nalich = 0;
    Real Sdacha = 0;
    bool IzmObsl = false;  // service charge set by hand
    Byte Klient = 1;       // guests
    Integer IDKL = 0;      // discount-card client, 0 = none
    QString Kod;
    Integer ID_Dost = 0;  // delivery, 0 = none
    OwnedList<AListStolB> PLStol;
};

// One table of the table board with its ten checks.
struct AListStolK {
    Byte PozZak = 0;  // check shown for the table, 0..9
    Integer ID_Bron = 0;
    QString NameStol;
    Integer Left = 0;
    Integer Top = 0;
    Integer Width = 50;
    Integer Height = 50;
    Byte Skidka = 0;
    TColor Color = 0;
    Integer ID_OB = 0;
    QString Naim_OB;
    QString Prim;
    QString PrimT;
    QString PrimV;
    OwnedList<AListStol> PLStol;  // exactly kChecksPerTable checks
};

// One order panel of the kitchen screen.
struct AListKuhn {
    Integer ID_ZAV = 0;
    Integer Stol = 0;
    Byte Zakaz = 0;
    Byte Klient = 0;
    TDateTime DAT_SOZD = 0;
    TDateTime DAT_IZM = 0;
    Integer ID_OB = 0;
    QString Naim_OB;
    Integer NPanel = -1;  // screen panel showing the order, -1 = not shown
    Integer Color = 0;    // black until the colour pool gives one
    bool BPChek = false;
    Integer OtvKuh = 0;
    OwnedList<AListStolB> PLBlud;
};

// One entry of the cash drawer: a paid check or a cash operation. Two entries may share one line
// list (see CopyCashEntry); the list goes with its last owner.
struct AListKas {
    Integer ID = 0;
    QString IDpr;
    Integer ID_OB = 0;
    QString Naim_OB;
    Byte Otvets = 0;
    TDateTime Dat = 0;
    Integer NStol = 0;
    Integer NChek = 0;
    Byte Klient = 0;
    Byte Skidka = 0;
    Real Obsluz = 0;
    Real Avans = 0;
    Real Nalich = 0;
    Real Sdacha = 0;
    Real Summa = 0;
    Real SumSkid = 0;
    Real Sum_Itg = 0;
    Real KolBl = 0;
    QString Kod;
    Integer ID_Dost = 0;
    std::shared_ptr<OwnedList<AListStolB>> PLStol = std::make_shared<OwnedList<AListStolB>>();
    Byte Udal = 0;
};

// One staff member.
struct AListOB {
    Integer ID = 0;
    QString Naim_OB;
    Byte Otvets = 0;
    TColor Color = 0;
    QString Parol;
    QString Foto;
    bool Izm = false;

    bool operator==(const AListOB&) const = default;
};

// One kitchen station.
struct AListKuh {
    Integer ID = 0;
    Integer IDbd = 0;
    QString Povar;
    TColor Color = 0;
    QString Parol;
    QString Printr;  // printer name
    QString FilChk;  // kitchen-check template file
    bool Izm = false;

    bool operator==(const AListKuh&) const = default;
};

// One establishment.
struct AListZav {
    Integer ID = 0;
    QString PREDPR;
    QString ZAVED;
    QString INN;
    QString ADR;

    bool operator==(const AListZav&) const = default;
};

// One unit of measure.
struct AListEdIzm {
    Integer ID_ED = 0;
    QString Naim_ED;

    bool operator==(const AListEdIzm&) const = default;
};

// One modifier.
struct AListModif {
    Integer ID = 0;
    QString Modif;

    bool operator==(const AListModif&) const = default;
};

// One reason text for removing a dish.
struct AListPrimUdalBl {
    Integer ID = 0;
    QString Prim;

    bool operator==(const AListPrimUdalBl&) const = default;
};

// One removed dish.
struct AListUdalBl {
    Integer ID = 0;
    TDateTime DatUdl = 0;
    Integer Stol = 0;
    Integer NChet = 0;
    QString NaimBl;
    Real Kol = 0;
    QString Kto;
    QString Prim;
    Byte Spis = 0;

    bool operator==(const AListUdalBl&) const = default;
};

// One discount-card client.
struct AListKlSkid {
    Integer ID = 0;
    TDateTime DatS = 0;
    TDateTime DAT_IZM = 0;
    QString FIO;
    QString Adres;
    QString Foto;
    QString Tel;
    QString Email;
    QString Kod;
    Integer DR = 0;  // birthday as a day number; up to 10000 = not set
    Real Avans = 0;
    Byte Skidka = 0;
    Real Summa = 0;      // purchases since the last reset
    Real UtogSm = 0;     // purchases in total
    Integer DatRas = 0;  // day number of the last greeting mail
    bool Izm = false;

    bool operator==(const AListKlSkid&) const = default;
};

// One delivery.
struct AListDost {
    Integer ID = 0;
    Integer ID_KL = 0;
    QString SpDost;
    QString Prim;

    bool operator==(const AListDost&) const = default;
};

// One delivery client.
struct AListDostKl {
    Integer ID = 0;
    QString Tel;
    QString FIO;
    QString Adr;

    bool operator==(const AListDostKl&) const = default;
};

// One table booking.
struct AListBron {
    Integer ID = 0;
    Integer Stol = 0;
    TDateTime DatVrem = 0;
    Byte Prodolz = 0;
    Byte KGost = 0;
    QString Prim;

    bool operator==(const AListBron&) const = default;
};

// One menu language.
struct AListMYzik {
    Integer ID = 0;
    Integer IDbd = 0;
    QString Name;
    QString Flag;
    QString Chek;
    bool Izm = false;

    bool operator==(const AListMYzik&) const = default;
};

// One translated dish name.
struct AListMYBl {
    Integer ID = 0;  // language id
    QString Name_Bl;
    QString Name_MY;

    bool operator==(const AListMYBl&) const = default;
};

// One closed cash day.
struct AListZDen {
    Integer ID = 0;
    Integer KasDen = 0;
    Byte Smena = 0;
    TDateTime VremNach = 0;
    TDateTime VremZkr = 0;
    Integer Chekov = 0;
    Integer Gostey = 0;
    Integer ChekSkid = 0;
    Integer GostSkid = 0;
    Real SummSkid = 0;
    Integer ChekObsl = 0;
    Integer GostObsl = 0;
    Real SummObsl = 0;
    Real Summa = 0;
    Real Nalich = 0;
    Real Avans = 0;
    Real CeniK = 0;
    Real CeniB = 0;
    Real CeniO = 0;
    Real CeniKs = 0;
    Real SummaZkr = 0;
    Integer ChekVnes = 0;
    Real VnesenDn = 0;
    Integer ChekIzyt = 0;
    Real IzyatDn = 0;
    QString Zakril;

    bool operator==(const AListZDen&) const = default;
};

// One row of a report: text columns and amounts per responsible (0..3).
struct AListOtch {
    Integer ID = 0;
    std::array<QString, 12> PokV;
    Integer Otvets = 0;
    Integer OtvKuh = 0;
    Real Cena = 0;
    Real Kol = 0;
    Real Obsluz = 0;
    Real Skidka = 0;
    std::array<Real, 4> Otv{};    // with discount
    std::array<Real, 4> OtvBS{};  // without discount

    bool operator==(const AListOtch&) const = default;
};

// One printed line of a sales listing.
struct AListZakPr {
    Integer Np = 0;
    Integer Stol = 0;
    Integer Scct = 0;
    QString Dat;
    Real Kol = 0;
    QString Porc;
    QString EdIzm;
    QString Sum;
    QString FIO;
    Byte Prim = 0;
    QString Modif;
    Integer IDModif = 0;

    bool operator==(const AListZakPr&) const = default;
};

// One visitor billed by the time spent.
struct AListKlient {
    Integer ID = 0;
    Integer NChet = 0;
    QString Kod;
    Integer IDKL = 0;
    QString FIO;
    QString Tel;
    TDateTime DatPrih = 0;
    TDateTime DatUhod = 0;
    Byte Skidka = 0;
    Real Avans = 0;
    Real AvansKl = 0;
    Real AvansNDK = 0;
    Integer IDTarif = 0;
    QString TarifS;
    Real Stoim = 0;
    Real StoimTU = 0;
    Real Nalich = 0;
    Real SVhod = 0;
    Real StoimItg = 0;
    QString Prim;
    QString Koment;
    OwnedList<AListStolB> PLStol;
};

// One time-sheet entry.
struct AListTabelVrem {
    Integer ID_OB = 0;
    QString Naim_OB;
    TDateTime DatRegP = 0;
    TDateTime DatPrih = 0;
    TDateTime DatRegU = 0;
    TDateTime DatUhod = 0;

    bool operator==(const AListTabelVrem&) const = default;
};

// One returned item.
struct AListVozvBl {
    QString NDOC;
    TDateTime DAT = 0;
    Integer IDBL = 0;
    Real KOL = 0;
    Real CENA = 0;
    Integer KASS = 0;

    bool operator==(const AListVozvBl&) const = default;
};

// One step of the growing discount: from purchases of Summa on, the discount is Skidka percent.
struct DiscountStep {
    Integer ID = 0;
    Real Summa = 0;
    Byte Skidka = 0;
    bool Used = false;

    bool operator==(const DiscountStep&) const = default;
};

// One entry of the kitchen-screen colour pool.
struct PanelColour {
    Integer Color = 0;
    TDateTime LastUsed = 0;

    bool operator==(const PanelColour&) const = default;
};

}  // namespace qv
